#include "addon/guest_logs.h"

#include <cstdint>
#include <tuple>

#include "addon/log.h"
#include "file/errors.h"

namespace {

struct GuestLog {
  const char* path;
  std::uint32_t site;
  const char* read_message;  // Takes the name of the add-on's log.
};

constexpr GuestLog kFreezeLog{"/opt/Vostrel/freeze.log", 170,
                              "[WebCP] RuvoWebcpHostAddOn freeze logs read. Check %s log for details."};
constexpr GuestLog kThawLog{"/opt/Vostrel/thaw.log", 175,
                            "[WebCP] RuvoWebcpHostAddOn thaw logs read. Check %s log for details."};
constexpr GuestLog kEventsLog{"/opt/Vostrel/events.log", 180,
                              "[WebCP] RuvoWebcpHostAddOn backup events read. Check %s log for details."};

std::string Collect(VmExecuter& guest, const GuestLog& log, const char* function) {
  std::string text;
  const Common::Error unread = guest.ReadFile(log.path, text);
  if (unread && !unread.HasInChain(FileError::NotFound.code)) {
    LogWithLineTag(LogLevel::Warning, kAddonSource.At(function, log.site - 1),
                   "[WebCP] RuvoWebcpHostAddOn failed to read %s: %s", log.path, GetRootCauseMessage(unread).c_str());
  }
  LogWithLineTag(LogLevel::Info, kAddonSource.At(function, log.site), log.read_message, kAddonLogName);
  LogLongOutput(text, LogLevel::Info);

  // A log that stays is only collected once more, after the next backup.
  if (!unread) std::ignore = guest.RemoveFile(log.path);
  return text;
}

}  // namespace

std::string CollectGuestLogs(VmExecuter& guest, const char* function) {
  Collect(guest, kFreezeLog, function);
  Collect(guest, kThawLog, function);
  return Collect(guest, kEventsLog, function);
}
