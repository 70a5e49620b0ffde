#pragma once

#include <cstdint>

#include "base/non_copyable.h"
#include "file/file.h"

// What the caller of a backup or a restore supplies. How it stores the chunks is its own matter; their payloads are in
// "file/metadata/chunks.h". Bases, fields and the order of the virtual operations are shared with the agent.

// A buffer whose payload is the `length` bytes at `buffer + offset`.
struct raw_data : Common::NonCopyable {
  virtual ~raw_data() { delete[] buffer; }

  char* Payload() const { return buffer + offset; }

  char* buffer = nullptr;
  std::uint64_t length = 0;
  std::uint64_t offset = 0;
};

class buffer_factory {
 public:
  // Stores a new buffer, whose `length` is `size`, in `*out`.
  virtual void AllocateBuffer(raw_data** out, std::uint64_t size) = 0;

 protected:
  ~buffer_factory() = default;
};

// Receives the records of one chunk, which ends when the writer is deleted.
class backup_chunk_writer : public file_object, public buffer_factory {
 public:
  // May take the buffer over, and then sets `*buffer` to null. A failure is the last error.
  virtual void Write(raw_data** buffer) = 0;
};

// The caller owns the writers and chunks that it is given. After a failure it gets null, and takes the last error.
class backup_chunk_stream : public virtual file_object {
 public:
  virtual backup_chunk_writer* CreateChunkWriter(int kind) = 0;
  ~backup_chunk_stream() override = default;
  // Null without an error at the end.
  virtual i_file* NextChunk(unsigned char* kind) = 0;
};

// Called on the thread of the backup or restore.
class backup_callback {
 public:
  enum class answer : int { Stop = 0, Retry = 1, GoOn = 2 };

  virtual ~backup_callback() = default;

  // During a backup the bytes of content so far; during a restore those of the latest piece.
  virtual void Progress(std::uint64_t bytes) = 0;
  virtual bool IsCanceled() = 0;
  // Whether a restore succeeds although the entry's owner or mode could not be set. Retrying is not supported.
  virtual answer AskSecurityWriting(Common::Error* error, const char16_t* path) = 0;
};

struct backup_params {
  static constexpr std::uint8_t kIgnoreTimes = 0x2;  // Restore.
  static constexpr std::uint8_t kNoContent = 0x4;    // Backup.
  static constexpr std::uint8_t kContentOnly = 0x8;  // Backup: no DOS attributes, times or POSIX attributes.

  bool Has(std::uint8_t option) const { return (options & option) != 0; }

  backup_chunk_stream* stream = nullptr;
  backup_callback* callback = nullptr;  // May be null.
  std::uint8_t options = 0;
};
