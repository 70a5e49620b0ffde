#include "xml/input.h"

namespace Xml {
namespace {

constexpr std::size_t kPieceSize = 0x8000;
constexpr unsigned kTabWidth = 8;

}  // namespace

Input::Input(i_file& file, std::size_t head_size) : file_(file) { ReadPiece(head_size); }

XmlPosition Input::Position() const {
  XmlPosition position = buffer_position_;
  std::string_view passed(buffer_.data(), buffer_.size() - rest_.size());
  for (std::size_t end; (end = passed.find('\n')) != passed.npos; passed.remove_prefix(end + 1)) {
    position = {position.line + 1, 1};
  }
  for (const char byte : passed) position.column += byte == '\t' ? kTabWidth - (position.column - 1) % kTabWidth : 1;
  return position;
}

void Input::Refill(std::size_t count) {
  while (rest_.size() < count && !ended_) ReadPiece(kPieceSize);
}

void Input::ReadPiece(std::size_t size) {
  const std::size_t kept = rest_.size();
  buffer_position_ = Position();
  buffer_.erase(0, buffer_.size() - kept);
  buffer_.resize(kept + size);
  std::uint64_t got = 0;
  file_.Read(&buffer_[kept], size, &got);
  buffer_.resize(kept + got);
  rest_ = buffer_;
  ended_ = got == 0;
}

}  // namespace Xml
