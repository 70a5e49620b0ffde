#pragma once

#include <cstdint>

#include "base/guid.h"
#include "base/text.h"
#include "por/serialize/fields.h"
#include "por/serialize/serializer.h"
#include "types/optional.h"

// The plain structures that properties of the registered types hold.

namespace Resources::Virtual {

struct Host {
  static const Serialization::Format<Host> kFormat;

  String type;
  String id;
};

struct Machine {
  static const Serialization::Format<Machine> kFormat;

  Host host;
  String id;
};

struct AttachedDisk {
  static const Serialization::Format<AttachedDisk> kFormat;

  Machine machine;
  String disk_file;
  std::uint64_t timestamp = 0;
};

}  // namespace Resources::Virtual

namespace Tol {

struct ActivityOrigin {
  static const Serialization::Format<ActivityOrigin> kFormat;

  Guid parent_process;
  Guid parent_activity;
};

// In seconds.
struct ActivityTimePeriod {
  static const Serialization::Format<ActivityTimePeriod> kFormat;

  std::int64_t creation_time = 0;
  std::int64_t start_time = 0;
  std::int64_t finish_time = 0;
};

}  // namespace Tol

namespace Core {

struct User {
  static const Serialization::Format<User> kFormat;

  String uid;
  String name;
  Common::Optional<bool> has_admin_privileges;
  Guid profile_id;
};

}  // namespace Core

namespace Serialization {

// Each writes the content of a node that the caller has begun, and returns `serializer`.
Serializer& SerializeHost(Serializer& serializer, const Resources::Virtual::Host& host);
Serializer& SerializeMachine(Serializer& serializer, const Resources::Virtual::Machine& machine);
Serializer& SerializeAttachedDisk(Serializer& serializer, const Resources::Virtual::AttachedDisk& disk);
Serializer& SerializeActivityOrigin(Serializer& serializer, const Tol::ActivityOrigin& origin);
Serializer& SerializeActivityTimePeriod(Serializer& serializer, const Tol::ActivityTimePeriod& period);
Serializer& SerializeCoreUser(Serializer& serializer, const Core::User& user);
Serializer& SerializeOptionalBool(Serializer& serializer, const Common::Optional<bool>& optional);

}  // namespace Serialization
