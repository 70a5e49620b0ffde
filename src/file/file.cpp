#include "file/file.h"

#include <algorithm>

namespace {

constexpr Common::ErrorSource kSource{"core/include/file/file"};

}  // namespace

void raccess_file::Rewind() { SeekSet(0); }

std::uint64_t raccess_file::GetSize() {
  const std::int64_t position = SeekCur(0);
  const std::int64_t size = SeekEnd(0);
  SeekSet(static_cast<std::uint64_t>(position));
  return static_cast<std::uint64_t>(size);
}

void raccess_file::Unlock(std::uint64_t, std::uint64_t) {
  FailUnlessFailed(FileError::NotSupported, kSource.At("Unlock", 79));
}

void ri_file::LockShared(std::uint64_t, std::uint64_t, bool) {
  FailUnlessFailed(FileError::NotSupported, kSource.At("LockShared", 94));
}

void ro_file::LockExclusive(std::uint64_t, std::uint64_t, bool) {
  FailUnlessFailed(FileError::NotSupported, kSource.At("LockExclusive", 105));
}

bool ReadExact(i_file& file, void* buffer, std::uint64_t size) {
  std::uint64_t got = 0;
  file.Read(buffer, size, &got);
  if (got != size) file.FailUnlessFailed(FileError::EndOfFile, kSource.At("Read", 27));
  return !file.HasError();
}

bool WriteAll(o_file& file, const void* data, std::uint64_t size) {
  std::uint64_t put = 0;
  file.Write(data, size, &put);
  if (put != size) file.FailUnlessFailed(FileError::DiskFull, kSource.At("Write", 41));
  return !file.HasError();
}

std::optional<std::string> ReadCounted(i_file& file, std::uint64_t size) {
  constexpr std::uint64_t kPieceSize = 4096;
  std::string bytes;
  while (bytes.size() < size) {
    const std::size_t start = bytes.size();
    bytes.resize(start + std::min(kPieceSize, size - start));
    if (!ReadExact(file, &bytes[start], bytes.size() - start)) return std::nullopt;
  }
  return bytes;
}
