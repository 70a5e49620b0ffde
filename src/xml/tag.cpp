#include "xml/tag.h"

#include <algorithm>
#include <utility>

XmlTag::XmlTag(std::string name) : name_(std::move(name)), text_(1) {}

String XmlTag::getString(std::string_view name, std::u16string_view fallback) const {
  const auto found = attributes_.find(name);
  return found != attributes_.end() ? found->second : String(fallback);
}

void XmlTag::setString(std::string_view name, String value) {
  attributes_.insert_or_assign(std::string(name), std::move(value));
}

XmlTag& XmlTag::insertChild(std::size_t text_position, std::unique_ptr<XmlTag> child) {
  const auto position = static_cast<std::ptrdiff_t>(text_position);
  child->parent_ = this;
  text_.emplace(text_.begin() + position);
  return **children_.insert(children_.begin() + (position == 0 ? 0 : position - 1), std::move(child));
}

std::unique_ptr<XmlTag> XmlTag::removeChild(const XmlTag& child) {
  const auto place = std::ranges::find(children_, &child, &std::unique_ptr<XmlTag>::get);
  if (place == children_.end()) return nullptr;

  const auto left = text_.begin() + (place - children_.begin());
  const auto right = left + 1;
  const bool nothing_before = left->empty() && left == text_.begin();
  const bool nothing_after = right->empty() && right + 1 == text_.end();
  if (left->ends_with(u' ') && (nothing_after || right->starts_with(u' '))) left->pop_back();
  if (nothing_before && right->starts_with(u' ')) right->erase(0, 1);
  *left += *right;
  text_.erase(right);

  std::unique_ptr<XmlTag> removed = std::move(*place);
  children_.erase(place);
  removed->parent_ = nullptr;
  return removed;
}
