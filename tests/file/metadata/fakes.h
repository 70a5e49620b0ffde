/*
 * Supplies test doubles for backup and restore, and helpers that build stream bytes by hand.
 * MemoryChunkStream records what its writers receive and plays chunks back through NextChunk, with
 * one shared fault plan that can make a chosen call fail. RecordingCallback notes progress and
 * questions and can cancel at a chosen point.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "file/metadata/chunk_stream.h"
#include "support/files.h"

// The caller's side of a backup or a restore.
namespace Testing {

// Compares by kind and payload, which lets tests match whole chunk lists.
struct Chunk {
  bool operator==(const Chunk&) const = default;

  int kind;
  std::string payload;
};

// The numbers one behind the other, each as wide as its type.
template <typename... Numbers>
std::string Pack(Numbers... numbers) {
  // Copies the bytes as they lie in memory, so the argument's type decides the width: Pack(1, 0,
  // 5L, 0) gives 4 + 4 + 8 + 4 = 20 bytes.
  return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

inline std::string WindowsStream(std::uint32_t id, const std::string& data, const std::string& name = "") {
  // The header takes 20 bytes: id, a zero, the data size in 8 bytes and the name length in bytes.
  // Name and data follow without padding.
  return Pack(id, 0, data.size(), static_cast<std::uint32_t>(name.size())) + name + data;
}

inline std::string SparseBlock(std::uint64_t offset, const std::string& data) {
  // The 8-byte offset counts as data, so a block holding "a" declares a size of 9.
  return WindowsStream(9, Pack(offset) + data);
}

// Keeps its chunks in memory. Every call of it, of its writers and of its chunks counts for `faults`.
class MemoryChunkStream final : public backup_chunk_stream {
 public:
  explicit MemoryChunkStream(std::vector<Chunk> initial = {}) : chunks(std::move(initial)) {}

  backup_chunk_writer* CreateChunkWriter(int kind) override {
    if (Fails(*this)) return nullptr;
    // The chunk exists before anything is written, so a writer that is never used still leaves an
    // empty one.
    chunks.push_back({kind, ""});
    return new Writer(*this);
  }

  i_file* NextChunk(unsigned char* kind) override {
    // The call is counted even at the end of the list, where null comes back without an error.
    if (Fails(*this) || next_ == chunks.size()) return nullptr;
    *kind = static_cast<unsigned char>(chunks[next_].kind);
    // Replaces the memory file behind the previous chunk, so a caller must be done with that chunk
    // before asking for the next.
    current_ = MemoryFileWith(chunks[next_++].payload);
    return new FaultyFile(*current_, faults);
  }

  std::vector<Chunk> chunks;
  std::vector<std::uint64_t> record_sizes;
  FaultPlan faults;

 private:
  class Writer final : public backup_chunk_writer {
   public:
    explicit Writer(MemoryChunkStream& stream) : stream_(stream) {}

    void AllocateBuffer(raw_data** out, std::uint64_t size) override {
      if (stream_.Fails(*this)) return;
      auto data = std::make_unique<raw_data>();
      // A nonzero offset exposes code that takes the data to start at buffer. The allocation is
      // larger by the same 3 bytes.
      data->offset = 3;
      data->buffer = new char[data->offset + size];
      data->length = size;
      *out = data.release();
    }

    // Takes every other buffer over.
    void Write(raw_data** record) override {
      if (stream_.Fails(*this)) return;
      // Appends to the newest chunk, so a writer must finish before another one is created.
      stream_.chunks.back().payload.append((*record)->buffer + (*record)->offset, (*record)->length);
      stream_.record_sizes.push_back((*record)->length);
      // On the 2nd, 4th and later even records the caller's pointer becomes null and the buffer is
      // kept here until the next one replaces it. On odd records the caller still owns it, so
      // callers have to cope with both.
      if (stream_.record_sizes.size() % 2 == 0) taken_.reset(std::exchange(*record, nullptr));
    }

   private:
    MemoryChunkStream& stream_;
    std::unique_ptr<raw_data> taken_;
  };

  bool Fails(file_object& object) {
    // Just the call numbered first fails, counting from 0; later calls work again.
    if (faults.calls++ != faults.first) return false;
    object.Fail(FileError::DriveNotReady, Common::ErrorSource("tests").At("MemoryChunkStream", 1));
    return true;
  }

  std::size_t next_ = 0;
  std::unique_ptr<Common::MemoryFile> current_;
};

struct RecordingCallback final : backup_callback {
  void Progress(std::uint64_t bytes) override { progress.push_back(bytes); }
  // Unlike a planned fault, a cancellation lasts: from call number first on, the answer stays
  // true.
  bool IsCanceled() override { return cancellation.calls++ >= cancellation.first; }
  answer AskSecurityWriting(Common::Error* error, const char16_t* path) override {
    question = *error;
    asked_path = path;
    return reply;
  }

  FaultPlan cancellation;
  answer reply = answer::Stop;

  std::vector<std::uint64_t> progress;
  Common::Error question;
  String asked_path;
};

}  // namespace Testing
