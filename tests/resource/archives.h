#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "resource/archive.h"
#include "support/sandbox.h"

namespace Testing {

// Contents by their names.
using Entries = std::map<std::string, std::string>;

// Where an entry holds this text, `WriteArchive` changes it in the archive, so that the entry's CRC is wrong.
inline constexpr std::string_view kDamage = "DAMAGE";

inline void WriteArchive(const std::filesystem::path& path, const Entries& entries) {
  const TempDir folder;
  for (const auto& [name, content] : entries) WriteDiskFile(folder / "tree" / name, content);
  ASSERT_EQ(Shell("cd " + Quoted(folder / "tree") + " && zip -q0r ../stored.zip .").status, 0);
  std::string bytes = ReadDiskFile(folder / "stored.zip");
  for (std::size_t at = 0; (at = bytes.find(kDamage, at)) != bytes.npos;) bytes[at] = 'd';
  WriteDiskFile(path, bytes);
}

inline std::unique_ptr<si_dir> ArchiveWith(const Entries& entries) {
  const TempDir folder;
  WriteArchive(folder / "module", entries);
  return Common::OpenResourceContainer((folder / "module").u16string().c_str());
}

}  // namespace Testing
