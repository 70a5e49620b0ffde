#include "registry/handles.h"

#include <optional>
#include <utility>

#include "base/assertion.h"
#include "base/locks.h"
#include "registry/errors.h"
#include "registry/node.h"

namespace Common::Registry {
namespace {

using NodePtr = std::shared_ptr<Node>;

// A handle's hold on its node. It lets go under the tree's lock.
class NodeRef : NonCopyable {
 public:
  explicit NodeRef(NodePtr node) : tree_lock_(node->TreeLock()), node_(std::move(node)) {}

  ~NodeRef() {
    const ScopedLock lock(*tree_lock_);
    node_.reset();
  }

  ScopedLock<Mutex> Lock() const { return ScopedLock(*tree_lock_); }
  const NodePtr& Get() const { return node_; }
  Node* operator->() const { return node_.get(); }

 private:
  std::shared_ptr<Mutex> tree_lock_;
  NodePtr node_;
};

std::optional<StoredValue> PropsOf(const Node& node) {
  return node.GetItem() ? node.GetItem()->GetProps() : std::nullopt;
}

bool IsName(const char16_t* name, int line) { return Verify(name != nullptr, "name", kSource, line); }

Error KeyNotFound(const ErrorLocation& location, const char16_t* path) {
  return {RegistryError::SubkeyNotFound, location, {{"Key", std::u16string_view(path ? path : u"")}}};
}

Error ValueError(const ErrorType& type, const ErrorLocation& location, const char16_t* name) {
  return {type, location, {{"Value", std::u16string_view(name ? name : u"")}}};
}

class RegValueImpl final : public RegValue {
 public:
  explicit RegValueImpl(NodePtr node) : node_(std::move(node)) {}

  Error GetValue(RegistryValue& value, bool /*option*/) override {
    const auto lock = node_.Lock();
    const std::optional<StoredValue> stored = PropsOf(*node_.Get());
    if (!stored) return {RegistryError::ReadValueFailed, kSource.At("GetValue", 1163)};
    return Deserialize(*stored, value);
  }

  Error SetValue(const RegistryValue& value) override {
    const auto lock = node_.Lock();
    Item* const item = node_->GetItem();
    if (item && item->SetProps(Serialize(value))) return {};
    return {RegistryError::ReadValueFailed, kSource.At("SetValue", 1180)};
  }

  Error GetName(String& name) override {
    name = node_->Name();
    return {};
  }

 private:
  NodeRef node_;
};

// Implements `Interface`, whose entries open as `Handle`s.
template <typename Interface, typename Handle>
class IteratorImpl final : public Interface {
 public:
  IteratorImpl(const NodePtr& key, Sort sort) : key_(key), entry_(key, sort) {}

  void Next() override {
    const auto lock = key_.Lock();
    entry_.Next();
  }

  bool IsValid() override {
    const auto lock = key_.Lock();
    return entry_.IsValid();
  }

  auto Open() -> decltype(std::declval<Interface>().Open()) override {
    const auto lock = key_.Lock();
    NodePtr node;
    if (!entry_.IsValid() || entry_.GetNode(node)) return nullptr;
    return std::make_unique<Handle>(std::move(node));
  }

 private:
  // First, so that it is the last to let go of the node.
  NodeRef key_;
  NodeIterator entry_;
};

class RegKeyImpl final : public RegKey {
 public:
  explicit RegKeyImpl(NodePtr node) : node_(std::move(node)) {}

  Error GetName(String& name) override {
    name = node_->Name();
    return {};
  }

  std::unique_ptr<ValueIterator> GetValueIterator() override {
    return Iterate<ValueIterator, RegValueImpl>(Sort::Value);
  }

  std::unique_ptr<KeyIterator> GetKeyIterator() override { return Iterate<KeyIterator, RegKeyImpl>(Sort::Key); }

