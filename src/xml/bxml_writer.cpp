#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "xml/bxml.h"

namespace {

constexpr Common::ErrorSource kSource{"core/xml/binary"};

constexpr char kVersion = 1;
constexpr char kReserved = 1;
constexpr std::size_t kMaxAttributes = std::numeric_limits<std::uint8_t>::max();

class Encoder {
 public:
  const std::string& Bytes() const { return bytes_; }

  // False when an element has more attributes than its count can tell.
  bool PutElement(const XmlTag& tag) {
    if (tag.Attributes().size() > kMaxAttributes) return false;
    PutName(tag.Name());
    bytes_ += static_cast<char>(tag.Attributes().size());
    for (const auto& [name, value] : tag.Attributes()) {
      PutName(name);
      PutString(value);
    }
    PutNumber(tag.Text().size());
    PutString(tag.Text().front());
    for (std::size_t i = 0; i < tag.Children().size(); ++i) {
      if (!PutElement(*tag.Children()[i])) return false;
      PutString(tag.Text()[i + 1]);
    }
    return true;
  }

 private:
  void PutNumber(std::size_t number) {
    for (; number >= 0x80; number >>= 7) bytes_ += static_cast<char>(number | 0x80);
    bytes_ += static_cast<char>(number);
  }

  void PutCounted(std::string_view bytes) {
    PutNumber(bytes.size());
    bytes_ += bytes;
  }

  void PutName(std::string_view name) {
    const auto [entry, is_new] = indexes_.try_emplace(name, next_index_);
    if (!is_new && name.size() <= kBxmlMaxReusedNameSize) return PutNumber(entry->second);
    PutNumber(next_index_++);
    PutCounted(name);
  }

  void PutString(const String& text) { PutCounted(Common::Utf16ToUtf8String(text)); }

  std::string bytes_ = std::string(kBxmlMagic) + kVersion + kReserved;
  std::unordered_map<std::string_view, std::size_t> indexes_;  // The names are the tree's.
  std::size_t next_index_ = 0;
};

}  // namespace

bool BxmlWrite(const XmlTag& root, o_file& file) {
  Encoder encoder;
  if (encoder.PutElement(root)) return WriteAll(file, encoder.Bytes().data(), encoder.Bytes().size());
  file.FailUnlessFailed(FileError::NotSupported, kSource.At("BxmlWrite", 120));
  return false;
}
