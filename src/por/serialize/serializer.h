#pragma once

#include <cstdint>
#include <vector>

#include <boost/smart_ptr/shared_array.hpp>

#include "base/dynamic_caster.h"
#include "base/error.h"
#include "base/guid.h"
#include "base/text.h"
#include "por/serialize/node_info.h"

namespace Serialization {

struct SharedBuffer {
  boost::shared_array<std::uint8_t> data{};
  std::uint64_t size = 0;  // Of the bytes at `data`.
};

// Receives a structure as a stream of values and nested nodes; what becomes of them is up to the implementation, and
// so is what the operations throw. Those that return a serializer return this one. For one thread at a time.
class Serializer : public Common::DynamicCasterImpl {
 public:
  virtual Serializer& SerializeBool(const NodeInfo& info, bool value) = 0;
  virtual Serializer& SerializeUInt8(const NodeInfo& info, std::uint8_t value) = 0;
  virtual Serializer& SerializeGuid(const NodeInfo& info, const Guid& value) = 0;
  virtual Serializer& SerializeError(const NodeInfo& info, const Common::Error& value) = 0;
  virtual Serializer& SerializeString(const NodeInfo& info, const String& value) = 0;
  virtual Serializer& SerializeUInt32(const NodeInfo& info, const std::uint32_t& value) = 0;
  virtual Serializer& SerializeDouble(const NodeInfo& info, const double& value) = 0;
  virtual Serializer& SerializeUInt64(const NodeInfo& info, const std::uint64_t& value) = 0;
  virtual Serializer& SerializeInt32(const NodeInfo& info, const std::int32_t& value) = 0;
  virtual Serializer& SerializeInt64(const NodeInfo& info, const std::int64_t& value) = 0;
  // `value` is in UTF-8; null counts as empty.
  virtual Serializer& SerializeCString(const NodeInfo& info, const char* const& value) = 0;
  virtual Serializer& SerializeInt16(const NodeInfo& info, const std::int16_t& value) = 0;
  virtual Serializer& SerializeUInt16(const NodeInfo& info, const std::uint16_t& value) = 0;
  virtual Serializer& SerializeBlob(const NodeInfo& info, const std::vector<std::uint8_t>& value) = 0;
  virtual Serializer& SerializeBuffer(const NodeInfo& info, const SharedBuffer& value) = 0;

  // What was written, in two forms; empty from a serializer that makes no bytes.
  virtual void GetResultBytes(std::vector<std::uint8_t>& bytes) = 0;
  virtual SharedBuffer GetResultBuffer() = 0;

  // The descriptor of the innermost open node; an empty one when none is open.
  virtual NodeInfo GetCurrentNodeInfo() const = 0;
  virtual Serializer& BeginNode(const NodeInfo& info) = 0;
  virtual Serializer& EndNode(const NodeInfo& info) = 0;

  // A value that the serializer only keeps for its callers, null at first. `ContextScope` puts the version in force
  // there.
  virtual void SetContext(void* context) = 0;
  virtual void* GetContext() const = 0;
};

}  // namespace Serialization
