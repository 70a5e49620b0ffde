#include "registry/file_accessor.h"

#include <linux/limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <utility>
#include <vector>

#include "base/assertion.h"
#include "file/memory_file.h"
#include "file/posix/name_codec.h"
#include "registry/errors.h"
#include "xml/xml.h"

namespace Common::Registry {
namespace {

constexpr char kAclAttribute[] = "system.posix_acl_access";
constexpr access_rights kNoAccess{};

bool MeansNoAcl(int error_number) { return error_number == ENODATA || error_number == EOPNOTSUPP; }

// The mode alone would grant too much: beside an ACL its group bits are only a mask, and a new file may have inherited
// an ACL from its folder.
bool CopyAcl(int from, const char* to) {
  std::vector<char> acl(XATTR_SIZE_MAX);
  const ssize_t size = fgetxattr(from, kAclAttribute, acl.data(), acl.size());
  if (size >= 0) return lsetxattr(to, kAclAttribute, acl.data(), static_cast<std::size_t>(size), 0) == 0;
  return MeansNoAcl(errno) && (lremovexattr(to, kAclAttribute) == 0 || MeansNoAcl(errno));
}

// The owner first, so that the permissions never apply to anyone else.
bool CopyAccess(const KeyFileLock& from, const std::string& to) {
  const struct stat& status = from.Status();
  return lchown(to.c_str(), status.st_uid, status.st_gid) == 0 && CopyAcl(from.Descriptor(), to.c_str()) &&
         chmod(to.c_str(), status.st_mode & ALLPERMS) == 0;
}

}  // namespace

FileAccessor::FileAccessor(rio_dir& folder, String name) : folder_(folder), name_(std::move(name)) {}

std::unique_ptr<XmlTag> FileAccessor::Load() const {
  const KeyFileLock file(NativePath(name_), KeyFileLock::Kind::Shared);
  std::unique_ptr<XmlTag> document;
  if (!file || !LoadXml(document)) return nullptr;
  return document;
}

void FileAccessor::Update(const Change& change) const {
  const FolderLock folder(NativePath(u"."));
  if (!Verify(static_cast<bool>(folder), R"(!"Cannot lock the folder of the key file")", kSource, 1910)) return;
  const KeyFileLock file(NativePath(name_), KeyFileLock::Kind::Exclusive);
  if (!Verify(file || file.IsFileMissing(), R"(!"Cannot open or lock the key file")", kSource, 1912)) return;

  std::unique_ptr<XmlTag> on_disk;
  const bool has_content = file && file.Status().st_size > 0;
  if (has_content && !Verify(LoadXml(on_disk), R"(!"Cannot parse the key file")", kSource, 1915)) return;
  if (WriteTemp(*change(on_disk.get()), file)) CommitTemp();
}

Error FileAccessor::Remove() const {
  const FolderLock folder(NativePath(u"."));
  folder_.Remove(name_.c_str());
  return folder_.TakeLastError();
}

bool FileAccessor::LoadXml(std::unique_ptr<XmlTag>& document) const {
  const std::unique_ptr<ri_file> file(folder_.OpenI(name_.c_str(), true));
  return file && XmlLoad(document, *file);
}

std::unique_ptr<rio_file> FileAccessor::CreateTemp(const KeyFileLock& old_file) const {
  // What a failed writer left is not used again: whoever could read it then may still have it open.
  const String name = TempName();
  folder_.Remove(name.c_str());
  if (folder_.HasError() && folder_.LastError().Code() != FileError::NotFound.code) return nullptr;
  std::unique_ptr<rio_file> temp(folder_.Create(name.c_str(), false, old_file ? &kNoAccess : nullptr));
  if (!temp || (old_file && !CopyAccess(old_file, NativePath(name)))) return nullptr;
  return temp;
}

bool FileAccessor::WriteTemp(const XmlTag& document, const KeyFileLock& old_file) const {
  const std::unique_ptr<rio_file> temp = CreateTemp(old_file);
  if (!Verify(temp != nullptr, "tmpFile.get()", kSource, 1925)) return false;
  const std::unique_ptr<MemoryFile> text = CreateMemoryFile();
  XmlSave(&document, *text, kXmlIndent | kXmlByteOrderMark);
  if (!Verify(!text->HasError() && text->GetData(), "dataPtr", kSource, 230)) return false;
  WriteAll(*temp, text->GetData(), text->GetSize());
  temp->Flush();
  return Verify(!temp->HasError(), "!\"tmpFile->Bad()\"", kSource, 1932);
}

void FileAccessor::CommitTemp() const {
  folder_.Rename(TempName().c_str(), name_.c_str());
  Verify(!folder_.HasError(), R"(!"Cannot rename the new key file")", kSource, 1936);
}

String FileAccessor::TempName() const { return name_ + u".tmp"; }

std::string FileAccessor::NativePath(const String& name) const {
  const char16_t* const folder = folder_.GetFullPath();
  if (!folder) throw std::bad_alloc();
  return FileNameToNative(folder + name);
}

}  // namespace Common::Registry