  Error CreateValue(const char16_t* name, std::unique_ptr<RegValue>& value) override {
    if (!IsName(name, 1220)) return {RegistryError::NotSupported, kSource.At("CreateValue", 1220)};
    return HandOut<RegValueImpl>(value, [&](NodePtr& node) -> Error {
      if (Error error = node_->TryHoldChild(Sort::Value, name, node)) return error;
      if (!PropsOf(*node)) return {RegistryError::ReadValueFailed, kSource.At("CreateValue", 1229)};
      return {};
    });
  }

  Error OpenValue(const char16_t* name, std::unique_ptr<RegValue>& value) override {
    return HandOut<RegValueImpl>(value, [&](NodePtr& node) {
      std::optional<NodeIterator> entry = Find(Sort::Value, name, 1243);
      if (!entry) return ValueError(RegistryError::ValueNotFound, kSource.At("OpenValue", 1246), name);
      return entry->GetNode(node);
    });
  }

  Error DeleteValue(const char16_t* name) override {
    const auto lock = node_.Lock();
    std::optional<NodeIterator> entry = Find(Sort::Value, name, 1260);
    if (!entry) return ValueError(RegistryError::ValueNotFound, kSource.At("DeleteValue", 1263), name);
    NodePtr node;
    if (Error error = entry->GetNode(node)) return error;
    if (!PropsOf(*node)) return ValueError(RegistryError::ReadValueFailed, kSource.At("DeleteValue", 1273), name);
    return entry->Delete();
  }

  Error CreateSubkey(const char16_t* path, std::unique_ptr<RegKey>& key) override {
    if (!IsName(path, 1285)) return {RegistryError::NotSupported, kSource.At("CreateSubkey", 1285)};
    return HandOut<RegKeyImpl>(key, [&](NodePtr& node) { return CreatePath(node_.Get(), path, node); });
  }

  Error OpenSubkey(const char16_t* path, std::unique_ptr<RegKey>& key) override {
    return HandOut<RegKeyImpl>(key, [&](NodePtr& node) {
      std::optional<NodeIterator> entry = Find(Sort::Key, path, 1307);
      return entry ? entry->GetNode(node) : KeyNotFound(kSource.At("OpenSubkey", 1310), path);
    });
  }

  Error DeleteSubkey(const char16_t* path) override {
    const auto lock = node_.Lock();
    std::optional<NodeIterator> entry = Find(Sort::Key, path, 1323);
    return entry ? entry->Delete() : KeyNotFound(kSource.At("DeleteSubkey", 1326), path);
  }

  Error DeleteSubkeyTree(const char16_t* path) override { return DeleteSubkey(path); }

 private:
  // `line` is that of the assertion for a null path.
  std::optional<NodeIterator> Find(Sort sort, const char16_t* path, int line) const {
    return IsName(path, line) ? FindEntry(node_.Get(), sort, path) : std::nullopt;
  }

  template <typename Interface, typename Handle>
  std::unique_ptr<Interface> Iterate(Sort sort) const {
    const auto lock = node_.Lock();
    if (!node_->GetItem()) return nullptr;
    return std::make_unique<IteratorImpl<Interface, Handle>>(node_.Get(), sort);
  }

  // Replaces `out` with a handle on the node that `take_node` gives.
  template <typename Handle, typename Interface, typename TakeNode>
  Error HandOut(std::unique_ptr<Interface>& out, TakeNode take_node) const {
    std::unique_ptr<Interface> handle;
    {
      const auto lock = node_.Lock();
      NodePtr node;
      if (Error error = take_node(node)) return error;
      handle = std::make_unique<Handle>(std::move(node));
    }
    // Outside the lock: the old handle may be of another tree, or this very key.
    out = std::move(handle);
    return {};
  }

  NodeRef node_;
};

}  // namespace

std::unique_ptr<RegKey> OpenTree(const String& name, std::unique_ptr<Item> item) {
  return std::make_unique<RegKeyImpl>(std::make_shared<Node>(name, nullptr, std::move(item)));
}

}  // namespace Common::Registry
