#include "file/posix/dir.h"

// The local file layer as a module of its own, for the tests to load and unload.
extern "C" [[gnu::visibility("default")]] rio_dir* OpenLocalDir(const char* path) { return new posix_dir(path); }
