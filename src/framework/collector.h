#pragma once

#include "framework/object_proxy.h"

namespace Ref {

// Holds a reference to `object` until `CollectAtExit`. Safe from any thread.
void KeepUntilExit(Object& object);

// Releases the kept objects, the latest first, with tracing turned down: its receivers may be gone by then.
// It runs by itself, after every other exit handler of the module.
void CollectAtExit();

}  // namespace Ref
