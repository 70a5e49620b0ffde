/*
 * Moves errors and records between backup or restore code and the caller's stream objects. Those
 * objects hold a failure inside themselves until it is taken, and the functions here turn it into
 * a returned value or into the writer's own `error_`. Once `error_` is set, the later steps of a
 * `ChunkWriter` do nothing, so a caller can write several records and look at the error once, at
 * the end.
 */
#include "file/metadata/chunk_io.h"

#include <utility>

#include "base/scope_exit.h"

Common::Error CheckCanceled(backup_callback* callback, const char* function, std::uint32_t line) {
  if (callback && callback->IsCanceled()) return {FileError::Canceled, kBackupSource.At(function, line)};
  return {};
}

Common::Error TakeFailure(file_object& object, const Common::ErrorType& otherwise,
                          const Common::ErrorLocation& location) {
  object.FailUnlessFailed(otherwise, location);
  return object.TakeLastError();
}

ChunkWriter::ChunkWriter(backup_chunk_stream& stream, ChunkKind kind)
    : writer_(stream.CreateChunkWriter(static_cast<int>(kind))) {
  if (!writer_) error_ = TakeFailure(stream, FileError::WriteFailed, kBackupSource.At("CreateChunkWriter", 40));
}

std::unique_ptr<raw_data> ChunkWriter::AllocateBuffer(std::uint64_t size) {
  if (error_) return nullptr;
  raw_data* buffer = nullptr;
  writer_->AllocateBuffer(&buffer, size);
  if (!buffer) error_ = TakeFailure(*writer_, FileError::OutOfMemory, kBackupSource.At("AllocateBuffer", 50));
  return std::unique_ptr<raw_data>(buffer);
}

void ChunkWriter::Write(std::unique_ptr<raw_data> record) {
  if (error_) return;
  // The stream's writer may keep the buffer by setting `offered` to null. The guard hands whatever
  // is left back to `record`, so the buffer has one owner on every way out.
  raw_data* offered = record.release();
  const Common::ScopeExit take_back([&] { record.reset(offered); });
  writer_->Write(&offered);
  error_ = writer_->TakeLastError();
}

void ChunkWriter::Write(std::string_view record) {
  std::unique_ptr<raw_data> buffer = AllocateBuffer(record.size());
  // The reason is already in `error_`.
  if (!buffer) return;
  record.copy(buffer->Payload(), record.size());
  Write(std::move(buffer));
}

Common::Error WriteChunk(backup_chunk_stream& stream, ChunkKind kind, std::string_view record) {
  ChunkWriter writer(stream, kind);
  writer.Write(record);
  return writer.Error();
}
