/*
 * Turns a descriptor into traits of a unit: the version first, then the type's items, then the
 * field's. With version 3 and one nil item, for example, the unit gets "Version" holding 3 and a
 * nil trait under the item's name.
 */
#include "por/serialize/descriptor_traits.h"

#include <string_view>

#include "base/assertion.h"
#include "por/algorithm/traits.h"

namespace Por::Serialization {
namespace {

using ::Serialization::MetaInfo;
using ::Serialization::MetaInfoTrait;

// By way of UTF-16, which mends malformed text.
Title NameOf(const MetaInfoTrait& item) {
  return Title(Common::Utf16ToUtf8String(Common::Utf8ToUtf16String(item.name)));
}

UnitPtr CreateValue(const MetaInfoTrait& item, Construction::UnitFactory& factory) {
  // A string_view must not be built from a null pointer, so a missing kind is replaced first.
  const std::string_view kind = item.kind ? item.kind : "";
  if (kind == ::Serialization::kStringValue) return factory.CreateString(Common::Utf8ToUtf16String(item.value));
  if (kind == ::Serialization::kNilValue) return factory.CreateNil();
  Common::Verify(false, R"(false && "Unknown trait value type!")", kSerializerSource, 151);
  // Should the assertion return, AddTrait gets this null and refuses it.
  return nullptr;
}

}  // namespace

void AddDescriptorTraits(Construction::Unit& unit, const ::Serialization::NodeInfo& info,
                         Construction::UnitFactory& factory) {
  if (info.version != 0) Util::AddTrait(unit, "Version", factory.CreateQWord(info.version), factory);
  for (const MetaInfo list : {info.type_meta_info, info.field_meta_info}) {
    for (const MetaInfoTrait& item : list) Util::AddTrait(unit, NameOf(item), CreateValue(item, factory), factory);
  }
}

}  // namespace Por::Serialization
