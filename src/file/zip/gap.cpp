#include "file/zip/gap.h"

#include <algorithm>
#include <string>

#include "file/zip/positioned_io.h"
#include "file/zip/undo.h"

namespace Zip {
namespace {

constexpr std::uint64_t kPieceSize = 4096;

struct Move {
  std::uint64_t from;
  std::uint64_t to;
  std::uint64_t size;

  Move Reversed() const { return {to, from, size}; }
};

// Makes both moves or neither. The places that they fill are the ones that they leave.
bool Exchange(rio_file& file, const Move& first, const Move& second) {
  const std::string first_bytes = ReadBytesAt(file, first.from, first.size);
  const std::string second_bytes = ReadBytesAt(file, second.from, second.size);
  if (file.HasError()) return false;
  if (WriteAt(file, first.to, {first_bytes}) && WriteAt(file, second.to, {second_bytes})) return true;
  DespiteError(file, [&] { WriteAt(file, first.from, {first_bytes}); });
  DespiteError(file, [&] { WriteAt(file, second.from, {second_bytes}); });
  return false;
}

}  // namespace

void Gap::Close() {
  while (pieces_moved_ * kPieceSize < run_size_ && MovePiece(pieces_moved_ * kPieceSize, Direction::Down)) {
    ++pieces_moved_;
  }
}

void Gap::Reopen() {
  DespiteError(file_, [&] {
    while (pieces_moved_ > 0 && MovePiece((pieces_moved_ - 1) * kPieceSize, Direction::Up)) --pieces_moved_;
  });
}

bool Gap::MovePiece(std::uint64_t offset, Direction direction) {
  const std::uint64_t gap = position_ + offset;
  const Move piece{gap + size_, gap, std::min(kPieceSize, run_size_ - offset)};
  // What the piece covers of the gap goes where the piece leaves room.
  const Move covered{gap, gap + std::max(size_, piece.size), std::min(size_, piece.size)};
  if (direction == Direction::Down) return Exchange(file_, piece, covered);
  return Exchange(file_, piece.Reversed(), covered.Reversed());
}

}  // namespace Zip
