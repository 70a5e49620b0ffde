#pragma once

// The node names that mean something to a serializer. They are compared byte for byte.
namespace Serialization {

// A node with one of these names wraps values. A node with any other name is a structure.
namespace Category {

inline constexpr char kVector[] = "vector";
inline constexpr char kMap[] = "map";
inline constexpr char kMultimap[] = "multimap";
inline constexpr char kSet[] = "set";
inline constexpr char kList[] = "list";
inline constexpr char kAutoPtr[] = "auto_ptr";
inline constexpr char kRawPtr[] = "raw_ptr";
inline constexpr char kSharedPtr[] = "shared_ptr";
inline constexpr char kOptionalType[] = "optional_type";
inline constexpr char kOptional[] = "optional";
inline constexpr char kCheckedType[] = "checked_type";

}  // namespace Category

// What a value is to the node that it stands in.
namespace Role {

inline constexpr char kItem[] = "item";
inline constexpr char kPtrValue[] = "ptr_value";
inline constexpr char kPtrMark[] = "ptr_mark";
inline constexpr char kIsNull[] = "is_null";
inline constexpr char kIsInit[] = "is_init";
inline constexpr char kIsEmpty[] = "is_empty";
inline constexpr char kValue[] = "value";
inline constexpr char kClassId[] = "ClassID";
inline constexpr char kObject[] = "Object";

}  // namespace Role

// The pieces of a descriptor, for a serializer that spells them out.
namespace Markup {

inline constexpr char kVersion[] = "version";
inline constexpr char kTraits[] = "traits";
inline constexpr char kTrait[] = "trait";
inline constexpr char kName[] = "name";
inline constexpr char kType[] = "type";

}  // namespace Markup
}  // namespace Serialization
