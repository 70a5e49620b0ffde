#include "xml/xml.h"

#include <vector>

#include <gmock/gmock.h>

#include "xml/documents.h"

namespace Testing {
namespace {

using namespace std::literals;

// `depth` nested elements in each form that loads.
std::vector<std::string> NestedDocuments(std::size_t depth) {
  const std::size_t inner = depth - 1;
  return {
      Repeated("<a>", depth) + Repeated("</a>", depth),
      "BXML\1\1\0\1a"s + Repeated("\0\2\0\0"sv, inner) + "\0\1\0"s + Repeated("\0"sv, inner),
      "BXML\2\1\1\1a"s + Repeated("\0\0\1"sv, inner) + Repeated("\0\0"sv, depth) + '\0',
  };
}

TEST(Xml, LoadsNoMoreThan1024Levels) {
  for (const std::size_t depth : {1024u, 1025u, 200'000u}) {
    for (const std::string& document : NestedDocuments(depth)) {
      EXPECT_EQ(Loaded(document) != nullptr, depth == 1024) << depth << testing::PrintToString(document.substr(0, 5));
    }
  }
}

TEST(Xml, SavesNoMoreLevelsThanItLoads) {
  XmlTag too_deep("a");
  const XmlTag& deepest = too_deep.appendChild(Loaded(NestedDocuments(kXmlMaxDepth).front()));
  for (const unsigned flags : {0u, kXmlBinary}) {
    EXPECT_NE(Loaded(Saved(deepest, flags)), nullptr);
    const auto file = Common::CreateMemoryFile();
    XmlSave(&too_deep, *file, flags);
    EXPECT_EQ(file->TakeLastError().Code(), 0x4000Eu);
    EXPECT_EQ(ContentOf(*file), "");
  }
}

TEST(Xml, FailsToLoadAfterAnyFailedRead) {
  for (const unsigned flags : {0u, kXmlBinary}) {
    const std::string document = Saved(*Loaded("<a k='v'>x<b/></a>"), flags);
    for (FaultPlan plan{.first = 0};; plan = {.first = plan.first + 1}) {
      const auto inner = MemoryFileWith(document);
      FaultyFile file(*inner, plan);
      std::unique_ptr<XmlTag> root;
      const bool loaded = XmlLoad(root, file);
      EXPECT_EQ(loaded, !plan.Struck()) << plan.first;
      if (!plan.Struck()) break;
      EXPECT_EQ(file.LastError().Code(), 0x40001u);
    }
  }
}

TEST(Xml, LeavesAFailedWriteOrFlushOnTheFile) {
  const XmlTag root("a");
  for (const unsigned flags : {0u, kXmlBinary}) {
    const auto full = Common::CreateMemoryFile();
    full->SeekSet(Common::MemoryFile::kMaxSize);
    XmlSave(&root, *full, flags);
    EXPECT_EQ(full->LastError().Code(), 0x40004u);

    const auto inner = Common::CreateMemoryFile();
    FaultPlan plan{.first = 1};
    FaultyFile file(*inner, plan);
    XmlSave(nullptr, file, flags);
    EXPECT_EQ(plan.calls, 0u);
    XmlSave(&root, file, flags);
    EXPECT_EQ(file.LastError().Code(), 0x40003u);
  }
}

}  // namespace
}  // namespace Testing
