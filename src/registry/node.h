#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "base/locks.h"
#include "registry/item.h"

// The tree of the keys and values that are in use. A node holds its parent, and lives as long as a handle, an iterator
// or a child holds it. An entry has one node at a time.
//
// A tree has one lock, under which its nodes are used and released. So a key file has been written back before any
// thread can open it again or delete it.
namespace Common::Registry {

class Node;

// Stands on one entry of a node.
class NodeIterator {
 public:
  // On the first entry of `sort`; it skips those of the other.
  NodeIterator(std::shared_ptr<Node> node, Sort sort);

  // False at the end, and once the node has been deleted.
  bool IsValid();
  void Next();
  // Moves on to the first entry that is called `name`, whatever the case. False when there is none.
  bool Find(std::u16string_view name);

  // These need an iterator that has just been found valid.

  // The entry's node, which may be one that was deleted while the storage kept or regained an entry of its name.
  Error HoldChild(std::shared_ptr<Node>& child);
  // The same, but a deleted one is an error.
  Error GetNode(std::shared_ptr<Node>& child);
  // Deletes the entry with everything below it. After an error nothing has changed.
  Error Delete();

 private:
  std::shared_ptr<Node> node_;
  Sort sort_;
  std::unique_ptr<ItemIterator> entries_;
};

class Node : public std::enable_shared_from_this<Node>, NonCopyable {
 public:
  // Without a parent it is the root of a new tree.
  Node(String name, std::shared_ptr<Node> parent, std::unique_ptr<Item> item);

  const String& Name() const { return name_; }
  const std::shared_ptr<Mutex>& TreeLock() const { return tree_lock_; }
  // Null once the entry has been deleted.
  Item* GetItem() const { return item_.get(); }

  // The node of the entry `name`, which is created when it is missing.
  Error TryHoldChild(Sort sort, std::u16string_view name, std::shared_ptr<Node>& child);

 private:
  friend NodeIterator;

  std::shared_ptr<Node> GetChild(Sort sort, const String& name) const;
  std::shared_ptr<Node> AddChild(Sort sort, const String& name, std::unique_ptr<Item> item);
  void MarkDeleted();

  String name_;
  std::shared_ptr<Node> parent_;
  std::shared_ptr<Mutex> tree_lock_;
  std::map<std::pair<Sort, String>, std::weak_ptr<Node>> children_;
  // Last, so that it goes before the parent's.
  std::unique_ptr<Item> item_;
};

// The subkey at `path` below `key`, or the value of `key` that is called `path`. Nothing when it is missing, or when a
// key on the way cannot be opened.
std::optional<NodeIterator> FindEntry(std::shared_ptr<Node> key, Sort sort, std::u16string_view path);

// The key at `path` below `key`. The missing ones on the way are created.
Error CreatePath(std::shared_ptr<Node> key, std::u16string_view path, std::shared_ptr<Node>& subkey);

}  // namespace Common::Registry
