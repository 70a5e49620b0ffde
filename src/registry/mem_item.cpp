#include "registry/mem_item.h"

#include <span>
#include <utility>

#include "registry/errors.h"

namespace Common::Registry {
namespace {

class MemIterator final : public ItemIterator {
 public:
  MemIterator(std::span<const MountTree> subkeys, std::shared_ptr<rio_dir> root_folder)
      : rest_(subkeys), root_folder_(std::move(root_folder)) {}

  bool IsValid() const override { return !rest_.empty(); }
  void Next() override { rest_ = rest_.subspan(1); }
  String GetName() const override { return rest_.front().name; }

  Error GetItem(std::unique_ptr<Item>& item) override {
    const MountTree& subkey = rest_.front();
    if (subkey.mount) return OpenFolderItem(*root_folder_, *subkey.mount, item);
    item = MakeMemItem(subkey.children, root_folder_);
    return {};
  }

  Error Delete() override { return {RegistryError::NotSupported, kSource.At("Delete", 1658)}; }

 private:
  std::span<const MountTree> rest_;
  std::shared_ptr<rio_dir> root_folder_;
};

class MemItem final : public Item {
 public:
  MemItem(std::vector<MountTree> subkeys, std::shared_ptr<rio_dir> root_folder)
      : subkeys_(std::move(subkeys)), root_folder_(std::move(root_folder)) {}

  std::unique_ptr<ItemIterator> CreateIterator() override {
    return std::make_unique<MemIterator>(subkeys_, root_folder_);
  }

  Error CreateSubitem(Sort, const String&, std::unique_ptr<Item>&) override {
    return {RegistryError::NotSupported, kSource.At("CreateSubitem", 1666)};
  }

 private:
  std::vector<MountTree> subkeys_;
  std::shared_ptr<rio_dir> root_folder_;
};

}  // namespace

std::unique_ptr<Item> MakeMemItem(std::vector<MountTree> subkeys, std::shared_ptr<rio_dir> root_folder) {
  return std::make_unique<MemItem>(std::move(subkeys), std::move(root_folder));
}

}  // namespace Common::Registry
