#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/non_copyable.h"
#include "base/text.h"
#include "file/file.h"
#include "xml/tag.h"

// BXML, the compact binary form of a tag tree. See docs/formats.md.

inline constexpr std::string_view kBxmlMagic = "BXML";

// A longer name is spelled out at each use, under a new index. Each use puts a copy into the tree, so a short stream
// could otherwise fill the memory.
inline constexpr std::size_t kBxmlMaxReusedNameSize = 256;

// Receives a document in the order of its stream. An element's attributes come first; then a text comes before,
// between and after its children.
class xml_reader_interface : Common::NonCopyable {
 public:
  virtual ~xml_reader_interface() = default;

  virtual void BeginDocument() {}
  virtual void EndDocument() {}
  virtual void StartTag(const std::string& /*name*/) {}
  virtual void EndTag() {}
  virtual void Attribute(const std::string& /*name*/, const String& /*value*/) {}
  virtual void Text(const String& /*text*/) {}
  // In place of `Text`, for bytes in no known encoding. Only version 2 has them.
  virtual void NarrowText(const std::string& /*bytes*/) {}
};

// Reads version 1 or 2 from `file`, which stands behind the magic, and no byte beyond the document. False when the
// stream is cut short, corrupt or deeper than `kXmlMaxDepth`; `sink` hears nothing from that point on.
bool BxmlRead(xml_reader_interface& sink, i_file& file);

// Writes version 1, where a text ends at its first NUL. False when the file then holds an error.
bool BxmlWrite(const XmlTag& root, o_file& file);
