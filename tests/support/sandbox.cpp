/*
 * Gives tests temporary folders, disk files, environment variables and shell commands. The folder
 * and the environment change are undone by destructors, so they last as long as their objects.
 * Failures to set up a folder, access a file or start a command are thrown as exceptions.
 */
#include "support/sandbox.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Testing {
namespace {

void SetEnv(const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); }

}  // namespace

TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path() / "webcp-test-XXXXXX";
  // The call replaces the X's in place, so afterwards the pattern holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  // Resolves symbolic links, so the path matches what the system reports for files inside.
  path_ = std::filesystem::canonical(pattern);
}

TempDir::~TempDir() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void WriteDiskFile(const std::filesystem::path& path, std::string_view content) {
  std::filesystem::create_directories(path.parent_path());
  // The flush belongs to the condition: without it a full disk might show only when the stream
  // closes, unnoticed.
  if (!(std::ofstream(path, std::ios::binary) << content << std::flush)) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

std::string ReadDiskFile(const std::filesystem::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  // The value is copied, since setting the variable may invalidate the pointer. A variable that
  // was unset leaves this empty and is unset again later, whereas an empty value is restored as
  // empty.
  if (const char* old_value = std::getenv(name)) old_value_ = old_value;
  SetEnv(name, value);
}

ScopedEnv::~ScopedEnv() { SetEnv(name_.c_str(), old_value_ ? old_value_->c_str() : nullptr); }

ShellResult Shell(const std::string& command) {
  std::FILE* const pipe = popen(command.c_str(), "re");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string output;
  std::array<char, 4096> buffer{};
  while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), got);
  const int status = pclose(pipe);
  // A shell that is ended by a signal has no exit code and gives -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  // A quote can't be escaped inside single quotes, so the word is closed, an escaped quote added
  // and the word reopened: it's becomes 'it'\''s'.
  for (const char letter : word) quoted += letter == '\'' ? R"('\'')" : std::string(1, letter);
  return quoted + "'";
}

}  // namespace Testing
