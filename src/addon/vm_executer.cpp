#include "addon/vm_executer.h"

#include <memory>

#include "base/message_format.h"
#include "file/checks.h"

using Common::Error;

namespace {

constexpr Common::ErrorSource kSource{"enterprise/applications/webcp/common/exec_utils"};
constexpr std::uint32_t kGuestAccessFailed = 0x2BF0014;

Error GuestError(const std::string& text, const Common::ErrorLocation& location) {
  return {kGuestAccessFailed, text.c_str(), location};
}

}  // namespace

Error VmExecuter::Init() {
  if (!guest_) return GuestError("Failed to open guest", kSource.At("Init", 147));
  if (!IsLinuxKindOs(guest_->GetOsInfo())) return GuestError("Only Linux OS is supported.", kSource.At("Init", 153));
  return {};
}

Error VmExecuter::ReadFile(const std::string& path, std::string& content) {
  try {
    content = ReadOrThrow(Common::Utf8ToUtf16String(path));
    return {};
  } catch (const Error& reason) {
    return GuestError(Common::FormatMessage1A("Failed to read file {0}", path), kSource.At("ReadFile", 267))
        .WithReason(reason);
  }
}

Error VmExecuter::RemoveFile(const std::string& path) {
  try {
    RemoveOrThrow(Common::Utf8ToUtf16String(path));
    return {};
  } catch (const Error& error) {
    return error;
  }
}

std::string VmExecuter::ReadOrThrow(std::u16string_view path) {
  if (!guest_) throw GuestError("ReadFile was called w/o an initialized Guest system.", kSource.At("ReadFile", 254));
  const std::unique_ptr<rio_dir> dir = guest_->OpenDirectory(GetParentPath(path));
  EnsureFileObjectNotNull(kSource.At("ReadFile", 257), dir.get());
  EnsureFileObjectOk(kSource.At("ReadFile", 258), *dir);
  const std::unique_ptr<ri_file> file(dir->OpenI(GetLeafName(path).c_str(), /*no_lock=*/false));
  EnsureOpenedChild(kSource.At("ReadFile", 260), file.get(), *dir);

  const std::uint64_t size = file->GetSize();
  if (file->HasError()) throw TakeFileOperationError(kSource.At("ReadFile", 262), *file);
  if (size > kMaxFileSize) {
    const std::string limit = std::to_string(kMaxFileSize >> 20);
    throw GuestError("The file is larger than the limit of " + limit + " MiB.", kSource.At("ReadFile", 261));
  }
  std::string content(size, '\0');
  ReadAllOrThrow(kSource.At("ReadFile", 262), *file, content.data(), size);
  return content;
}

void VmExecuter::RemoveOrThrow(std::u16string_view path) {
  if (!guest_) {
    throw GuestError("RemoveFile was called w/o an initialized Guest system.", kSource.At("RemoveFile", 366));
  }
  const std::unique_ptr<rio_dir> dir = guest_->OpenDirectory(path.find(u'/') == path.npos ? u"/" : GetParentPath(path));
  EnsureFileObjectNotNull(kSource.At("RemoveFile", 374), dir.get());
  EnsureFileObjectOk(kSource.At("RemoveFile", 375), *dir);
  dir->Remove(GetLeafName(path).c_str());
  EnsureFileObjectOk(kSource.At("RemoveFile", 377), *dir);
}

String GetParentPath(std::u16string_view path) { return String(path.substr(0, path.rfind(u'/'))); }

String GetLeafName(std::u16string_view path) { return String(path.substr(path.rfind(u'/') + 1)); }
