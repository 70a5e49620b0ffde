#include "file/memory_file.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace Common {
namespace {

constexpr ErrorSource kSource{"core/file/memfile"};

class MemoryFileImpl final : public MemoryFile {
 public:
  void Read(void* buffer, std::uint64_t size, std::uint64_t* got) override {
    *got = 0;
    if (HasError() || position_ >= data_.size()) return;
    *got = data_.copy(static_cast<char*>(buffer), size, position_);
    position_ += *got;
  }

  void Write(const void* data, std::uint64_t size, std::uint64_t* put) override {
    *put = 0;
    if (HasError() || size == 0 || position_ >= kMaxSize) return;
    const std::uint64_t count = std::min(kMaxSize - position_, size);
    if (position_ + count > data_.size() && !Resize(position_ + count, kSource.At("Write", 83))) return;
    std::memcpy(&data_[position_], data, count);
    position_ += count;
    *put = count;
  }

  void Truncate(std::uint64_t size) override {
    if (HasError()) return;
    if (size > kMaxSize) {
      Fail(FileError::WriteFailed, kSource.At("Truncate", 118));
    } else {
      Resize(size, kSource.At("Truncate", 127));
    }
  }

  std::uint64_t GetSize() override { return data_.size(); }
  std::int64_t SeekSet(std::uint64_t offset) override { return static_cast<std::int64_t>(position_ = offset); }
  std::int64_t SeekCur(std::int64_t delta) override { return SeekSet(position_ + static_cast<std::uint64_t>(delta)); }
  std::int64_t SeekEnd(std::int64_t offset) override { return SeekSet(GetSize() + static_cast<std::uint64_t>(offset)); }
  const char* GetData() override { return data_.empty() ? nullptr : data_.data(); }

 private:
  bool Resize(std::uint64_t size, const ErrorLocation& location) {
    try {
      data_.resize(size);
    } catch (const std::bad_alloc&) {
      Fail(FileError::OutOfMemory, location);
    }
    return !HasError();
  }

  std::string data_;
  std::uint64_t position_ = 0;  // A position before the start wraps round to one far beyond the limit.
};

}  // namespace

std::unique_ptr<MemoryFile> CreateMemoryFile() { return std::make_unique<MemoryFileImpl>(); }

}  // namespace Common
