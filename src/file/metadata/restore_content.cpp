/*
 * Copies the content of a chunk into an open file through one buffer of fixed size. Plain content
 * runs until the chunk ends or the limit is reached. The Windows form is a series of headers, each
 * offered to the handler first and, if that declines, applied by `WindowsStreamRestorer`. Whoever
 * takes a stream must consume exactly the name and data that its header announces, or the next
 * header is read from the wrong place. `Finish` has to follow the last header, because a hole at
 * the end is only noted until then.
 */
#include "file/metadata/restore_content.h"

#include <algorithm>
#include <array>
#include <limits>

#include "file/metadata/chunk_io.h"

namespace {

// Applies the streams of one chunk to a file. Offsets count from where the file stood at the start.
class WindowsStreamRestorer {
 public:
  WindowsStreamRestorer(i_file& chunk, ro_file& file, backup_callback* callback)
      : chunk_(chunk), file_(file), callback_(callback) {}

  static constexpr char kFunction[] = "RestoreWindowsStream";

  Common::Error Apply(const WindowsStreamHeader& header) {
    // Starts at offset 0, so `CopyBlock` refuses it once an earlier block has moved `end_` beyond
    // 0.
    if (header.name_size == 0 && header.id == WindowsStreamHeader::kData) return CopyBlock(0, header.data_size);
    if (header.name_size == 0 && header.id == WindowsStreamHeader::kSparseBlock) {
      std::uint64_t offset = 0;
      if (header.data_size < sizeof offset) return {FileError::Corrupted, kBackupSource.At(kFunction, 728)};
      if (!ReadExact(chunk_, &offset, sizeof offset)) return chunk_.TakeLastError();
      // The size includes the offset: a `data_size` of 108 leaves 100 bytes of content.
      return CopyBlock(offset, header.data_size - sizeof offset);
    }
    if (Common::Error error = Skip(header.name_size)) return error;
    return Skip(header.data_size);
  }

  // Gives a file that ends in a hole its full length.
  Common::Error Finish() {
    // They differ only after an empty last block. One at offset 1000 sets `end_` to 1000 without
    // writing; the code below then seeks to 999 and writes a single byte there.
    if (position_ == end_) return {};
    AdvanceTo(end_ - 1);
    WriteAll(file_, "", 1);
    return file_.TakeLastError();
  }

 private:
  static constexpr std::uint64_t kLargestFile = std::numeric_limits<std::int64_t>::max();

  // Reads and discards, so 40000 bytes go in pieces of 16384, 16384 and 7232. A length of 0 reads
  // nothing.
  Common::Error Skip(std::uint64_t length) {
    while (length > 0) {
      if (Common::Error error = CheckCanceled(callback_, kFunction, 745)) return error;
      const std::uint64_t size = std::min(length, piece_.size());
      if (!ReadExact(chunk_, piece_.data(), size)) return chunk_.TakeLastError();
      length -= size;
    }
    return {};
  }

  Common::Error CopyBlock(std::uint64_t offset, std::uint64_t length) {
    // Blocks must ascend without overlapping: after one that ends at 100, offset 100 is accepted
    // and 99 is not. The second test has to precede the third, whose subtraction would otherwise
    // wrap.
    if (offset < end_ || offset > kLargestFile || length > kLargestFile - offset) {
      return {FileError::Corrupted, kBackupSource.At(kFunction, 760)};
    }
    // Set before the test for an empty block, since such a block may mark the file's length for
    // `Finish`.
    end_ = offset + length;
    if (length == 0) return {};

    AdvanceTo(offset);
    while (position_ < end_ && !file_.HasError()) {
      if (Common::Error error = CheckCanceled(callback_, kFunction, 780)) return error;
      const std::uint64_t size = std::min(end_ - position_, piece_.size());
      if (!ReadExact(chunk_, piece_.data(), size)) return chunk_.TakeLastError();
      // Asked again because the read may have taken long; a piece that was read before the
      // cancellation is then not written.
      if (Common::Error error = CheckCanceled(callback_, kFunction, 792)) return error;
      if (WriteAll(file_, piece_.data(), size) && callback_) callback_->Progress(size);
      position_ += size;
    }
    return file_.TakeLastError();
  }

  void AdvanceTo(std::uint64_t offset) {
    // A block that directly follows the last one needs no seek. The difference fits the signed
    // type because offsets are limited to `kLargestFile`.
    if (position_ < offset) file_.SeekCur(static_cast<std::int64_t>(offset - position_));
    position_ = offset;
  }

  i_file& chunk_;
  ro_file& file_;
  backup_callback* callback_;
  std::uint64_t position_ = 0;  // Of the file; never beyond `end_`.
  std::uint64_t end_ = 0;       // Of the last block.
  std::array<char, kPieceSize> piece_{};
};

}  // namespace

// With a `maximum` of 20000 the reads ask for at most 16384 and then 3616 bytes. Reaching the
// limit is a success, and the rest of the chunk stays unread.
Common::Error RestorePlainStream(i_file& chunk, o_file& file, std::uint64_t maximum, backup_callback* callback) {
  std::array<char, kPieceSize> piece;
  for (std::uint64_t total = 0; total < maximum;) {
    if (Common::Error error = CheckCanceled(callback, "RestorePlainStream", 283)) return error;
    std::uint64_t got = 0;
    chunk.Read(piece.data(), std::min(maximum - total, piece.size()), &got);
    // The end of the chunk leaves here as well, with no error to take.
    if (chunk.HasError() || got == 0) return chunk.TakeLastError();

    if (Common::Error error = CheckCanceled(callback, "RestorePlainStream", 298)) return error;
    if (!WriteAll(file, piece.data(), got)) return file.TakeLastError();
    if (callback) callback->Progress(got);
    total += got;
  }
  return {};
}

Common::Error RestoreWindowsStream(i_file& chunk, ro_file& file, backup_callback* callback,
                                   const WindowsStreamHandler& handler) {
  WindowsStreamRestorer restorer(chunk, file, callback);
  WindowsStreamHeader header;
  while (ReadNextHeader(chunk, header, kBackupSource.At(WindowsStreamRestorer::kFunction, 705))) {
    Common::Error error = handler(header);
    if (error.Code() == FileError::NotSupported.code) error = restorer.Apply(header);
    if (error) return error;
  }
  // The loop ends in the same way for a finished chunk and a broken one; only the finished one may
  // have its length completed.
  return chunk.HasError() ? chunk.TakeLastError() : restorer.Finish();
}
