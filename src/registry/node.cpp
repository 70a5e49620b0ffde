#include "registry/node.h"

#include <algorithm>

#include "base/assertion.h"
#include "base/text_utilities.h"
#include "registry/errors.h"

namespace Common::Registry {
namespace {

constexpr char16_t kPathSeparator = u'\\';

String UpperCased(String name) {
  ToUpperW(name);
  return name;
}

// Takes the first name, and the separator behind it, off `path`.
std::u16string_view TakeName(std::u16string_view& path) {
  const std::u16string_view name = path.substr(0, path.find(kPathSeparator));
  path.remove_prefix(std::min(name.size() + 1, path.size()));
  return name;
}

}  // namespace

NodeIterator::NodeIterator(std::shared_ptr<Node> node, Sort sort)
    : node_(std::move(node)), sort_(sort), entries_(node_->item_ ? node_->item_->CreateIterator() : nullptr) {}

bool NodeIterator::IsValid() {
  if (!node_->item_) return false;
  // Here and not in `Next`, since a deletion can move an entry of the other sort under the iterator.
  while (entries_->IsValid() && entries_->GetSort() != sort_) entries_->Next();
  return entries_->IsValid();
}

void NodeIterator::Next() {
  if (IsValid()) entries_->Next();
}

bool NodeIterator::Find(std::u16string_view name) {
  const String wanted = UpperCased(String(name));
  while (IsValid() && UpperCased(entries_->GetName()) != wanted) Next();
  return IsValid();
}

Error NodeIterator::HoldChild(std::shared_ptr<Node>& child) {
  if (!node_->item_) return {RegistryError::ItemDeleted, kSource.At("GetNode", 911)};
  const String name = entries_->GetName();
  child = node_->GetChild(sort_, name);
  if (child) return {};
  std::unique_ptr<Item> item;
  if (Error error = entries_->GetItem(item)) return error;
  child = node_->AddChild(sort_, name, std::move(item));
  return {};
}

Error NodeIterator::GetNode(std::shared_ptr<Node>& child) {
  if (Error error = HoldChild(child)) return error;
  if (!child->item_) return {RegistryError::EntryDeleted, kSource.At("GetNode", 919)};
  return {};
}

Error NodeIterator::Delete() {
  if (!node_->item_) return {RegistryError::ItemDeleted, kSource.At("Delete", 965)};
  const std::shared_ptr<Node> child = node_->GetChild(sort_, entries_->GetName());
  if (child && !child->item_) return {RegistryError::ItemDeleted, kSource.At("Delete", 972)};
  if (Error error = entries_->Delete()) return error;
  if (child) child->MarkDeleted();
  return {};
}

Node::Node(String name, std::shared_ptr<Node> parent, std::unique_ptr<Item> item)
    : name_(std::move(name)),
      parent_(std::move(parent)),
      tree_lock_(parent_ ? parent_->tree_lock_ : std::make_shared<Mutex>()),
      item_(std::move(item)) {}

Error Node::TryHoldChild(Sort sort, std::u16string_view name, std::shared_ptr<Node>& child) {
  if (!item_) return {RegistryError::ItemDeleted, kSource.At("TryHoldChild", 851)};
  if (NodeIterator entry(shared_from_this(), sort); entry.Find(name)) return entry.HoldChild(child);
  std::unique_ptr<Item> item;
  if (Error error = item_->CreateSubitem(sort, String(name), item)) return error;
  child = AddChild(sort, String(name), std::move(item));
  return {};
}

std::shared_ptr<Node> Node::GetChild(Sort sort, const String& name) const {
  const auto found = children_.find({sort, name});
  return found == children_.end() ? nullptr : found->second.lock();
}

std::shared_ptr<Node> Node::AddChild(Sort sort, const String& name, std::unique_ptr<Item> item) {
  auto child = std::make_shared<Node>(name, shared_from_this(), std::move(item));
  children_[{sort, name}] = child;
  return child;
}

void Node::MarkDeleted() {
  if (!item_) return;
  for (const auto& [id, weak_child] : children_) {
    if (const std::shared_ptr<Node> child = weak_child.lock()) child->MarkDeleted();
  }
  item_->Discard();
  item_.reset();
}

std::optional<NodeIterator> FindEntry(std::shared_ptr<Node> key, Sort sort, std::u16string_view path) {
  if (sort == Sort::Value && path.find(kPathSeparator) != path.npos) return std::nullopt;
  for (;;) {
    const std::u16string_view name = TakeName(path);
    Verify(!name.empty(), "!name.empty()", kSource, 1345);
    NodeIterator entry(key, sort);
    if (!entry.Find(name)) return std::nullopt;
    if (path.empty()) return entry;
    if (entry.GetNode(key)) return std::nullopt;
  }
}

Error CreatePath(std::shared_ptr<Node> key, std::u16string_view path, std::shared_ptr<Node>& subkey) {
  do {
    if (Error error = key->TryHoldChild(Sort::Key, TakeName(path), subkey)) return error;
    key = subkey;
  } while (!path.empty());
  return {};
}

}  // namespace Common::Registry
