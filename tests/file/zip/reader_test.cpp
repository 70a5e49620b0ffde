#include "file/zip/reader.h"

#include <elf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "file/identifier.h"
#include "file/zip/archives.h"
#include "file/zip/names.h"
#include "file/zip/state.h"
#include "support/errors.h"
#include "support/files.h"

namespace Testing {
namespace {

using std::uint16_t;
using std::uint32_t;
using std::uint64_t;
using testing::ElementsAre;
using Iterator = std::unique_ptr<i_dir::iterator>;
using Identifier = std::unique_ptr<file_identifier>;

const Listing kTwoEntries = {{"a", "first"}, {"b", "second"}};

std::string TwoEntries() { return MadeByPython("z.writestr('a', 'first'); z.writestr('b', 'second')"); }

std::string WithComment(const std::string& archive, const std::string& comment) {
  return Patched(archive, EndAt(archive) + 20, static_cast<uint16_t>(comment.size())) + comment;
}

Common::Error OpeningError(std::unique_ptr<ri_file> file) {
  Common::Error error;
  const bool opened = Zip::OpenArchive(std::move(file), error) != nullptr;
  EXPECT_EQ(opened, !error);
  return error;
}

std::string ReadAndClose(si_file* opened) {
  const std::unique_ptr<si_file> file(opened);
  return file ? ReadToEnd(*file) : "not opened";
}

TEST(ZipReader, ReadsWhatOtherProgramsWrite) {
  const Listing files = {{"text", std::string(100'000, 'x')}, {"empty", ""}, {"dir/noise", Noise(100'000)}};
  const std::string names = " out.zip text empty dir/noise";
  for (const std::string& command :
       {"zip -q" + names, "zip -q0" + names, "zip -q -fd" + names, "echo a comment | zip -qz" + names}) {
    EXPECT_EQ(Listed(MadeBy(command, files)), files) << command;
  }
  const std::string archive =
      MadeByPython("for name in 'text', 'empty', 'dir/noise': z.write(name, None, DEFLATED)", files);
  EXPECT_EQ(Listed(archive), files);
  EXPECT_EQ(Listed("#!/bin/sh\nexit\n" + archive), files);
}

TEST(ZipReader, FindsTheEndRecordBehindCommentsWithinItsReach) {
  const std::string archive = TwoEntries();
  for (const std::size_t length : {1019u, 1020u, 1021u, 1022u, 1023u, 1024u, 65513u}) {
    EXPECT_EQ(Listed(WithComment(archive, std::string(length, 'c'))), kTwoEntries) << length;
  }
  EXPECT_FALSE(OpenReader(WithComment(archive, std::string(65514, 'c'))));

  // The record nearest to the end counts.
  const std::string inner = MadeByPython("z.writestr('inner', 'text')");
  EXPECT_EQ(Listed(WithComment(archive, inner)), (Listing{{"inner", "text"}}));
}

TEST(ZipReader, RefusesWhatIsNoArchive) {
  const std::string archive = TwoEntries();
  const std::size_t end = EndAt(archive);
  const std::size_t last = CentralAt(archive, 1);
  const char* const kNotFound = "0x4000D SearchCentralDir:472";
  const char* const kInconsistent = "0x4000D zip_file_impl:244";
  const char* const kTooShort = "0x4000D zip_file_impl:264";
  const struct {
    const char* what;
    std::string bytes;
    const char* site;
  } cases[] = {
      {"nothing", "", kNotFound},
      {"cut short", archive.substr(0, archive.size() - 1), kNotFound},
      {"no entries", MadeByPython(""), kNotFound},
      {"no entries, behind a stub", "stub" + MadeByPython(""), kInconsistent},
      {"another disk", Patched(archive, end + 4, uint16_t{1}), kInconsistent},
      {"directory on another disk", Patched(archive, end + 6, uint16_t{1}), kInconsistent},
      {"counts differ", Patched(archive, end + 8, uint16_t{1}), kInconsistent},
      {"size wraps round", Patched(archive, end + 12, uint32_t{0xFFFFFFFF}), kInconsistent},
      {"one entry too many", Patched(archive, end + 8, uint32_t{0x00030003}), kTooShort},
      {"second header cut", Patched(archive, CentralAt(archive, 0) + 28, uint16_t{3}), kTooShort},
      {"long name", Patched(archive, last + 28, uint16_t{2}), kTooShort},
      {"long extra field", Patched(archive, last + 30, uint16_t{1}), kTooShort},
      {"long comment", Patched(archive, last + 32, uint16_t{0xFFFF}), kTooShort},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Site(OpeningError(MemoryFileWith(c.bytes))), c.site) << c.what;
    EXPECT_FALSE(OpenReader(c.bytes)) << c.what;
  }

