#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "agent/guest_system.h"
#include "base/error.h"

// Access to the files of one guest, for the length of one callback. Paths are absolute and in UTF-8.
class VmExecuter {
 public:
  // The size of a file is the tenant's to choose, and the memory is the agent's.
  static constexpr std::uint64_t kMaxFileSize = 16 << 20;

  explicit VmExecuter(AppAware::GuestSystemPtr guest) : guest_(std::move(guest)) {}

  // Fails unless there is a guest and it runs Linux.
  Common::Error Init();
  // Reads a whole file of at most `kMaxFileSize` bytes. On failure `content` stays as it was.
  Common::Error ReadFile(const std::string& path, std::string& content);
  Common::Error RemoveFile(const std::string& path);

 private:
  std::string ReadOrThrow(std::u16string_view path);
  void RemoveOrThrow(std::u16string_view path);

  AppAware::GuestSystemPtr guest_;
};

// What stands before, and behind, the last '/'. Without one, both give the whole path.
String GetParentPath(std::u16string_view path);
String GetLeafName(std::u16string_view path);
