#include "xml/xml.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "xml/binary_reader.h"
#include "xml/bxml.h"
#include "xml/escape.h"
#include "xml/input.h"
#include "xml/parser.h"
#include "xml/text_writer.h"

namespace {

constexpr Common::ErrorSource kSource{"core/xml/xml"};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n";

bool Load(std::unique_ptr<XmlTag>& root, i_file& file, Xml::Input& input) {
  if (input.Take(kBxmlMagic)) {
    binary_reader builder(root);
    return BxmlRead(builder, file);
  }
  input.Take(kByteOrderMark);
  return Xml::ParseDocument(input, root) && !file.HasError();
}

bool FitsInLevels(const XmlTag& tag, unsigned levels) {
  return levels > 0 &&
         std::ranges::all_of(tag.Children(), [&](const auto& child) { return FitsInLevels(*child, levels - 1); });
}

void WriteText(const XmlTag& root, o_file& file, unsigned flags) {
  std::string text;
  if (flags & kXmlByteOrderMark) text += kByteOrderMark;
  if (!(flags & kXmlNoDeclaration)) text += kDeclaration;
  Xml::AppendTree(text, root, flags & kXmlIndent);
  text += Xml::kLineBreak;
  WriteAll(file, text.data(), text.size());
}

}  // namespace

bool XmlLoad(std::unique_ptr<XmlTag>& root, i_file& file, XmlPosition* position) {
  root.reset();
  Xml::Input input(file, kBxmlMagic.size());
  const bool loaded = Load(root, file, input);
  if (position) *position = input.Position();
  return loaded;
}

void XmlSave(const XmlTag* root, o_file& file, unsigned flags) {
  if (!root) return;
  if (!FitsInLevels(*root, kXmlMaxDepth)) {
    file.FailUnlessFailed(FileError::NotSupported, kSource.At("XmlSave", 600));
  } else if (flags & kXmlBinary) {
    BxmlWrite(*root, file);
  } else {
    WriteText(*root, file, flags);
  }
  file.Flush();
}
