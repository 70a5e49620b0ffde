#pragma once

#include <memory>

#include "file/dir.h"
#include "file/metadata/chunk_stream.h"

// The part of an entry's backup that every kind of directory shares: its DOS attributes, content, times and POSIX
// attributes. After a failure, the chunks that were written stay written.

// Backs up `entry`, or `directory` itself when that is null. Errors in finding and opening it are returned as they are,
// and later ones as the reason of `FileError::BackupFailed`.
Common::Error CommonBackupFile(i_dir& directory, const file_identifier* entry, const backup_params& params);

// Backs up the entry that `entry` stands on. Without `content` there is no chunk for it.
Common::Error CommonBackupFile(i_file* content, i_dir::iterator* entry, const backup_params& params);

// On `entry`, or on `directory` itself when that is null. Null leaves an error on `directory`.
std::unique_ptr<i_dir::iterator> FindEntry(i_dir& directory, const file_identifier* entry);
