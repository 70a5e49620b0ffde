#pragma once

#include <sys/stat.h>

#include <optional>

#include "file/dir.h"

// Between the types of entry and the format bits (S_IFMT) of a mode.

struct EntryFormat {
  entry_type type;
  mode_t format;
};

inline constexpr EntryFormat kEntryFormats[] = {
    {entry_type::File, S_IFREG},      {entry_type::CharacterDevice, S_IFCHR}, {entry_type::BlockDevice, S_IFBLK},
    {entry_type::Fifo, S_IFIFO},      {entry_type::Socket, S_IFSOCK},         {entry_type::SymLink, S_IFLNK},
    {entry_type::Directory, S_IFDIR},
};

constexpr std::optional<entry_type> EntryTypeOf(mode_t mode) {
  for (const auto& [type, format] : kEntryFormats) {
    if (format == (mode & S_IFMT)) return type;
  }
  return std::nullopt;
}

// 0 for a number that is no type.
constexpr mode_t FormatOf(entry_type wanted) {
  for (const auto& [type, format] : kEntryFormats) {
    if (type == wanted) return format;
  }
  return 0;
}
