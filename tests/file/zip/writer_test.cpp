#include "file/zip/writer.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "file/zip/archives.h"
#include "support/errors.h"
#include "support/files.h"

namespace Testing {
namespace {

using std::uint16_t;
using std::uint32_t;
using std::uint64_t;
using testing::ElementsAre;
using Change = std::function<void(zipw_file&)>;
using NewEntry = std::unique_ptr<o_file>;

Change Add(const String& name, const std::string& content) {
  return [=](zipw_file& writer) {
    if (const NewEntry entry{writer.Create(name.c_str())}) WriteAll(*entry, content.data(), content.size());
  };
}

Change Remove(const String& name) {
  return [=](zipw_file& writer) { writer.Remove(name.c_str()); };
}

// Makes `change` with a new writer, and returns that writer's last error. `plan` counts the calls of the change alone.
Common::Error Apply(const Change& change, rio_file& file, FaultPlan& plan) {
  const FaultPlan during_change = std::exchange(plan, {});
  const auto writer = OpenZipWriter(std::make_unique<FaultyFile>(file, plan));
  if (!writer) throw std::runtime_error("no archive");
  plan = during_change;
  change(*writer);
  return writer->LastError();
}

struct Outcome {
  Common::Error error;
  std::string archive;
};

Outcome Try(const Change& change, const std::string& archive) {
  const auto file = MemoryFileWith(archive);
  FaultPlan plan;
  return {Apply(change, *file, plan), ContentOf(*file)};
}

std::string Changed(const Change& change, const std::string& archive) {
  const Outcome outcome = Try(change, archive);
  EXPECT_FALSE(outcome.error);
  return outcome.archive;
}

void ExpectSound(const std::string& archive, const Listing& expected) {
  EXPECT_TRUE(UnzipAccepts(archive));
  EXPECT_TRUE(ListedByPython(archive) == expected);
  EXPECT_TRUE(Listed(archive) == expected);
}

// Entries that are smaller and larger than the pieces in which they move.
const Listing kFiles = {{"small", "abc"}, {"dir/large", Noise(10'000)}, {"empty", ""}, {"last", Noise(9'000)}};

std::string Zipped(const std::string& zip) { return MadeBy(zip + " out.zip small dir/large empty last", kFiles); }

std::vector<std::string> ArchivesOfEveryMake() {
  return {Zipped("zip -q"), Zipped("zip -q -fd"), Zipped("echo a comment | zip -qz"),
          MadeByPython("for name in 'small', 'dir/large', 'empty', 'last': z.write(name, None, DEFLATED)", kFiles)};
}

TEST(ZipWriter, AddingAndRemovingGivesBackTheOriginalBytes) {
  for (const std::string& archive : ArchivesOfEveryMake()) {
    for (const std::string& content : {std::string("debug"), std::string(), Noise(100'000)}) {
      const std::string added = Changed(Add(u"debug.txt", content), archive);
      Listing expected = kFiles;
      expected.emplace_back("debug.txt", content);
      ExpectSound(added, expected);
      EXPECT_TRUE(Changed(Remove(u"DEBUG.TXT"), added) == archive);
    }
  }
}

TEST(ZipWriter, RemovesAnyEntry) {
  for (const std::string& archive : ArchivesOfEveryMake()) {
    for (const auto& file : kFiles) {
      SCOPED_TRACE(file.first);
      Listing expected = kFiles;
      std::erase(expected, file);
      ExpectSound(Changed(Remove(Common::Widen(file.first)), archive), expected);
    }
  }
}

TEST(ZipWriter, TellsEntriesApartByOffset) {
  const std::string archive = MadeByPython(R"(for name, text in ('a', '1'), ('a', '22'), ('b', '333'), ('a', '4444'):
  z.writestr(name, text)
z.filelist[:] = [z.filelist[i] for i in (1, 3, 2, 0)])");
  ExpectSound(Changed(Remove(u"a"), archive), {{"a", "4444"}, {"b", "333"}, {"a", "1"}});
}

TEST(ZipWriter, KeepsWhatLiesInFrontOfTheArchive) {
  const std::string stub = "#!/bin/sh\nexit\n";
  const std::string archive = Zipped("zip -q");
  for (const Change& change : {Add(u"new", "text"), Remove(u"small")}) {
    EXPECT_TRUE(Changed(change, stub + archive) == stub + Changed(change, archive));
  }
}

TEST(ZipWriter, WritesTheSameHeadersEveryTime) {
  const std::string archive = MadeByPython("z.writestr('a', '')");
  const std::string added = Changed(Add(u"\u0162\u0100c", ""), archive);
  using namespace std::string_literals;
  const std::string info = "\x14\0\0\0\x08\0\0\0\0\0\0\0\0\0\2\0\0\0\0\0\0\0\1\0\0\0"s;
  EXPECT_EQ(added.substr(LocalAt(added, 1), 33), "PK\3\4" + info + "b\3\0"s);
  EXPECT_EQ(added.substr(CentralAt(added, 1), 47), "PK\1\2\x14\0"s + info + std::string(10, '\0') + "\x1F\0\0\0b"s);
}

TEST(ZipWriter, AnEntryIsAddedByItsWritesAndMayOutliveTheWriter) {
  const std::string archive = MadeByPython("z.writestr('a', 'first')");
  EXPECT_EQ(Changed([](zipw_file& writer) { EXPECT_TRUE(NewEntry(writer.Create(u"b"))); }, archive), archive);

  const auto file = MemoryFileWith(archive);
  FaultPlan plan;
  NewEntry entry(OpenZipWriter(std::make_unique<FaultyFile>(*file, plan))->Create(u"b"));
  EXPECT_TRUE(WriteAll(*entry, "sec", 3) && WriteAll(*entry, nullptr, 0) && WriteAll(*entry, "ond", 3));
  entry.reset();
  ExpectSound(ContentOf(*file), {{"a", "first"}, {"b", "second"}});
}

TEST(ZipWriter, TakesOneChange) {
  const std::string archive = Zipped("zip -q");
  for (const Change& first : {Add(u"one", "1"), Remove(u"small")}) {
    for (const auto& [second, site] :
         {std::pair{Add(u"two", "2"), "0x4000A Create:252"}, {Remove(u"last"), "0x40008 Remove:291"}}) {
      const Change all[] = {Remove(u"missing"), Add(u"last", ""), first, second};
      const Outcome outcome = Try(
          [&](zipw_file& writer) {
            for (const Change& change : all) change(writer);
          },
          archive);
      EXPECT_EQ(Site(outcome.error), site);
      EXPECT_TRUE(outcome.archive == Changed(first, archive));
    }
  }
}

TEST(ZipWriter, RefusesAnArchiveThatChangedSinceItWasOpened) {
  const auto file = MemoryFileWith(Zipped("zip -q"));
  std::string after_other;
  FaultPlan plan;
  const Change overtaken = [&](zipw_file& writer) {
    EXPECT_FALSE(Apply(Add(u"other", "text"), *file, plan));
    after_other = ContentOf(*file);
    writer.Remove(u"small");
  };
  EXPECT_EQ(Site(Apply(overtaken, *file, plan)), "0x4000D Remove:335");
  EXPECT_TRUE(ContentOf(*file) == after_other);
}

TEST(ZipWriter, RefusesWithTheArchiveUnchanged) {
  const std::string two = MadeByPython("z.writestr('a', 'first'); z.writestr('dir/b', 'second')");
  const std::string elf = InElfSection(two, 64);
  const std::string elf_with_comment = InElfSection(Patched(two, EndAt(two) + 20, uint16_t{1}) + "c", 32);
  const std::string comment_cut = Patched(two, EndAt(two) + 20, uint16_t{1});
  const std::string uncounted = Patched(two, EndAt(two) + 8, uint32_t{0x00010001});
  const std::string into_directory = Patched(two, LocalAt(two, 1) + 28, uint16_t{1});
  const std::size_t second = CentralAt(two, 1);
  const Change add = Add(u"new", "text");
  const Change remove = Remove(u"a");
  const char* const kCorrupted = "0x4000D Remove:335";
  const struct {
    const char* what;
    Change change;
    std::string archive;
    std::vector<const char*> sites;
  } cases[] = {
      {"no name", [](zipw_file& writer) { EXPECT_FALSE(writer.Create(nullptr)); }, two, {"0x4000A Create:249"}},
      {"name taken", Add(u"DIR\\B", ""), two, {"0x40013 Create:273"}},
      {"long name", Add(String(65536, u'n'), ""), two, {"0x4000A Create:277"}},
      {"ELF", add, elf, {"0x4000A Create:282", "0x4000A zipped_file:86"}},
      {"ELF with comment", add, elf_with_comment, {"0x4000A zipped_file:86"}},
      {"comment cut", add, comment_cut, {"0x4000A zipped_file:110", "0x40002 Read:27"}},
      {"uncounted header", add, uncounted, {"0x4000A zipped_file:102"}},
      {"into the directory", add, into_directory, {"0x4000A zipped_file:102"}},
      {"missing", Remove(u"b"), two, {"0x40011 Remove:312"}},
      {"only entry", remove, MadeByPython("z.writestr('a', '')"), {"0x40008 Remove:315"}},
      {"ELF", remove, elf, {"0x40008 Remove:318"}},
      {"comment cut", remove, comment_cut, {"0x40001 Remove:347", "0x40002 Read:27"}},
      {"into the directory", remove, into_directory, {kCorrupted}},
      {"overlap", remove, Patched(two, CentralAt(two, 0) + 20, uint32_t{6}), {kCorrupted}},
      {"shared offset", remove, Patched(two, second + 42, uint32_t{0}), {kCorrupted}},
      {"offset beyond the end", remove, Patched(two, second + 42, uint32_t{0xFFFFFFFF}), {kCorrupted}},
      {"no local header", remove, Patched(two, LocalAt(two, 1), 'p'), {kCorrupted}},
      {"no central header", remove, Patched(two, second, 'p'), {kCorrupted}},
  };
  for (const auto& c : cases) {
    const Outcome outcome = Try(c.change, c.archive);
    for (const char* site : c.sites)
      EXPECT_THAT(testing::PrintToString(outcome.error), testing::HasSubstr(site)) << c.what;
    EXPECT_EQ(outcome.archive, c.archive) << c.what;
  }
}

TEST(ZipWriter, FillsTheLastOf65535Entries) {
  const String longest(65535, u'n');
  const std::string full = Changed(Add(longest, "last"), MadeByPython("for i in range(65534): z.writestr(str(i), '')"));
  EXPECT_TRUE(ListedByPython(full).back() == std::pair(Common::Narrow(longest), std::string("last")));
  const Outcome outcome = Try(Add(u"more", ""), full);
  EXPECT_EQ(Site(outcome.error), "0x4000A Create:277");
  EXPECT_TRUE(outcome.archive == full);
}

// Another file behind a long run of zeros. No transfer may cross from one to the other.
class FileBehindHole final : public rio_file {
 public:
  FileBehindHole(rio_file& inner, uint64_t hole) : inner_(inner), hole_(hole) {}

  void Read(void* buffer, uint64_t size, uint64_t* got) override {
    if (static_cast<uint64_t>(SeekCur(0)) >= hole_) return inner_.Read(buffer, size, got);
    std::fill_n(static_cast<char*>(buffer), *got = size, 0);
  }
  void Write(const void* data, uint64_t size, uint64_t* put) override { inner_.Write(data, size, put); }
  void Truncate(uint64_t size) override { inner_.Truncate(size - hole_); }
  std::int64_t SeekSet(uint64_t offset) override { return Outer(inner_.SeekSet(offset - hole_)); }
  std::int64_t SeekCur(std::int64_t delta) override { return Outer(inner_.SeekCur(delta)); }
  std::int64_t SeekEnd(std::int64_t offset) override { return Outer(inner_.SeekEnd(offset)); }

 private:
  std::int64_t Outer(std::int64_t position) const { return position + static_cast<std::int64_t>(hole_); }

  rio_file& inner_;
  uint64_t hole_;
};

TEST(ZipWriter, KeepsOffsetsBelow4GiB) {
  const uint32_t hole = 0xFFFFFFFF - 12'000;
  std::string archive = MadeByPython("z.writestr('a', 'x' * 2000)");
  archive = Patched(archive, CentralAt(archive, 0) + 42, hole);
  archive = Patched(archive, EndAt(archive) + 16, static_cast<uint32_t>(hole + CentralAt(archive, 0)));
  for (const auto& [change, site] : {std::pair{Add(u"b", Noise(9'000)), "success"},
                                     {Add(u"b", Noise(11'000)), "0x40003 Write:154"},
                                     {Add(String(11'000, u'b'), ""), "0x4000A Create:277"}}) {
    const auto inner = MemoryFileWith(archive);
    FileBehindHole file(*inner, hole);
    FaultPlan plan;
    const Common::Error error = Apply(change, file, plan);
    EXPECT_EQ(Site(error), site);
    EXPECT_EQ(ContentOf(*inner) == archive, static_cast<bool>(error)) << site;
  }
}

TEST(ZipWriter, AChangeThatFailsAnywhereLeavesTheArchiveAsItWas) {
  const std::string archive = Zipped("echo a comment | zip -qz");
  for (const Change& change :
       {Add(u"new", "debug"), Add(u"new", Noise(50'000)), Remove(u"small"), Remove(u"dir/large"), Remove(u"last")}) {
    const std::string changed = Changed(change, archive);
    std::set<uint32_t> causes;
    for (uint64_t first = 0;; ++first) {
      const auto file = MemoryFileWith(archive);
      FaultPlan plan{first};
      const Common::Error error = Apply(change, *file, plan);
      if (!plan.Struck()) break;
      // The search for the end record passes over some failures.
      ASSERT_TRUE(ContentOf(*file) == (error ? archive : changed)) << first << ": " << testing::PrintToString(error);
      if (error) causes.insert(Codes(error).back());
    }
    EXPECT_THAT(causes, ElementsAre(0x40001, 0x40003, 0x40004, 0x40005));
  }
}

TEST(ZipWriter, AFileThatKeepsFailingIsReported) {
  const std::string archive = Zipped("zip -q");
  for (const Change& change : {Add(u"new", Noise(50'000)), Remove(u"small")}) {
    for (uint64_t first = 0;; ++first) {
      FaultPlan plan{first, ~uint64_t{0}};
      const Common::Error error = Apply(change, *MemoryFileWith(archive), plan);
      ASSERT_EQ(static_cast<bool>(error), plan.Struck()) << first;
      if (!error) break;
    }
  }
}

TEST(ZipWriter, AnEntryThatLostBytesCannotGoOn) {
  const std::string archive = Zipped("zip -q");
  const std::string content = Noise(100'000);
  const auto file = MemoryFileWith(archive);
  FaultPlan plan;
  const Change go_on = [&](zipw_file& writer) {
    const NewEntry entry(writer.Create(u"new"));
    plan = {.first = 3};
    for (int attempt = 0; attempt < 2; ++attempt) {
      uint64_t put = 1;
      entry->Write(content.data(), content.size(), &put);
      EXPECT_EQ(put, 0u);
      EXPECT_EQ(entry->TakeLastError().Code(), FileError::DiskFull.code);
    }
  };
  EXPECT_EQ(Apply(go_on, *file, plan).Code(), FileError::DiskFull.code);
  EXPECT_TRUE(ContentOf(*file) == archive);
}

}  // namespace
}  // namespace Testing
