#pragma once

#include <memory>

#include "base/text.h"
#include "registry/item.h"
#include "registry/value_codec.h"
#include "xml/tag.h"

// How keys and values look in a key file. See docs/formats.md.
namespace Common::Registry {

inline constexpr char kNameAttribute[] = "name";

// The name of the elements that are written for `sort`.
const char* ElementName(Sort sort);

// The root of an empty key file.
std::unique_ptr<XmlTag> NewDocument(const String& key_name);

// Adds an empty entry behind the others of `key`.
XmlTag& AppendEntry(XmlTag& key, Sort sort, const String& name);

StoredValue ValueOf(const XmlTag& element);
void SetValueOf(XmlTag& element, const StoredValue& value);

}  // namespace Common::Registry
