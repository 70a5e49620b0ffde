#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/non_copyable.h"

// The world outside the test's process: folders, the environment and other programs. Failures throw.
namespace Testing {

// A fresh folder that is removed with all that it holds.
class TempDir : Common::NonCopyable {
 public:
  TempDir();
  ~TempDir();

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Creates the folders on the way.
void WriteDiskFile(const std::filesystem::path& path, std::string_view content);
std::string ReadDiskFile(const std::filesystem::path& path);

// Sets an environment variable for a scope; null unsets it.
class ScopedEnv : Common::NonCopyable {
 public:
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();

 private:
  std::string name_;
  std::optional<std::string> old_value_;
};

struct ShellResult {
  int status;          // -1 when the shell did not exit.
  std::string output;  // Standard output.
};

ShellResult Shell(const std::string& command);

// `word` as one word of a shell command.
std::string Quoted(const std::string& word);

}  // namespace Testing
