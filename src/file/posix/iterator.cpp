/*
 * Reads the names and attributes of directory entries through readdir and lstat. A getter calls
 * Stat, which lets the derived class fill the entry through StatFile and DoStat; if that fails,
 * the getter gives a default and the error stays pending. The walking iterator calls lstat again
 * on each such request, while self_iterator keeps the attributes read in its constructor. Names,
 * link targets and allocated sizes are cached in the entry until Next forgets it. The end of a
 * walk is also a pending error, EndOfFile.
 */
#include "file/posix/iterator.h"

#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <new>
#include <string_view>
#include <utility>

#include "file/identifier.h"
#include "file/posix/entry_formats.h"
#include "file/posix/errors.h"
#include "file/posix/name_codec.h"
#include "file/posix/times.h"

namespace {

// Empty on failure.
String ReadLink(const std::string& path) {
  std::array<char, PATH_MAX - 1> target{};
  // readlink adds no terminator, so the count alone bounds the text.
  const ssize_t size = readlink(path.c_str(), target.data(), target.size());
  return size > 0 ? FileNameToUnicode({target.data(), static_cast<std::size_t>(size)}) : String();
}

bool IsDotOrDotDot(std::string_view name) { return name == "." || name == ".."; }

}  // namespace

// ---- stat_iterator ----

file_identifier* posix_dir::stat_iterator::GetIdentifier() try {
  // The native bytes are kept beside the Unicode name, with a terminating zero as part of the
  // string. The caller gets a newly allocated object.
  const char* const native = NativeName();
  return native ? new the_identifier(FileNameToUnicode(native), std::string(native) + '\0') : nullptr;
} catch (const std::bad_alloc&) {
  return Fail(FileError::OutOfMemory, kPosixSource.At("GetIdentifier", 1700));
}

const char16_t* posix_dir::stat_iterator::GetName() try {
  // An empty cached name means not yet converted. The pointer returned leads into the cache, so it
  // must not be used after the iterator moves on.
  if (entry_.name.empty() && NativeName()) entry_.name = FileNameToUnicode(NativeName());
  return entry_.name.c_str();
} catch (const std::bad_alloc&) {
  Fail(FileError::OutOfMemory, kPosixSource.At("GetName", 1710));
  return u"";
}

// An entry that cannot be named counts as hidden.
bool posix_dir::stat_iterator::IsHidden() { return HasError() || !NativeName() || *NativeName() == '.'; }

std::uint64_t posix_dir::stat_iterator::GetSize() {
  return Stat() ? static_cast<std::uint64_t>(entry_.status.st_size) : 0;
}

std::uint64_t posix_dir::stat_iterator::GetAllocatedSize() {
  if (!entry_.allocated_size && Stat()) {
    // st_blocks counts units of 512 bytes whatever the file system's block size: 8 units are 4096
    // bytes.
    entry_.allocated_size = static_cast<std::uint64_t>(entry_.status.st_blocks) * S_BLKSIZE;
  }
  return HasError() ? 0 : entry_.allocated_size.value_or(0);
}

entry_type posix_dir::stat_iterator::GetType() {
  // A mode that EntryTypeOf cannot place passes for a plain file, as does an entry that cannot be
  // read.
  return Stat() ? EntryTypeOf(entry_.status.st_mode).value_or(entry_type::File) : entry_type::File;
}

std::int64_t posix_dir::stat_iterator::GetModificationTime() {
  return Stat() ? ToMilliseconds(entry_.status.st_mtim) : 0;
}
std::int64_t posix_dir::stat_iterator::GetChangeTime() { return Stat() ? ToMilliseconds(entry_.status.st_ctim) : 0; }
std::int64_t posix_dir::stat_iterator::GetAccessTime() { return Stat() ? ToMilliseconds(entry_.status.st_atim) : 0; }
std::uint32_t posix_dir::stat_iterator::GetUnixMode() { return Stat() ? entry_.status.st_mode : kUnknown; }
std::uint32_t posix_dir::stat_iterator::GetUnixOwner() { return Stat() ? entry_.status.st_uid : kUnknown; }
std::uint32_t posix_dir::stat_iterator::GetUnixGroup() { return Stat() ? entry_.status.st_gid : kUnknown; }
std::uint32_t posix_dir::stat_iterator::GetDeviceMajor() { return Stat() ? major(entry_.status.st_rdev) : 0; }
std::uint32_t posix_dir::stat_iterator::GetDeviceMinor() { return Stat() ? minor(entry_.status.st_rdev) : 0; }
std::uint64_t posix_dir::stat_iterator::GetInode() { return Stat() ? entry_.status.st_ino : 0; }

