/*
 * Builds a tree of units from a stream of serializer calls. Each value becomes a unit with its
 * descriptor's traits and goes to the innermost open node; EndNode() finalizes that node and
 * passes its unit one level out, until the outermost lands in the caller's `result`. A structure
 * first waits in `pending_`, since only the next call shows whether it needs a composite or a
 * bridge. Depth is checked before anything is added, and a refused BeginNode() still has to be
 * matched by an EndNode().
 */
#include "por/serialize/por_serializer.h"

#include <optional>
#include <utility>
#include <vector>

#include "por/algorithm/clone.h"
#include "por/algorithm/traits.h"
#include "por/core/children.h"
#include "por/core/depth.h"
#include "por/serialize/descriptor_traits.h"
#include "por/serialize/nodes.h"

namespace Por::Serialization {
namespace {

using ::Serialization::NodeInfo;
using ::Serialization::SharedBuffer;

// Throws `Errors::OutOfRange` unless the whole of `tree` fits below `open_levels` nodes.
void EnsureRoomFor(const View::Unit& tree, std::size_t open_levels) {
  EnsureRoomBelow(open_levels, kSerializerSource.At("ProcessValue", 750));
  AnyChild(tree, [&](const View::Unit& child) { EnsureRoomFor(child, open_levels + 1); });
}

class TreeSerializer final : public PORSerializer {
 public:
  // `result` is kept by reference and written at the end of the outermost node, so the caller's
  // variable and the factory must outlive the serializer.
  TreeSerializer(Construction::UnitFactory& factory, UnitPtr& result) : factory_(factory), result_(result) {
    Offer<PorAwareSerializer>(this);
  }

  Serializer& SerializeBool(const NodeInfo& info, bool value) override {
    return ProcessValue(info, factory_.CreateBoolean(value));
  }
  Serializer& SerializeUInt8(const NodeInfo& info, std::uint8_t value) override {
    return ProcessValue(info, factory_.CreateByte(value));
  }
  Serializer& SerializeGuid(const NodeInfo& info, const Guid& value) override {
    return ProcessValue(info, factory_.CreateGuid(value));
  }
  Serializer& SerializeError(const NodeInfo& info, const Common::Error& value) override {
    return ProcessValue(info, factory_.CreateError(value));
  }
  Serializer& SerializeString(const NodeInfo& info, const String& value) override {
    return ProcessValue(info, factory_.CreateString(value));
  }
  Serializer& SerializeUInt32(const NodeInfo& info, const std::uint32_t& value) override {
    return ProcessValue(info, factory_.CreateDWord(value));
  }
  Serializer& SerializeDouble(const NodeInfo& info, const double& value) override {
    return ProcessValue(info, factory_.CreateDouble(value));
  }
  Serializer& SerializeUInt64(const NodeInfo& info, const std::uint64_t& value) override {
    return ProcessValue(info, factory_.CreateQWord(value));
  }
  Serializer& SerializeInt32(const NodeInfo& info, const std::int32_t& value) override {
    return ProcessValue(info, factory_.CreateSDWord(value));
  }
  Serializer& SerializeInt64(const NodeInfo& info, const std::int64_t& value) override {
    return ProcessValue(info, factory_.CreateSQWord(value));
  }
  Serializer& SerializeCString(const NodeInfo& info, const char* const& value) override {
    return SerializeString(info, Common::Utf8ToUtf16String(value));
  }
  Serializer& SerializeInt16(const NodeInfo& info, const std::int16_t& value) override {
    return ProcessValue(info, factory_.CreateSWord(value));
  }
  Serializer& SerializeUInt16(const NodeInfo& info, const std::uint16_t& value) override {
    return ProcessValue(info, factory_.CreateWord(value));
  }
  Serializer& SerializeBlob(const NodeInfo& info, const Bytes& value) override {
    return ProcessValue(info, factory_.CreateBlob(value));
  }
  Serializer& SerializeBuffer(const NodeInfo& info, const SharedBuffer& value) override {
    // A buffer without data becomes an empty blob, whatever its size says.
    return SerializeBlob(info, value.data ? Bytes(value.data.get(), value.data.get() + value.size) : Bytes());
  }

  // The unit is cloned with this serializer's factory, so the caller keeps its own. A null one
  // becomes a nil with the trait "IsEmpty", which tells it from a real nil.
  Serializer& SerializeUnit(const NodeInfo& info, const View::Unit* unit) override {
    if (unit) return ProcessValue(info, Util::Clone(*unit, factory_));
    UnitPtr empty = factory_.CreateNil();
    Util::AddNilTrait(*empty, "IsEmpty", factory_);
    return ProcessValue(info, std::move(empty));
  }

