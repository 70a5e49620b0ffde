#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "file/posix/dir.h"
#include "support/errors.h"
#include "support/sandbox.h"

namespace Testing {

// No character set can hold it.
inline constexpr char16_t kUnconvertibleName[] = {u'a', 0xD800, 0};

template <typename Object>
std::unique_ptr<Object> Own(Object* object) {
  return std::unique_ptr<Object>(object);
}

inline std::string TakeSite(file_object& object) { return Site(object.TakeLastError()); }

// The errno at the end of the chain; -1 when there is none.
inline std::int64_t ErrnoOf(const Common::Error& error) {
  for (const Common::ErrorRecord* record = error.Head(); record; record = record->reason) {
    if (record->code == Common::kPosixErrorCode) return record->NumberParam("code");
  }
  return -1;
}

// An empty folder, and a directory object on it.
class LocalDir : public testing::Test {
 protected:
  struct stat StatusOf(const std::string& name) const {
    struct stat status {};
    EXPECT_EQ(lstat((scratch_ / name).c_str(), &status), 0) << name;
    return status;
  }

  TempDir scratch_;
  posix_dir dir_{scratch_.Path()};
};

}  // namespace Testing
