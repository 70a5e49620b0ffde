#pragma once

#include <cstdint>

#include "file/dir.h"
#include "file/zip/central_directory.h"

// Both classes stand on the first entry of a run that is not empty. They point into an archive's central directory
// without keeping it open. They are valid for as long as a directory or an entry file of that archive lives.

class zip_identifier final : public file_identifier {
 public:
  explicit zip_identifier(Zip::EntryRun run) : run_(run) {}

  zip_identifier* Clone() const override;

  Zip::EntryRun Run() const { return run_; }

 private:
  Zip::EntryRun run_;
};

// Every entry is a regular file to it, folders too. Past the end it stays on the last entry.
class zip_iterator final : public i_dir::iterator {
 public:
  explicit zip_iterator(Zip::EntryRun run) : run_(run) {}

  void Next() override;
  zip_identifier* GetIdentifier() override;
  const char16_t* GetName() override { return Entry().name.c_str(); }
  std::uint64_t GetSize() override { return Entry().header.info.content.size; }
  std::uint64_t GetAllocatedSize() override { return Entry().header.info.content.compressed_size; }
  entry_type GetType() override { return entry_type::File; }

  const Zip::Entry& Entry() const { return run_.front(); }

 private:
  Zip::EntryRun run_;
};
