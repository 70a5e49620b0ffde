/*
 * Turns the input into a stream of chunks and restores one entry from it into a scratch folder,
 * through a directory class that checks names and replaces risky arguments. A failed restore may
 * leave nothing or a directory, and a successful one must leave an entry. One folder serves all
 * runs of the process, so each run removes its entry at the end and the next starts empty.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "base/bytes.h"
#include "file/metadata/fakes.h"
#include "file/posix/dir.h"
#include "file/posix/metadata_ioctl.h"
#include "fuzz/fuzz.h"

namespace {

constexpr char16_t kEntry[] = u"entry";

// A scratch folder with room for `kEntry` alone, in which nothing can be made that leads elsewhere: a link points into
// the folder, and a device is a socket.
class FencedDir final : public o_dir {
 public:
  ~FencedDir() override { std::filesystem::remove_all(path_); }

  const char16_t* FullPath() { return dir_.GetFullPath(); }
  std::filesystem::path EntryPath() const { return path_ / kEntry; }

  void Remove(const char16_t* name) override { Forward(&o_dir::Remove, name); }
  void CreateDir(const char16_t* name, const access_rights* rights) override {
    Forward(&o_dir::CreateDir, name, rights);
  }
  // The wanted target is dropped for a fixed relative name, to which nothing here is ever written.
  void CreateSymLink(const char16_t* name, const char16_t*) override { Forward(&o_dir::CreateSymLink, name, u"none"); }
  // Keeps the mode, but replaces the type and both device numbers.
  void CreateDeviceNode(const char16_t* name, entry_type, std::uint32_t mode, std::uint32_t, std::uint32_t) override {
    Forward(&o_dir::CreateDeviceNode, name, entry_type::Socket, mode, 0u, 0u);
  }
  void SetUnixOwner(const char16_t* name, std::uint32_t owner, std::uint32_t group) override {
    Forward(&o_dir::SetUnixOwner, name, owner, group);
  }
  void SetUnixPermissions(const char16_t* name, std::uint32_t mode) override {
    Forward(&o_dir::SetUnixPermissions, name, mode);
  }

  // A restore needs none of these.
  ro_file* OpenO(const char16_t*, bool) override { std::abort(); }
  // Aborting turns an unexpected call into a finding.
  void Rename(const char16_t*, const char16_t*) override { std::abort(); }
  void RemoveDir(const char16_t*) override { std::abort(); }
  ro_dir* OpenDirForOutput(const char16_t*) override { std::abort(); }
  ro_dir* OpenContainingDirForOutput(const char16_t*&) override { std::abort(); }

 private:
  static std::string MakeFolder() {
    // The six X are replaced in place by mkdtemp, which therefore needs a writable string.
    std::string path = std::filesystem::absolute(std::filesystem::temp_directory_path() / "webcp-fuzz.XXXXXX");
    Require(mkdtemp(path.data()) != nullptr, "there is a scratch folder");
    return path;
  }

  // Forward and CreateForOutput pass their names through here, so a different name ends the run
  // before the real directory sees it.
  static const char16_t* Checked(const char16_t* name) {
    Require(std::u16string_view(name) == kEntry, "only the entry is touched");
    return name;
  }

  template <typename Operation, typename... Arguments>
  void Forward(Operation operation, const char16_t* name, Arguments... arguments) {
    (dir_.*operation)(Checked(name), arguments...);
    // The restore sees this object and not dir_, so an error left in dir_ would go unnoticed.
    SetLastError(dir_.TakeLastError());
  }

  // Does the work of Forward by hand, because it has a file to return.
  ro_file* CreateForOutput(const char16_t* name, bool no_lock, const access_rights* rights) override {
    ro_file* const file = dir_.Create(Checked(name), no_lock, rights);
    SetLastError(dir_.TakeLastError());
    return file;
  }

  // Has to stay before dir_, which is initialized from it.
  const std::filesystem::path path_ = MakeFolder();
  posix_dir dir_{path_};
};

}  // namespace

// An entry of an unknown type is reported as an assertion.
extern "C" int LLVMFuzzerInitialize(int*, char***) { return setenv("VOSTREL_SAFE_ASSERT", "off", 1); }

// Each chunk is a byte for its kind, a u16 size and the payload.
void FuzzOne(std::string_view input) {
  Testing::MemoryChunkStream stream;
  Common::ByteReader reader(input);
  while (const auto kind = reader.ReadNumber<std::uint8_t>()) {
    // A missing size counts as 0, and one that is too large is cut to what is left: a size of 500
    // before 3 remaining bytes gives a payload of 3. ReadBytes is thus never asked for more than
    // there is.
    const std::size_t size = reader.ReadNumber<std::uint16_t>().value_or(0);
    stream.chunks.push_back({*kind, std::string(*reader.ReadBytes(std::min(size, reader.Rest().size())))});
  }

  static FencedDir dir;
  const Common::Error error = PosixRestoreFile(dir, dir.FullPath(), kEntry, {&stream});
  // Does not follow links, so a link to a target that does not exist still counts as an entry.
  const std::filesystem::file_status entry = symlink_status(dir.EntryPath());
  Require(error ? !exists(entry) || is_directory(entry) : exists(entry), "an entry is made whole or not at all");
  std::filesystem::remove(dir.EntryPath());
}
