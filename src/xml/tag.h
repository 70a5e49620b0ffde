#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/non_copyable.h"
#include "base/text.h"

// One XML element, which owns its children. Names are UTF-8. A tree belongs to one thread at a time.
class XmlTag : Common::NonCopyable {
 public:
  using AttributeMap = std::map<std::string, String, std::less<>>;

  // An element of this name is a comment, which its first text holds. Loading text XML skips comments.
  static constexpr std::string_view kCommentName = "!--";

  explicit XmlTag(std::string name);

  const std::string& Name() const { return name_; }
  // Null for a root.
  XmlTag* Parent() const { return parent_; }

  const AttributeMap& Attributes() const { return attributes_; }
  String getString(std::string_view name, std::u16string_view fallback = {}) const;
  void setString(std::string_view name, String value);

  const std::vector<std::unique_ptr<XmlTag>>& Children() const { return children_; }
  // The character data before, between and after the children: always one text more than there are children.
  const std::vector<String>& Text() const { return text_; }
  String& TextAt(std::size_t index) { return text_.at(index); }

  // Puts a new empty text at `text_position`, at most `Text().size()`, and `child` before it (behind it at position 0).
  // Returns the child.
  XmlTag& insertChild(std::size_t text_position, std::unique_ptr<XmlTag> child);
  XmlTag& appendChild(std::unique_ptr<XmlTag> child) { return insertChild(text_.size(), std::move(child)); }
  // Hands `child` over and joins the texts around it, less a blank that only set it apart from them.
  // Null when it is no child of this element.
  std::unique_ptr<XmlTag> removeChild(const XmlTag& child);

 private:
  std::string name_;
  AttributeMap attributes_;
  std::vector<std::unique_ptr<XmlTag>> children_;
  std::vector<String> text_;
  XmlTag* parent_ = nullptr;
};
