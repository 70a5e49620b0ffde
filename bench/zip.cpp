/*
 * Times the zip reader and writer against zlib and libzip at reading a deflated entry, looking up
 * names and adding a small entry. Archive has libzip write the input into a temporary folder. The
 * archives for reading and lookups are static and built at first use, before the timed loop.
 * Adding changes its archive, so it makes its own.
 */
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <zip.h>
#include <zlib.h>

#include "base/text.h"
#include "comparison.h"
#include "file/posix/current_dir.h"
#include "file/zip/format.h"
#include "file/zip/reader.h"
#include "file/zip/writer.h"
#include "support/sandbox.h"

namespace {

using Buffer = std::array<Bytef, 65536>;

// Unlike assert, this also checks in builds that turn assertions off.
void Require(bool holds) {
  if (!holds) throw std::runtime_error("an operation on an archive failed");
}

std::string NameOf(int index) { return "accounts/user" + std::to_string(index) + "/settings.conf"; }

// An archive on disk, written by libzip, whose `count` entries all hold `content`.
class Archive {
 public:
  Archive(int count, const std::string& content, zip_int32_t method) {
    zip_t* const archive = zip_open(Path(), ZIP_CREATE, nullptr);
    for (int i = 0; i < count; ++i) {
      // The source refers to `content` without copying it, and libzip reads it in zip_close, so
      // `content` must live until then.
      zip_source_t* const source = zip_source_buffer(archive, content.data(), content.size(), 0);
      // On failure zip_file_add returns -1, which the cast turns into a huge index. The next call
      // refuses that, so one check covers both.
      const auto index = static_cast<zip_uint64_t>(zip_file_add(archive, NameOf(i).c_str(), source, 0));
      Require(zip_set_file_compression(archive, index, method, 6) == 0);
    }
    Require(zip_close(archive) == 0);
  }

  const char* Path() const { return path_.c_str(); }

  std::unique_ptr<rio_file> Open() const {
    return std::unique_ptr<rio_file>(OpenCurrentDir()->OpenIO(Common::Utf8ToUtf16String(Path()).c_str(), false));
  }

