#include "file/file_object.h"

namespace {

constexpr Common::ErrorSource kSource{"core/common/file_object"};

}  // namespace

void file_object::IOCTL(ioctl_request&) { FailUnlessFailed(FileError::NotSupported, kSource.At("IOCTL", 28)); }

std::nullptr_t file_object::Fail(const Common::ErrorType& type, const Common::ErrorLocation& location) {
  last_error_ = Common::Error(type, location);
  return nullptr;
}

void file_object::FailUnlessFailed(const Common::ErrorType& type, const Common::ErrorLocation& location) {
  if (!HasError()) Fail(type, location);
}
