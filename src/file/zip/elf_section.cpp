#include "file/zip/elf_section.h"

#include <elf.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "file/zip/positioned_io.h"

namespace Zip {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kSectionName = ".zip\0"sv;

std::optional<Section> Within(std::uint64_t file_size, std::uint64_t offset, std::uint64_t size) {
  if (size > file_size || offset > file_size - size) return std::nullopt;
  return Section{offset, size};
}

// Empty when the file does not hold them.
template <typename FileHeader, typename SectionHeader>
std::vector<SectionHeader> ReadSectionHeaders(ri_file& file, std::uint64_t file_size, const FileHeader& elf) {
  if (elf.e_version != EV_CURRENT || elf.e_ehsize < sizeof elf || elf.e_shentsize < sizeof(SectionHeader)) return {};
  if (!Within(file_size, elf.e_shoff, std::uint64_t{elf.e_shentsize} * elf.e_shnum)) return {};
  std::vector<SectionHeader> headers(elf.e_shnum);
  if (!ReadAt(file, elf.e_shoff, headers.data(), headers.size() * sizeof(SectionHeader))) return {};
  return headers;
}

template <typename FileHeader, typename SectionHeader>
std::optional<Section> FindSection(ri_file& file, std::uint64_t file_size) {
  const auto elf = ReadRecordAt<FileHeader>(file, 0);
  const std::vector<SectionHeader> headers = ReadSectionHeaders<FileHeader, SectionHeader>(file, file_size, elf);
  if (elf.e_shstrndx >= headers.size()) return std::nullopt;

  const SectionHeader& table = headers[elf.e_shstrndx];
  if (!Within(file_size, table.sh_offset, table.sh_size)) return std::nullopt;
  std::string names = ReadBytesAt(file, table.sh_offset, table.sh_size);
  // What lies behind the last terminator is no name.
  names.resize(names.rfind('\0') + 1);

  for (const SectionHeader& header : headers) {
    if (header.sh_name >= names.size()) break;
    if (std::string_view(names).substr(header.sh_name).starts_with(kSectionName)) {
      return Within(file_size, header.sh_offset, header.sh_size);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Section> GetElfZipSection(ri_file& file) {
  const std::uint64_t size = file.GetSize();
  unsigned char ident[EI_NIDENT];
  if (size < sizeof(Elf64_Ehdr) || !ReadAt(file, 0, ident, sizeof ident)) return std::nullopt;
  if (std::memcmp(ident, ELFMAG, SELFMAG) != 0 || ident[EI_VERSION] != EV_CURRENT) return std::nullopt;

  if (ident[EI_CLASS] == ELFCLASS64) return FindSection<Elf64_Ehdr, Elf64_Shdr>(file, size);
  if (ident[EI_CLASS] != ELFCLASS32 || ident[EI_DATA] != ELFDATA2LSB) return std::nullopt;
  return FindSection<Elf32_Ehdr, Elf32_Shdr>(file, size);
}

}  // namespace Zip
