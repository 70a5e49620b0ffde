/*
 * Creates one named entry, sets its attributes, and removes it again on destruction unless it was
 * told to keep it. All creation goes through `MayCreate`, which records the type in `type_` on
 * success; that field then decides whether a later request is a repeat or a conflict, and whether
 * there is anything to remove. The setters come after creation and work through the open file or
 * by name on the directory. Creating and setting end by taking the directory's error, so that the
 * next step starts without it.
 */
#include "file/metadata/restore_target.h"

#include "base/assertion.h"
#include "file/metadata/chunk_io.h"
#include "file/metadata/requests.h"

restore_target::~restore_target() {
  // Closes the file before it is removed by name.
  file_.reset();
  // Without a type nothing was created here, so whatever has that name stays. A directory stays
  // because it may have existed before.
  if (kept_ || !type_ || type_ == entry_type::Directory) return;
  directory_.Remove(name_);
  // A destructor cannot return the failure, and the directory outlives this object.
  directory_.ResetLastError();
}

template <typename Create>
Common::Error restore_target::MayCreate(entry_type type, Create create) {
  // Lets a content chunk and a POSIX chunk both ask for the same file: the second request changes
  // nothing.
  if (type_ == type) return {};
  if (type_) return {FileError::Corrupted, kBackupSource.At("MayCreate", 1093)};
  create();
  // Set only on success, or the destructor would remove an entry that this object did not make.
  if (!directory_.HasError()) type_ = type;
  return directory_.TakeLastError();
}

Common::Error restore_target::MayCreateFile() {
  return MayCreate(entry_type::File, [&] {
    // Until the restore gives the file its mode, whoever opens it could read the content as it comes.
    static constexpr access_rights kOwnerOnly{.unix_mode = 0600};

    const std::optional<entry_type> existing = ExistingType();
    // Through a link, the content would replace some other file's, and owner and mode would miss it.
    if (existing == entry_type::SymLink) directory_.Remove(name_);
    // Stops for a link that could not be removed, and for an error that `ExistingType` left in
    // place.
    if (directory_.HasError()) return;
    file_.reset(directory_.Create(name_, /*no_lock=*/false, &kOwnerOnly));
    // False for a new name and for a replaced link, so their modes are not taken for those of an
    // earlier file.
    emptied_ = existing && IsRegular(*existing);
    // Either a file or an error is expected. If there is neither, the error added below keeps
    // `MayCreate` from recording a file that does not exist.
    if (!Common::Verify((file_ != nullptr) != directory_.HasError(), "(FileTarget != 0) == result", kBackupSource,
                        965)) {
      directory_.FailUnlessFailed(FileError::CreateFailed, kBackupSource.At("MayCreate", 965));
    }
  });
}

Common::Error restore_target::MayCreateDirectory() {
  return MayCreate(entry_type::Directory, [&] {
    directory_.CreateDir(name_, nullptr);
    if (directory_.LastError().Code() != FileError::AlreadyExists.code) return;
    // Set aside so that `ExistingType` can leave an error of its own; put back below if the entry
    // turns out not to be a directory.
    Common::Error taken = directory_.TakeLastError();
    // Only a directory is used as it is. Anything else of that name, a link above all, must not get the directory's
    // owner and mode; nor must what cannot be told.
    const std::optional<entry_type> type = ExistingType();
    const bool is_directory = type && *type >= entry_type::Directory;
    if (!is_directory && !directory_.HasError()) directory_.SetLastError(std::move(taken));
  });
}

Common::Error restore_target::MayCreateNode(entry_type type, std::uint32_t mode, DeviceNumber device) {
  // Fifos and sockets come with a device of 0, 0.
  return MayCreate(type, [&] { directory_.CreateDeviceNode(name_, type, mode, device.major, device.minor); });
}

Common::Error restore_target::MayCreateSymLink(const char16_t* link_target) {
  return MayCreate(entry_type::SymLink, [&] { directory_.CreateSymLink(name_, link_target); });
}

Common::Error restore_target::SetDOSAttributes(std::uint32_t attributes) {
  directory_.SetDOSAttributes(name_, attributes);
  return Absorb(FileError::NotSupported);
}

Common::Error restore_target::SetTimes(EntryTimes times) {
  // An unknown modification time falls back on the creation time, and the access time follows: 0
  // and 5000 give 5000 for all three.
  const std::int64_t modification = times.modification != 0 ? times.modification : times.creation;
  const std::int64_t access = modification;
  if (file_) {
    set_file_times_request request{{set_file_times_request::kCode}, modification, times.creation, access};
    file_->IOCTL(request);
    return file_->TakeLastError();
  }
  set_times_request request{{set_times_request::kCode}, name_, modification, times.creation, access};
  directory_.IOCTL(request);
  return Absorb(FileError::NotSupported);
}

Common::Error restore_target::SetUnixOwner(std::uint32_t owner, std::uint32_t group) {
  directory_.SetUnixOwner(name_, owner, group);
  return Absorb(FileError::NotSupported);
}

Common::Error restore_target::SetUnixPermissions(std::uint32_t mode) {
  directory_.SetUnixPermissions(name_, mode);
  return Absorb(FileError::NotSupported);
}

void restore_target::SetEntryValue(std::uint32_t value) {
  // The error is taken out and dropped, so a target that does not support the value does not fail
  // the restore.
  static_cast<void>(file_ ? IoctlSetFileValue(*file_, value) : IoctlSetNamedValue(directory_, name_, value));
}

backup_callback::answer restore_target::Ask4SecurityWriting(backup_callback* callback, const Common::Error& failure) {
  if (!callback) return backup_callback::answer::GoOn;
  auto* const readable = dynamic_cast<i_dir*>(&directory_);
  const char16_t* const folder = readable ? readable->GetFullPath() : nullptr;
  const String path = String(folder ? folder : u"") + name_;
  Common::Error question(FileError::SecurityError, kBackupSource.At("Ask4SecurityWriting", 919));
  // The question lives only as long as this call, so the callback must not keep the pointer.
  return callback->AskSecurityWriting(&question.SetReason(failure), path.c_str());
}

// Turns one kind of failure into success, so that a directory without owners, modes or DOS
// attributes can still be restored to. Other errors are returned.
Common::Error restore_target::Absorb(const Common::ErrorType& tolerated) {
  if (directory_.LastError().Code() == tolerated.code) directory_.ResetLastError();
  return directory_.TakeLastError();
}

// Gives nothing when there is no such entry, when the directory cannot be read, or when the lookup
// fails.
std::optional<entry_type> restore_target::ExistingType() {
  auto* const readable = dynamic_cast<i_dir*>(&directory_);
  const std::unique_ptr<i_dir::iterator> entry(readable ? readable->GetIterator(name_) : nullptr);
  if (entry) return entry->GetType();
  const auto code = directory_.LastError().Code();
  // Lack of memory says nothing about the entry, so that error stays on the directory, where the
  // callers check for it before they go on. Others, such as a missing entry, are an ordinary
  // answer here.
  if (code != FileError::OutOfMemory.code && code != Common::kAllocationFailedCode) directory_.ResetLastError();
  return std::nullopt;
}
