#include "registry/folder_item.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "file/create_dir.h"
#include "file/posix/name_codec.h"
#include "registry/errors.h"
#include "registry/file_item.h"

namespace Common::Registry {
namespace {

class FolderItem final : public Item {
 public:
  FolderItem(std::unique_ptr<rio_dir> dir, MountInfo mount) : dir_(std::move(dir)), mount_(std::move(mount)) {}

  std::unique_ptr<ItemIterator> CreateIterator() override { return std::make_unique<Iterator>(*this); }

  Error CreateSubitem(Sort sort, const String& name, std::unique_ptr<Item>& item) override {
    const String file_name = mount_.prefix + name + mount_.extension;
    // Such a name would lead out of the folder, or to the folder itself.
    const bool is_file_name = file_name.find(u'/') == String::npos && !FileNameToNative(file_name).empty();
    if (sort != Sort::Key || !is_file_name) return {RegistryError::NotSupported, kSource.At("CreateSubitem", 2021)};
    std::unique_ptr<FileItem> file = OpenFile(file_name);
    file->MarkChanged();
    item = std::move(file);
    return {};
  }

 private:
  // Over the files as they were when it was made.
  class Iterator final : public ItemIterator {
   public:
    explicit Iterator(FolderItem& folder) : folder_(folder), file_names_(folder.ListFiles()) {}

    bool IsValid() const override { return index_ < file_names_.size(); }
    void Next() override { ++index_; }
    String GetName() const override { return folder_.KeyNameOf(file_names_[index_]); }
    Error Delete() override { return folder_.RemoveFile(file_names_[index_]); }

    Error GetItem(std::unique_ptr<Item>& item) override {
      item = folder_.OpenFile(file_names_[index_]);
      return {};
    }

   private:
    FolderItem& folder_;
    std::vector<String> file_names_;
    std::size_t index_ = 0;
  };

  std::vector<String> ListFiles() {
    std::vector<String> names;
    const std::unique_ptr<i_dir::iterator> entry(dir_->GetIterator());
    for (; entry && !entry->HasError(); entry->Next()) names.emplace_back(entry->GetName());
    for (const auto& [name, accessor] : opened_) {
      if (!accessor.expired() && std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    return names;
  }

  String KeyNameOf(const String& file_name) const {
    if (!file_name.starts_with(mount_.prefix)) return file_name;
    const String rest = file_name.substr(mount_.prefix.size());
    return rest.ends_with(mount_.extension) ? rest.substr(0, rest.size() - mount_.extension.size()) : file_name;
  }

  std::unique_ptr<FileItem> OpenFile(const String& file_name) {
    auto accessor = std::make_shared<FileAccessor>(*dir_, file_name);
    opened_[file_name] = accessor;
    return std::make_unique<FileItem>(std::move(accessor), KeyNameOf(file_name));
  }

  Error RemoveFile(const String& file_name) {
    Error error = FileAccessor(*dir_, file_name).Remove();
    const bool is_in_memory_only = error.Code() == FileError::NotFound.code && !opened_[file_name].expired();
    return is_in_memory_only ? Error() : error;
  }

  std::unique_ptr<rio_dir> dir_;
  MountInfo mount_;
  // A file is open for as long as its accessor lives.
  std::map<String, std::weak_ptr<FileAccessor>> opened_;
};

}  // namespace

Error OpenFolderItem(rio_dir& root_folder, const MountInfo& mount, std::unique_ptr<Item>& item) {
  std::unique_ptr<rio_dir> dir(root_folder.OpenDir(mount.folder.c_str()));
  if (!dir) return {RegistryError::CreateDirFailed, kSource.At("Create", 2094)};
  if (Error error = CreateDirWithParents(*dir, nullptr)) return error;
  item = std::make_unique<FolderItem>(std::move(dir), mount);
  return {};
}

}  // namespace Common::Registry
