#pragma once

#include <memory>

#include "file/dir.h"

// The way into the local file system: the directory that was the working directory at the first call. Absolute names
// work through it too. Safe from any thread.
std::unique_ptr<rio_dir> OpenCurrentDir();
