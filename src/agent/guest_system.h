#pragma once

#include <cstdint>
#include <memory>

#include "base/text.h"
#include "file/dir.h"

namespace AppAware {

struct GuestOsInfo {
  std::uint32_t kind;
  std::uint32_t reserved = 0;
};

constexpr bool IsWindowsKindOs(const GuestOsInfo& os) { return os.kind == 1 || os.kind == 2; }
constexpr bool IsLinuxKindOs(const GuestOsInfo& os) { return os.kind == 3 || os.kind == 4; }

// A machine that was backed up. It is a tenant's: nothing that comes out of it is trusted.
class GuestSystem {
 public:
  virtual ~GuestSystem() = default;

  // `path` is absolute, with '/' between its names. Failure is null, or a directory that holds an error.
  virtual std::unique_ptr<rio_dir> OpenDirectory(const String& path) = 0;
  virtual void Reserved3() {}
  virtual void Reserved4() {}
  virtual void Reserved5() {}
  virtual GuestOsInfo GetOsInfo() = 0;
};

using GuestSystemPtr = std::shared_ptr<GuestSystem>;

}  // namespace AppAware
