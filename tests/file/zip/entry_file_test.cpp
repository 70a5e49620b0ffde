#include <cstdint>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "file/zip/archives.h"
#include "file/zip/reader.h"
#include "support/file_contract.h"

namespace Testing {
namespace {

using std::uint16_t;
using std::uint32_t;
using File = std::unique_ptr<si_file>;

std::string Stored(std::string_view content) { return MadeBy("zip -qX0 out.zip a", {{"a", std::string(content)}}); }

std::string Deflated(std::string_view content) {
  return MadeByPython("z.write('a', None, DEFLATED)", {{"a", std::string(content)}});
}

// The entry outlives its directory.
File OpenEntry(const std::string& archive) { return File(OpenReader(archive)->OpenI(u"a", false)); }

template <std::string (*kMake)(std::string_view)>
File OpenForContract(const TempDir&, std::string_view content) {
  return OpenEntry(kMake(content));
}

INSTANTIATE_TEST_SUITE_P(Zip, ReadableFile, testing::Values(OpenForContract<Stored>, OpenForContract<Deflated>));

TEST(ZipEntry, InflatesByteByByteAndCannotRewind) {
  const std::string content = Noise(40'000) + std::string(40'000, 'x');
  const File file = OpenEntry(Deflated(content));
  std::string read(content.size(), '\0');
  for (char& byte : read) ReadExact(*file, &byte, 1);
  EXPECT_EQ(read + ReadToEnd(*file), content);
  file->Rewind();
  EXPECT_EQ(Site(file->LastError()), "0x4000E Rewind:160");
}

TEST(ZipEntry, ReportsDamage) {
  const std::string stored = Stored("content");
  const std::string deflated = Deflated("content");
  const std::string empty = Stored("");
  const std::size_t kData = 31;
  // Changes a field, given by its place in the local header, in both headers.
  const auto both = [](const std::string& archive, std::size_t field, auto value) {
    return Patched(Patched(archive, field, value), CentralAt(archive, 0) + field + 2, value);
  };
  const char* const kMismatch = "0x4000D ReadLocalHeader:215";
  const struct {
    const char* what;
    std::string archive;
    const char* delivered;
    const char* site;
  } cases[] = {
      {"unknown method", both(stored, 8, uint16_t{12}), "", "0x4000E ReadLocalHeader:198"},
      {"header beyond the end", Patched(stored, CentralAt(stored, 0) + 42, uint32_t{999}), "",
       "0x40001 ReadLocalHeader:205"},
      {"signature", Patched(stored, 0, 'p'), "", kMismatch},
      {"local method", Patched(stored, 8, uint16_t{8}), "", kMismatch},
      {"local CRC", Patched(stored, 14, uint32_t{0}), "", kMismatch},
      {"local compressed size", Patched(stored, 18, uint32_t{0}), "", kMismatch},
      {"local size", Patched(stored, 22, uint32_t{0}), "", kMismatch},
      {"changed byte", Patched(stored, kData, 'C'), "Content", "0x4000D Read:82"},
      {"CRC of nothing", both(empty, 14, uint32_t{1}), "", "0x4000D Read:82"},
      {"stored data too short", both(stored, 22, uint32_t{8}), "content", "0x4000D Read:141"},
      {"stream too short", both(deflated, 22, uint32_t{8}), "content", "0x4000D Read:141"},
      {"stream too long", both(deflated, 22, uint32_t{3}), "con", "0x4000D Read:82"},
      {"stream cut", both(deflated, 18, uint32_t{4}), "con", "0x4000D Read:141"},
      {"bad block", Patched(deflated, kData, '\xFF'), "", "0x4000D Read:141"},
  };
  for (const auto& c : cases) {
    const File file = OpenEntry(c.archive);
    EXPECT_EQ(ReadToEnd(*file), c.delivered) << c.what;
    EXPECT_EQ(Site(file->LastError()), c.site) << c.what;
  }
}

TEST(ZipEntry, KeepsEveryFailureOfTheArchiveToItself) {
  const std::string content = Noise(40'000);
  std::set<std::string> sites;
  for (const std::string& archive : {Stored(content), Deflated(content)}) {
    const auto inner = MemoryFileWith(archive);
    FaultPlan plan;
    const auto dir = OpenZipReader(std::make_unique<FaultyFile>(*inner, plan));
    for (std::uint64_t first = 0;; ++first) {
      plan = {first};
      const File file(dir->OpenI(u"a", false));
      const std::string read = ReadToEnd(*file);
      if (!plan.Struck()) break;
      EXPECT_TRUE(content.starts_with(read)) << first;
      EXPECT_EQ(Codes(file->LastError()).size(), 2u) << first;
      sites.insert(Site(file->LastError()));
      EXPECT_EQ(ReadToEnd(*File(dir->OpenI(u"a", false))), content) << first;
    }
  }
  EXPECT_THAT(sites, testing::ElementsAre("0x40001 Read:104", "0x40001 Read:129", "0x40001 ReadLocalHeader:205"));
}

TEST(ZipEntry, ThreadsReadEntriesOfOneArchiveAtOnce) {
  const Listing files = {{"a", Noise(200'000)}, {"b", Noise(200'001)}};
  const auto dir = OpenReader(MadeByPython("z.write('a'); z.write('b', None, DEFLATED)", files));
  std::vector<std::jthread> threads;
  for (std::size_t i = 0; i < 8; ++i) {
    threads.emplace_back([&expected = files[i % 2], own = std::unique_ptr<si_dir>(dir->OpenDir(u"."))] {
      for (int round = 0; round < 10; ++round) {
        const File file(own->OpenI(Common::Widen(expected.first).c_str(), false));
        EXPECT_TRUE(ReadToEnd(*file) == expected.second);
        EXPECT_FALSE(file->LastError());
      }
    });
  }
}

TEST(ZipEntry, ThreadsThatShareAnEntryGetEachByteOnce) {
  const File file = OpenEntry(Deflated(Noise(1'000'000)));
  std::size_t theirs = 0;
  std::jthread other([&] { theirs = ReadToEnd(*file).size(); });
  const std::size_t ours = ReadToEnd(*file).size();
  other.join();
  EXPECT_EQ(ours + theirs, 1'000'000u);
  EXPECT_FALSE(file->LastError());
}

}  // namespace
}  // namespace Testing
