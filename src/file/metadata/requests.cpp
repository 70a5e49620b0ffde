/*
 * Issues single IOCTL requests and returns their errors. Each function fills a structure that
 * begins with the request's code, passes it to the file or directory, and takes the error out at
 * once, so that the object does not carry it into its next operation.
 */
#include "file/metadata/requests.h"

#include <memory>

namespace {

template <typename Object>
Common::Error Issue(Object& object, ioctl_request& request) {
  object.IOCTL(request);
  return object.TakeLastError();
}

}  // namespace

Common::Error IoctlGetFileFlags(i_dir& directory, const char16_t* name, std::uint32_t& flags) {
  // A file that cannot be opened thus gives 0 and not the caller's old value.
  flags = 0;
  const std::unique_ptr<i_file> file(directory.OpenI(name, /*no_lock=*/true));
  if (!file) return directory.TakeLastError();
  get_file_flags_request request{{get_file_flags_request::kCode}, 0};
  Common::Error error = Issue(*file, request);
  // The cast drops the upper 32 bits of the field.
  flags = static_cast<std::uint32_t>(request.flags);
  return error;
}

Common::Error IoctlSetFileValue(file_object& file, std::uint64_t value) {
  set_file_value_request request{{set_file_value_request::kCode}, value};
  return Issue(file, request);
}

Common::Error IoctlGetNamedValue(o_dir& directory, const char16_t* name, std::uint32_t& value) {
  get_named_value_request request{{get_named_value_request::kCode}, name, 0};
  Common::Error error = Issue(directory, request);
  value = request.value;
  return error;
}

Common::Error IoctlSetNamedValue(o_dir& directory, const char16_t* name, std::uint64_t value) {
  set_named_value_request request{{set_named_value_request::kCode}, name, value};
  return Issue(directory, request);
}
