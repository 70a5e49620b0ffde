#include "xml/text_writer.h"

#include <cstddef>
#include <string_view>

#include "xml/escape.h"

namespace Xml {
namespace {

class TextWriter {
 public:
  TextWriter(std::string& out, bool indent) : out_(out), indent_(indent) {}

  void WriteElement(const XmlTag& tag, std::size_t level) {
    if (tag.Name() == XmlTag::kCommentName) return AppendComment(out_, tag.Text().front());

    out_.append("<").append(tag.Name());
    for (const auto& [name, value] : tag.Attributes()) {
      out_.append(" ").append(name).append("=");
      AppendQuotedValue(out_, value);
    }

    const bool on_one_line = tag.Children().empty() && !(indent_ && level == 0);
    if (on_one_line && tag.Text().front().empty()) {
      out_ += indent_ ? " />" : "/>";
      return;
    }
    out_ += '>';
    if (on_one_line) {
      AppendText(out_, tag.Text().front());
    } else {
      WriteContent(tag, level);
    }
    out_.append("</").append(tag.Name()).append(">");
  }

 private:
  // A blank next to a child is written as a line break, which loads as that blank again.
  void WriteContent(const XmlTag& tag, std::size_t level) {
    for (std::size_t i = 0; i < tag.Text().size(); ++i) {
      std::u16string_view text = tag.Text()[i];
      const bool child_follows = i < tag.Children().size();
      const bool blank_after = child_follows && text.ends_with(u' ');
      if (blank_after) text.remove_suffix(1);
      const bool blank_before = i > 0 && text.size() > 1 && text.starts_with(u' ');
      if (blank_before) text.remove_prefix(1);

      if (!text.empty() && (indent_ || blank_before)) BreakLine(level + 1);
      AppendText(out_, text);
      if (indent_ || blank_after) BreakLine(child_follows ? level + 1 : level);
      if (child_follows) WriteElement(*tag.Children()[i], level + 1);
    }
  }

  void BreakLine(std::size_t level) { out_.append(kLineBreak).append(indent_ ? level : 0, '\t'); }

  std::string& out_;
  bool indent_;
};

}  // namespace

void AppendTree(std::string& out, const XmlTag& root, bool indent) { TextWriter(out, indent).WriteElement(root, 0); }

}  // namespace Xml
