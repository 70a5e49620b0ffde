/*
 * Tests how unsaved edits are joined with a key file that has changed since it was loaded. The
 * tests load App, edit it, change the file directly or through a second tree, and then release the
 * first handles, which merges and writes. Where two trees are open, the order of release decides
 * whose version comes last.
 */
#include "registry/merge.h"

#include "registry/fixture.h"

namespace Testing {
namespace {

using RegistryMerge = RegistryTest;

// An edit wins over the file, except when the loaded value has since gone from it: loaded l,
// edited e and absent on disk gives nothing. A value that was not edited follows the file, and a
// deletion stands.
TEST_F(RegistryMerge, ChoosesTheVersionOfAValue) {
  // A '-' is an absent version.
  const struct {
    char loaded, edited, on_disk, merged;
  } cases[] = {
      {'-', 'e', '-', 'e'}, {'-', 'e', 'd', 'e'}, {'-', '-', 'd', 'd'}, {'l', '-', 'd', '-'}, {'l', '-', '-', '-'},
      {'l', 'e', '-', '-'}, {'l', 'e', 'l', 'e'}, {'l', 'e', 'd', 'e'}, {'l', 'l', 'd', 'd'},
  };
  const auto write = [&](char text) { WriteApp(text == '-' ? "" : ValueXml("v", {'"', text, '"'})); };
  for (const auto& row : cases) {
    write(row.loaded);
    KeyPtr key = App();
    // Added in each row, so it must survive whatever becomes of the value.
    Create(*key, u"k");
    Set(*key, u"v", Common::Widen({&row.edited, 1}));
    // For '-' the value is first set and then deleted, so {'-', '-', 'd'} covers one that was
    // created and dropped again.
    if (row.edited == '-') OrThrow(key->DeleteValue(u"v"));
    write(row.on_disk);
    key.reset();
    EXPECT_EQ(Dump(*App()), (row.merged == '-' ? "" : std::string{'v', '=', row.merged, ' '}) + "k{ } ")
        << row.loaded << row.edited << row.on_disk;
  }
}

TEST_F(RegistryMerge, ANewTypeAloneIsAnEdit) {
  WriteApp("<value name='v' type='Tdword'>\"1\"</value>");
  ValuePtr value = Set(*App(), u"v", String(u"1"));
  // A second tree writes 2 meanwhile. The first value keeps the text "1" and changes only its
  // type; were that not an edit, 2 would win.
  Set(*App(), u"v", std::uint32_t{2});
  value.reset();
  EXPECT_EQ(Dump(*App()), "v=1 ");
}

TEST_F(RegistryMerge, JoinsAddedKeysAndDropsDeletedOnesWithTheirEdits) {
  WriteApp("<key name='gone1'/><key name='gone2'/>");
  KeyPtr first = App();
  KeyPtr last = App();
  for (const auto& [key, name] : {std::pair(first.get(), u"first"), std::pair(last.get(), u"last")}) {
    Set(*Create(*key, u"both"), name, String());
    Set(*Create(*key, u"both"), u"by", String(name));
    Set(*Open(*key, u"gone1"), name, String());
    Set(*Open(*key, u"gone2"), name, String());
  }
  OrThrow(first->DeleteSubkey(u"gone1"));
  OrThrow(last->DeleteSubkey(u"gone2"));
  // The first tree is written before the last one merges, so "by" ends as "last" while the values
  // added by both remain. Each deletion also beats the edit made in the other tree.
  first.reset();
  last.reset();
  EXPECT_EQ(Dump(*App()), "both{ by=last first= last= } ");
}

TEST_F(RegistryMerge, AFileThatWasDeletedOrEmptiedGetsOnlyWhatWasAdded) {
  for (const bool deleted : {true, false}) {
    WriteApp(ValueXml("old", "1"));
    // The handle keeps the loaded tree, with "old" in it, while the file changes below.
    ValuePtr value = Set(*App(), u"new", String(u"2"));
    deleted ? OrThrow(Folder()->DeleteSubkey(u"App")) : WriteDiskFile(app_file_, "");
    value.reset();
    EXPECT_EQ(Dump(*App()), "new=2 ");
  }
}

TEST_F(RegistryMerge, WritesOnlyNamedKeysAndValuesInOrder) {
  // Of the two values "ab" the last one stays, whereas "C" and "c" are kept as separate keys. The
  // nameless key, the other tag and the extra attribute and text are dropped.
  WriteApp(
      "<key name='c' extra='1'>text</key><value name='b'>1<x/>2</value><other name='o'/><key/><key name='C'/>"
      "<value name='ab' type='x'>first</value><value name='ab' type='y'>last</value>");
  Set(*App(), u"a", std::uint32_t{5});
  EXPECT_EQ(ReadDiskFile(app_file_),
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"
            "<registry name=\"App\">\r\n"
            "\t<value name=\"a\" type=\"Tdword\">\"5\"</value>\r\n"
            "\t<value name=\"ab\" type=\"y\">last</value>\r\n"
            "\t<value name=\"b\" type=\"\">1</value>\r\n"
            "\t<key name=\"C\" />\r\n"
            "\t<key name=\"c\" />\r\n"
            "</registry>\r\n");
}

}  // namespace
}  // namespace Testing
