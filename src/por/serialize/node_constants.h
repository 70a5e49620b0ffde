#pragma once

#include "por/serialize/node_info.h"
#include "por/serialize/node_names.h"

// Ready-made descriptors. They stand apart from the names because including this file costs an initialiser.
namespace Serialization {

inline const NodeInfo kClassIdNode{Role::kClassId};
inline const NodeInfo kObjectNode{Role::kObject};
inline const NodeInfo kValueNode{Role::kValue};
inline const NodeInfo kIsEmptyNode{Role::kIsEmpty};

}  // namespace Serialization
