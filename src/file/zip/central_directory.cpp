#include "file/zip/central_directory.h"

#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "base/bytes.h"
#include "file/zip/names.h"

namespace Zip {
namespace {

constexpr std::size_t kEndOfChain = std::numeric_limits<std::size_t>::max();

std::optional<Entry> ReadEntry(Common::ByteReader& reader) {
  const std::optional<std::string_view> fixed = reader.ReadBytes(sizeof(CentralHeader));
  if (!fixed) return std::nullopt;
  CentralHeader header;
  std::memcpy(&header, fixed->data(), sizeof header);

  const std::optional<std::string_view> fields =
      reader.ReadBytes(std::size_t{header.info.name_length} + header.info.extra_length + header.comment_length);
  if (!fields) return std::nullopt;
  const std::string_view name = fields->substr(0, header.info.name_length);
  return Entry{header, *fields, Common::Widen(name.substr(0, name.find('\0')))};
}

}  // namespace

bool CentralDirectory::Load(std::string bytes, std::size_t count) {
  bytes_ = std::move(bytes);
  if (count > bytes_.size() / sizeof(CentralHeader)) return false;
  entries_.reserve(count);
  for (Common::ByteReader reader(bytes_); entries_.size() < count;) {
    std::optional<Entry> entry = ReadEntry(reader);
    if (!entry) return false;
    entries_.push_back(std::move(*entry));
  }
  BuildIndex();
  return true;
}

EntryRun CentralDirectory::Find(const char16_t* name) const {
  if (!name) return {};
  for (std::size_t i = first_[BucketOf(name)]; i != kEndOfChain; i = next_[i]) {
    if (ZipNamesEqual(name, entries_[i].name)) return Entries().subspan(i);
  }
  return {};
}

bool CentralDirectory::IsWellFormed() const {
  std::size_t size = 0;
  for (const Entry& entry : entries_) {
    if (entry.header.signature != CentralHeader::kSignature) return false;
    size += sizeof entry.header + entry.fields.size();
  }
  return size == bytes_.size();
}

void CentralDirectory::BuildIndex() {
  first_.assign(2 * entries_.size() + 1, kEndOfChain);
  next_.resize(entries_.size());
  for (std::size_t i = entries_.size(); i-- > 0;) next_[i] = std::exchange(first_[BucketOf(entries_[i].name)], i);
}

std::size_t CentralDirectory::BucketOf(std::u16string_view name) const { return ZipNameHash(name) % first_.size(); }

}  // namespace Zip
