#include "file/zip/new_entry.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

#define ZLIB_CONST
#include <zlib.h>

#include "file/zip/errors.h"
#include "file/zip/positioned_io.h"
#include "file/zip/preflight.h"
#include "file/zip/undo.h"

namespace Zip {
namespace {

constexpr int kCompressionLevel = 8;
constexpr int kMemoryLevel = 8;

// No entry reaches into the central directory, which is about to be overwritten. Most lie too far from it for that,
// whatever their local header says, and are not read.
bool EntriesEndBeforeDirectory(const zip_file_state& state) {
  constexpr std::uint64_t kFarthestData = sizeof(LocalHeader) + 2 * std::uint64_t{kMaxFieldLength};
  const std::uint64_t limit = state.end.directory_offset;
  return std::ranges::all_of(state.directory->Entries(), [&](const Entry& entry) {
    return entry.header.offset + kFarthestData + entry.header.info.content.compressed_size <= limit ||
           EndsBy(state, entry, limit);
  });
}

constexpr ErrorSite CreateFailedAt(std::uint32_t line) {
  return {FileError::CreateFailed, kWriterSource.At("zipped_file", line)};
}

constexpr ChangeRules kRules{
    .layout_is_sound = EntriesEndBeforeDirectory,
    .unreadable = CreateFailedAt(94),
    .inconsistent = CreateFailedAt(102),
    .comment_unreadable = CreateFailedAt(110),
    .in_elf_section = CreateFailedAt(86),
};

// Once the entry has begun, its first failure stays pending on the archive's file until the archive is put back. So
// the entry cannot go on with bytes missing, even when the caller takes its last error.
class zipped_file final : public o_file {
 public:
  zipped_file(std::shared_ptr<zip_file_state> state, rio_file& file, std::string name,
              std::weak_ptr<file_object> writer)
      : state_(std::move(state)), file_(file), name_(std::move(name)), writer_(std::move(writer)) {
    local_.info.name_length = static_cast<std::uint16_t>(name_.size());
    SetLastError(Begin());
  }

  ~zipped_file() override {
    if (written_) Close();
    deflateEnd(&stream_);
  }

  void Write(const void* data, std::uint64_t size, std::uint64_t* put) override {
    *put = 0;
    if (HasError()) return;
    written_ = true;
    const auto count = static_cast<uInt>(std::min<std::uint64_t>(size, kMaxEntrySize - Written().size));
    if (count > 0) Take(static_cast<const Bytef*>(data), count);
    SetLastError(file_.LastError());
    if (!HasError()) *put = count;
  }

 private:
  Content& Written() { return local_.info.content; }
  // The offset behind the data so far, where the central directory will go.
  std::uint64_t EndOffset() const {
    return state_->end.directory_offset + local_.DistanceToData() + local_.info.content.compressed_size;
  }

  Common::Error Begin() {
    if (Common::Error error = Preflight(*state_, kRules, comment_)) return error;
    backup_.emplace(file_, state_->DirectoryPosition(), std::numeric_limits<std::uint64_t>::max());
    if (file_.HasError()) return ErrorFrom(file_, kRules.unreadable.type, kRules.unreadable.location);
    if (deflateInit2(&stream_, kCompressionLevel, Z_DEFLATED, kRawDeflate, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
      return {FileError::CreateFailed, kWriterSource.At("zipped_file", 121)};
    }
    return {};
  }

  void Take(const Bytef* data, uInt size) {
    Written().crc = static_cast<std::uint32_t>(crc32(Written().crc, data, size));
    Written().size += size;
    stream_.next_in = data;
    stream_.avail_in = size;
    Deflate(Z_NO_FLUSH);
  }

  // Writes all that the stream has to give.
  void Deflate(int flush) {
    std::array<char, 4096> output;
    do {
      stream_.next_out = reinterpret_cast<Bytef*>(output.data());
      stream_.avail_out = output.size();
      // Z_BUF_ERROR only says that the round before gave everything.
      if (const int result = deflate(&stream_, flush); result < 0 && result != Z_BUF_ERROR) {
        return file_.FailUnlessFailed(FileError::WriteFailed, kWriterSource.At("Write", 148));
      }
      Append({output.data(), output.size() - stream_.avail_out});
    } while (stream_.avail_out == 0 && !file_.HasError());
  }

  void Append(std::string_view compressed) {
    if (compressed.empty()) return;
    if (EndOffset() + compressed.size() > kMaxOffset) {
      return file_.FailUnlessFailed(FileError::WriteFailed, kWriterSource.At("Write", 154));
    }
    WriteAt(file_, state_->base + EndOffset(), {compressed});
    Written().compressed_size += static_cast<std::uint32_t>(compressed.size());
  }

  void WriteHeaders() {
    const CentralHeader central{.info = local_.info, .offset = state_->end.directory_offset};
    EndRecord end = state_->end;
    ++end.entries_on_disk;
    ++end.entries;
    end.directory_size += static_cast<std::uint32_t>(sizeof central + name_.size());
    end.directory_offset = static_cast<std::uint32_t>(EndOffset());

    const std::uint64_t tail = state_->base + EndOffset();
    WriteAt(file_, state_->DirectoryPosition(), {BytesOf(local_), name_});
    WriteAt(file_, tail, {state_->directory->Bytes(), BytesOf(central), name_, BytesOf(end), comment_});
    file_.Truncate(tail + end.directory_size + sizeof end + comment_.size());
  }

  void Close() {
    Deflate(Z_FINISH);
    WriteHeaders();
    if (file_.HasError()) backup_->Restore();
    Common::Error outcome = file_.TakeLastError();
    if (const std::shared_ptr<file_object> writer = writer_.lock()) writer->SetLastError(std::move(outcome));
  }

  const std::shared_ptr<zip_file_state> state_;
  rio_file& file_;
  const std::string name_;
  const std::weak_ptr<file_object> writer_;
  std::string comment_;           // The archive's.
  std::optional<Backup> backup_;  // From the old central directory on.
  LocalHeader local_;
  z_stream stream_{};
  bool written_ = false;
};

}  // namespace

std::unique_ptr<o_file> CreateEntry(std::shared_ptr<zip_file_state> state, rio_file& file, std::string name,
                                    std::weak_ptr<file_object> writer) {
  return std::make_unique<zipped_file>(std::move(state), file, std::move(name), std::move(writer));
}

}  // namespace Zip