 private:
  // Must stay above path_, whose initializer uses it.
  Testing::TempDir folder_;
  std::string path_ = folder_ / "archive.zip";
};

constexpr std::size_t kLargeEntrySize = 64 << 20;

const Archive& OneLargeEntry() {
  static const Archive archive = [] {
    // The default seed gives the same log in each run, and the random numbers keep it from
    // deflating to almost nothing.
    std::minstd_rand random;
    std::string log;
    while (log.size() < kLargeEntrySize) {
      log += "backup of account " + std::to_string(random() % 5000) + " took " + std::to_string(random()) + " ns\n";
    }
    // Cuts the last line, so the entry has exactly 64 MiB.
    log.resize(kLargeEntrySize);
    // Built in place in the static variable, so the temporary folder is neither copied nor moved.
    return Archive(1, log, ZIP_CM_DEFLATE);
  }();
  return archive;
}

void ReadOurs(benchmark::State& state) {
  const Archive& archive = OneLargeEntry();
  Buffer output;
  for (auto _ : state) {
    // The reader is a temporary that is gone after this statement, so the entry has to be readable
    // without it.
    const std::unique_ptr<si_file> entry(OpenZipReader(archive.Open())->OpenI(Common::Widen(NameOf(0)).c_str(), false));
    // `got` starts at 1 to enter the loop. A count of zero ends it without telling why, so
    // HasError is asked afterwards.
    for (std::uint64_t got = 1; got > 0;) entry->Read(output.data(), output.size(), &got);
    Require(!entry->HasError());
  }
}

// The peer is spared the file: its input is in memory.
void ReadZlib(benchmark::State& state) {
  std::string bytes = Testing::ReadDiskFile(OneLargeEntry().Path());
  Zip::LocalHeader header;
  // The archive's one entry begins at the first byte, so its local header does too.
  bytes.copy(reinterpret_cast<char*>(&header), sizeof header);
  Buffer output;
  for (auto _ : state) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(&bytes[header.DistanceToData()]);
    stream.avail_in = header.info.content.compressed_size;
    uLong crc = 0;
    // Z_OK keeps the loop going, and both the end of the stream and an error leave it. The CRC
    // below tells them apart.
    for (int result = inflateInit2(&stream, Zip::kRawDeflate); result == Z_OK;) {
      stream.next_out = output.data();
      stream.avail_out = output.size();
      result = inflate(&stream, Z_NO_FLUSH);
      // With 5,536 bytes still free in the buffer, the first 60,000 are new and go into the CRC.
      crc = crc32_z(crc, output.data(), output.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    Require(crc == header.info.content.crc);
  }
}

template <int kEntries>
const Archive& ManyEntries() {
  // One archive for each count, shared by both sides of the lookup.
  static const Archive archive(kEntries, "text", ZIP_CM_STORE);
  return archive;
}

template <int kEntries>
void LookUpOurs(benchmark::State& state) {
  const Archive& archive = ManyEntries<kEntries>();
  std::vector<String> names;
  // Widened ahead, so the conversion is not timed.
  for (int i = 0; i < kEntries; ++i) names.push_back(Common::Widen(NameOf(i)));
  for (auto _ : state) {
    // Opened anew in each iteration, so reading the directory counts, as it does for libzip.
    const std::unique_ptr<si_dir> dir = OpenZipReader(archive.Open());
    for (const String& name : names)
      Require(std::unique_ptr<i_dir::iterator>(dir->GetIterator(name.c_str())) != nullptr);
  }
}

template <int kEntries>
void LookUpLibzip(benchmark::State& state) {
  const char* const path = ManyEntries<kEntries>().Path();
  std::vector<std::string> names;
  for (int i = 0; i < kEntries; ++i) names.push_back(NameOf(i));
  for (auto _ : state) {
    zip_t* const archive = zip_open(path, ZIP_RDONLY, nullptr);
    for (const std::string& name : names) Require(zip_name_locate(archive, name.c_str(), 0) >= 0);
    // Closes the archive without writing anything.
    zip_discard(archive);
  }
}

void AddOurs(const Archive& archive) {
  const std::unique_ptr<zipw_file> writer = OpenZipWriter(archive.Open());
  // The new entry is a temporary, destroyed at the end of this statement and so before the writer
  // is asked for errors.
  WriteAll(*std::unique_ptr<o_file>(writer->Create(u"debug.txt")), "debug", 5);
  Require(!writer->HasError());
}

void AddLibzip(const Archive& archive) {
  zip_t* const peer = zip_open(archive.Path(), 0, nullptr);
  // libzip writes the archive in zip_close, so that call belongs to the timed work.
  Require(zip_file_add(peer, "debug.txt", zip_source_buffer(peer, "debug", 5, 0), 0) >= 0 && zip_close(peer) == 0);
}

template <void (*kAdd)(const Archive&)>
void AddAndTakeBack(benchmark::State& state) {
  // 512 entries of 100 KiB are 51,200 KiB, which is 50 MiB of stored data.
  const Archive archive(512, std::string(100 << 10, 'x'), ZIP_CM_STORE);
  for (auto _ : state) {
    kAdd(archive);
    state.PauseTiming();
    // Takes the entry out again, untimed, so the next iteration does not find the name already
    // there.
    OpenZipWriter(archive.Open())->Remove(u"debug.txt");
    state.ResumeTiming();
  }
}

const Bench::Comparison kReadRow("read a 64 MiB deflated entry", ReadOurs, "zlib inflate and CRC", ReadZlib, 1.1);
const Bench::Comparison kLookUpRow("open 20,000 entries and look each up", LookUpOurs<20'000>, "libzip",
                                   LookUpLibzip<20'000>, 1.0);
const Bench::Comparison kGrowthRow("zip lookups, ten times the input", LookUpOurs<20'000>, "2,000 entries",
                                   LookUpOurs<2'000>, Bench::kAboutLinear);
// The target asks for at most a tenth of libzip's time.
const Bench::Comparison kAddRow("add 5 bytes to a 50 MiB archive", AddAndTakeBack<AddOurs>, "libzip",
                                AddAndTakeBack<AddLibzip>, 0.1);

}  // namespace
