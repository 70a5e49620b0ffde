#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "file/file_object.h"

// The file interfaces: i is for input, o for output, s for sized and r for random access.
// The order of the declarations is the order of the slots that the agent relies on.

class i_file : public virtual file_object {
 public:
  // Reads up to `size` bytes. Fewer, without an error, means that the file has ended.
  virtual void Read(void* buffer, std::uint64_t size, std::uint64_t* got) = 0;
  ~i_file() override = default;
};

class o_file : public virtual file_object {
 public:
  virtual void Write(const void* data, std::uint64_t size, std::uint64_t* put) = 0;
  // Commits what was written.
  virtual void Flush() {}
  ~o_file() override = default;
};

class sized_file : public virtual file_object {
 public:
  virtual void Rewind() = 0;
  virtual std::uint64_t GetSize() = 0;
  ~sized_file() override = default;
};

class si_file : public i_file, public virtual sized_file {};

class raccess_file : public virtual sized_file {
 public:
  void Rewind() override;
  // By default seeks to the end and back.
  std::uint64_t GetSize() override;
  ~raccess_file() override = default;

  // Each returns the new position.
  virtual std::int64_t SeekSet(std::uint64_t offset) = 0;
  virtual std::int64_t SeekCur(std::int64_t delta) = 0;
  virtual std::int64_t SeekEnd(std::int64_t offset) = 0;

  // Range locks are by default not supported. A lock that is refused is the last error.
  virtual void Unlock(std::uint64_t offset, std::uint64_t length);
};

class ri_file : public si_file, public virtual raccess_file {
 public:
  virtual void LockShared(std::uint64_t offset, std::uint64_t length, bool wait);
};

class ro_file : public o_file, public virtual raccess_file {
 public:
  virtual void Truncate(std::uint64_t size) = 0;
  virtual void LockExclusive(std::uint64_t offset, std::uint64_t length, bool wait);
};

class rio_file : public ri_file, public ro_file {};

// Move exactly `size` bytes. False when the file then holds an error: its own, or for a transfer that fell short
// `FileError::EndOfFile` and `FileError::DiskFull`.
bool ReadExact(i_file& file, void* buffer, std::uint64_t size);
bool WriteAll(o_file& file, const void* data, std::uint64_t size);

// `ReadExact` for a `size` that comes from outside: the memory grows only as the bytes arrive.
std::optional<std::string> ReadCounted(i_file& file, std::uint64_t size);
