/*
 * Checks the string table from outside: an XML resource goes in through an archive or a real
 * directory, and the texts and assertion reports that come out are compared. The third test
 * changes the file on disk and signals a change of language between lookups, so its steps depend
 * on their order.
 */
#include "resource/string_table.h"

#include <gmock/gmock.h>

#include "file/posix/current_dir.h"
#include "resource/archives.h"
#include "support/assertions.h"

namespace Testing {
namespace {

using Common::XmlStringTable;
using testing::ElementsAre;
using testing::HasSubstr;

String Text(const char16_t* text) { return text ? text : u"(null)"; }

TEST(StringTable, FindsTheFirstStringWithExactlyThatName) {
  // The decoys come first: an element that isn't a string, one without a name, and one whose name
  // differs only in case. Of the two strings named "a" the earlier must win.
  const auto archive = ArchiveWith({{"t.xml", R"(<any version="2">
      <other name="a">other</other> <string>nameless</string> <string name="A">upper</string>
      <string name="a">f&#xFC;r</string> <string name="a">second</string> <string name="empty"/>
      <string name="mixed">before<b/>after</string></any>)"}});
  const auto table = XmlStringTable::Create(archive.get(), "t.xml");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(Text(table->Lookup("a")), u"f\u00FCr");
  EXPECT_EQ(Text(table->Lookup("empty")), u"");
  EXPECT_EQ(Text(table->FindRootAttribute("version")), u"2");
  EXPECT_EQ(table->FindRootAttribute("name"), nullptr);

  // From here on the lookups raise assertions, which would fail the test if no log took them.
  const AssertionLog log;
  EXPECT_EQ(Text(table->Lookup("mixed")), u"before");
  EXPECT_EQ(table->Lookup(""), nullptr);
  const auto has_children = HasSubstr(": (*iter)->Text.size() == 1, file core/common/resource/");
  EXPECT_THAT(log.Reports(), ElementsAre(has_children, has_children, HasSubstr(": false, file core/common/resource/")));
}

TEST(StringTable, IsNotMadeFromAMissingMalformedOrDamagedResource) {
  const auto archive = ArchiveWith({{"malformed", "<r><string/>"}, {"damaged", "<r>" + std::string(kDamage) + "</r>"}});
  for (const char* name : {"missing", "malformed", "damaged"}) {
    EXPECT_EQ(XmlStringTable::Create(archive.get(), name), nullptr) << name;
  }
  EXPECT_EQ(XmlStringTable::Create(nullptr, "any"), nullptr);
}

TEST(StringTable, ReloadsAfterAChangeOfLanguageAndKeepsItsOldTexts) {
  const TempDir folder;
  WriteDiskFile(folder / "t.xml", R"(<r><string name="a">the text of the old document</string></r>)");
  const std::unique_ptr<i_dir> dir(OpenCurrentDir()->OpenDir(folder.Path().u16string().c_str()));
  const auto table = XmlStringTable::Create(dir.get(), "t.xml");
  ASSERT_NE(table, nullptr);

  WriteDiskFile(folder / "t.xml", R"(<r><string name="a">new</string></r>)");
  // The file already holds "new", yet this lookup still gives the old text, because nothing has
  // signalled a change yet.
  const char16_t* const old_text = table->Lookup("a");
  Common::OnLanguageChanged();
  EXPECT_EQ(Text(table->Lookup("a")), u"new");

  std::filesystem::remove(folder / "t.xml");
  Common::OnLanguageChanged();
  EXPECT_EQ(table->Lookup("a"), nullptr);
  // The pointer must outlive both reloads, including the one that found no file.
  EXPECT_EQ(Text(old_text), u"the text of the old document");
}

}  // namespace
}  // namespace Testing
