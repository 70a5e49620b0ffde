#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "file/zip/names.h"
#include "file/zip/reader.h"
#include "file/zip/writer.h"
#include "fuzz/fuzz.h"
#include "support/files.h"

namespace {

// Entries may share their data and inflate a thousandfold, so one with more of them is left alone.
constexpr std::size_t kMaxEntries = 32;

struct Entry {
  String name;
  std::optional<std::string> content;  // Nothing when it is damaged.
};

std::vector<Entry> ReadArchive(std::string_view archive) {
  const std::unique_ptr<si_dir> dir = OpenZipReader(Testing::MemoryFileWith(archive));
  if (!dir) return {};
  std::vector<Entry> entries;
  for (const std::unique_ptr<i_dir::iterator> entry(dir->GetIterator()); !entry->HasError(); entry->Next()) {
    if (entries.size() > kMaxEntries) break;
    const std::unique_ptr<si_file> file(dir->OpenI(*entry, false));
    const std::string content = Testing::ReadToEnd(*file);
    Require(file->HasError() || content.size() == entry->GetSize(), "an entry that reads has its size");
    entries.push_back({entry->GetName(), file->HasError() ? std::nullopt : std::optional(content)});
  }
  return entries;
}

// Makes `change`, after which the archive holds the `expected` entries, or is as it was.
template <typename Change>
void Check(std::string_view archive, const std::vector<Entry>& expected, Change change) {
  const auto file = Testing::MemoryFileWith(archive);
  Testing::FaultPlan no_faults;
  const std::unique_ptr<zipw_file> writer = OpenZipWriter(std::make_unique<Testing::FaultyFile>(*file, no_faults));
  change(*writer);
  const std::string changed = Testing::ContentOf(*file);
  if (writer->HasError()) return Require(changed == archive, "a refused change writes nothing");

  const auto survived = [](const Entry& before, const Entry& after) {
    return before.name == after.name && (!before.content || before.content == after.content);
  };
  Require(std::ranges::equal(expected, ReadArchive(changed), survived), "what was readable stays readable");
}

}  // namespace

void FuzzOne(std::string_view input) {
  const std::vector<Entry> entries = ReadArchive(input);
  if (entries.empty() || entries.size() > kMaxEntries) return;

  std::vector<Entry> more = entries;
  more.push_back({u"new", "text"});
  Check(input, more, [](zipw_file& writer) {
    if (const std::unique_ptr<o_file> entry{writer.Create(u"new")}) WriteAll(*entry, "text", 4);
  });

  // A plain walk says which entry a name means, and so judges the index too.
  const String& name = entries[input.size() % entries.size()].name;
  std::vector<Entry> fewer = entries;
  const auto match = std::ranges::find_if(fewer, [&](const Entry& entry) { return ZipNamesEqual(name, entry.name); });
  if (match != fewer.end()) fewer.erase(match);
  Check(input, fewer, [&](zipw_file& writer) { writer.Remove(name.c_str()); });
}
