#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz/fuzz.h"
#include "xml/documents.h"

namespace {

using Testing::Loaded;
using Testing::Outline;
using Testing::Saved;

// Corrupt BXML raises assertions, which would drown the findings.
[[maybe_unused]] const int kSilenced = setenv("VOSTREL_SAFE_ASSERT", "event", 0);

// A blank next to a child is saved as a line break, which is no blank again in these two places.
bool KeepsItsBlanks(const XmlTag& tag) {
  if (tag.getString("xml:space") == u"preserve") return false;
  if (!tag.Children().empty() && tag.Text().front() == u" ") return false;
  return std::ranges::all_of(tag.Children(), [](const auto& child) { return KeepsItsBlanks(*child); });
}

void CheckText(const XmlTag& root) {
  Require(Loaded(Saved(root, kXmlIndent | kXmlByteOrderMark)) != nullptr, "indented text loads");
  const std::unique_ptr<XmlTag> again = Loaded(Saved(root, 0));
  Require(again != nullptr, "text loads");
  if (KeepsItsBlanks(root)) Require(Outline(again.get()) == Outline(&root), "text loads as the same tree");
}

void CheckBinary(const XmlTag& root) {
  const std::string stream = Saved(root, kXmlBinary);
  if (stream.empty()) return;  // Too many attributes.
  const std::unique_ptr<XmlTag> again = Loaded(stream);
  Require(again != nullptr, "BXML loads");
  Require(Saved(*again, kXmlBinary) == stream, "BXML loads as the same tree");
}

}  // namespace

void FuzzOne(std::string_view input) {
  const std::unique_ptr<XmlTag> root = Loaded(input);
  if (!root) return;
  CheckBinary(*root);
  if (input.starts_with("BXML")) {
    Saved(*root, kXmlIndent);  // It need not load: a name in BXML may be any bytes.
  } else {
    CheckText(*root);
  }
}
