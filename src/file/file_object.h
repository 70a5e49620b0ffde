#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "base/error.h"
#include "file/errors.h"

// The head of every IOCTL request. Each request derives from it and adds its arguments and results.
struct ioctl_request {
  std::uint64_t code;
};

// A four-letter code as a number, the first letter in the lowest byte.
consteval std::uint32_t FourCC(const char (&letters)[5]) {
  std::uint32_t code = 0;
  for (int i = 3; i >= 0; --i) code = code << 8 | static_cast<std::uint8_t>(letters[i]);
  return code;
}

// The root of every file, directory and iterator. One thread uses an object at a time.
//
// No operation throws. One that fails stores its error as the object's last error and returns null, 0 or false. While
// that error is pending, the operations on a file's content and on an iterator do nothing, so a run of them needs one
// check at its end. Most operations of a directory run anyway, and clear the error when they succeed.
//
// The agent implements and calls these classes too: their bases, fields and the order of their virtual operations are
// fixed. See docs/agent-contract.md.
class file_object {
 public:
  file_object(const file_object&) = delete;
  file_object& operator=(const file_object&) = delete;
  virtual ~file_object() = default;

  // By default not supported.
  virtual void IOCTL(ioctl_request& request);

  bool HasError() const { return static_cast<bool>(last_error_); }
  const Common::Error& LastError() const { return last_error_; }
  void SetLastError(Common::Error error) { last_error_ = std::move(error); }
  void ResetLastError() { last_error_ = {}; }
  // Takes the error out, which makes the object usable again.
  Common::Error TakeLastError() { return std::exchange(last_error_, {}); }

  // Stores an error and returns null, for an opener to return.
  std::nullptr_t Fail(const Common::ErrorType& type, const Common::ErrorLocation& location);
  // The same, but an error that is pending stays.
  void FailUnlessFailed(const Common::ErrorType& type, const Common::ErrorLocation& location);

 protected:
  file_object() = default;

 private:
  Common::Error last_error_;
};
