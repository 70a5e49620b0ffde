/*
 * Supplies two constant tables: names that recur among properties and traits, and texts that recur
 * among string values. The vocabulary factory bisects both, `Names` directly and `Texts` after
 * converting the entries to `String`, so that it can share an entry instead of making another
 * copy. A bisection over an unsorted table would miss entries without any sign, so the two
 * `static_assert`s make a misplaced entry fail the build. Nothing changes the tables after
 * compilation, and they have static storage, so the spans stay valid for the whole run and threads
 * may read them without a lock.
 */
#include "por/memory/vocabulary.h"

#include <algorithm>
#include <iterator>

namespace Por::Vocabulary {
namespace {

// clang-format off
constexpr Title kNames[] = {
    "AbsoluteSize", "Account", "AccumulatedActivities", "AccumulatedMachinesCount", "Action", "ActivationStatus",
    "Added", "Additional", "AdditionalInformation", "Address", "AffectOtherBackup", "AfterApplyingRetentionRules",
    "AfterBackups", "AfterDifferentialBackup", "AfterFullBackup", "AfterIncrementalBackup",
    "AfterTransactionLogsBackup", "Alarms", "Algorithm", "ApplicationData", "Archive", "ArchiveEncryptionAlgorithm",
    "ArchiveLocation", "ArchiveName", "ArchiveProtection", "ArchiveSize", "ArchiveSplitting", "ArchiveUri",
    "AskForFirstMedia", "Attributes", "BackupCataloging", "BackupFrameID", "BackupMountPointContent", "BackupNumber",
    "BackupOptions", "BackupPlanID", "BackupPlanName", "BackupPriority", "BackupSchedule", "BackupSet", "BackupToFile",
    "BackupType", "BackupTypeRule", "BytesProcessed", "BytesSaved", "CacheDriveMinimumFreeSpaceBytes", "CacheFSMeta",
    "Category", "CdpEnabled", "CentralizedDeployment", "CentralizedProtectionPlan", "CleanupRules", "ClusterID",
    "ClusterName", "Command", "CommandArguments", "CommandID", "Commands", "Comments", "CommonCredentials",
    "CommonErrorHandling", "CommonNotify", "CommonParameters", "CommonSecurityConfiguration", "CommonTrace",
    "Community", "CompletionResult", "Components", "CompressedDataSize", "CompressionLevel", "Conditions",
    "ConnectionMode", "ContinueExecuting", "ContinueOnCommandError", "ConversionToVM", "Counter", "CpuCount",
    "CreationTime", "Credentials", "Current", "CurrentBackupFrame", "CurrentFrame", "DataSize", "DataType",
    "DeduplicatedSize", "DeleteOldSlicesDuringBackup", "DeleteWhen", "Description", "Details", "DisableDedupeAtSource",
    "DisasterRecoveryPlan", "DiskBackup", "DiskLevelOptions", "DiskSpeed", "DismountMedia", "DmlTimeStamp",
    "DrpFilePath", "DualDestinationType", "ElapsedTime", "Email", "Enabled", "Encryption", "EncryptionAlgorithm",
    "EncryptionAlgorithmEx", "Environment", "ErrorHandling", "EscalatedIssue", "EscalationSolution", "EventTrace",
    "ExcludeHidden", "ExcludeSystem", "ExclusionMasks", "Exclusions", "FastBackup", "FileLevelBackupSnapshot",
    "FileLevelOptions", "FileLocationCredentials", "FilesSecurity", "FinishTime", "FixedDriveBehaviorOnRemovable",
    "ForIndexingDataSize", "ForeignKey", "FrameID", "From", "FtpConfiguration", "Guid", "Hint", "Host", "ID",
    "IgnoreBadSectors", "Importance", "InclusionRules", "Inclusions", "IncomingServerAddress", "IncomingServerLogon",
    "IncomingServerPort", "IncrementalBackup", "IndexItem", "Instance", "InstanceID", "InstanceName", "Is",
    "IsAccumulated", "IsBackupToFile", "IsBusiness", "IsContainer", "IsDeleted", "IsEnabled",
    "IsGlobalConfigurationUsed", "IsOptional", "IsSliceDeleted", "IsolationPreference", "ItemType", "KeepLastSlice",
    "Kind", "Label", "LastResult", "LastSliceCreationTime", "LastStartTime", "Level", "LocalID", "Location",
    "LocationCredentials", "LogOnToIncoming", "LvmSnapshots", "MachineID", "MachineName", "MachineStatus",
    "MaintenanceWindow", "ManualBackupNumber", "ManualStartNumber", "Matter", "MaxDelayPeriod", "MaxRetries",
    "MediaConfiguration", "MediaEjectingRules", "MediaIDs", "MediaSelectionRule", "MemorySize", "Message", "MessageID",
    "MetaInformation", "Mode", "Name", "NamedRules", "NetworkSpeed", "Nil", "Node", "Notification", "Notify",
    "Obscured", "OnSchedule", "OperationResult", "Options", "Origin", "OriginalDataSize", "OutgoingServerAddress",
    "OutgoingServerLogon", "OutgoingServerPort", "OverwriteDataOnTape", "Owner", "OwnerID", "OwnerName", "Parameters",
    "ParentActivity", "ParentProcess", "ParentProtectActivityID", "Password", "Path", "Period",
    "PeriodBetweenRetryAttempts", "PeriodType", "Plan", "PlanID", "PostCommands", "PreCommands", "PrePostCommands",
    "PrePostDataCommands", "PreferredQueue", "PreserveSecuritySettings", "PreventFromSleeping", "PreviousSliceUri",
    "PreviousStateStorage", "PrimaryKey", "Priority", "ProcessID", "ProcessPriority", "Progress", "ProgressSpeed",
    "ProtectedByPassword", "Protection", "ProtectionPlanID", "ProtectionSetAccessType", "ReattemptOnError",
    "ReattemptTimeFrame", "ReattemptsCount", "RebootAfterOperation", "Reference", "RelativeSize", "ResetArchiveBit",
    "Result", "RetryAttempts", "RetryFailedTask", "RetryPeriod", "Route", "Rules", "RulesType", "RunAnyway",
    "RunAnywayAfterPeriod", "SaveSoftwareRaidConfiguration", "SaveToFile", "Schedule", "Scheme", "SchemeDeployTime",
    "SchemeDeploymentID", "SectorBySector", "ServerCommandPort", "Settings", "Severity", "SilentMode",
    "SimultaneousBackups", "SimultaneousBackupsNumber", "Size", "SkipSliceAge", "Slice", "SliceAge", "SliceUri",
    "SlicesCount", "SlicesNumber", "SlicesUri", "SnapshotStorage", "Snmp", "Source", "Sources", "Specific",
    "SpecificParameters", "SplitSize", "Stages", "StartTime", "State", "Status", "StepDescription", "StepIndex",
    "StepsCount", "StoragePath", "StoreAsDecrypted", "StreamPath", "StringMap", "Subject", "SyntheticBackup", "Target",
    "TargetHost", "TargetHostAccount", "TargetHostCertificate", "TargetUri", "TaskAffecting", "TaskFailureHandling",
    "TaskId", "TaskName", "TaskStartConditions", "TemplateInstantiation", "TemplateSource", "Time", "Timestamp",
    "Title", "Total", "TraceLevel", "TraceState", "Traits", "Type", "Unique", "Uri", "UseCurrentUserCredentials",
    "UseDefaultCommands", "UseDualDestination", "UseLvmSnapshots", "UseMultiVolumeSnapshot", "UseNativeVssProvider",
    "UsePassword", "UsePostCommands", "UsePreCommands", "UseSpecifiedOutgoing", "UseVolumeShadowService", "UseVssFlags",
    "UserName", "VCenterFolder", "Value", "Version", "VirtualMachineName", "VirtualServerHost", "VirtualServerStorage",
    "VirtualServerStorageCreds", "VirtualServerType", "VolatileData", "Volumes", "WaitActionType",
    "WaitCommandComplete", "WaitUntilMet", "WakeOnLan", "WindowsEventLog", "Winpopup", "WorkingDirectory", "is_null",
    "{1C8F98F2-EDC6-4528-B60B-E5CD5F4107D8}", "{567C35BC-AF7B-408c-8C39-158D65EE0478}",
    "{5CCE890E-606B-43f3-8A4F-953C7AE64E2F}", "{6E4CED88-A5C0-4b0e-93A2-F720B3E3D759}",
    "{80CB43C6-941D-48D8-B3D8-F464D3C069CD}", "{88A38697-C629-46b4-8B73-A22A6B0B47B0}",
    "{A39E6CDD-F057-4473-A1D2-CEADE12352B9}", "{A9559D30-2BED-462a-9005-DE1DCA7E847D}",
    "{ABD33027-EF4E-487e-83C3-E632AD9F8B4B}", "{CF46EE27-08A0-4590-A3F7-908862CBEFD2}",
    "{F04C5B58-A900-4747-BAB8-856B3B46344D}", "{FA6B630E-AEDF-4580-BBA1-0466501E8BC7}",
};

// The size of the array follows from the list, and the factory copies from the beginning to the
// end of it, so a new entry needs no change elsewhere, just its right place in the order. Taking
// an entry out does not alter the text of the strings that the factory makes: a text that is not
// found goes to the in-memory factory, which gives the value a copy of its own. An entry is
// matched as a whole, so `Plan Name` does not serve the string `Plan`. The length of a view comes
// from the literal's terminator, so an entry cannot contain a null character.
constexpr std::u16string_view kTexts[] = {
    u"00000000-0000-0000-0000-000000000000", u"ARCHIVE_ENCRYPTION_ALGORITHM_NONE", u"AccessManagement::Logon",
    u"ArchiveManagement::ArchiveInfo", u"ArchiveManagement::ArchiveSettings", u"ArchiveManagement::DeleteSliceFilter",
    u"ArchiveManagement::SliceInfo", u"Business", u"Common::TimePeriod",
    u"ConfigurationManagement::AdditionalBackupConfiguration",
    u"ConfigurationManagement::ArchiveFileSecurityConfiguration",
    u"ConfigurationManagement::ArchiveProtectionConfiguration",
    u"ConfigurationManagement::ArchiveSplittingConfiguration",
    u"ConfigurationManagement::BackupCatalogingConfiguration", u"ConfigurationManagement::BackupConfiguration",
    u"ConfigurationManagement::BackupErrorConfiguration", u"ConfigurationManagement::CommandConfiguration",
    u"ConfigurationManagement::CommonNotifyConfiguration", u"ConfigurationManagement::CompressionLevelConfiguration",
    u"ConfigurationManagement::DisasterRecoveryPlanConfiguration", u"ConfigurationManagement::DiskBackupConfiguration",
    u"ConfigurationManagement::EmailNotifyConfiguration", u"ConfigurationManagement::ErrorConfiguration",
    u"ConfigurationManagement::EventTraceConfiguration", u"ConfigurationManagement::ExclusionsInfo",
    u"ConfigurationManagement::FileLevelBackupSnapshotConfiguration",
    u"ConfigurationManagement::FileSecurityConfiguration", u"ConfigurationManagement::FtpConnectionConfiguration",
    u"ConfigurationManagement::IncrementalBackupConfiguration",
    u"ConfigurationManagement::IntermediateLocationConfiguration",
    u"ConfigurationManagement::LvmSnapshotsConfiguration", u"ConfigurationManagement::MediaComponentsConfiguration",
    u"ConfigurationManagement::NotificationConfiguration", u"ConfigurationManagement::PrePostCommandConfiguration",
    u"ConfigurationManagement::PriorityConfiguration", u"ConfigurationManagement::SchedulerTaskFailureHandling",
    u"ConfigurationManagement::SchedulerTaskStartConditions",
    u"ConfigurationManagement::SimultaneousBackupsConfiguration",
    u"ConfigurationManagement::SnapshotStorageConfiguration", u"ConfigurationManagement::SnmpTraceConfiguration",
    u"ConfigurationManagement::SpeedConfiguration", u"ConfigurationManagement::TraceConfiguration",
    u"ConfigurationManagement::VolumeConfiguration", u"Core::Progress", u"DMS::Commands::Description::ArchiveItem",
    u"DMS::Commands::Description::BackupItem", u"DMS::Commands::Description::LocationItem",
    u"DMS::Commands::Description::SliceItem", u"DMS::OperationResult", u"Drel::Backup::BackupCommandDescription",
    u"Drel::ContinuousProtection::Subject", u"Drel::Dto::BackupFrameData", u"Drel::Dto::BackupKind",
    u"Drel::Dto::BackupScheduleItem", u"Drel::Dto::BackupScheme", u"Drel::Dto::CentralizedProtectionRules",
    u"Drel::Dto::CommonProtectionParameters", u"Drel::Dto::DataRoute", u"Drel::Dto::Protection",
    u"Drel::Dto::ProtectionEnvironment", u"Drel::Dto::ProtectionOptions", u"Drel::Dto::ProtectionPlan",
    u"Drel::Dto::ProtectionSet", u"Drel::Dto::ProtectionSetOptions", u"Drel::Dto::SimpleParameters",
    u"Drel::Dto::SpecificProtectionParameters", u"Drel::Dto::StepDescription", u"Drel::Gxt::ItemKey",
    u"Drel::Plain::IndexCommandDescription", u"Infrastructural", u"Manual", u"Plan Name",
    u"PolicyManagement::ConversionToVMInfo", u"PolicyManagement::StartupEvents", u"ScheduleManagement::Schedule",
    u"Scheduled", u"Tol::Activity", u"Tol::ActivityOrigin", u"Tol::ActivityTimePeriod", u"Tol::CommandBehavior",
    u"Tol::CommandIdentity", u"Tol::History::Plain::Activity", u"Tol::History::Plain::ActivityDetails",
    u"Tol::History::Plain::ActivityEnvironment", u"Tol::History::Plain::ActivityProgress",
    u"Tol::History::Plain::CumulativeActivity", u"Tol::History::Plain::CumulativeActivityDetails",
    u"Tol::History::Plain::InfiniteProgress", u"Tol::History::Plain::InstanceEnvironment",
    u"Tol::History::Plain::TaskExecutionEnvironment", u"UGxhaW4gb2JqZWN0IHZvY2FidWxhcnku", u"default_queue",
    u"gct::disks", u"gct::files", u"kws::groups::physical_machines", u"kws::groups::virtual_machines",
    u"kws::instances::physical_instance", u"kws::instances::virtual_instance", u"kws::physical_machines",
    u"kws::virtual_machines", u"list", u"map", u"optional_type", u"pvn::disk::disk", u"pvn::disk::disks_root",
    u"pvn::disk::volume", u"pvn::disk::volumes_root", u"pvn::root", u"pvn::vm::disk", u"pvn::vm::disk_group",
    u"pvn::vm::free_space", u"pvn::vm::machine", u"pvn::vm::volume", u"set", u"vector",
};
// clang-format on

static_assert(std::is_sorted(std::begin(kNames), std::end(kNames), [](const Title& left, const Title& right) {
  // Compares characters by their codes, so case matters. Capitals come before small letters:
  // `ForIndexingDataSize` precedes `ForeignKey` because `I` comes before `e`, and `IsSliceDeleted`
  // precedes `IsolationPreference` because `S` comes before `o`. A name that begins another one
  // comes first, as `Is` does before `IsAccumulated`. By the same rule `is_null` follows
  // `WorkingDirectory`, and the names in braces end the list, since `{` comes after the small
  // letters. A sort that ignores case would fail here. The factory bisects with the `<` of
  // `Title`, which has to agree with this lambda for its look-ups to succeed.
  return std::string_view(left.Text()) < right.Text();
}));
// Uses the `<` of `u16string_view`, which compares UTF-16 code units. Digits therefore come before
// capitals, and `ARCHIVE_ENCRYPTION_ALGORITHM_NONE` precedes `AccessManagement::Logon` because `R`
// comes before `c`. The factory bisects its converted copies with the `<` of `String`, so that has
// to give the same order. Equal neighbours would pass this check and the one above, because
// `is_sorted` objects only to an entry that is less than the one before it. A repeated entry would
// take up room but not mislead a look-up, as `lower_bound` stops at the first of them.
static_assert(std::is_sorted(std::begin(kTexts), std::end(kTexts)));

}  // namespace

// Refers to the table itself, not to a copy, and the factory depends on that: it keeps the address
// of an entry in properties and traits, through a pointer that owns nothing. The entries must
// therefore outlive every such unit, even one that is destroyed while the program exits. A table
// built at run time and torn down at exit would not give this. Being `constexpr`, the table is
// also ready before any dynamic initialiser runs, so a factory that is made at load can already
// search it.
std::span<const Title> Names() { return kNames; }

// The views point at literals, which last as long as the program. A string value has to return a
// `const String&`, which a view cannot provide, so the factory converts the whole span once, when
// it is constructed, and shares the strings of that vector instead of these entries. The two
// tables are searched separately: `list` is here but not among the names, so a property called
// `list` is not served by this entry.
std::span<const std::u16string_view> Texts() { return kTexts; }

}  // namespace Por::Vocabulary
