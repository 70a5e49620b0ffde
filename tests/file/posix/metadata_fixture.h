#pragma once

#include <sys/xattr.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "file/metadata/fakes.h"
#include "file/posix/local_dir.h"

namespace Testing {

// The site of the error's reason, once the error is seen to be the one that wraps a failed restore.
inline std::string RestoreFailure(const Common::Error& error) {
  if (!error) return Site(error);
  EXPECT_EQ(Site(error), "0x4001A PosixRestoreFile:559");
  return Site(Common::Error::Adopt(Common::ErrorRecord::Share(error.Head()->reason)));
}

// Issues "BKUP" and "RSTR" as a caller would that has only their layout.
class Metadata : public LocalDir {
 protected:
  // Null for the directory itself.
  Common::Error Backup(const char16_t* name, MemoryChunkStream& stream, std::uint8_t options = 0) {
    const auto entry = Own(name ? Own(dir_.GetIterator(name))->GetIdentifier() : nullptr);
    return Issue({{0x50554B42}, &stream, callback_ ? &*callback_ : nullptr, options, entry.get()});
  }

  Common::Error Restore(const char16_t* name, backup_chunk_stream& stream, std::uint8_t options = 0) {
    return Issue({{0x52545352}, &stream, callback_ ? &*callback_ : nullptr, options, name});
  }

  std::vector<Chunk> ChunksOf(const char16_t* name, std::uint8_t options = 0) {
    MemoryChunkStream stream;
    EXPECT_FALSE(Backup(name, stream, options));
    return stream.chunks;
  }

  // Into the entry "copy".
  std::string RestoreCopy(std::vector<Chunk> chunks, std::uint8_t options = 0) {
    MemoryChunkStream stream(std::move(chunks));
    return RestoreFailure(Restore(u"copy", stream, options));
  }

  bool CopyExists() const { return exists(symlink_status(scratch_ / "copy")); }

  bool SetAttribute(const std::string& name, const char* attribute, const std::string& value) const {
    return lsetxattr((scratch_ / name).c_str(), attribute, value.data(), value.size(), 0) == 0;
  }

  std::string AttributeOf(const std::string& name, const char* attribute) const {
    char value[1000];
    const ssize_t size = lgetxattr((scratch_ / name).c_str(), attribute, value, sizeof value);
    return size < 0 ? "missing" : std::string(value, value + size);
  }

  // Runs a shell command in the folder.
  void Make(const std::string& command) const {
    ASSERT_EQ(Shell("cd " + Quoted(scratch_.Path()) + " && " + command).status, 0) << command;
  }

  std::optional<RecordingCallback> callback_;

 private:
  struct Request : ioctl_request {
    backup_chunk_stream* stream;
    backup_callback* callback;
    std::uint8_t options;
    const void* entry;
  };

  Common::Error Issue(Request request) {
    dir_.IOCTL(request);
    return dir_.TakeLastError();
  }
};

}  // namespace Testing
