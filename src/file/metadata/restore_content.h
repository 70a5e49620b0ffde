#pragma once

#include <cstdint>
#include <functional>

#include "file/metadata/chunk_stream.h"
#include "file/metadata/chunks.h"

// Both write the content that `chunk` holds to `file`, from its position on, in constant memory. `callback` may be
// null.

// Copies at most `maximum` bytes.
Common::Error RestorePlainStream(i_file& chunk, o_file& file, std::uint64_t maximum, backup_callback* callback);

// Gets the first look at each stream, and takes its name and data from the chunk. `FileError::NotSupported` leaves the
// stream, unread, to the caller.
using WindowsStreamHandler = std::function<Common::Error(const WindowsStreamHeader&)>;

// Writes the unnamed data and the sparse blocks, leaving holes between them, and skips all other streams.
Common::Error RestoreWindowsStream(i_file& chunk, ro_file& file, backup_callback* callback,
                                   const WindowsStreamHandler& handler);
