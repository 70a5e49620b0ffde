#include "file/zip/entry_file.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include <zlib.h>

#include "base/locks.h"
#include "base/non_copyable.h"
#include "file/zip/cursor.h"
#include "file/zip/errors.h"

namespace Zip {
namespace {

struct Inflater : Common::NonCopyable {
  ~Inflater() { inflateEnd(&stream); }

  z_stream stream{};
  std::array<Bytef, 32768> input;
};

bool Agree(const LocalHeader& local, const EntryInfo& central) {
  return local.signature == LocalHeader::kSignature && local.info.method == central.method &&
         ((local.info.flags & kHasDataDescriptor) != 0 || local.info.content == central.content);
}

// The archive is locked only while its bytes are fetched, so that entries inflate side by side.
class file_in_zip final : public si_file {
 public:
  file_in_zip(std::shared_ptr<zip_file_state> state, const CentralHeader& header)
      : source_(std::move(state), header.offset), content_(header.info.content) {
    SetLastError(ReadLocalHeader(header.info));
    if (!HasError() && header.info.method == kDeflated) StartInflating();
    if (HasError()) return;
    compressed_left_ = content_.compressed_size;
    left_ = content_.size;
  }

  void Read(void* buffer, std::uint64_t size, std::uint64_t* got) override {
    const Common::ScopedLock lock(reading_);
    *got = 0;
    if (size == 0 || HasError()) return;
    if (left_ == 0) {
      if (crc_ != content_.crc) Fail(FileError::Corrupted, kReaderSource.At("Read", 82));
      return;
    }

    auto* const bytes = static_cast<Bytef*>(buffer);
    const auto wanted = static_cast<uInt>(std::min<std::uint64_t>(size, left_));
    const uInt count = inflater_ ? Inflate(bytes, wanted) : Fetch(bytes, wanted, kReaderSource.At("Read", 129));
    if (count == 0) return FailUnlessFailed(FileError::Corrupted, kReaderSource.At("Read", 141));
    crc_ = crc32(crc_, bytes, count);
    left_ -= count;
    *got = count;
  }

  void Rewind() override { FailUnlessFailed(FileError::NotSupported, kReaderSource.At("Rewind", 160)); }
  std::uint64_t GetSize() override { return content_.size; }

 private:
  // Leaves the source at the entry's data.
  Common::Error ReadLocalHeader(const EntryInfo& central) {
    if (central.method != kStored && central.method != kDeflated) {
      return {FileError::NotSupported, kReaderSource.At("ReadLocalHeader", 198)};
    }
    LocalHeader local;
    if (!ReadExact(source_, &local, sizeof local)) {
      return ErrorFrom(source_, FileError::ReadFailed, kReaderSource.At("ReadLocalHeader", 205));
    }
    if (!Agree(local, central)) return {FileError::Corrupted, kReaderSource.At("ReadLocalHeader", 215)};
    source_.Skip(local.DistanceToData() - sizeof local);
    return {};
  }

  void StartInflating() {
    inflater_.reset(new (std::nothrow) Inflater);
    if (!inflater_ || inflateInit2(&inflater_->stream, kRawDeflate) != Z_OK) {
      Fail(FileError::OutOfMemory, kReaderSource.At("file_in_zip", 182));
    }
  }

  // Up to `size` of the entry's bytes as they lie in the archive. Returns how many.
  uInt Fetch(Bytef* buffer, std::uint64_t size, const Common::ErrorLocation& location) {
    std::uint64_t got = 0;
    source_.Read(buffer, std::min(size, compressed_left_), &got);
    if (source_.HasError()) SetLastError(ErrorFrom(source_, FileError::ReadFailed, location));
    compressed_left_ -= got;
    return static_cast<uInt>(got);
  }

  uInt Inflate(Bytef* buffer, uInt size) {
    z_stream& stream = inflater_->stream;
    stream.next_out = buffer;
    stream.avail_out = size;
    do {
      if (stream.avail_in == 0) {
        stream.next_in = inflater_->input.data();
        stream.avail_in = Fetch(inflater_->input.data(), inflater_->input.size(), kReaderSource.At("Read", 104));
      }
    } while (!HasError() && inflate(&stream, Z_SYNC_FLUSH) == Z_OK && stream.avail_out > 0);
    return size - stream.avail_out;
  }

  Cursor source_;
  const Content content_;
  Common::Mutex reading_;               // Threads that share this file read in turn.
  std::unique_ptr<Inflater> inflater_;  // Null for a stored entry.
  std::uint64_t compressed_left_ = 0;
  std::uint64_t left_ = 0;
  uLong crc_ = 0;
};

}  // namespace

std::unique_ptr<si_file> OpenEntry(std::shared_ptr<zip_file_state> state, const CentralHeader& header) {
  return std::unique_ptr<si_file>(new (std::nothrow) file_in_zip(std::move(state), header));
}

}  // namespace Zip
