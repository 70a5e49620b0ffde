#include "file/checks.h"

#include <utility>

using Common::Error;
using Common::ErrorLocation;

namespace {

constexpr Common::ErrorSource kSource{R"(enterprise\applications\include\common\file\error)"};

[[noreturn]] void ThrowInvalidFile(const ErrorLocation& location, Error reason) {
  throw Error(FileError::InvalidFile, location).WithReason(std::move(reason));
}

template <typename File, typename Dir>
std::unique_ptr<File> OpenOrThrow(const ErrorLocation& location, Dir& dir, const char16_t* name, bool no_lock) {
  std::unique_ptr<File> file(dir.OpenI(name, no_lock));
  if (!file) ThrowInvalidFile(location, dir.TakeLastError());
  return file;
}

}  // namespace

Error MakeFileOperationError(const ErrorLocation& location, Error reason) {
  return Error(FileError::OperationFailed, location).WithReason(std::move(reason));
}

Error TakeFileOperationError(const ErrorLocation& location, file_object& file) {
  return MakeFileOperationError(location, file.TakeLastError());
}

bool ReadAll(const ErrorLocation& location, i_file& file, void* buffer, std::uint64_t size, Error& error) {
  if (!error && !ReadExact(file, buffer, size)) error = TakeFileOperationError(location, file);
  return !error;
}

void ReadAllOrThrow(const ErrorLocation& location, i_file& file, void* buffer, std::uint64_t size) {
  if (Error error; !ReadAll(location, file, buffer, size, error)) ThrowErrorCopy(error);
}

void EnsureFileObjectNotNull(const ErrorLocation& location, const file_object* object) {
  if (!object) ThrowInvalidFile(location, Error(FileError::OpenFailed, kSource.At("EnsureFileObjectNotNull", 72)));
}

void EnsureValidFile(const ErrorLocation& location, file_object* object) {
  EnsureFileObjectNotNull(location, object);
  if (object->HasError()) ThrowInvalidFile(location, object->TakeLastError());
}

std::unique_ptr<si_file> OpenIOrThrow(const ErrorLocation& location, i_dir& dir, const char16_t* name, bool no_lock) {
  return OpenOrThrow<si_file>(location, dir, name, no_lock);
}

std::unique_ptr<ri_file> OpenIOrThrow(const ErrorLocation& location, ri_dir& dir, const char16_t* name, bool no_lock) {
  return OpenOrThrow<ri_file>(location, dir, name, no_lock);
}

Error WrapInvalidFileObjectError(const ErrorLocation& location, Error reason) {
  return Error(FileError::InvalidObject, location).WithReason(std::move(reason));
}

void EnsureFileObjectOk(const ErrorLocation& location, file_object& object) {
  if (object.HasError()) throw WrapInvalidFileObjectError(location, object.TakeLastError());
}

void EnsureOpenedObject(const ErrorLocation& location, file_object* child, const Error& parent_error) {
  if (!child) ThrowErrorCopy(parent_error ? parent_error : WrapInvalidFileObjectError(location, {}));
  EnsureFileObjectOk(location, *child);
}

void EnsureOpenedChild(const ErrorLocation& location, file_object* child, file_object& parent) {
  EnsureOpenedObject(location, child, parent.TakeLastError());
}

void ThrowErrorCopy(const Error& error) { throw Error(error); }
