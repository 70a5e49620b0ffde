// What an agent that was compiled without our headers relies on. A failure here means that it would crash.

#include <cstddef>
#include <cstring>
#include <type_traits>

#include <gtest/gtest.h>

#include "agent/addon.h"
#include "agent/host_addon.h"
#include "agent/logging.h"
#include "file/memory_file.h"
#include "support/fake_dir.h"
#include "support/slots.h"

// The offsets of types that hold standard containers are as fixed as any other under this ABI.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

namespace {

using AppAware::GuestSystem;
using AppAware::HostAddon;
using Common::ErrorRecord;
using Common::ErrorRecordOps;
using KavecoreClient::Client;
using Testing::SlotOf;

using Name = const char16_t*;
using Entry = i_dir::iterator;
using Id = const file_identifier*;

struct Row {
  const char* what;
  std::ptrdiff_t actual;
  std::ptrdiff_t expected;
};

#define SLOT(operation, slot) \
  Row { #operation, SlotOf(&operation), slot }
// `Class` declares `operation` itself, with that signature.
#define OVERLOAD(Class, operation, slot, ...) \
  Row { #Class #operation, SlotOf < Class, __VA_ARGS__>(&Class::operation), slot }
#define FIELD(Type, field, offset) \
  Row { #Type "::" #field, offsetof(Type, field), offset }
#define SIZE(Type, size) \
  Row { #Type, sizeof(Type), size }

// Adds one operation to `Class`. It takes the first slot behind those of `Class`, and so counts them.
template <typename Class>
struct Extended : Class {
  virtual void Added() {}
};
// With every other slot pinned, this pins the two of the destructor.
#define TABLE(Class, size) \
  Row { #Class " has slots", SlotOf(&Extended <Class>::Added), size }

// An explicit instantiation may name a private member. This is how the test reaches the private slots of `o_dir` and
// `rio_dir`, which are those of `o_dir::Create`, `o_dir::OpenDir` and `o_dir::OpenContainingDir`.
template <typename Tag, typename Tag::Type kMember>
struct Expose {
  friend typename Tag::Type MemberOf(Tag) { return kMember; }
};
#define PRIVATE_SLOT(Class, operation, slot, ...)                 \
  struct Class##_##operation {                                    \
    using Type = std::type_identity_t<__VA_ARGS__> Class::*;      \
    friend Type MemberOf(Class##_##operation);                    \
  };                                                              \
  template struct Expose<Class##_##operation, &Class::operation>; \
  Row Class##_##operation##_Slot() { return {#Class "::" #operation, SlotOf(MemberOf(Class##_##operation{})), slot}; }

PRIVATE_SLOT(o_dir, CreateForOutput, 13, ro_file*(const char16_t*, bool, const access_rights*))
PRIVATE_SLOT(o_dir, OpenDirForOutput, 14, ro_dir*(const char16_t*))
PRIVATE_SLOT(o_dir, OpenContainingDirForOutput, 15, ro_dir*(const char16_t*&))
PRIVATE_SLOT(rio_dir, CreateForOutput, 38, ro_file*(const char16_t*, bool, const access_rights*))
PRIVATE_SLOT(rio_dir, OpenDirForOutput, 39, ro_dir*(const char16_t*))
PRIVATE_SLOT(rio_dir, OpenContainingDirForOutput, 40, ro_dir*(const char16_t*&))

enum BaseKind { kNoBase, kPlainBase, kVirtualBase };

// A virtual base is one that cannot be cast down.
template <typename Class, typename Base>
concept CastsDown = requires(Base* base) {
  static_cast<Class*>(base);
};

template <typename Class, typename Base>
constexpr BaseKind kBaseKind = !std::is_base_of_v<Base, Class> ? kNoBase
                               : CastsDown<Class, Base>        ? kPlainBase
                                                               : kVirtualBase;
#define BASE(Class, Base, kind) \
  Row { #Class " : " #Base, kBaseKind < Class, Base>, kind }

// Where `Base` lies in `object`.
template <typename Base, typename Object>
std::ptrdiff_t OffsetOf(Object& object) {
  return reinterpret_cast<char*>(static_cast<Base*>(&object)) - reinterpret_cast<char*>(&object);
}

// Where a `Common::Error` keeps the pointer to its first record.
std::ptrdiff_t HeadOffset() {
  const Common::Error error(FileError::Canceled, {});
  const Common::ErrorRecord* words[2];
  static_assert(sizeof words == sizeof error);
  std::memcpy(static_cast<void*>(words), static_cast<const void*>(&error), sizeof words);
  return words[1] == error.Head() ? 8 : words[0] == error.Head() ? 0 : -1;
}

void ExpectRows(std::initializer_list<Row> rows) {
  for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << row.what;
}

TEST(Contract, Slots) {
  // clang-format off
  ExpectRows({
      SLOT(AddonRegistrar::Register, 0), SLOT(Common::DynamicCaster::Cast, 2),
      SLOT(Core::Addon::GetName, 3), SLOT(Core::Addon::GetAddonValue, 4), SLOT(Core::Addon::AttachToHost, 5),
      SLOT(Core::AddonLoaderProvider::CreateLoader, 2), SLOT(Core::AddonsLoader::LoadModule, 0),
      SLOT(Core::AddonsLoader::Reserved1, 1),

      SLOT(HostAddon::Initialize, 2), SLOT(HostAddon::GetApplicationId, 3), SLOT(HostAddon::GetDisplayName, 4),
      SLOT(HostAddon::GetScript, 5), SLOT(HostAddon::OpenGuestData32, 6), SLOT(HostAddon::OpenGuestData64, 7),
      SLOT(HostAddon::CallbackSuitable, 8), SLOT(HostAddon::Callback, 9),

      SLOT(AppAware::Services::Reserved2, 2), SLOT(AppAware::Services::Reserved3, 3),
      SLOT(AppAware::Services::Reserved4, 4), SLOT(AppAware::Services::Reserved5, 5),
      SLOT(AppAware::Services::Reserved6, 6), SLOT(AppAware::Services::Reserved7, 7),
      SLOT(AppAware::Services::GetClient, 8),
      SLOT(GuestSystem::OpenDirectory, 2), SLOT(GuestSystem::Reserved3, 3), SLOT(GuestSystem::Reserved4, 4),
      SLOT(GuestSystem::Reserved5, 5), SLOT(GuestSystem::GetOsInfo, 6),
      SLOT(Client::Reserved2, 2), SLOT(Client::Reserved3, 3), SLOT(Client::Reserved4, 4), SLOT(Client::Reserved5, 5),
      SLOT(Client::Reserved6, 6), SLOT(Client::GetAgentId, 7), SLOT(Client::Reserved8, 8), SLOT(Client::Reserved9, 9),
      SLOT(Client::Reserved10, 10), SLOT(Client::Reserved11, 11), SLOT(Client::Reserved12, 12),
      SLOT(Client::Reserved13, 13), SLOT(Client::Reserved14, 14), SLOT(Client::Reserved15, 15),
      SLOT(Client::Reserved16, 16), SLOT(Client::Reserved17, 17), SLOT(Client::Reserved18, 18),
      SLOT(Client::Reserved19, 19), SLOT(Client::Reserved20, 20), SLOT(Client::Reserved21, 21),
      SLOT(Client::Reserved22, 22), SLOT(Client::Reserved23, 23), SLOT(Client::Reserved24, 24),
      SLOT(Client::Reserved25, 25), SLOT(Client::SendRequest, 26),

      SLOT(file_object::IOCTL, 2), SLOT(i_file::Read, 0), SLOT(o_file::Write, 0), SLOT(o_file::Flush, 1),
      SLOT(sized_file::Rewind, 0), SLOT(sized_file::GetSize, 1),
      SLOT(raccess_file::Rewind, 0), SLOT(raccess_file::GetSize, 1), SLOT(raccess_file::SeekSet, 4),
      SLOT(raccess_file::SeekCur, 5), SLOT(raccess_file::SeekEnd, 6), SLOT(raccess_file::Unlock, 7),
      SLOT(ri_file::LockShared, 3), SLOT(ro_file::Truncate, 4), SLOT(ro_file::LockExclusive, 5),
      SLOT(Common::MemoryFile::GetData, 4),

      OVERLOAD(i_dir, OpenI, 0, si_file*(Name, bool)), OVERLOAD(i_dir, OpenI, 1, si_file*(Entry&, bool)),
      OVERLOAD(i_dir, OpenI, 2, si_file*(Id, bool)), OVERLOAD(i_dir, OpenDir, 3, i_dir*(Name)),
      OVERLOAD(i_dir, OpenDir, 4, i_dir*(Entry&)), OVERLOAD(i_dir, OpenDir, 5, i_dir*(Id)),
      SLOT(i_dir::OpenContainingDir, 6), SLOT(i_dir::Reopen, 7), SLOT(i_dir::OpenSpecialDir, 8),
      OVERLOAD(i_dir, GetIterator, 9, Entry*()), OVERLOAD(i_dir, GetIterator, 10, Entry*(Name)),
      OVERLOAD(i_dir, GetIterator, 11, Entry*(Id)), SLOT(i_dir::GetSelfIterator, 12), SLOT(i_dir::GetFullPath, 13),
      SLOT(i_dir::CompareDir, 14), SLOT(i_dir::CompareIdentifiers, 15), SLOT(i_dir::GetFlags, 16),
      SLOT(i_dir::GetDriveSize, 17), SLOT(i_dir::GetVolumeLabel, 18), SLOT(i_dir::IsSeparator, 19),
      SLOT(i_dir::GetSeparator, 20), SLOT(i_dir::IsPosix, 21), SLOT(i_dir::IOCTL, 22),
      SLOT(i_dir::EnableNotification, 23), SLOT(i_dir::ContinueNotification, 24), SLOT(i_dir::ResolveSymLinks, 25),
      SLOT(i_dir::Reserved26, 26), SLOT(i_dir::Reserved27, 27), SLOT(i_dir::Reserved28, 28),

      SLOT(o_dir::OpenO, 0), SLOT(o_dir::Remove, 1), SLOT(o_dir::Rename, 2), SLOT(o_dir::CreateHardLink, 3),
      SLOT(o_dir::CreateSymLink, 4), SLOT(o_dir::CreateDir, 5), SLOT(o_dir::RemoveDir, 6),
      SLOT(o_dir::SetAccessRights, 7), SLOT(o_dir::SetDOSAttributes, 8), SLOT(o_dir::SetUnixPermissions, 9),
      SLOT(o_dir::SetUnixOwner, 10), SLOT(o_dir::CreateDeviceNode, 11), SLOT(o_dir::IOCTL, 12),
      o_dir_CreateForOutput_Slot(), o_dir_OpenDirForOutput_Slot(), o_dir_OpenContainingDirForOutput_Slot(),

      OVERLOAD(ri_dir, OpenI, 0, ri_file*(Name, bool)), OVERLOAD(rio_dir, OpenDir, 3, rio_dir*(Name)),
      SLOT(rio_dir::IOCTL, 22), OVERLOAD(rio_dir, OpenO, 31, ro_file*(Name, bool)),
      OVERLOAD(rio_dir, OpenO, 32, ro_file*(Entry&, bool)), OVERLOAD(rio_dir, OpenO, 33, ro_file*(Id, bool)),
      OVERLOAD(rio_dir, OpenIO, 34, rio_file*(Name, bool)), OVERLOAD(rio_dir, OpenIO, 35, rio_file*(Entry&, bool)),
      OVERLOAD(rio_dir, OpenIO, 36, rio_file*(Id, bool)), SLOT(rio_dir::Create, 37),
      rio_dir_CreateForOutput_Slot(), rio_dir_OpenDirForOutput_Slot(), rio_dir_OpenContainingDirForOutput_Slot(),

      SLOT(Entry::Next, 2), SLOT(Entry::GetIdentifier, 3), SLOT(Entry::GetName, 4), SLOT(Entry::Reserved5, 5),
      SLOT(Entry::GetNameVariant, 6), SLOT(Entry::Reserved7, 7),
      SLOT(Entry::GetSize, 8), SLOT(Entry::GetAllocatedSize, 9), SLOT(Entry::GetType, 10),
      SLOT(Entry::GetModificationTime, 11), SLOT(Entry::GetChangeTime, 12), SLOT(Entry::GetCreationTime, 13),
      SLOT(Entry::GetAccessTime, 14), SLOT(Entry::GetDOSAttributes, 15), SLOT(Entry::GetUnixMode, 16),
      SLOT(Entry::IsHidden, 17), SLOT(Entry::GetUnixOwner, 18), SLOT(Entry::GetUnixGroup, 19),
      SLOT(Entry::Reserved20, 20), SLOT(Entry::GetLinkCount, 21), SLOT(Entry::GetDeviceMajor, 22),
      SLOT(Entry::GetDeviceMinor, 23), SLOT(Entry::Reserved24, 24), SLOT(Entry::GetInode, 25),
      SLOT(Entry::GetSymLinkTarget, 26),

      SLOT(file_identifier::Clone, 2), SLOT(dir_notification::Notify, 0),

      TABLE(AddonRegistrar, 1), TABLE(Common::DynamicCaster, 3), TABLE(Core::Addon, 6), TABLE(HostAddon, 10),
      TABLE(Core::AddonLoaderProvider, 3), TABLE(Core::AddonsLoader, 4), TABLE(AppAware::Services, 9),
      TABLE(GuestSystem, 7), TABLE(Client, 27),
      TABLE(file_object, 3), TABLE(i_file, 3), TABLE(o_file, 4), TABLE(sized_file, 4), TABLE(si_file, 3),
      TABLE(raccess_file, 8), TABLE(ri_file, 4), TABLE(ro_file, 6), TABLE(rio_file, 4), TABLE(Common::MemoryFile, 5),
      TABLE(i_dir, 31), TABLE(si_dir, 31), TABLE(ri_dir, 31), TABLE(o_dir, 18), TABLE(ro_dir, 18), TABLE(rio_dir, 41),
      TABLE(Entry, 27), TABLE(file_identifier, 3), TABLE(dir_notification, 3),
  });
  // clang-format on
}

TEST(Contract, Bases) {
  // clang-format off
  ExpectRows({
      BASE(Core::Addon, Common::DynamicCaster, kVirtualBase),
      BASE(i_file, file_object, kVirtualBase), BASE(o_file, file_object, kVirtualBase),
      BASE(sized_file, file_object, kVirtualBase), BASE(si_file, i_file, kPlainBase),
      BASE(si_file, sized_file, kVirtualBase), BASE(raccess_file, sized_file, kVirtualBase),
      BASE(ri_file, si_file, kPlainBase), BASE(ri_file, raccess_file, kVirtualBase), BASE(ro_file, o_file, kPlainBase),
      BASE(ro_file, raccess_file, kVirtualBase), BASE(rio_file, ri_file, kPlainBase), BASE(rio_file, ro_file, kPlainBase),
      BASE(i_dir, file_object, kVirtualBase), BASE(si_dir, i_dir, kPlainBase), BASE(ri_dir, si_dir, kPlainBase),
      BASE(o_dir, file_object, kVirtualBase), BASE(ro_dir, o_dir, kPlainBase), BASE(rio_dir, ri_dir, kPlainBase),
      BASE(rio_dir, ro_dir, kPlainBase), BASE(i_dir::iterator, file_object, kVirtualBase),
      BASE(file_identifier, file_object, kNoBase), BASE(dir_notification, file_object, kNoBase),
      BASE(HostAddon, Core::Addon, kNoBase),
  });
  // clang-format on
}

TEST(Contract, Layouts) {
  using KavecoreClient::Request;
  using KavecoreClient::Response;
  Testing::FakeFolder folder;
  Testing::FakeDir dir(folder);
  const auto file = Common::CreateMemoryFile();
  struct : Core::Addon {
    void* Cast(const char*) override { return nullptr; }
    std::string GetName() const override { return {}; }
    std::int32_t GetAddonValue() const override { return 0; }
    void AttachToHost(const Core::AddonHostContext&) override {}
  } addon;
  // clang-format off
  ExpectRows({
      SIZE(Common::Error, 16), SIZE(file_object, 24), SIZE(dir_notification, 16), SIZE(LogLineTag, 24),
      SIZE(Guid, 16), FIELD(Guid, data2, 4), FIELD(Guid, data3, 6), FIELD(Guid, data4, 8),
      SIZE(AppAware::GuestOsInfo, 8), FIELD(Core::AddonHostContext, trace_level, 8),

      FIELD(ErrorRecord, code, 8), FIELD(ErrorRecord, reason, 16), FIELD(ErrorRecord, ops, 24),
      FIELD(ErrorRecord, location_id, 32), FIELD(ErrorRecord, file, 40), FIELD(ErrorRecord, function, 48),
      FIELD(ErrorRecord, line, 56), FIELD(ErrorRecord, size, 60), SIZE(ErrorRecord, 64),

      FIELD(ErrorRecordOps, Free, 0), FIELD(ErrorRecordOps, Clone, 8), FIELD(ErrorRecordOps, GetText, 16),
      FIELD(ErrorRecordOps, GetNumberParam, 24), FIELD(ErrorRecordOps, GetNarrowParam, 32),
      FIELD(ErrorRecordOps, GetWideParam, 40), FIELD(ErrorRecordOps, GetParamNames, 48),

      FIELD(Request, headers, 32), FIELD(Request, body, 80), FIELD(Request, reserved, 104),
      FIELD(Request, callbacks, 152), SIZE(Request, 216),
      FIELD(KavecoreClient::RequestOptions, callbacks, 16), SIZE(KavecoreClient::RequestOptions, 80),
      FIELD(Response, body, 48), FIELD(Response, status, 72), FIELD(Response, text, 80), SIZE(Response, 112),

      {"ro_file in rio_file", OffsetOf<ro_file>(*file), 8}, {"ro_dir in rio_dir", OffsetOf<ro_dir>(dir), 8},
      // Primary bases share the table pointer of the class.
      {"sized_file in raccess_file", OffsetOf<sized_file>(static_cast<raccess_file&>(*file)), 0},
      {"DynamicCaster in Addon", OffsetOf<Common::DynamicCaster>(static_cast<Core::Addon&>(addon)), 0},
      {"head of Common::Error", HeadOffset(), 8},
  });
  // clang-format on
}

}  // namespace
