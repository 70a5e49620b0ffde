#include "file/zip/writer.h"

#include <new>
#include <string>
#include <utility>

#include "base/text.h"
#include "file/zip/directory.h"
#include "file/zip/errors.h"
#include "file/zip/new_entry.h"
#include "file/zip/removal.h"

namespace Zip {
namespace {

std::string StoredName(const char16_t* name) {
  const std::string bytes = Common::Narrow(name);
  return bytes.substr(0, bytes.find('\0'));
}

// True when the format's fields can describe one more entry, its data aside.
bool HasRoom(const EndRecord& end, std::size_t name_length) {
  return end.entries < kMaxEntries && name_length <= kMaxFieldLength &&
         end.directory_offset + sizeof(LocalHeader) + name_length <= kMaxOffset &&
         end.directory_size + sizeof(CentralHeader) + name_length <= kMaxOffset;
}

class zipw_file_impl final : public zipw_file, public zip_file_impl {
 public:
  zipw_file_impl(std::shared_ptr<zip_file_state> state, rio_file& file)
      : zip_file_impl(std::move(state)), file_(file) {}

  o_file* Create(const char16_t* name) override try {
    if (!name) return Fail(FileError::CreateFailed, kWriterSource.At("Create", 249));
    if (used_) return Fail(FileError::CreateFailed, kWriterSource.At("Create", 252));
    if (!State()->directory->Find(name).empty()) return Fail(FileError::AlreadyExists, kWriterSource.At("Create", 273));
    std::string stored = StoredName(name);
    if (!HasRoom(State()->end, stored.size())) return Fail(FileError::CreateFailed, kWriterSource.At("Create", 277));

    used_ = true;
    self_.reset(static_cast<file_object*>(this), [](file_object*) {});
    std::unique_ptr<o_file> entry = CreateEntry(State(), file_, std::move(stored), self_);
    if (entry->HasError()) {
      SetLastError(ErrorFrom(*entry, FileError::CreateFailed, kWriterSource.At("Create", 282)));
      return nullptr;
    }
    ResetLastError();
    return entry.release();
  } catch (const std::bad_alloc&) {
    return Fail(FileError::OutOfMemory, kWriterSource.At("Create", 286));
  }

  void Remove(const char16_t* name) override { SetLastError(TryRemove(name)); }

 private:
  Common::Error TryRemove(const char16_t* name) try {
    if (used_) return {FileError::RemoveFailed, kWriterSource.At("Remove", 291)};
    const EntryRun run = State()->directory->Find(name);
    if (run.empty()) return {FileError::NotFound, kWriterSource.At("Remove", 312)};
    // An archive without entries could never be opened again.
    if (State()->end.entries == 1) return {FileError::RemoveFailed, kWriterSource.At("Remove", 315)};

    used_ = true;
    return RemoveEntry(*State(), file_, run.front());
  } catch (const std::bad_alloc&) {
    return {FileError::OutOfMemory, kWriterSource.At("Remove", 352)};
  }

  rio_file& file_;  // The state's.
  bool used_ = false;
  // Owns nothing. It lets a new entry see whether its writer still lives.
  std::shared_ptr<file_object> self_;
};

}  // namespace
}  // namespace Zip

std::unique_ptr<zipw_file> OpenZipWriter(std::unique_ptr<rio_file> file) {
  rio_file* const writable = file.get();
  Common::Error ignored;
  std::shared_ptr<zip_file_state> state = Zip::OpenArchive(std::move(file), ignored);
  if (!state) return nullptr;
  return std::unique_ptr<zipw_file>(new (std::nothrow) Zip::zipw_file_impl(std::move(state), *writable));
}
