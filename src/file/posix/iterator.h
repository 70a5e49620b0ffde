#pragma once

#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/text.h"
#include "file/posix/dir.h"

// What the two iterators of a local directory share. The attributes of a symbolic link are its own, not its target's.
class posix_dir::stat_iterator : public i_dir::iterator {
 public:
  // Null without a current entry.
  virtual const char* NativeName() const = 0;

  file_identifier* GetIdentifier() override;
  const char16_t* GetName() override;
  std::uint64_t GetSize() override;
  std::uint64_t GetAllocatedSize() override;
  entry_type GetType() override;
  std::int64_t GetModificationTime() override;
  std::int64_t GetChangeTime() override;
  std::int64_t GetAccessTime() override;
  std::uint32_t GetUnixMode() override;
  bool IsHidden() override;
  std::uint32_t GetUnixOwner() override;
  std::uint32_t GetUnixGroup() override;
  std::uint32_t GetLinkCount() override;
  std::uint32_t GetDeviceMajor() override;
  std::uint32_t GetDeviceMinor() override;
  std::uint64_t GetInode() override;
  const char16_t* GetSymLinkTarget() override;

 protected:
  // Reads the attributes of the entry at `path`, or fails.
  void DoStat(std::string path);
  bool StatDone() const { return entry_.stat_done; }
  void ForgetEntry() { entry_ = {}; }

 private:
  // What is known of the current entry. Each field is filled when it is first needed.
  struct Entry {
    String name;
    std::string path;
    bool stat_done = false;
    struct stat status {};
    std::optional<std::uint64_t> allocated_size;
    std::optional<String> link_target;  // Empty when it could not be read.
  };

  // Leaves the attributes done or an error pending.
  virtual void StatFile() = 0;
  // True when the attributes are there to be read.
  bool Stat();

  Entry entry_;
};

// Walks a directory, without "." and "..". Every attribute is read afresh when it is asked for.
class posix_dir::iterator final : public stat_iterator {
 public:
  struct StreamCloser {
    void operator()(DIR* stream) const { closedir(stream); }
  };
  using Stream = std::unique_ptr<DIR, StreamCloser>;

  // Moves to the first entry. `dir_path` ends in '/'.
  iterator(std::string dir_path, Stream stream);

  const char* NativeName() const override { return current_ ? current_->d_name : nullptr; }
  void Next() override;
  entry_type GetType() override;

 private:
  void StatFile() override;

  const std::string dir_path_;
  const Stream stream_;
  const dirent* current_ = nullptr;
};

// Stands for one entry as it was when the iterator was made, and cannot move.
class posix_dir::self_iterator final : public stat_iterator {
 public:
  // Holds an error when the entry cannot be read.
  explicit self_iterator(std::string path);

  const char* NativeName() const override { return name_.c_str(); }
  void Next() override;

 private:
  void StatFile() override;

  std::string name_;
};
