#pragma once

#include <string>

#include "addon/vm_executer.h"

// Moves the freeze, thaw and events logs from the guest into the add-on's log, and returns the text of the events log.
// A log that cannot be read counts as empty and stays in the guest. `function` is the caller's signature, for the log.
std::string CollectGuestLogs(VmExecuter& guest, const char* function);