  void GetResultBytes(Bytes& bytes) override { bytes.clear(); }
  SharedBuffer GetResultBuffer() override { return {}; }

  NodeInfo GetCurrentNodeInfo() const override {
    // The pending structure is the innermost one, though it has no node yet.
    if (pending_) return *pending_;
    return nodes_.empty() ? NodeInfo{} : nodes_.back()->GetNodeInfo();
  }

  Serializer& BeginNode(const NodeInfo& info) override {
    try {
      EnsureRoomBelow(OpenLevels(), kSerializerSource.At("BeginNode", 700));
    } catch (...) {
      // Nothing has been opened at this point; the count lets the matching EndNode() pass without
      // effect.
      ++refused_nodes_;
      throw;
    }
    if (const NodeMaker make_category = FindCategoryNodeMaker(info.name)) {
      // A structure whose first content is a category only lends it a name. After BeginNode("a")
      // and BeginNode("vector"), "a" is a bridge, and the array ends up as the property "a" of the
      // node outside, not as a composite with a property "vector".
      OpenPending(MakeBridgeNode);
      nodes_.push_back(make_category(info, factory_));
    } else {
      OpenPending(MakeCompositeNode);
      pending_ = info;
    }
    return *this;
  }

  Serializer& EndNode(const NodeInfo&) override {
    if (refused_nodes_ != 0) {
      --refused_nodes_;
      return *this;
    }
    // A structure still pending here had no content, and becomes an empty composite.
    OpenPending(MakeCompositeNode);
    // An end with nothing open discards the result.
    if (nodes_.empty()) {
      result_.reset();
      return *this;
    }
    ProcessingNode& node = *nodes_.back();
    // The node is still on the stack, so its parent is one below: with 3 open nodes the depth is
    // 2, and nodes_[1] gets the unit. It is popped only afterwards because the descriptor passed
    // along belongs to it.
    Deliver(nodes_.size() - 1, node.GetNodeInfo(), node.Finalize());
    nodes_.pop_back();
    return *this;
  }

  void SetContext(void* context) override { context_ = context; }
  void* GetContext() const override { return context_; }

 private:
  Serializer& ProcessValue(const NodeInfo& info, UnitPtr unit) {
    // Checked before the pending structure is settled, so a value that is too deep leaves the open
    // nodes as they were.
    EnsureRoomFor(*unit, OpenLevels());
    AddDescriptorTraits(*unit, info, factory_);
    // A value without a name is the whole content of its structure, which becomes a bridge; a
    // named one is a property and needs a composite. This applies only while the structure is
    // pending: later values do not change its kind.
    OpenPending(info.name.empty() ? MakeBridgeNode : MakeCompositeNode);
    Deliver(nodes_.size(), info, std::move(unit));
    return *this;
  }

  // The pending structure counts as a level, because it will become a node as soon as anything
  // arrives.
  std::size_t OpenLevels() const { return nodes_.size() + (pending_ ? 1 : 0); }

  void OpenPending(NodeMaker make_node) {
    if (!pending_) return;
    nodes_.push_back(make_node(*pending_, factory_));
    // Cleared only once the node is in place; if making it throws, the structure stays pending.
    pending_.reset();
  }

  // Hands `unit` to the innermost of the `depth` nodes around it.
  void Deliver(std::size_t depth, const NodeInfo& info, UnitPtr unit) {
    // With no node around it the unit is the result, and replaces an earlier one.
    if (depth == 0) {
      result_ = std::move(unit);
    } else {
      nodes_[depth - 1]->Process(info, std::move(unit));
    }
  }

  Construction::UnitFactory& factory_;
  UnitPtr& result_;
  std::vector<std::unique_ptr<ProcessingNode>> nodes_;  // The open ones, the innermost last.
  std::optional<NodeInfo> pending_;  // A structure that was begun last: what arrives next decides the kind of its node.
  std::size_t refused_nodes_ = 0;  // Begun too deep and not ended yet. Their ends must not close the nodes around them.
  void* context_ = nullptr;
};

}  // namespace

std::unique_ptr<::Serialization::Serializer> PORSerializer::Create(Construction::UnitFactory& factory,
                                                                   UnitPtr& result) {
  // Until an outermost value or node is complete, the caller sees null and not a leftover.
  result.reset();
  return std::make_unique<TreeSerializer>(factory, result);
}

}  // namespace Por::Serialization
