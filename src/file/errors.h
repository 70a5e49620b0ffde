#pragma once

#include "base/error.h"

// The errors of the file layer.
namespace FileError {

using Common::ErrorType;
using Common::Message;

inline constexpr ErrorType ReadFailed{0x40001, Message::FileReadFailed};
inline constexpr ErrorType EndOfFile{0x40002, Message::FileEndReached};
inline constexpr ErrorType WriteFailed{0x40003, Message::FileWriteFailed};
inline constexpr ErrorType DiskFull{0x40004, Message::FileDiskFull};
inline constexpr ErrorType SeekFailed{0x40005, Message::FileSeekFailed};
inline constexpr ErrorType OutOfMemory{0x40006, Message::FileOutOfMemory};
inline constexpr ErrorType OpenFailed{0x40007, Message::FileOpenFailed};
inline constexpr ErrorType RemoveFailed{0x40008, Message::FileRemoveFailed};
inline constexpr ErrorType RenameFailed{0x40009, Message::FileRenameFailed};
inline constexpr ErrorType CreateFailed{0x4000A, Message::FileCreateFailed};
inline constexpr ErrorType DriveNotReady{0x4000B, Message::FileDriveNotReady};
inline constexpr ErrorType ReadOnly{0x4000C, Message::FileReadOnly};
inline constexpr ErrorType Corrupted{0x4000D, Message::FileCorrupted};
inline constexpr ErrorType NotSupported{0x4000E, Message::FileNotSupported};
inline constexpr ErrorType HardLinksNotSupported{NotSupported.code, Message::FileHardLinksNotSupported};
inline constexpr ErrorType SymLinksNotSupported{NotSupported.code, Message::FileSymLinksNotSupported};
inline constexpr ErrorType Canceled{0x4000F, Message::FileCanceled};
inline constexpr ErrorType NotFound{0x40011, Message::FileNotFound};
inline constexpr ErrorType AlreadyExists{0x40013, Message::FileAlreadyExists};
inline constexpr ErrorType AccessDenied{0x40014, Message::FileAccessDenied};
inline constexpr ErrorType LockFailed{0x40017, Message::FileLockFailed};
inline constexpr ErrorType BackupFailed{0x40019, Message::FileBackupFailed};
inline constexpr ErrorType RestoreFailed{0x4001A, Message::FileRestoreFailed};
inline constexpr ErrorType SecurityError{0x40023, Message::FileSecurityError};

// What the checks in "file/checks.h" wrap around the errors above.
inline constexpr ErrorType OperationFailed{0x15D0012, Message::FileOperationFailed};
inline constexpr ErrorType InvalidFile{0x15D0130, Message::InvalidFile};
inline constexpr ErrorType InvalidObject{0x25E0019, Message::InvalidFileObject};

}  // namespace FileError
