#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "file/memory_file.h"

// Files for tests, fuzz targets and benchmarks.
namespace Testing {

// Positioned at its start.
inline std::unique_ptr<Common::MemoryFile> MemoryFileWith(std::string_view content) {
  std::unique_ptr<Common::MemoryFile> file = Common::CreateMemoryFile();
  WriteAll(*file, content.data(), content.size());
  file->Rewind();
  return file;
}

inline std::string ContentOf(Common::MemoryFile& file) {
  return std::string(std::string_view(file.GetData(), file.GetSize()));
}

// Reads until a read gives nothing. An error stays on the file.
inline std::string ReadToEnd(i_file& file) {
  std::string content;
  std::array<char, 4096> buffer{};
  for (std::uint64_t got = 0; file.Read(buffer.data(), buffer.size(), &got), got > 0;) {
    content.append(buffer.data(), got);
  }
  return content;
}

// Which calls of a `FaultyFile` fail: `count` of them, from number `first` on, counted from 0.
struct FaultPlan {
  std::uint64_t first = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t count = 1;
  std::uint64_t calls = 0;

  // False once `first` lies beyond the calls that were made: the end of a loop over every failure point.
  bool Struck() const { return calls > first; }
};

// Forwards to another file, except where the plan says. A write that fails gets half of its bytes through.
// It owns neither, so both can be inspected after the code under test has destroyed this file.
class FaultyFile final : public rio_file {
 public:
  FaultyFile(rio_file& inner, FaultPlan& plan) : inner_(inner), plan_(plan) {}

  void Read(void* buffer, std::uint64_t size, std::uint64_t* got) override {
    *got = 0;
    Forward(FileError::ReadFailed, [&] { inner_.Read(buffer, size, got); });
  }
  void Write(const void* data, std::uint64_t size, std::uint64_t* put) override {
    *put = 0;
    if (!HasError() && NextFails()) inner_.Write(data, size / 2, put);
    Forward(FileError::DiskFull, [&] { inner_.Write(data, size, put); });
  }
  void Flush() override {
    Forward(FileError::WriteFailed, [&] { inner_.Flush(); });
  }
  void Truncate(std::uint64_t size) override {
    Forward(FileError::WriteFailed, [&] { inner_.Truncate(size); });
  }
  std::int64_t SeekSet(std::uint64_t offset) override { return Seek(&raccess_file::SeekSet, offset); }
  std::int64_t SeekCur(std::int64_t delta) override { return Seek(&raccess_file::SeekCur, delta); }
  std::int64_t SeekEnd(std::int64_t offset) override { return Seek(&raccess_file::SeekEnd, offset); }

 private:
  bool NextFails() const { return plan_.calls >= plan_.first && plan_.calls - plan_.first < plan_.count; }

  template <typename Call>
  void Forward(const Common::ErrorType& fault, Call call) {
    if (HasError()) return;
    if (NextFails()) {
      Fail(fault, Common::ErrorSource("tests").At("FaultyFile", 1));
    } else {
      call();
      SetLastError(inner_.TakeLastError());
    }
    ++plan_.calls;
  }

  template <typename Offset>
  std::int64_t Seek(std::int64_t (raccess_file::*seek)(Offset), Offset offset) {
    std::int64_t position = 0;
    Forward(FileError::SeekFailed, [&] { position = (static_cast<raccess_file&>(inner_).*seek)(offset); });
    return position;
  }

  rio_file& inner_;
  FaultPlan& plan_;
};

}  // namespace Testing