  auto failed = MemoryFileWith(archive);
  failed->Fail(FileError::LockFailed, {});
  EXPECT_THAT(Codes(OpeningError(std::move(failed))), ElementsAre(0x40001, 0x40017));
  EXPECT_FALSE(OpenZipReader(nullptr));
}

TEST(ZipReader, ReportsEveryFailureOfTheFileWithItsReason) {
  const auto file = MemoryFileWith(TwoEntries());
  std::set<std::string> sites;
  for (uint64_t first = 0;; ++first) {
    FaultPlan plan{first};
    const Common::Error error = OpeningError(std::make_unique<FaultyFile>(*file, plan));
    if (!plan.Struck()) break;
    sites.insert(Site(error));
    EXPECT_EQ(Codes(error).size(), error ? 2u : 0u) << first;
  }
  // Success: a failure while looking for an ELF section is passed over.
  EXPECT_THAT(sites, ElementsAre("0x40001 SearchCentralDir:460", "0x40001 zip_file_impl:235",
                                 "0x40001 zip_file_impl:258", "success"));
}

// Puts the archive beyond the reach of a search from the end.
const std::string kPadding(70'000, '\0');

TEST(ZipReader, FindsTheArchiveInAnElfSection) {
  for (const int bits : {32, 64}) EXPECT_EQ(Listed(InElfSection(TwoEntries(), bits) + kPadding), kTwoEntries) << bits;

  const std::string with_comment = InElfSection(WithComment(TwoEntries(), "a comment"), 64);
  EXPECT_EQ(Listed(with_comment), kTwoEntries);
  EXPECT_FALSE(OpenReader(with_comment + kPadding));
}

TEST(ZipReader, FallsBackToTheTailOfADamagedElfFile) {
  const std::string elf = InElfSection(MadeByPython("z.writestr('in', 'section')"), 64) + TwoEntries();
  ASSERT_EQ(Listed(elf), (Listing{{"in", "section"}}));
  Elf64_Ehdr header;
  std::memcpy(&header, elf.data(), sizeof header);
  const std::size_t zip = header.e_shoff + sizeof(Elf64_Shdr);
  const std::size_t names = header.e_shoff + header.e_shstrndx * sizeof(Elf64_Shdr);
  const uint64_t name = elf.rfind(".zip", header.e_shoff);
  const uint64_t table = elf.rfind(std::string_view("\0.symtab", 8), name);
  const std::pair<const char*, std::string> cases[] = {
      {"class", Patched(elf, EI_CLASS, char{3})},
      {"version", Patched(elf, offsetof(Elf64_Ehdr, e_version), uint32_t{2})},
      {"small headers", Patched(elf, offsetof(Elf64_Ehdr, e_shentsize), uint16_t{63})},
      {"huge table", Patched(elf, offsetof(Elf64_Ehdr, e_shentsize), uint32_t{0xFFFFFFFF})},
      {"table offset", Patched(elf, offsetof(Elf64_Ehdr, e_shoff), ~uint64_t{0})},
      {"names index", Patched(elf, offsetof(Elf64_Ehdr, e_shstrndx), header.e_shnum)},
      {"huge names", Patched(elf, names + offsetof(Elf64_Shdr, sh_size), uint64_t{1} << 62)},
      {"open name", Patched(elf, names + offsetof(Elf64_Shdr, sh_size), name + 4 - table)},
      {"longer name", Patched(elf, name + 4, uint16_t{'x'})},
      {"name offset", Patched(elf, header.e_shoff + offsetof(Elf64_Shdr, sh_name), uint32_t{0xFFFFFFFF})},
      {"huge section", Patched(elf, zip + offsetof(Elf64_Shdr, sh_size), ~uint64_t{0})},
  };
  for (const auto& [what, bytes] : cases) EXPECT_EQ(Listed(bytes), kTwoEntries) << what;
}

TEST(ZipDirectory, FindsTheFirstEntryThatANameMatches) {
  std::string archive = MadeByPython(R"(for name in 'dir/file.txt', 'DIR/FILE.TXT', 'back\\slash', 'X', '[', 'cut_off':
  z.writestr(name, name))");
  archive = Patched(archive, CentralAt(archive, 3) + 46, '\xC9');
  archive = Patched(archive, CentralAt(archive, 5) + 46 + 3, '\0');
  const auto dir = OpenReader(archive);
  for (const auto& [name, content] : {std::pair{u"dir/file.txt", "dir/file.txt"},
                                      {u"DIR/FILE.TXT", "dir/file.txt"},
                                      {u"Dir\\File.txt", "dir/file.txt"},
                                      {u"É", "X"},
                                      {u"cut", "cut_off"}}) {
    EXPECT_EQ(ReadAndClose(dir->OpenI(name, false)), content);
  }
  for (const char16_t* name : {u"back/slash", u"back\\slash", u"é", u"{", u"dir", u"dir/file.txt2", u""}) {
    EXPECT_EQ(dir->OpenI(name, false), nullptr) << Common::Narrow(name);
    EXPECT_EQ(Site(dir->TakeLastError()), "0x40002 Next:584");
  }
}

TEST(ZipDirectory, LooksUpWhatAWalkWouldFind) {
  // Short names over a few units that match one another, so that most names have many matches.
  const std::string archive = MadeByPython(R"(import random
random.seed(7)
for i in range(3000): z.writestr(''.join(random.choices('aA/\\b', k=random.randint(1, 3))), str(i)))");
  const Listing listing = Listed(archive);
  const auto dir = OpenReader(archive);
  std::vector<String> asked = {u""};
  for (std::size_t from = 0; asked[from].size() < 3; ++from) {
    for (const char16_t unit : std::u16string_view(u"aAbB/\\")) asked.push_back(asked[from] + unit);
  }
  for (const String& name : asked) {
    const auto first = std::ranges::find_if(
        listing, [&](const auto& entry) { return ZipNamesEqual(name, Common::Widen(entry.first)); });
    EXPECT_EQ(ReadAndClose(dir->OpenI(name.c_str(), false)), first == listing.end() ? "not opened" : first->second)
        << Common::Narrow(name);
  }
}

TEST(ZipDirectory, WalksOnFromANameOrAnIdentifier) {
  const auto dir =
      OpenReader(MadeByPython("z.writestr('a', ''); z.writestr('b', 'x' * 999, DEFLATED); z.writestr('c/', '')"));
  EXPECT_EQ(dir->GetIterator(u"missing"), nullptr);
  const Iterator named(dir->GetIterator(u"B"));
  EXPECT_FALSE(dir->LastError());
  EXPECT_EQ(named->GetSize(), 999u);
  EXPECT_LT(named->GetAllocatedSize(), 99u);

  const Identifier b(Identifier(named->GetIdentifier())->Clone());
  EXPECT_EQ(ReadAndClose(dir->OpenI(b.get(), false)), std::string(999, 'x'));
  const Iterator entry(dir->GetIterator(b.get()));
  EXPECT_EQ(dir->CompareIdentifiers(b.get(), Identifier(entry->GetIdentifier()).get()), 0);
  entry->Next();
  EXPECT_EQ(dir->CompareIdentifiers(b.get(), Identifier(entry->GetIdentifier()).get()), 1);
  EXPECT_EQ(entry->GetType(), entry_type::File);

  entry->Next();
  EXPECT_EQ(dir->OpenI(*entry, false), nullptr);
  EXPECT_EQ(Site(dir->TakeLastError()), "0x40007 OpenI:480");
  EXPECT_EQ(Site(entry->TakeLastError()), "0x40002 Next:584");
  EXPECT_EQ(String(entry->GetName()), u"c/");
}

TEST(ZipDirectory, IteratorsAndIdentifiersOutliveTheArchive) {
  Iterator entry(OpenReader(TwoEntries())->GetIterator());
  entry->Next();
  EXPECT_EQ(String(entry->GetName()), u"b");

  Identifier b(entry->GetIdentifier());
  entry.reset();
  entry.reset(OpenReader(TwoEntries())->GetIterator(b.get()));
  b.reset();
  EXPECT_EQ(String(entry->GetName()), u"b");
}

TEST(ZipDirectory, RefusesWhatAFlatArchiveDoesNotHave) {
  const auto dir = OpenReader(TwoEntries());
  const auto refusal = [&](const void* result) { return result ? "opened" : Site(dir->TakeLastError()); };
  const Iterator entry(dir->GetIterator());
  EXPECT_EQ(refusal(dir->OpenDir(u"./")), "0x4000E OpenDir:285");
  EXPECT_EQ(refusal(dir->OpenDir(*entry)), "0x4000E OpenDir:291");
  EXPECT_EQ(refusal(dir->OpenDir(Identifier(entry->GetIdentifier()).get())), "0x4000E OpenDir:297");
  EXPECT_EQ(refusal(dir->GetSelfIterator()), "0x4000E GetSelfIterator:547");

  const the_identifier foreign(u"a", "");
  for (const file_identifier* identifier : std::initializer_list<const file_identifier*>{nullptr, &foreign}) {
    EXPECT_EQ(refusal(dir->OpenI(identifier, false)), "0x40007 OpenI:499");
    EXPECT_EQ(refusal(dir->GetIterator(identifier)), "0x40011 GetIterator:541");
  }
}

TEST(ZipDirectory, DuplicatesShareTheArchiveAndTakeOverThePendingError) {
  auto dir = OpenReader(TwoEntries());
  dir->Fail(FileError::Canceled, {});
  std::unique_ptr<si_dir> same(dir->OpenDir(u"."));
  EXPECT_FALSE(dir->LastError());
  EXPECT_EQ(same->LastError().Code(), FileError::Canceled.code);
  EXPECT_EQ(dir->CompareDir(dir.get()), dir_relation::Same);
  EXPECT_EQ(dir->CompareDir(same.get()), dir_relation::Elsewhere);
  dir.reset();

  const char16_t* path = u"x/b";
  same.reset(same->OpenContainingDir(path));
  EXPECT_EQ(String(path), u"x/b");
  EXPECT_EQ(ReadAndClose(same->OpenI(u"b", false)), "second");
}

}  // namespace
}  // namespace Testing
