#include "types/activity.h"
#include "types/activity_details.h"
#include "types/activity_environment.h"
#include "types/activity_progress.h"
#include "types/migration.h"
#include "types/operations.h"

// The registered types as a module of their own, for the tests to load and unload.
namespace {

template <typename... Types>
int MakeDefaultInstancesOf() {
  return (0 + ... + (Types::GetDefaultValue() != nullptr));
}

}  // namespace

// Makes the default instance of every registered type, and returns how many it made.
extern "C" [[gnu::visibility("default")]] int MakeDefaultInstances() {
  using namespace Tol::History::Plain;
  using namespace Dml::Operation;
  using namespace MigrationManagement;
  return MakeDefaultInstancesOf<Issue, ActivityBottleneck, Activity, CumulativeActivity, ActivityDetails, TaskDetails,
                                BackupPlanDetails, BackupTaskDetails, CumulativeActivityDetails, ActivityEnvironment,
                                TaskExecutionEnvironment, InstanceEnvironment, MachineDetails, EntityDetails,
                                ActivityProgress, CoreProgress, InfiniteProgress, ExtendedActivityProgress, Definition,
                                CreateObject, UpdateObject, DeleteObject, UpdateByPattern, DeleteByPattern,
                                StoreOrUpdate, StoreOrConsolidate, CreateIfNotExist, ConsolidateIfExists,
                                BatchOperation, ReleaseAttachedDiskParameters, ReleaseAttachedDiskResult>();
}
