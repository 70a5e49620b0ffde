#include "registry/registry.h"

#include <utility>
#include <vector>

#include "base/catalog.h"
#include "file/posix/current_dir.h"
#include "registry/errors.h"
#include "registry/handles.h"
#include "registry/mem_item.h"

namespace Common {
namespace Registry {
namespace {

// Null for a handle that is no root.
const char16_t* NameOf(RegistryRoot root) {
  if (root == HKEY_CLASSES_ROOT) return u"HKEY_CLASSES_ROOT";
  if (root == HKEY_CURRENT_USER) return u"HKEY_CURRENT_USER";
  if (root == HKEY_LOCAL_MACHINE) return u"HKEY_LOCAL_MACHINE";
  if (root == HKEY_USERS) return u"HKEY_USERS";
  return nullptr;
}

MountTree Branch(String name, std::vector<MountTree> children) { return {std::move(name), std::move(children), {}}; }

MountTree Mount(String name, String folder, String prefix = {}) {
  return {std::move(name), {}, MountInfo{std::move(folder), std::move(prefix), u".config"}};
}

MountTree MountRegistryTree(const RegistryFolders& folders) {
  const String maker = LookupMessage(Message::MakerName);
  const MountTree policies = Branch(u"Policies", {Mount(maker, folders.machine + u"/Policies")});
  const MountTree software = Branch(u"Software", {Mount(maker, folders.machine), policies});
  return Branch(u"root", {
                             Branch(NameOf(HKEY_LOCAL_MACHINE), {software}),
                             Mount(NameOf(HKEY_CLASSES_ROOT), folders.machine + u"/ClassesRoot"),
                             Mount(NameOf(HKEY_USERS), folders.machine + u"/Users"),
                             Mount(NameOf(HKEY_CURRENT_USER), folders.user, u".hkcu_"),
                         });
}

Error DoCreateRegistry(std::unique_ptr<RegKey>& key, RegistryRoot root, std::unique_ptr<rio_dir> root_folder,
                       const MountTree& mounts) {
  if (!root_folder) return {RegistryError::InvalidInitializer, kSource.At("DoCreateRegistry", 2140)};
  const char16_t* const name = NameOf(root);
  if (!name) return {RegistryError::InvalidInitializer, kSource.At("DoCreateRegistry", 2163)};
  return OpenTree(mounts.name, MakeMemItem(mounts.children, std::move(root_folder)))->OpenSubkey(name, key);
}

}  // namespace
}  // namespace Registry

Error CreateRegistryTree(std::unique_ptr<RegKey>& key, RegistryRoot root, bool /*option*/,
                         const RegistryFolders& folders) {
  const std::unique_ptr<rio_dir> current = OpenCurrentDir();
  std::unique_ptr<rio_dir> root_folder(current->OpenDir(u"/"));
  if (current->HasError()) return current->TakeLastError();
  return Registry::DoCreateRegistry(key, root, std::move(root_folder), Registry::MountRegistryTree(folders));
}

Error RegistryOpenKey(RegistryRoot root, const char16_t* path, std::unique_ptr<RegKey>& key, bool option,
                      const RegistryFolders& folders) {
  std::unique_ptr<RegKey> root_key;
  if (Error error = CreateRegistryTree(root_key, root, option, folders)) return error;
  return root_key->OpenSubkey(path, key);
}

Error RegistryReadValueVariant(RegistryRoot root, const char16_t* path, const char16_t* value_name,
                               RegistryValue& value, bool option, const RegistryFolders& folders) {
  std::unique_ptr<RegKey> key;
  if (Error error = RegistryOpenKey(root, path, key, true, folders)) return error;
  std::unique_ptr<RegValue> setting;
  if (Error error = key->OpenValue(value_name, setting)) return error;
  return setting->GetValue(value, option);
}

}  // namespace Common
