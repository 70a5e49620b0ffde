#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "support/files.h"
#include "xml/xml.h"

namespace Testing {

// Null when `document` does not load.
inline std::unique_ptr<XmlTag> Loaded(std::string_view document) {
  std::unique_ptr<XmlTag> root;
  return XmlLoad(root, *MemoryFileWith(document)) ? std::move(root) : nullptr;
}

inline std::string Saved(const XmlTag& root, unsigned flags) {
  const auto file = Common::CreateMemoryFile();
  XmlSave(&root, *file, flags);
  return ContentOf(*file);
}

// In brackets, with each unit outside printable ASCII as {its number}.
inline std::string Outline(const String& text) {
  std::string outline = "[";
  for (const int unit : text) {
    outline += unit >= ' ' && unit <= '~' ? std::string(1, static_cast<char>(unit)) : '{' + std::to_string(unit) + '}';
  }
  return outline + ']';
}

// All of a tree in one line, as in "(a id[1] [before](b [])[after])"; "none" for null.
inline std::string Outline(const XmlTag* tag) {
  if (!tag) return "none";
  std::string outline = '(' + tag->Name() + ' ';
  for (const auto& [name, value] : tag->Attributes()) outline += name + Outline(value) + ' ';
  for (std::size_t i = 0; i < tag->Text().size(); ++i) {
    if (i > 0) outline += Outline(tag->Children().at(i - 1).get());
    outline += Outline(tag->Text()[i]);
  }
  return outline + ')';
}

inline std::string Repeated(std::string_view piece, std::size_t count) {
  std::string all;
  while (count-- > 0) all += piece;
  return all;
}

}  // namespace Testing
