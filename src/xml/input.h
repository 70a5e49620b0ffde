#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/non_copyable.h"
#include "file/file.h"
#include "xml/xml.h"

namespace Xml {

// The bytes of a file, read ahead in pieces. A read that fails ends them, and its error stays on the file.
class Input : Common::NonCopyable {
 public:
  static constexpr int kEnd = -1;

  // Reads `head_size` bytes, and no more until a later one is asked for: the file can still go to another reader.
  Input(i_file& file, std::size_t head_size);

  // The next byte, or `kEnd`.
  int Peek() { return Ahead(1).empty() ? kEnd : static_cast<std::uint8_t>(rest_.front()); }

  // At least `count` of the next bytes, unless the file ends sooner. Valid until the next call.
  std::string_view Ahead(std::size_t count) {
    if (rest_.size() < count) Refill(count);
    return rest_;
  }

  // Passes bytes that `Peek` or `Ahead` has shown.
  void Skip(std::size_t count = 1) { rest_.remove_prefix(count); }

  // Passes `literal` if it comes next.
  bool Take(std::string_view literal) {
    const bool found = Ahead(literal.size()).starts_with(literal);
    if (found) Skip(literal.size());
    return found;
  }

  // Passes the bytes that `belongs` accepts, and hands them to `use` in pieces.
  template <typename Belongs, typename Use>
  void TakeWhile(Belongs belongs, Use use) {
    for (bool more = true; more;) {
      const std::string_view bytes = Ahead(1);
      std::size_t count = 0;
      while (count < bytes.size() && belongs(static_cast<std::uint8_t>(bytes[count]))) ++count;
      use(bytes.substr(0, count));
      Skip(count);
      more = count > 0 && rest_.empty();
    }
  }

  // Of the next byte.
  XmlPosition Position() const;

 private:
  void Refill(std::size_t count);
  void ReadPiece(std::size_t size);

  i_file& file_;
  bool ended_ = false;
  std::string buffer_;
  XmlPosition buffer_position_;
  std::string_view rest_;  // The tail of `buffer_` that has not been passed.
};

}  // namespace Xml
