// Including a type here puts it into the module, where it registers itself at load.
#include "types/activity.h"
#include "types/activity_details.h"
#include "types/activity_environment.h"
#include "types/activity_progress.h"
#include "types/migration.h"
#include "types/operations.h"