std::uint32_t posix_dir::stat_iterator::GetLinkCount() {
  return Stat() ? static_cast<std::uint32_t>(entry_.status.st_nlink) : 1;
}

const char16_t* posix_dir::stat_iterator::GetSymLinkTarget() try {
  if (!Stat() || !S_ISLNK(entry_.status.st_mode)) return nullptr;
  // Stat has just set `entry_.path`, which ReadLink needs. A link that could not be read is kept
  // as an empty target, so it is not tried again for this entry.
  if (!entry_.link_target) entry_.link_target = ReadLink(entry_.path);
  return entry_.link_target->empty() ? nullptr : entry_.link_target->c_str();
} catch (const std::bad_alloc&) {
  return Fail(FileError::OutOfMemory, kPosixSource.At("GetSymLinkTarget", 1860));
}

bool posix_dir::stat_iterator::Stat() try {
  // A pending error stops any new lstat, so once one has failed the getters give their defaults
  // until the error is taken.
  if (!HasError()) StatFile();
  return !HasError();
} catch (const std::bad_alloc&) {
  Fail(FileError::OutOfMemory, kPosixSource.At("StatFile", 1927));
  return false;
}

void posix_dir::stat_iterator::DoStat(std::string path) {
  entry_.path = std::move(path);
  entry_.stat_done = lstat(entry_.path.c_str(), &entry_.status) == 0;
  if (entry_.stat_done) return;
  SetLastError(MakePosixFileError(FileError::ReadFailed, kPosixSource.At("DoStat", 1683), entry_.path.c_str()));
}

// ---- iterator ----

posix_dir::iterator::iterator(std::string dir_path, Stream stream)
    : dir_path_(std::move(dir_path)), stream_(std::move(stream)) {
  // The walk starts on its first entry; for an empty directory it starts with EndOfFile pending.
  Next();
}

void posix_dir::iterator::Next() {
  if (HasError()) return;
  // Cached values belong to the old entry and would otherwise be reported for the next one.
  ForgetEntry();
  do {
    // readdir gives null both at the end and on failure, and leaves errno alone at the end, so
    // errno must be 0 before each call to tell the two apart.
    errno = 0;
    current_ = readdir(stream_.get());
  } while (current_ && IsDotOrDotDot(current_->d_name));
  if (current_) return;
  const Common::ErrorType& type = errno == 0 ? FileError::EndOfFile : FileError::ReadFailed;
  SetLastError(MakePosixFileError(type, kPosixSource.At("Next", 1987), dir_path_.c_str()));
}

entry_type posix_dir::iterator::GetType() {
  // Most file systems tell the type with the name.
  if (!HasError() && current_ && !StatDone()) {
    // This saves an lstat. A d_type that yields no type falls through to the attributes.
    if (const std::optional<entry_type> type = EntryTypeOf(DTTOIF(mode_t{current_->d_type}))) return *type;
  }
  return stat_iterator::GetType();
}

void posix_dir::iterator::StatFile() {
  // There is no entry once the walk has ended, even if the caller has taken the EndOfFile error.
  if (current_) {
    DoStat(dir_path_ + current_->d_name);
  } else {
    Fail(FileError::ReadFailed, kPosixSource.At("StatFile", 1925));
  }
}

// ---- self_iterator ----

posix_dir::self_iterator::self_iterator(std::string path)
    : name_(path.ends_with('/') ? "/" : path.substr(path.rfind('/') + 1)) {
  // The path can be moved away because `name_` has already been cut from it: "/a/b" gives "b", "b"
  // stays "b", and a path that ends in a slash gives "/".
  DoStat(std::move(path));
}

void posix_dir::self_iterator::Next() { FailUnlessFailed(FileError::NotSupported, kPosixSource.At("Next", 2008)); }

void posix_dir::self_iterator::StatFile() {
  // The entry is not read a second time. If lstat failed in the constructor and that error was
  // taken, later requests fail here.
  if (!StatDone()) Fail(FileError::NotSupported, kPosixSource.At("StatFile", 2019));
}
