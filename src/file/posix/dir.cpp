#include "file/posix/dir.h"

#include <sys/vfs.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>

#include "base/module_path.h"
#include "file/identifier.h"
#include "file/posix/errors.h"
#include "file/posix/iterator.h"
#include "file/posix/name_codec.h"

namespace {

enum SpecialDir : std::uint32_t { State = 143, Home = 144, UserData = 145, Temporary = 149, Logs = 156 };

// Null when there is none.
const char* NativeNameOf(const file_identifier* entry) {
  const auto* const ours = dynamic_cast<const the_identifier*>(entry);
  return ours && ours->Data()[0] != '\0' ? ours->Data().c_str() : nullptr;
}

}  // namespace

std::string posix_dir::GetPath(const char16_t* name) try {
  if (const std::optional<std::string> native = TryFileNameToNative(name)) return Join(*native);
  Fail(FileError::OpenFailed, kPosixSource.At("GetPath", 1062));
  return {};
} catch (const std::bad_alloc&) {
  Fail(FileError::OutOfMemory, kPosixSource.At("GetPath", 1064));
  return {};
}

std::string posix_dir::GetPath(i_dir::iterator& entry) {
  const auto* const ours = dynamic_cast<const stat_iterator*>(&entry);
  if (ours && !ours->HasError() && ours->NativeName()) return Join(ours->NativeName());
  Fail(FileError::OpenFailed, kPosixSource.At("GetPath", 1076));
  return {};
}

std::string posix_dir::GetPath(const file_identifier* entry) {
  if (const char* const name = NativeNameOf(entry)) return Join(name);
  Fail(FileError::OpenFailed, kPosixSource.At("GetPath", 1090));
  return {};
}

std::string posix_dir::Join(std::string_view native_name) try {
  ResetLastError();
  std::string path = native_path_;
  Common::NormalizePath(path, native_name);
  return path;
} catch (const std::bad_alloc&) {
  Fail(FileError::OutOfMemory, kPosixSource.At("GetPath", 1064));
  return {};
}

posix_dir* posix_dir::NewDir(std::string_view path) try {
  return path.empty() ? nullptr : new posix_dir(std::string(path));
} catch (const std::bad_alloc&) {
  return Fail(FileError::OutOfMemory, kPosixSource.At("OpenDir", 830));
}

rio_dir* posix_dir::OpenDir(const char16_t* name) { return NewDir(GetPath(name)); }
rio_dir* posix_dir::OpenDir(i_dir::iterator& entry) { return NewDir(GetPath(entry)); }
rio_dir* posix_dir::OpenDir(const file_identifier* entry) { return NewDir(GetPath(entry)); }

rio_dir* posix_dir::OpenContainingDir(const char16_t*& path) try {
  const std::size_t length = std::u16string_view(path).rfind(u'/') + 1;  // 0 without a slash.
  rio_dir* const dir = OpenDir(String(path, length).c_str());
  if (dir) path += length;
  return dir;
} catch (const std::bad_alloc&) {
  return Fail(FileError::OutOfMemory, kPosixSource.At("OpenContainingDir", 860));
}

rio_dir* posix_dir::OpenSpecialDir(std::uint32_t kind) try {
  switch (kind) {
    case State:
      return NewDir("/var/lib");
    case Temporary:
      return NewDir("/tmp");
    case Logs:
      return NewDir("/var/log");
    case Home:
    case UserData: {
      const char* const home = std::getenv("HOME");
      if (!home || *home != '/') return Fail(FileError::OpenFailed, kPosixSource.At("OpenSpecialDir", 883));
      std::string path;
      Common::NormalizePath(path, home);
      return NewDir(path);
    }
    default:
      return Fail(FileError::NotSupported, kPosixSource.At("OpenSpecialDir", 893));
  }
} catch (const std::bad_alloc&) {
  return Fail(FileError::OutOfMemory, kPosixSource.At("OpenSpecialDir", 895));
}

