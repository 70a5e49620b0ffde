#pragma once

#include "por/serialize/node_info.h"

// The meta-information that names the plain structures of the data layer, also those that have no serialize function
// in this module.
namespace Serialization {

constexpr MetaInfoTrait IsType(const char* type_name) { return {"Is", kStringValue, type_name}; }

inline constexpr MetaInfoTrait kCommandMessageMetaInfo[] = {IsType("Tol::CommandMessage")};
inline constexpr MetaInfoTrait kDecisionMetaInfo[] = {IsType("Tol::Decision")};
inline constexpr MetaInfoTrait kControlMessageMetaInfo[] = {IsType("Tol::ControlMessage")};
inline constexpr MetaInfoTrait kHostMetaInfo[] = {IsType("Resources::Virtual::Host")};
inline constexpr MetaInfoTrait kMachineMetaInfo[] = {IsType("Resources::Virtual::Machine")};
inline constexpr MetaInfoTrait kSnapshotMetaInfo[] = {IsType("Resources::Virtual::Snapshot")};
inline constexpr MetaInfoTrait kHardwareSnapshotMetaInfo[] = {IsType("Resources::Virtual::HardwareSnapshot")};
inline constexpr MetaInfoTrait kAttachedDiskMetaInfo[] = {IsType("Resources::Virtual::AttachedDisk")};
inline constexpr MetaInfoTrait kActivityOriginMetaInfo[] = {IsType("Tol::ActivityOrigin")};
inline constexpr MetaInfoTrait kActivityTimePeriodMetaInfo[] = {IsType("Tol::ActivityTimePeriod")};
inline constexpr MetaInfoTrait kCoreProgressMetaInfo[] = {IsType("Core::Progress")};
inline constexpr MetaInfoTrait kCoreUserMetaInfo[] = {IsType("Core::User")};

// Of the structures that are serialized on their own.
constexpr MetaInfo AttachedDiskMetaInfo() { return kAttachedDiskMetaInfo; }
constexpr MetaInfo ActivityOriginMetaInfo() { return kActivityOriginMetaInfo; }
constexpr MetaInfo ActivityTimePeriodMetaInfo() { return kActivityTimePeriodMetaInfo; }
constexpr MetaInfo CoreUserMetaInfo() { return kCoreUserMetaInfo; }

}  // namespace Serialization
