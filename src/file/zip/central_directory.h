#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/non_copyable.h"
#include "base/text.h"
#include "file/zip/format.h"

namespace Zip {

struct Entry {
  CentralHeader header;
  std::string_view fields;  // What follows the header: the name, the extra field and the comment.
  String name;              // One unit for each byte, up to the first NUL.
};

// An entry and all that are stored after it.
using EntryRun = std::span<const Entry>;

// An archive's central directory in memory. Once loaded it does not change, and any thread may read it.
class CentralDirectory : Common::NonCopyable {
 public:
  // Call once, with a `count` above 0. False when `bytes` is too short for that many entries.
  bool Load(std::string bytes, std::size_t count);

  std::string_view Bytes() const { return bytes_; }
  // In stored order.
  EntryRun Entries() const { return entries_; }
  // From the first entry that `name` matches. Empty when there is none, and for null.
  EntryRun Find(const char16_t* name) const;

  // True when the bytes are the entries' headers, each with its signature, and nothing else. Reading does not ask for
  // that much.
  bool IsWellFormed() const;

 private:
  void BuildIndex();
  std::size_t BucketOf(std::u16string_view name) const;

  std::string bytes_;
  std::vector<Entry> entries_;
  // A hash table whose chains are in stored order: the first index of each bucket, and the one after each entry.
  std::vector<std::size_t> first_;
  std::vector<std::size_t> next_;
};

}  // namespace Zip
