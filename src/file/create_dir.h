#pragma once

#include "base/error.h"
#include "file/dir.h"

// Creates the directory that `dir` names, and its missing ancestors, each with `rights` (which may be null).
// A directory that is already there is success.
Common::Error CreateDirWithParents(rio_dir& dir, const access_rights* rights);