i_dir::iterator* posix_dir::GetIterator() try {
  iterator::Stream stream(opendir(native_path_.c_str()));
  if (!stream) {
    SetLastError(MakePosixFileError(FileError::OpenFailed, kPosixSource.At("GetIterator", 983), native_path_.c_str()));
    return nullptr;
  }
  ResetLastError();
  return new iterator(WithTrailingSlash(native_path_), std::move(stream));
} catch (const std::bad_alloc&) {
  return Fail(FileError::OutOfMemory, kPosixSource.At("GetIterator", 987));
}

i_dir::iterator* posix_dir::GetIterator(const char16_t* name) {
  const std::string path = GetPath(name);
  if (!path.empty()) return MakeSelfIterator(path);
  if (LastError().Code() != FileError::OpenFailed.code) return nullptr;
  return Fail(FileError::OpenFailed, kPosixSource.At("GetIterator", 1003));
}

i_dir::iterator* posix_dir::GetIterator(const file_identifier* entry) try {
  const char* const name = NativeNameOf(entry);
  if (!name) return Fail(FileError::OpenFailed, kPosixSource.At("GetIterator", 1025));
  return MakeSelfIterator(WithTrailingSlash(native_path_) + name);
} catch (const std::bad_alloc&) {
  return Fail(FileError::OutOfMemory, kPosixSource.At("GetIterator", 1029));
}

i_dir::iterator* posix_dir::GetSelfIterator() { return MakeSelfIterator(native_path_); }

i_dir::iterator* posix_dir::MakeSelfIterator(const std::string& path) try {
  auto entry = std::make_unique<self_iterator>(path);
  SetLastError(entry->TakeLastError());
  return HasError() ? nullptr : entry.release();
} catch (const std::bad_alloc&) {
  return Fail(FileError::OutOfMemory, kPosixSource.At("GetIterator", 1045));
}

const char16_t* posix_dir::GetFullPath() try {
  if (full_path_.empty()) full_path_ = FileNameToUnicode(WithTrailingSlash(native_path_));
  return full_path_.c_str();
} catch (const std::bad_alloc&) {
  return Fail(FileError::OutOfMemory, kPosixSource.At("GetFullPath", 1100));
}

dir_relation posix_dir::CompareDir(i_dir* other) {
  const auto* const ours = dynamic_cast<const posix_dir*>(other);
  if (!ours) return dir_relation::Elsewhere;
  const std::string& path = ours->native_path_;
  if (path == native_path_) return dir_relation::Same;
  const bool inside = path.starts_with(native_path_) && (native_path_ == "/" || path[native_path_.size()] == '/');
  return inside ? dir_relation::Inside : dir_relation::Elsewhere;
}

int posix_dir::CompareIdentifiers(const file_identifier* left, const file_identifier* right) {
  const char* const left_name = NativeNameOf(left);
  const char* const right_name = NativeNameOf(right);
  if (left_name && right_name) return std::strcmp(left_name, right_name);
  return (left_name ? 1 : 0) - (right_name ? 1 : 0);
}

void posix_dir::GetDriveSize(std::uint64_t* total, std::uint64_t* free, std::uint64_t* available) {
  *total = *free = *available = 0;
  const char* const path = native_path_.c_str();
  struct statfs drive {};
  if (statfs(path, &drive) != 0) {
    return SetLastError(MakePosixFileError(FileError::ReadFailed, kPosixSource.At("GetDriveSize", 1154), path));
  }
  const auto block_size = static_cast<std::uint64_t>(drive.f_bsize);
  if (block_size == 0) {
    return SetLastError({FileError::ReadFailed, kPosixSource.At("GetDriveSize", 1161), {{"path", path}}});
  }
  *total = block_size * drive.f_blocks;
  *free = block_size * drive.f_bfree;
  *available = block_size * drive.f_bavail;
  ResetLastError();
}
