#include "registry/elements.h"

namespace Common::Registry {
namespace {

constexpr char kTypeAttribute[] = "type";

std::unique_ptr<XmlTag> NewElement(const char* element_name, const String& name) {
  auto element = std::make_unique<XmlTag>(element_name);
  element->setString(kNameAttribute, name);
  return element;
}

}  // namespace

const char* ElementName(Sort sort) { return sort == Sort::Value ? "value" : "key"; }

std::unique_ptr<XmlTag> NewDocument(const String& key_name) { return NewElement("registry", key_name); }

XmlTag& AppendEntry(XmlTag& key, Sort sort, const String& name) {
  return key.appendChild(NewElement(ElementName(sort), name));
}

StoredValue ValueOf(const XmlTag& element) { return {element.getString(kTypeAttribute), element.Text().front()}; }

void SetValueOf(XmlTag& element, const StoredValue& value) {
  element.setString(kTypeAttribute, value.type);
  element.TextAt(0) = value.text;
}

}  // namespace Common::Registry
