#pragma once

#include <cstdint>

#include "file/dir.h"
#include "file/metadata/chunk_stream.h"

// The IOCTL requests with which a local directory saves one entry as chunks, and makes it again. Their layouts are
// shared with the agent. The outcome is the directory's last error.

inline constexpr Common::ErrorSource kPosixBackupSource{"core/file/unix/posix_backup"};

struct backup_request : ioctl_request {
  static constexpr std::uint32_t kCode = FourCC("BKUP");
  backup_params params;
  const file_identifier* entry;  // Null for the directory itself.
};

struct restore_request : ioctl_request {
  static constexpr std::uint32_t kCode = FourCC("RSTR");
  backup_params params;
  const char16_t* name;
};

// `CommonBackupFile`, then the extended attributes and, as far as they can be had, the inode flags. Throws
// `std::bad_alloc`.
Common::Error PosixBackupFile(rio_dir& directory, const file_identifier* entry, const backup_params& params);

// Makes the entry `name` in `directory`, which lies at `full_path`. Only a regular file gets its extended attributes
// back, and no entry its inode flags. A failure is `FileError::RestoreFailed` and, except for a directory, leaves no
// entry.
Common::Error PosixRestoreFile(o_dir& directory, const char16_t* full_path, const char16_t* name,
                               const backup_params& params);
