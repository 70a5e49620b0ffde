#include "xml/binary_reader.h"

#include <utility>

#include "base/assertion.h"

namespace {

constexpr Common::ErrorSource kSource{"core/xml/binary"};

}  // namespace

void binary_reader::BeginDocument() { tag_stack_.clear(); }

void binary_reader::EndDocument() { Common::Verify(tag_stack_.empty(), "!tagStack.size()", kSource, 30); }

void binary_reader::StartTag(const std::string& name) {
  auto tag = std::make_unique<XmlTag>(name);
  if (tag_stack_.empty()) {
    root_ = std::move(tag);
    tag_stack_.push_back(root_.get());
  } else {
    tag_stack_.push_back(&tag_stack_.back()->appendChild(std::move(tag)));
  }
}

void binary_reader::EndTag() {
  if (IsInElement(50)) tag_stack_.pop_back();
}

void binary_reader::Attribute(const std::string& name, const String& value) {
  if (!IsInElement(56)) return;
  XmlTag& tag = *tag_stack_.back();
  if (!tag.Attributes().contains(name)) tag.setString(name, value);
}

void binary_reader::Text(const String& text) {
  if (!IsInElement(62)) return;
  XmlTag& tag = *tag_stack_.back();
  tag.TextAt(tag.Children().size()) = text;
}

bool binary_reader::IsInElement(int line) const {
  return Common::Verify(!tag_stack_.empty(), "tagStack.size()", kSource, line);
}
