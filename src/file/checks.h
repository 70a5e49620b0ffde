#pragma once

#include <cstdint>
#include <memory>

#include "base/error.h"
#include "file/dir.h"

// From the last errors of the file layer to errors that name the caller's location. Each takes the pending error out
// of its object and makes it the reason; the functions that return no error throw theirs.

// `FileError::OperationFailed`, with `reason` or the file's error as its reason.
Common::Error MakeFileOperationError(const Common::ErrorLocation& location, Common::Error reason);
Common::Error TakeFileOperationError(const Common::ErrorLocation& location, file_object& file);

// Reads exactly `size` bytes. With `error` already set it does nothing, so a run of reads needs one check.
bool ReadAll(const Common::ErrorLocation& location, i_file& file, void* buffer, std::uint64_t size,
             Common::Error& error);
void ReadAllOrThrow(const Common::ErrorLocation& location, i_file& file, void* buffer, std::uint64_t size);

// These throw `FileError::InvalidFile`.
void EnsureFileObjectNotNull(const Common::ErrorLocation& location, const file_object* object);
// For an object that is null or holds an error.
void EnsureValidFile(const Common::ErrorLocation& location, file_object* object);
// Only for null: the file that is returned may hold an error.
std::unique_ptr<si_file> OpenIOrThrow(const Common::ErrorLocation& location, i_dir& dir, const char16_t* name,
                                      bool no_lock);
std::unique_ptr<ri_file> OpenIOrThrow(const Common::ErrorLocation& location, ri_dir& dir, const char16_t* name,
                                      bool no_lock);

// These make or throw `FileError::InvalidObject`; but for a null child, an error of its parent is thrown as it is.
Common::Error WrapInvalidFileObjectError(const Common::ErrorLocation& location, Common::Error reason);
void EnsureFileObjectOk(const Common::ErrorLocation& location, file_object& object);
void EnsureOpenedObject(const Common::ErrorLocation& location, file_object* child, const Common::Error& parent_error);
void EnsureOpenedChild(const Common::ErrorLocation& location, file_object* child, file_object& parent);

[[noreturn]] void ThrowErrorCopy(const Common::Error& error);
