#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "file/metadata/chunk_stream.h"
#include "file/metadata/chunks.h"

// What backup and restore share in talking to the caller's stream and callback.

inline constexpr Common::ErrorSource kBackupSource{"core/file/backup"};

// Content moves in pieces of this many bytes.
inline constexpr std::size_t kPieceSize = 16384;

// `FileError::Canceled` when there is a callback and it says so.
Common::Error CheckCanceled(backup_callback* callback, const char* function, std::uint32_t line);

// Takes the error of an object that has returned null. Should it have none, the result is an error of type `otherwise`.
Common::Error TakeFailure(file_object& object, const Common::ErrorType& otherwise,
                          const Common::ErrorLocation& location);

// Writes one chunk, which ends with this object. Like a file it keeps its first error, and then does nothing.
class ChunkWriter {
 public:
  ChunkWriter(backup_chunk_stream& stream, ChunkKind kind);

  // Null after a failure.
  std::unique_ptr<raw_data> AllocateBuffer(std::uint64_t size);
  void Write(std::unique_ptr<raw_data> record);
  void Write(std::string_view record);

  const Common::Error& Error() const { return error_; }

 private:
  std::unique_ptr<backup_chunk_writer> writer_;
  Common::Error error_;
};

// A chunk of one record.
Common::Error WriteChunk(backup_chunk_stream& stream, ChunkKind kind, std::string_view record);

// The stored form of a number or of a structure of "file/metadata/chunks.h".
template <typename Value>
requires std::has_unique_object_representations_v<Value> std::string BytesOf(const Value& value) {
  return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// False at the end of the chunk too. A header that is cut off leaves `FileError::EndOfFile` on `chunk`.
template <typename Header>
bool ReadNextHeader(i_file& chunk, Header& header, const Common::ErrorLocation& location) {
  std::uint64_t got = 0;
  chunk.Read(&header, sizeof header, &got);
  if (got != 0 && got != sizeof header) chunk.FailUnlessFailed(FileError::EndOfFile, location);
  return got != 0 && !chunk.HasError();
}
