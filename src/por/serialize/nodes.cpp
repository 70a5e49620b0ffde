/*
 * Builds one unit from the parts of an open node, in a way that depends on the node's kind.
 * Process() stores each part as it arrives, and Finalize() has Build() combine them, checks that a
 * unit came out and adds the descriptor's traits. Structures become composites and containers
 * become arrays, while pointers and optional values keep the unit they wrap and record the
 * wrapping as traits on it. Category nodes are found by name in a table; composite and bridge
 * nodes are chosen by the caller.
 */
#include "por/serialize/nodes.h"

#include <algorithm>
#include <vector>

#include "base/assertion.h"
#include "base/catalog.h"
#include "base/message_format.h"
#include "por/algorithm/arrays.h"
#include "por/algorithm/properties.h"
#include "por/algorithm/traits.h"
#include "por/core/dispatch.h"
#include "por/serialize/descriptor_traits.h"
#include "por/serialize/node_names.h"

namespace Por::Serialization {
namespace {

namespace Category = ::Serialization::Category;
namespace Role = ::Serialization::Role;
using ::Serialization::NodeInfo;

// The three errors share one code and differ in their message only.
constexpr Common::ErrorType kNoValue{0xFA0019, Common::Message::PorSerializeNoValue};
constexpr Common::ErrorType kUnknownPointerPart{kNoValue.code, Common::Message::PorSerializePointerNode};
constexpr Common::ErrorType kUnknownOptionalPart{kNoValue.code, Common::Message::PorSerializeOptionalNode};

// The traits that tell what a unit was.
constexpr Title kIsContainer = "IsContainer";
constexpr Title kIsOptional = "IsOptional";
constexpr Title kIsPolymorph = "IsPolymorph";
constexpr Title kIsRecursive = "IsRecursive";
constexpr Title kIsReference = "IsReference";

// `part` is left out when the error concerns the node as a whole; its name is then empty in the
// text.
Common::Error MakeNodeError(const Common::ErrorType& type, const Common::ErrorLocation& location, const NodeInfo& node,
                            const NodeInfo& part = {}) {
  const String text =
      Common::FormatMessageW(Common::LookupMessage(type.message),
                             {Common::Utf8ToUtf16String(node.name), Common::Utf8ToUtf16String(part.name)});
  return {type.code, text.c_str(), location};
}

// Each part replaces the one before it. Without a part there is no unit, and Finalize() throws
// `kNoValue`.
class BridgeNode final : public ProcessingNode {
 public:
  using ProcessingNode::ProcessingNode;

  void Process(const NodeInfo&, UnitPtr unit) override { unit_ = std::move(unit); }

 private:
  void Build() override {}
};

// Keeps its parts in order of arrival until the end, because only the full set shows whether it is
// a plain structure or a polymorphic object.
class CompositeNode final : public ProcessingNode {
 public:
  using ProcessingNode::ProcessingNode;

  void Process(const NodeInfo& part, UnitPtr unit) override {
    Common::Verify(unit != nullptr, "value.get()", kSerializerSource, 176);
    parts_.push_back({part.name, std::move(unit)});
  }

 private:
  struct Part {
    std::string name;
    UnitPtr unit;
  };

  void Build() override {
    // The parts "ClassID" and "Object" give the object's own composite with the id as its trait
    // "IsPolymorph". With a third part, or an object that is not a composite, all become ordinary
    // properties.
    if (parts_.size() == 2 && BuildPolymorph()) return;
    unit_ = factory_.CreateComposite();
    for (Part& part : parts_) Util::AddProperty(*unit_, Title(part.name), std::move(part.unit), factory_);
  }

  // An object that comes with the id of its class stands for the pair.
  bool BuildPolymorph() {
    Part* const class_id = Find(Role::kClassId);
    Part* const object = Find(Role::kObject);
    // All checks come before the first move, so on false the parts are still whole for the plain
    // composite.
    if (!class_id || !object || !object->unit || !Util::IsComposite(*object->unit)) return false;
    unit_ = std::move(object->unit);
    Util::AddTrait(*unit_, kIsPolymorph, std::move(class_id->unit), factory_);
    return true;
  }

  // Gives the first part of that name. The pointer is valid only until `parts_` grows.
  Part* Find(std::string_view name) {
    const auto found = std::ranges::find(parts_, name, &Part::name);
    return found == parts_.end() ? nullptr : &*found;
  }

  std::vector<Part> parts_;
};

// What containers, pointers and optional values have in common.
class CategoryNode : public ProcessingNode {
 public:
  using ProcessingNode::ProcessingNode;

 protected:
  // Notes the node's category in the trait `mark`. A wrapper around nothing becomes nil.
  void MarkAs(const Title& mark) {
    if (!unit_) unit_ = factory_.CreateNil();
    Util::AddTrait(*unit_, mark, factory_.CreateString(Common::Utf8ToUtf16String(GetNodeInfo().name)), factory_);
  }
};

class ContainerNode final : public CategoryNode {
 public:
  using CategoryNode::CategoryNode;

  void Process(const NodeInfo&, UnitPtr unit) override {
    Common::Verify(unit != nullptr, "value.get()", kSerializerSource, 170);
    elements_.push_back(std::move(unit));
  }

 private:
  void Build() override {
    // The array must exist before MarkAs(), which would otherwise put a nil in its place. An empty
    // container thus stays an empty array.
    unit_ = factory_.CreateArray();
    MarkAs(kIsContainer);
    for (UnitPtr& element : elements_) Util::AppendToArray(*unit_, std::move(element));
  }

