#include "file/dir.h"

#include <memory>

namespace {

constexpr Common::ErrorSource kInterfaces{"core/include/file/dir"};
constexpr Common::ErrorSource kSource{"core/file/dir"};

std::nullptr_t Refuse(file_object& dir, const char* operation, std::uint32_t line) {
  return dir.Fail(FileError::NotSupported, kInterfaces.At(operation, line));
}

}  // namespace

i_dir* i_dir::OpenSpecialDir(std::uint32_t) { return Refuse(*this, "OpenSpecialDir", 178); }
si_dir* si_dir::OpenSpecialDir(std::uint32_t) { return Refuse(*this, "OpenSpecialDir", 276); }
ri_dir* ri_dir::OpenSpecialDir(std::uint32_t) { return Refuse(*this, "OpenSpecialDir", 290); }
rio_dir* rio_dir::OpenSpecialDir(std::uint32_t) { return Refuse(*this, "OpenSpecialDir", 334); }

void i_dir::IOCTL(ioctl_request&) { Refuse(*this, "IOCTL", 194); }
void i_dir::EnableNotification(dir_notification*) { Refuse(*this, "EnableNotification", 196); }

void i_dir::GetDriveSize(std::uint64_t* total, std::uint64_t* free, std::uint64_t* available) {
  *total = *free = *available = 0;
  Fail(FileError::NotSupported, kSource.At("GetDriveSize", 27));
}

void i_dir::GetVolumeLabel(char16_t* buffer, std::uint32_t length) {
  if (length != 0) buffer[0] = 0;
  Fail(FileError::NotSupported, kSource.At("GetVolumeLabel", 35));
}

std::pair<i_dir*, file_identifier*> i_dir::ResolveSymLinks(const file_identifier* entry) {
  std::unique_ptr<i_dir> same(OpenDir(u"."));
  if (HasError() || !entry) return {same.release(), nullptr};
  file_identifier* const copy = entry->Clone();
  if (!copy) return {Fail(FileError::OutOfMemory, kSource.At("ResolveSymLinks", 49)), nullptr};
  return {same.release(), copy};
}

void o_dir::CreateHardLink(const char16_t*, const char16_t*) { Refuse(*this, "CreateHardLink", 218); }
void o_dir::CreateSymLink(const char16_t*, const char16_t*) { Refuse(*this, "CreateSymLink", 223); }
void o_dir::SetAccessRights(const char16_t*, const access_rights*) { Refuse(*this, "SetAccessRights", 229); }
void o_dir::SetDOSAttributes(const char16_t*, std::uint32_t) { Refuse(*this, "SetDOSAttributes", 232); }
void o_dir::SetUnixPermissions(const char16_t*, std::uint32_t) { Refuse(*this, "SetUnixPermissions", 235); }
void o_dir::SetUnixOwner(const char16_t*, std::uint32_t, std::uint32_t) { Refuse(*this, "SetUnixOwner", 238); }
void o_dir::CreateDeviceNode(const char16_t*, entry_type, std::uint32_t, std::uint32_t, std::uint32_t) {
  Refuse(*this, "CreateDeviceNode", 243);
}
void o_dir::IOCTL(ioctl_request&) { Refuse(*this, "IOCTL", 244); }
