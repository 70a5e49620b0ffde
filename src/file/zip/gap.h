#pragma once

#include <cstdint>

#include "file/file.h"

namespace Zip {

// Bytes of a file that are to go, and the run of bytes that follows them. Closing the gap moves the run down, a piece
// at a time. The gap's own bytes travel up in exchange, so that the move can be undone without holding them in memory.
class Gap {
 public:
  // `size` is not 0.
  Gap(rio_file& file, std::uint64_t position, std::uint64_t size, std::uint64_t run_size)
      : file_(file), position_(position), size_(size), run_size_(run_size) {}

  // Stops at the first failure, which stays pending on the file.
  void Close();
  // After a failure: puts back all that `Close` has moved.
  void Reopen();

 private:
  enum class Direction { Down, Up };

  // Moves the piece that starts `offset` bytes into the run, wholly or not at all.
  bool MovePiece(std::uint64_t offset, Direction direction);

  rio_file& file_;
  const std::uint64_t position_;
  const std::uint64_t size_;
  const std::uint64_t run_size_;
  std::uint64_t pieces_moved_ = 0;
};

}  // namespace Zip
