/*
 * Collects compile-time keys, type names and identifiers, grouped by the namespace they belong to.
 * The constants are inline, so sources that include the header share one definition of each. Most
 * are views of string literals, which live as long as the module; the encoding differs by group,
 * with UTF-16 for most and narrow text for `Dml` and the resource kinds.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/error.h"
#include "base/guid.h"
#include "por/core/title.h"

// The keys and fixed texts of the data layer that the registered types belong to. This module reads none of them.

namespace Forensic {

inline constexpr std::u16string_view kDataPath = u"Vostrel\\Murrowen\\Forensic data";
inline constexpr std::u16string_view kDataId = u"{F705009E-99C6-4DFA-9EF1-C6C02946FED5}";

// The views own no text, so whatever a record points to has to outlive it.
struct Record {
  std::u16string_view first_text;
  bool flag = false;
  std::u16string_view second_text;
};

inline constexpr Record kEmptyRecord{};

}  // namespace Forensic

namespace Notary {

inline constexpr std::u16string_view kCertificateInfo = u"NotaryCertificateInfo";
inline constexpr std::u16string_view kItemHash = u"ItemHash";
inline constexpr std::u16string_view kMerkleRoot = u"MerkleRoot";
inline constexpr std::u16string_view kMerkleSiblingHash = u"MerkleSiblingHash";
inline constexpr std::u16string_view kMerkleSiblingsCount = u"MerkleSiblingsCount";

}  // namespace Notary

namespace Tol::History {

inline constexpr std::u16string_view kBusiness = u"Business";
inline constexpr std::u16string_view kInfrastructural = u"Infrastructural";
inline constexpr std::u16string_view kSystem = u"System";

// These repeat type names that are also spelled out elsewhere: the origin, user, time period and
// progress names equal the "Is" texts in types/meta_info.h. Nothing checks that they agree, so
// change both together.
inline constexpr std::u16string_view kActivityType = u"Tol::History::Plain::Activity";
inline constexpr std::u16string_view kOriginType = u"Tol::ActivityOrigin";
inline constexpr std::u16string_view kUserType = u"Core::User";
inline constexpr std::u16string_view kTimePeriodType = u"Tol::ActivityTimePeriod";
inline constexpr std::u16string_view kProgressType = u"Core::Progress";
inline constexpr std::u16string_view kBottleneckType = u"Tol::History::Plain::ActivityBottleneck";
inline constexpr std::u16string_view kStringMapType = u"StringMap";

// Has no braces, unlike `kDataId` and `kRequestId`. The braces are part of the text, so a plain
// string comparison tells the two forms apart.
inline constexpr std::u16string_view kHistoryId = u"316E1DFB-0850-4BF9-91EB-6B80D368C870";
inline constexpr std::u16string_view kLegacyActivity = u"LegacyActivity";
inline constexpr std::u16string_view kUnitedCompletionResult = u"UnitedCompletionResult";
inline constexpr std::u16string_view kReplicated = u"Replicated";
inline constexpr std::u16string_view kInReboot = u"InReboot";
inline constexpr std::u16string_view kDontRepair = u"DontRepair";
inline constexpr std::u16string_view kIpmMark = u"__IPM";
inline constexpr Por::Title kIncorrectUnitContent = "IncorrectUnitContent";

}  // namespace Tol::History

namespace Dml {

// Mixes upper and lower case hex digits ("4e13"), which matters to a case-sensitive comparison.
inline constexpr std::string_view kRequestId = "{FD575C6D-AA49-4e13-A969-5D3B0FAE2C7C}";
inline constexpr std::string_view kRequestSeparator = "_";
inline constexpr std::string_view kRequest = "request";
inline constexpr std::string_view kReply = "reply";
inline constexpr std::string_view kResult = "result";

}  // namespace Dml

namespace Resources::Virtual {

inline constexpr std::u16string_view kVmKey = u"vm";
inline constexpr std::u16string_view kTypeKey = u"type";
inline constexpr std::u16string_view kSubscriptionKey = u"subscription";

}  // namespace Resources::Virtual

namespace MigrationManagement {

// The first three groups are integers and the other eight values are single bytes in text order,
// so this is 8731B46F-3AED-4F73-9627-6B22764FD563 in the usual notation.
inline constexpr Guid kMigrationId{0x8731B46F, 0x3AED, 0x4F73, {0x96, 0x27, 0x6B, 0x22, 0x76, 0x4F, 0xD5, 0x63}};
inline constexpr std::u16string_view kBuildPrefix = u"build-";

// The kinds of resource in the repository.
inline constexpr std::string_view kVirtualMachineSnapshot = "VirtualMachineSnapshot";
inline constexpr std::string_view kAttachedVirtualDisk = "AttachedVirtualDisk";

// This module never sets up a repository, so the holder stays empty.
struct ResourceRepositoryHolder {
  // Two zeroed words of pointer size, so 16 bytes in a 64-bit build and 8 in a 32-bit one.
  std::array<std::uintptr_t, 2> words{};
};

inline constexpr ResourceRepositoryHolder kResourceRepository{};

}  // namespace MigrationManagement

namespace DataLayer {

inline constexpr std::u16string_view kComma = u",";
inline constexpr std::u16string_view kBlank = u" ";

// A default view has size 0 and a null `data()`, not a pointer to a terminator, so go by the size.
inline constexpr std::u16string_view kEmptyString{};
inline constexpr std::string_view kEmptyNarrowString{};
inline constexpr std::span<const std::uint8_t> kEmptyBlob{};
inline constexpr Guid kZeroGuid{};
// `constinit` rules out an initializer that would run at load, but unlike `constexpr` it does not
// require a constexpr destructor.
inline constinit const Common::Error kEmptyError;

}  // namespace DataLayer
