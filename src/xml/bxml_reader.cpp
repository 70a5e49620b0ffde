#include <cstdint>
#include <limits>
#include <map>

#include "base/assertion.h"
#include "xml/bxml.h"
#include "xml/xml.h"

namespace {

constexpr Common::ErrorSource kSource{"core/xml/simple_reader"};

// Ends the reading at once. It never leaves this file.
struct Unreadable {};

void Require(bool holds) {
  if (!holds) throw Unreadable{};
}

// What both versions are made of.
class xml_reader_core {
 public:
  xml_reader_core(xml_reader_interface& sink, i_file& file) : sink_(sink), file_(file) {}
  virtual ~xml_reader_core() = default;

  // False when the stream says that no element follows.
  virtual bool ReadElement(unsigned depth) = 0;

  bool ReadDocument() {
    try {
      sink_.BeginDocument();
      ReadElement(1);
      sink_.EndDocument();
      return true;
    } catch (const Unreadable&) {
      return false;
    }
  }

 protected:
  std::uint8_t ReadByte() {
    std::uint8_t byte = 0;
    Require(ReadExact(file_, &byte, 1));
    return byte;
  }

  std::uint32_t ReadNumber() {
    std::uint64_t number = 0;
    for (int shift = 0; shift < 32; shift += 7) {
      const std::uint64_t byte = ReadByte();
      number |= (byte & 0x7F) << shift;
      Require(number <= std::numeric_limits<std::uint32_t>::max());
      if (byte < 0x80) return static_cast<std::uint32_t>(number);
    }
    throw Unreadable{};
  }

  std::string ReadBytes(std::size_t length) {
    std::optional<std::string> bytes = ReadCounted(file_, length);
    Require(bytes.has_value());
    return std::move(*bytes);
  }

  String ReadString(std::size_t length) { return Common::Utf8ToUtf16String(ReadBytes(length)); }

  // A name is spelled out behind the first use of its index.
  const std::string& ReadName(std::uint32_t index) {
    const auto [entry, is_new] = names_.try_emplace(index);
    if (is_new) entry->second = ReadBytes(ReadNumber());
    Require(is_new || entry->second.size() <= kBxmlMaxReusedNameSize);
    return entry->second;
  }

  xml_reader_interface& sink_;

 private:
  i_file& file_;
  std::map<std::uint32_t, std::string> names_;
};

// Version 1: each list begins with its count.
class xml_reader_binary_old final : public xml_reader_core {
 public:
  using xml_reader_core::xml_reader_core;

  bool ReadElement(unsigned depth) override {
    Require(depth <= kXmlMaxDepth);
    sink_.StartTag(ReadName(ReadNumber()));
    for (int attributes = ReadByte(); attributes > 0; --attributes) {
      const std::string& name = ReadName(ReadNumber());
      sink_.Attribute(name, ReadString(ReadNumber()));
    }
    const std::uint32_t text_count = ReadNumber();
    Require(Common::Verify(text_count != 0, "textCount", kSource, 95));
    for (std::uint32_t i = 0; i < text_count; ++i) {
      if (i > 0) ReadElement(depth + 1);
      sink_.Text(ReadString(ReadNumber()));
    }
    sink_.EndTag();
    return true;
  }
};

// Version 2: each list ends with the name index 0, and the lowest bit of a length marks a narrow text.
class xml_reader_binary_new final : public xml_reader_core {
 public:
  using xml_reader_core::xml_reader_core;

  bool ReadElement(unsigned depth) override {
    const std::string* const tag_name = ReadNameUnlessEnd();
    if (!tag_name) return false;
    Require(depth <= kXmlMaxDepth);
    sink_.StartTag(*tag_name);
    while (const std::string* const name = ReadNameUnlessEnd()) {
      const std::uint32_t length = ReadNumber();
      Common::Verify(!IsNarrow(length), "(textLength & 1) == 0", kSource, 140);
      sink_.Attribute(*name, ReadString(length >> 1));
    }
    do {
      ReadText();
    } while (ReadElement(depth + 1));
    sink_.EndTag();
    return true;
  }

 private:
  static bool IsNarrow(std::uint32_t length) { return (length & 1) != 0; }

  const std::string* ReadNameUnlessEnd() {
    const std::uint32_t index = ReadNumber();
    return index == 0 ? nullptr : &ReadName(index);
  }

  void ReadText() {
    const std::uint32_t length = ReadNumber();
    if (IsNarrow(length)) {
      sink_.NarrowText(ReadBytes(length >> 1));
    } else {
      sink_.Text(ReadString(length >> 1));
    }
  }
};

}  // namespace

bool BxmlRead(xml_reader_interface& sink, i_file& file) {
  struct {
    std::uint8_t version;
    std::uint8_t reserved;
  } header{};
  if (!ReadExact(file, &header, sizeof header)) return false;
  if (header.version == 1) return xml_reader_binary_old(sink, file).ReadDocument();
  if (header.version == 2) return xml_reader_binary_new(sink, file).ReadDocument();
  return false;
}