  std::vector<UnitPtr> elements_;
};

// The pointee's unit stands for the pointer and carries its mark as a trait.
class RawPtrNode final : public CategoryNode {
 public:
  using CategoryNode::CategoryNode;

  void Process(const NodeInfo& part, UnitPtr unit) override {
    if (part.name == Role::kPtrMark) {
      mark_ = std::move(unit);
    } else if (part.name == Role::kPtrValue) {
      unit_ = std::move(unit);
    } else {
      throw MakeNodeError(kUnknownPointerPart, kSerializerSource.At("Process", 414), GetNodeInfo(), part);
    }
  }

 private:
  void Build() override {
    // MarkAs() goes first: for a pointer without a value it makes the nil that the mark is then
    // attached to.
    MarkAs(kIsReference);
    Util::AddTrait(*unit_, Role::kPtrMark, std::move(mark_), factory_);
  }

  UnitPtr mark_;
};

class SmartPtrNode final : public CategoryNode {
 public:
  using CategoryNode::CategoryNode;

  // Any part not named "ClassID" counts as the pointee, and a later one replaces it.
  void Process(const NodeInfo& part, UnitPtr unit) override {
    (part.name == Role::kClassId ? class_id_ : unit_) = std::move(unit);
  }

 private:
  void Build() override {
    MarkAs(kIsReference);
    // The class id is optional, unlike the mark of a raw pointer.
    if (class_id_) Util::AddTrait(*unit_, kIsPolymorph, std::move(class_id_), factory_);
  }

  UnitPtr class_id_;
};

// The value's unit stands for the optional, with its flag as a trait. "is_null" and "is_init"
// share one slot, so the flag's name is kept beside it to become the trait's title.
class OptionalTypeNode final : public CategoryNode {
 public:
  using CategoryNode::CategoryNode;

  void Process(const NodeInfo& part, UnitPtr unit) override {
    if (part.name == Role::kIsNull || part.name == Role::kIsInit) {
      flag_name_ = Title(part.name);
      flag_ = std::move(unit);
    } else if (part.name == Role::kValue) {
      // The condition is evaluated before either branch moves `unit`. For an optional inside an
      // optional, the inner unit already has "IsOptional", so it becomes the property "value" of a
      // new composite, and the outer flag goes there.
      unit_ = Util::HasTrait(*unit, kIsOptional) ? Enclose(std::move(unit)) : std::move(unit);
    } else {
      throw MakeNodeError(kUnknownOptionalPart, kSerializerSource.At("Process", 521), GetNodeInfo(), part);
    }
  }

 private:
  void Build() override {
    // An optional without a value becomes a nil here, so the flag below has a unit to go on.
    MarkAs(kIsOptional);
    Util::AddTrait(*unit_, flag_name_, std::move(flag_), factory_);
  }

  // The flags of two optional values cannot be told apart on one unit.
  UnitPtr Enclose(UnitPtr inner) {
    UnitPtr outer = factory_.CreateComposite();
    Util::AddProperty(*outer, Role::kValue, std::move(inner), factory_);
    Util::AddNilTrait(*outer, kIsRecursive, factory_);
    return outer;
  }

  Title flag_name_;
  UnitPtr flag_;
};

// Gives each node class a plain function of the NodeMaker type, which the table below can hold.
template <typename Node>
std::unique_ptr<ProcessingNode> Make(const NodeInfo& info, Construction::UnitFactory& factory) {
  return std::make_unique<Node>(info, factory);
}

// A name missing here is treated as a structure. Entries with the same maker differ only in the
// category name that MarkAs() writes.
constexpr std::pair<std::string_view, NodeMaker> kCategories[] = {
    {Category::kVector, Make<ContainerNode>},
    {Category::kMap, Make<ContainerNode>},
    {Category::kMultimap, Make<ContainerNode>},
    {Category::kSet, Make<ContainerNode>},
    {Category::kList, Make<ContainerNode>},
    {Category::kAutoPtr, Make<SmartPtrNode>},
    {Category::kSharedPtr, Make<SmartPtrNode>},
    {Category::kRawPtr, Make<RawPtrNode>},
    {Category::kOptionalType, Make<OptionalTypeNode>},
    {Category::kOptional, Make<OptionalTypeNode>},
    {Category::kCheckedType, Make<OptionalTypeNode>},
};

}  // namespace

UnitPtr ProcessingNode::Finalize() {
  // Build() may supply the unit, so the null check has to follow it, and the traits need a unit to
  // go on.
  Build();
  if (!unit_) throw MakeNodeError(kNoValue, kSerializerSource.At("Finalize", 214), info_);
  AddDescriptorTraits(*unit_, info_, factory_);
  // `unit_` is a member, so it is not moved without being told to. The node is empty afterwards.
  return std::move(unit_);
}

std::unique_ptr<ProcessingNode> MakeCompositeNode(const NodeInfo& info, Construction::UnitFactory& factory) {
  return Make<CompositeNode>(info, factory);
}

std::unique_ptr<ProcessingNode> MakeBridgeNode(const NodeInfo& info, Construction::UnitFactory& factory) {
  return Make<BridgeNode>(info, factory);
}

NodeMaker FindCategoryNodeMaker(std::string_view name) {
  for (const auto& [category, maker] : kCategories) {
    if (category == name) return maker;
  }
  return nullptr;
}

}  // namespace Por::Serialization
