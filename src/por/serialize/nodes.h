#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "base/non_copyable.h"
#include "por/core/unit_factory.h"
#include "por/serialize/node_info.h"

namespace Por::Serialization {

// One open node of the serializer: it collects the units of its parts and makes one unit of them.
class ProcessingNode : Common::NonCopyable {
 public:
  // `factory` outlives the node.
  ProcessingNode(::Serialization::NodeInfo info, Construction::UnitFactory& factory)
      : factory_(factory), info_(std::move(info)) {}
  virtual ~ProcessingNode() = default;

  const ::Serialization::NodeInfo& GetNodeInfo() const { return info_; }

  // Takes `unit` as the part that `part` describes. A part that has no place here is refused with a plain error, and
  // the node stays as it was.
  virtual void Process(const ::Serialization::NodeInfo& part, UnitPtr unit) = 0;

  // Hands over the node's unit, with the traits that its descriptor asks for. Never null. When it throws, the node
  // keeps what it had not used yet.
  UnitPtr Finalize();

 protected:
  Construction::UnitFactory& factory_;
  UnitPtr unit_;

 private:
  // Completes `unit_` from the parts.
  virtual void Build() = 0;

  const ::Serialization::NodeInfo info_;
};

using NodeMaker = std::unique_ptr<ProcessingNode> (*)(const ::Serialization::NodeInfo& info,
                                                      Construction::UnitFactory& factory);

// For a structure: its parts become the properties of a composite.
std::unique_ptr<ProcessingNode> MakeCompositeNode(const ::Serialization::NodeInfo& info,
                                                  Construction::UnitFactory& factory);

// For a node around one anonymous value or one category: it passes its last part on under its own name.
std::unique_ptr<ProcessingNode> MakeBridgeNode(const ::Serialization::NodeInfo& info,
                                               Construction::UnitFactory& factory);

// For a container, a pointer or an optional value. Null when `name` names no category.
NodeMaker FindCategoryNodeMaker(std::string_view name);

}  // namespace Por::Serialization
