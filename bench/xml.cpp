/*
 * Times XmlLoad on generated registry files against expat, and against itself on a tenth of the
 * input. The document is built once, before the loop. XmlLoad builds a tree, whose release is kept
 * out of the timing, while expat merely reports what it parses.
 */
#include "xml/xml.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include <expat.h>

#include "comparison.h"
#include "support/files.h"

namespace {

constexpr std::size_t kEightMiB = 8 << 20;

// A registry file of at least `size` bytes, ten values to a key.
std::string KeysAndValues(std::size_t size) {
  std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<registry name=\"Harnwell\">\r\n";
  for (int key = 0; document.size() < size; ++key) {
    document += "\t<key name=\"Account" + std::to_string(key) + "\">\r\n";
    for (int value = 0; value < 10; ++value) {
      // Numbers run on through the file, so names stay unique: key 3 with value 4 gives Setting34.
      const std::string number = std::to_string(key * 10 + value);
      document += "\t\t<value name=\"Setting" + number + "\" type=\"TString\">";
      document += "\"/var/lib/backups/archive " + number + ".zip\"</value>\r\n";
    }
    document += "\t</key>\r\n";
  }
  return document + "</registry>\r\n";
}

// The allocator merges small free blocks only at its next large request, which would be the next load's.
void Free(std::unique_ptr<XmlTag> root) {
  root.reset();
  // This is that large request, 64 KiB, made while the caller has the clock paused.
  benchmark::DoNotOptimize(std::make_unique<char[]>(1 << 16).get());
}

template <std::size_t kSize>
void Ours(benchmark::State& state) {
  const auto file = Testing::MemoryFileWith(KeysAndValues(kSize));
  for (auto _ : state) {
    // The load before has read the file, so it must go back to the start.
    file->Rewind();
    std::unique_ptr<XmlTag> root;
    if (!XmlLoad(root, *file)) state.SkipWithError("XmlLoad failed");
    state.PauseTiming();
    // Without the move the tree would be destroyed at the end of the iteration, with the clock
    // running again.
    Free(std::move(root));
    state.ResumeTiming();
  }
}

void Expat(benchmark::State& state) {
  const std::string document = KeysAndValues(kEightMiB);
  for (auto _ : state) {
    // A parser is finished after its last buffer, so each iteration makes a new one.
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              XML_ParserFree);
    // The handlers are empty, but with them set expat has to deliver the tags and the text.
    XML_SetElementHandler(
        parser.get(), [](void*, const char*, const char**) {}, [](void*, const char*) {});
    XML_SetCharacterDataHandler(parser.get(), [](void*, const char*, int) {});
    // XML_TRUE marks this buffer as the last, so an unclosed element would be an error.
    if (XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE) != XML_STATUS_OK) {
      state.SkipWithError("expat failed");
    }
  }
}

const Bench::Comparison kLoadRow("XmlLoad, 8 MiB of keys and values", Ours<kEightMiB>, "expat", Expat, 3.0);
// The tenth is 838,860 bytes, rounded down.
const Bench::Comparison kGrowthRow("XmlLoad, ten times the input", Ours<kEightMiB>, "a tenth of it",
                                   Ours<kEightMiB / 10>, Bench::kAboutLinear);

}  // namespace
