/*
 * Tests the handles to registry keys and values: creating, listing and deleting entries, and what
 * a handle still does once its entry is gone. Tests act through handles and then often read the
 * result through a new tree, which shows what reached the key file. Handles from one tree share
 * their unsaved changes. A scope that closes or a pointer that is reset is therefore a step of the
 * test, because it releases the tree for writing.
 */
#include "registry/key.h"

#include <thread>

#include "registry/fixture.h"
#include "support/assertions.h"
#include "xml/xml.h"

namespace Testing {
namespace {

using Common::RegistryValue;
using testing::ElementsAre;
using testing::HasSubstr;

using RegistryKey = RegistryTest;

TEST_F(RegistryKey, KeepsEveryKindOfValueThroughItsFile) {
  // The strings hold what XML handles badly: markup, outer blanks, "]]>", a null character and an
  // unpaired surrogate. The length 7 is given because the null would otherwise end the second one.
  const RegistryValue values[] = {
      String(u"  <a> & \"b\"\t\U0001F600 "),
      String(u"]]>\r\n\0\xD800", 7),
      std::vector<String>{u" a", u"", u"b "},
      std::uint32_t{1},
      std::uint64_t{1},
      std::vector<std::uint8_t>{0, 255},
      Common::RegistryTypedBinary{3, {1, 2}},
  };
  for (const RegistryValue& written : values) {
    // Both temporaries end here, so the value is in the file before it is read back under a name
    // in other case.
    Set(*App(), u" a\n<\"", written);
    RegistryValue read;
    EXPECT_FALSE(Common::RegistryReadValueVariant(HKEY_LOCAL_MACHINE, u"Software\\Vostrel\\App", u" A\n<\"", read,
                                                  false, folders_));
    EXPECT_TRUE(read == written) << ReadDiskFile(app_file_);
  }
}

TEST_F(RegistryKey, ListsEachSortInTheOrderOfTheFile) {
  // An element with another tag but a name is listed as a subkey, and a key without a name is
  // listed with an empty one.
  WriteApp("<key name='z'/>" + ValueXml("b", "1") + "<other name='y'/>" + ValueXml("a", "2") + "<key/>");
  EXPECT_EQ(Dump(*App()), "b=1 a=2 z{ } y{ } { } ");

  const auto entry = App()->GetValueIterator();
  EXPECT_EQ(NameOf(*entry->OpenForWrite()), "b");
  // Two values and three steps: moving on past the end does no harm.
  for (int i = 0; i < 3; ++i) entry->Next();
  EXPECT_FALSE(entry->IsValid());
  EXPECT_EQ(entry->Open(), nullptr);
}

TEST_F(RegistryKey, CreatesOnlyWhatIsMissing) {
  WriteApp(ValueXml("old", "1") + "<key name='a'/>");
  KeyPtr key = App();
  ValuePtr value;
  // Names match regardless of case, so this opens "old" and the name in the file stays. The value
  // "a" below does not clash with the key "a".
  EXPECT_FALSE(key->CreateValue(u"OLD", value));
  EXPECT_FALSE(key->CreateValue(u"a", value));
  // The empty part between the two backslashes makes a key without a name, hence the nested "{ C{
  // } }" below.
  EXPECT_FALSE(key->CreateSubkey(u"A\\B\\\\C", key));
  EXPECT_EQ(NameOf(*key), "C");
  key.reset();
  // The open value keeps its whole tree from being written, although the key handle is gone.
  EXPECT_EQ(Dump(*App()), "old=1 a{ } ") << "a value is still open";
  value.reset();
  EXPECT_EQ(Dump(*App()), "a= old=1 a{ B{ { C{ } } } } ");
}

TEST_F(RegistryKey, NeverSplitsTheNameOfAValue) {
  const KeyPtr key = App();
  // This value would be found if "k\a" were split into a key and a value name.
  ValuePtr value = Set(*Create(*key, u"k"), u"a", String());
  Set(*key, u"b", String());
  Set(*key, u"k\\a", String());
  EXPECT_THAT(Names(key->GetValueIterator()), ElementsAre("b", "k\\a"));
  // A name with a backslash can be created and listed, yet opening or deleting by it reports a
  // missing value.
  for (const char16_t* name : {u"k\\a", u"b\\"}) {
    EXPECT_EQ(Site(key->OpenValue(name, value)), "0xBE0082 OpenValue:1246");
    EXPECT_EQ(Site(key->DeleteValue(name)), "0xBE0082 DeleteValue:1263");
  }
  // The failed calls left the output pointer as it was.
  EXPECT_EQ(NameOf(*value), "a");
}

TEST_F(RegistryKey, SurvivesEmptyAndNullNames) {
  KeyPtr key = App();
  ValuePtr value;
  const AssertionLog log;
  // The key is both the object and the output here, so a failed call must leave it set for the
  // calls below.
  EXPECT_EQ(Site(key->OpenSubkey(u"", key)), "0xBE0081 OpenSubkey:1310");
  EXPECT_THAT(log.Reports(), ElementsAre(HasSubstr("!name.empty()")));

  for (const Common::Error& error :
       {key->CreateValue(nullptr, value), key->OpenValue(nullptr, value), key->DeleteValue(nullptr),
        key->CreateSubkey(nullptr, key), key->OpenSubkey(nullptr, key), key->DeleteSubkey(nullptr)}) {
    EXPECT_TRUE(error);
  }
  // One report for the empty name and six more for the null ones.
  EXPECT_EQ(log.Reports().size(), 7u);
}

TEST_F(RegistryKey, GrowsNoDeeperThanItsFileCanBeLoaded) {
  String path = u"k";
  // Gives kXmlMaxDepth - 1 names, which together with the root element of the file reach the
  // limit. One more name is refused, but the keys before it have been created and load again.
  for (unsigned depth = 2; depth < kXmlMaxDepth; ++depth) path += u"\\k";
  KeyPtr key;
  EXPECT_EQ(App()->CreateSubkey((path + u"\\k").c_str(), key).Code(), 0xBE0060u);
  EXPECT_FALSE(App()->OpenSubkey(path.c_str(), key));
}

TEST_F(RegistryKey, ANewKeyFileIsOneNodeBeforeItIsWritten) {
  {
    const KeyPtr folder = Folder();
    const KeyPtr first = Create(*folder, u"App");
    Set(*first, u"a", String(u"1"));
    // A second handle finds the unsaved node of the first, also under a name in other case,
    // instead of starting an empty one.
    EXPECT_EQ(Dump(*Create(*folder, u"App")), "a=1 ");
    Set(*Create(*folder, u"APP"), u"b", String(u"2"));
    EXPECT_EQ(Dump(*folder), "App{ a=1 b=2 } ");

    const KeyPtr dropped = Create(*folder, u"Dropped");
    EXPECT_FALSE(folder->DeleteSubkey(u"Dropped"));
    // The handles still hold back the write of App, and a key deleted before it was written leaves
    // no file.
    EXPECT_TRUE(std::filesystem::is_empty(machine_));
  }
  EXPECT_EQ(Dump(*Folder()), "App{ a=1 b=2 } ");
}

TEST_F(RegistryKey, DeletesValuesAndWholeKeys) {
  WriteApp(ValueXml("a", "1") + ValueXml("b", "2") + "<key name='k'><key name='x'><key name='y'/></key></key>");
  EXPECT_FALSE(App()->DeleteValue(u"A"));
  EXPECT_FALSE(App()->DeleteSubkeyTree(u"K\\X"));
  // The tree deletion took x together with y, so a second deletion finds nothing.
  EXPECT_EQ(Site(App()->DeleteSubkey(u"k\\x")), "0xBE0081 DeleteSubkey:1326");
  EXPECT_EQ(Dump(*App()), "b=2 k{ } ");
}

TEST_F(RegistryKey, AnIteratorWhoseEntryIsDeletedKeepsToItsSort) {
  WriteApp(ValueXml("a", "1") + "<key name='k'/>" + ValueXml("b", "2"));
  const KeyPtr key = App();
  const auto entry = key->GetValueIterator();
  ASSERT_FALSE(key->DeleteValue(u"a"));
  // The iterator stood on "a" and goes on to the next value, passing over the key between them in
  // the file.
  EXPECT_EQ(NameOf(*entry->Open()), "b");
}

TEST_F(RegistryKey, HandlesBelowADeletedKeyKnowOnlyTheirNames) {
  // The first round deletes a key inside the file, the second the key file itself.
  for (const auto& [deleted, left] : {std::pair(u"App\\k", "App{ } "), std::pair(u"App", "")}) {
    WriteApp("<key name='k'><key name='sub'/></key>");
    {
      const KeyPtr folder = Folder();
      Open(*folder, u"App\\k");
      KeyPtr key = Open(*folder, u"App\\k");
      // This unsaved edit must vanish with its key and not bring it back when the handles are
      // released.
      ValuePtr value = Set(*key, u"a", String(u"pending"));
      const auto entry = key->GetKeyIterator();
      ASSERT_FALSE(folder->DeleteSubkey(deleted));

      RegistryValue content;
      EXPECT_EQ(Site(value->GetValue(content, false)), "0xBE0062 GetValue:1163");
      EXPECT_EQ(Site(value->SetValue(content)), "0xBE0062 SetValue:1180");
      // Creating below a deleted key is refused, while opening simply finds nothing.
      EXPECT_EQ(Site(key->CreateValue(u"a", value)), "0xBE0064 TryHoldChild:851");
      EXPECT_EQ(Site(key->OpenValue(u"a", value)), "0xBE0082 OpenValue:1246");
      EXPECT_EQ(Site(key->OpenSubkey(u"sub", key)), "0xBE0081 OpenSubkey:1310");
      EXPECT_EQ(key->GetKeyIterator(), nullptr);
      // Moving an iterator of a deleted key leads to the end instead of failing.
      entry->Next();
      EXPECT_FALSE(entry->IsValid());
      EXPECT_EQ(entry->Open(), nullptr);
      EXPECT_EQ(NameOf(*key) + NameOf(*value), "ka");
    }
    EXPECT_EQ(Dump(*Folder()), left);
  }
}

TEST_F(RegistryKey, ADeletedKeyThatIsStillHeldCanBeCreatedAnewButNotOpened) {
  WriteApp("");
  const KeyPtr folder = Folder();
  KeyPtr held = Open(*folder, u"App");
  ASSERT_FALSE(folder->DeleteSubkey(u"App"));

  // The file comes back while a handle to the deleted key is still held. The old node blocks both
  // opening and deleting the new file.
  WriteApp("");
  EXPECT_EQ(Site(folder->OpenSubkey(u"App", held)), "0xBE0065 GetNode:919");
  EXPECT_EQ(Site(folder->DeleteSubkey(u"App")), "0xBE0064 Delete:972");

  // Without a file, Create starts a fresh node; the old handle does not attach to it.
  std::filesystem::remove(app_file_);
  Set(*Create(*folder, u"App"), u"a", String(u"1"));
  EXPECT_EQ(Dump(*folder), "App{ a=1 } ");
  EXPECT_EQ(held->GetValueIterator(), nullptr);
}

TEST_F(RegistryKey, ARefusedDeletionKeepsHandlesAndTheirEdits) {
  std::filesystem::create_directories(machine_ / "Folder");
  {
    const KeyPtr software = Open(*Root(HKEY_LOCAL_MACHINE), u"Software");
    const ValuePtr value = Set(*Create(*software, u"Vostrel\\App"), u"a", String(u"1"));
    // The refusal must come before any handle below is cut off, since the later edit has to reach
    // the file.
    EXPECT_EQ(software->DeleteSubkey(u"Vostrel").Code(), 0xBE0060u);
    EXPECT_FALSE(value->SetValue(String(u"2")));

    const KeyPtr folder = Open(*software, u"Vostrel\\Folder");
    // The folder on disk shows up as a key but cannot be removed as a key file, and its handle
    // goes on working.
    EXPECT_EQ(Site(software->DeleteSubkey(u"Vostrel\\Folder")), "0x40008 Remove:908");
    EXPECT_NE(folder->GetKeyIterator(), nullptr);
  }
  EXPECT_EQ(Dump(*App()), "a=2 ");
}

TEST_F(RegistryKey, ThreadsOfOneTreeSeeTheirOwnChanges) {
  const KeyPtr folder = Folder();
  // The threads share one tree and one key file but keep to a subkey each, creating and deleting
  // it 26 times.
  const auto work = [&](String name) {
    for (char16_t round = u'a'; round <= u'z'; ++round) {
      Set(*Create(*folder, u"App\\" + name), u"v", String(1, round));
      EXPECT_EQ(Dump(*Open(*folder, u"App\\" + name)), std::string("v=") + static_cast<char>(round) + " ");
      EXPECT_FALSE(folder->DeleteSubkey((u"App\\" + name).c_str()));
    }
  };
  { const std::jthread threads[] = {std::jthread(work, u"1"), std::jthread(work, u"2"), std::jthread(work, u"3")}; }
  // The block above has joined the threads in their destructors, so no work is left running here.
  EXPECT_EQ(Dump(*App()), "");
}

}  // namespace
}  // namespace Testing
