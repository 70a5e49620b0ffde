// What an agent that was compiled without our headers relies on. A failure here means that it would crash.

#include <cstddef>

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

// Where `Base` lies in `object`.
template <typename Base, typename Object>
std::ptrdiff_t OffsetOf(Object& object) {
  return reinterpret_cast<char*>(static_cast<Base*>(&object)) - reinterpret_cast<char*>(&object);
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

      SLOT(HostAddon::Initialize, 2), SLOT(HostAddon::GetApplicationId, 3), SLOT(HostAddon::GetDisplayName, 4),
      SLOT(HostAddon::GetScript, 5), SLOT(HostAddon::OpenGuestData32, 6), SLOT(HostAddon::OpenGuestData64, 7),
      SLOT(HostAddon::CallbackSuitable, 8), SLOT(HostAddon::Callback, 9),

      SLOT(AppAware::Services::GetClient, 8), SLOT(GuestSystem::OpenDirectory, 2), SLOT(GuestSystem::GetOsInfo, 6),
      SLOT(Client::GetAgentId, 7), SLOT(Client::SendRequest, 26),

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
      SLOT(i_dir::Reserved28, 28),

      SLOT(o_dir::OpenO, 0), SLOT(o_dir::Remove, 1), SLOT(o_dir::Rename, 2), SLOT(o_dir::CreateHardLink, 3),
      SLOT(o_dir::CreateSymLink, 4), SLOT(o_dir::CreateDir, 5), SLOT(o_dir::RemoveDir, 6),
      SLOT(o_dir::SetAccessRights, 7), SLOT(o_dir::SetDOSAttributes, 8), SLOT(o_dir::SetUnixPermissions, 9),
      SLOT(o_dir::SetUnixOwner, 10), SLOT(o_dir::CreateDeviceNode, 11), SLOT(o_dir::IOCTL, 12),

      OVERLOAD(ri_dir, OpenI, 0, ri_file*(Name, bool)), OVERLOAD(rio_dir, OpenDir, 3, rio_dir*(Name)),
      SLOT(rio_dir::IOCTL, 22), OVERLOAD(rio_dir, OpenO, 31, ro_file*(Name, bool)),
      OVERLOAD(rio_dir, OpenO, 32, ro_file*(Entry&, bool)), OVERLOAD(rio_dir, OpenO, 33, ro_file*(Id, bool)),
      OVERLOAD(rio_dir, OpenIO, 34, rio_file*(Name, bool)), OVERLOAD(rio_dir, OpenIO, 35, rio_file*(Entry&, bool)),
      OVERLOAD(rio_dir, OpenIO, 36, rio_file*(Id, bool)), SLOT(rio_dir::Create, 37),
      // The first slot that a derived class adds: three private ones lie before it.
      SLOT(Testing::FakeDir::Remove, 41),

      SLOT(Entry::Next, 2), SLOT(Entry::GetIdentifier, 3), SLOT(Entry::GetName, 4), SLOT(Entry::GetNameVariant, 6),
      SLOT(Entry::GetSize, 8), SLOT(Entry::GetAllocatedSize, 9), SLOT(Entry::GetType, 10),
      SLOT(Entry::GetModificationTime, 11), SLOT(Entry::GetChangeTime, 12), SLOT(Entry::GetCreationTime, 13),
      SLOT(Entry::GetAccessTime, 14), SLOT(Entry::GetDOSAttributes, 15), SLOT(Entry::GetUnixMode, 16),
      SLOT(Entry::IsHidden, 17), SLOT(Entry::GetUnixOwner, 18), SLOT(Entry::GetUnixGroup, 19),
      SLOT(Entry::GetLinkCount, 21), SLOT(Entry::GetDeviceMajor, 22), SLOT(Entry::GetDeviceMinor, 23),
      SLOT(Entry::GetInode, 25), SLOT(Entry::GetSymLinkTarget, 26),

      SLOT(file_identifier::Clone, 2), SLOT(dir_notification::Notify, 0),
  });
  // clang-format on
}

TEST(Contract, Layouts) {
  using KavecoreClient::Request;
  using KavecoreClient::Response;
  Testing::FakeFolder folder;
  Testing::FakeDir dir(folder);
  const auto file = Common::CreateMemoryFile();
  // clang-format off
  ExpectRows({
      SIZE(Common::Error, 16), SIZE(file_object, 24), SIZE(dir_notification, 16), SIZE(Guid, 16), SIZE(LogLineTag, 24),
      SIZE(AppAware::GuestOsInfo, 8), FIELD(Core::AddonHostContext, trace_level, 8),

      FIELD(ErrorRecord, code, 8), FIELD(ErrorRecord, reason, 16), FIELD(ErrorRecord, ops, 24),
      FIELD(ErrorRecord, location_id, 32), FIELD(ErrorRecord, file, 40), FIELD(ErrorRecord, function, 48),
      FIELD(ErrorRecord, line, 56), FIELD(ErrorRecord, size, 60), SIZE(ErrorRecord, 64),

      FIELD(ErrorRecordOps, Free, 0), FIELD(ErrorRecordOps, Clone, 8), FIELD(ErrorRecordOps, GetText, 16),
      FIELD(ErrorRecordOps, GetNumberParam, 24), FIELD(ErrorRecordOps, GetNarrowParam, 32),
      FIELD(ErrorRecordOps, GetWideParam, 40), FIELD(ErrorRecordOps, GetParamNames, 48),

      FIELD(Request, headers, 32), FIELD(Request, body, 80), SIZE(Request, 216),
      SIZE(KavecoreClient::RequestOptions, 80),
      FIELD(Response, body, 48), FIELD(Response, status, 72), SIZE(Response, 112),

      {"ro_file in rio_file", OffsetOf<ro_file>(*file), 8}, {"ro_dir in rio_dir", OffsetOf<ro_dir>(dir), 8},
  });
  // clang-format on
}

}  // namespace
