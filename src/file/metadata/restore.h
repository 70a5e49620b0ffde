#pragma once

#include <cstdint>
#include <optional>

#include "file/metadata/chunk_stream.h"
#include "file/metadata/chunks.h"
#include "file/metadata/restore_target.h"

namespace RestoreHelpers {

// Makes one directory entry out of the chunks of a stream. Used once, by one thread.
class RestoreChunkProcessor {
 public:
  virtual ~RestoreChunkProcessor() = default;

  virtual Common::Error ProcessChunk(ChunkKind kind, i_file& chunk, const backup_params& params) = 0;
  // Processes every chunk and completes the entry. The first failure ends it.
  virtual Common::Error DoRestore(const backup_params& params) = 0;
  // The `WindowsStreamHandler` for the streams in `chunk`.
  virtual Common::Error ProcessWinntStream(i_file& chunk, const WindowsStreamHeader& header,
                                           backup_callback* callback) = 0;
};

// The part of a restore that every kind of directory shares. Unless `DoRestore` succeeds, an entry other than a
// directory is removed with the processor. A file that it fills is accessible to its owner alone until the end, when it
// gets the mode that the stream records or else the one that it would have had without the restore.
class CommonRestoreChunkProcessor : public RestoreChunkProcessor {
 public:
  // Both outlive the processor.
  CommonRestoreChunkProcessor(o_dir& directory, const char16_t* name) : target_(directory, name) {}

  Common::Error ProcessChunk(ChunkKind kind, i_file& chunk, const backup_params& params) override;
  Common::Error DoRestore(const backup_params& params) override;
  Common::Error ProcessWinntStream(i_file& chunk, const WindowsStreamHeader& header,
                                   backup_callback* callback) override;

 protected:
  // Runs after the last chunk, and gives the entry its attributes, times, owner and mode.
  virtual Common::Error Complete(backup_callback* callback);

  ro_file* FileTarget() const { return target_.FileTarget(); }

  // What only the platform knows how to do. `Seclude` runs when `file` has just been created for the content, or
  // emptied, and nothing is written to it yet: it makes the file accessible to its owner alone, where it is not
  // already, and gives the mode that the file had.
  virtual Common::Error Seclude(ro_file& file, std::uint32_t& mode) = 0;
  // The mode of a file that the directory creates without being given one.
  virtual std::uint32_t PlainFileMode() = 0;

 private:
  Common::Error ProcessContent(ChunkKind kind, i_file& chunk, backup_callback* callback);
  Common::Error ProcessPosixAttributes(i_file& chunk);
  Common::Error MayCreateFile();
  Common::Error CreateFileUnlessCreated();
  Common::Error ApplyAttributes();
  // What the callback makes of a failure to set owner or mode.
  Common::Error Answer(backup_callback* callback, const Common::Error& failure);

  restore_target target_;
  // As they were received.
  std::uint32_t dos_attributes_ = i_dir::iterator::kUnknown;
  EntryTimes times_;
  PosixAttributes posix_;
  std::uint32_t entry_value_ = 0;
  // Whether a file was made owner-only, and the mode that it had when it was there before.
  bool secluded_ = false;
  std::optional<std::uint32_t> mode_before_;
};

}  // namespace RestoreHelpers
