/*
 * Turns the plain structures into named fields through a `Serializer`, and ties each structure to
 * its meta-information and its serialize function in a `kFormat` constant. Structures nest: a disk
 * writes its machine, which writes its host. `Por::Serialized` takes this path with a
 * default-constructed structure to get a property's default value, as the release parameters do
 * for "AttachedDisk".
 */
#include "types/structures.h"

#include "por/serialize/node_names.h"
#include "types/meta_info.h"

using Resources::Virtual::AttachedDisk;
using Resources::Virtual::Host;
using Resources::Virtual::Machine;
using Serialization::Format;

// `constinit` has the formats ready before any code runs at load, so load-time code in other
// sources cannot meet one that is not set up yet.
constinit const Format<Host> Host::kFormat{1, Serialization::kHostMetaInfo, Serialization::SerializeHost};
constinit const Format<Machine> Machine::kFormat{1, Serialization::kMachineMetaInfo, Serialization::SerializeMachine};
constinit const Format<AttachedDisk> AttachedDisk::kFormat{1, Serialization::AttachedDiskMetaInfo(),
                                                           Serialization::SerializeAttachedDisk};
constinit const Format<Tol::ActivityOrigin> Tol::ActivityOrigin::kFormat{1, Serialization::ActivityOriginMetaInfo(),
                                                                         Serialization::SerializeActivityOrigin};
constinit const Format<Tol::ActivityTimePeriod> Tol::ActivityTimePeriod::kFormat{
    1, Serialization::ActivityTimePeriodMetaInfo(), Serialization::SerializeActivityTimePeriod};
constinit const Format<Core::User> Core::User::kFormat{3, Serialization::CoreUserMetaInfo(),
                                                       Serialization::SerializeCoreUser};

namespace Serialization {

Serializer& SerializeHost(Serializer& serializer, const Host& host) {
  WriteField(serializer, "Type", &Serializer::SerializeString, host.type);
  WriteField(serializer, "ID", &Serializer::SerializeString, host.id);
  return serializer;
}

// Host and machine both have an "ID"; the host's goes inside the "Host" field, so the two do not
// clash.
Serializer& SerializeMachine(Serializer& serializer, const Machine& machine) {
  WriteStructureField(serializer, "Host", machine.host);
  WriteField(serializer, "ID", &Serializer::SerializeString, machine.id);
  return serializer;
}

Serializer& SerializeAttachedDisk(Serializer& serializer, const AttachedDisk& disk) {
  WriteStructureField(serializer, "Machine", disk.machine);
  WriteField(serializer, "DiskFile", &Serializer::SerializeString, disk.disk_file);
  // Written as unsigned, while the times of `ActivityTimePeriod` are signed.
  WriteField(serializer, "Timestamp", &Serializer::SerializeUInt64, disk.timestamp);
  return serializer;
}

Serializer& SerializeActivityOrigin(Serializer& serializer, const Tol::ActivityOrigin& origin) {
  WriteField(serializer, "ParentProcess", &Serializer::SerializeGuid, origin.parent_process);
  WriteField(serializer, "ParentActivity", &Serializer::SerializeGuid, origin.parent_activity);
  return serializer;
}

Serializer& SerializeActivityTimePeriod(Serializer& serializer, const Tol::ActivityTimePeriod& period) {
  // The counterpart of `Por::kInSeconds` in the serializer's own trait type. It is static, so the
  // array outlives the call that gets it.
  static constexpr MetaInfoTrait kInSeconds[] = {{"Measure", kStringValue, "seconds"}};
  WriteField(serializer, "CreationTime", &Serializer::SerializeInt64, period.creation_time, kInSeconds);
  WriteField(serializer, "StartTime", &Serializer::SerializeInt64, period.start_time, kInSeconds);
  WriteField(serializer, "FinishTime", &Serializer::SerializeInt64, period.finish_time, kInSeconds);
  return serializer;
}

Serializer& SerializeCoreUser(Serializer& serializer, const Core::User& user) {
  WriteField(serializer, "Name", &Serializer::SerializeString, user.name);
  WriteField(serializer, "UID", &Serializer::SerializeString, user.uid);
  {
    // `WriteField` takes a `Serializer` method, but the optional is written by a free function, so
    // this field is put together by hand. The braces end the scope before "ProfileID" is written.
    const ContextScope scope(serializer);
    WriteNode(serializer, {"HasAdminPrivileges"},
              [&] { SerializeOptionalBool(serializer, user.has_admin_privileges); });
  }
  WriteField(serializer, "ProfileID", &Serializer::SerializeGuid, user.profile_id);
  return serializer;
}

// Keeps "not known" apart from "no": an empty optional gives only the null flag, set to true,
// while one that holds false gives the flag as false and then the value false.
Serializer& SerializeOptionalBool(Serializer& serializer, const Common::Optional<bool>& optional) {
  WriteNode(serializer, {Category::kOptionalType}, [&] {
    WriteField(serializer, Role::kIsNull, &Serializer::SerializeBool, optional.IsNull());
    // `Get` throws on an empty optional, so the check has to come first.
    if (!optional.IsNull()) WriteField(serializer, Role::kValue, &Serializer::SerializeBool, optional.Get());
  });
  return serializer;
}

}  // namespace Serialization
