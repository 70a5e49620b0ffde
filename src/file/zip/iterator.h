#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "file/dir.h"
#include "file/zip/central_directory.h"

namespace Zip {

// The first entry of a run that is not empty. It stays valid after the archive has been closed.
struct Place {
  std::shared_ptr<const CentralDirectory> owner;
  EntryRun run;
};

}  // namespace Zip

class zip_identifier final : public file_identifier {
 public:
  explicit zip_identifier(Zip::Place place) : place_(std::move(place)) {}

  zip_identifier* Clone() const override;

  const Zip::Place& Place() const { return place_; }

 private:
  Zip::Place place_;
};

// Every entry is a regular file to it, folders too. Past the end it stays on the last entry.
class zip_iterator final : public i_dir::iterator {
 public:
  explicit zip_iterator(Zip::Place place) : place_(std::move(place)) {}

  void Next() override;
  zip_identifier* GetIdentifier() override;
  const char16_t* GetName() override { return Entry().name.c_str(); }
  std::uint64_t GetSize() override { return Entry().header.info.content.size; }
  std::uint64_t GetAllocatedSize() override { return Entry().header.info.content.compressed_size; }
  entry_type GetType() override { return entry_type::File; }

  const Zip::Entry& Entry() const { return place_.run.front(); }

 private:
  Zip::Place place_;
};
