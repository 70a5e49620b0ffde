/*
 * Tests the registry from its entry points: reading one value by its path, the files behind each
 * root, and the choice of the system folders. Each Read passes a root and a full path, so these
 * tests cover the whole way from path to decoded text, including the error a caller sees. The
 * mount tests check which keys live in files and which exist only above them.
 */
#include "registry/registry.h"

#include <sys/stat.h>

#include "registry/fixture.h"
#include "registry/read_value.h"
#include "support/assertions.h"
#include "support/files.h"
#include "system/user_accounts.h"
#include "xml/xml.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class RegistryRead : public RegistryTest {
 protected:
  Common::Error Read(const char16_t* path, const char16_t* name) {
    return RegistryReadValue(HKEY_LOCAL_MACHINE, path, name, text_, false, folders_);
  }

  // Starts with a known text, so that a test can tell whether a failed read touched it.
  String text_ = u"before";
};

TEST_F(RegistryRead, FindsAStringWhateverTheCaseAndLeavesTheFileAlone) {
  WriteApp("<key name='Größe'>" + ValueXml("Path", "\"/a b.zip\"") + "</key>");
  const std::string content = ReadDiskFile(app_file_);
  // The comparison goes beyond ASCII and single letters: "ß" in the file matches "SS" in the path,
  // though the two names differ in length.
  EXPECT_FALSE(Read(u"software\\VOSTREL\\app\\GRÖSSE", u"path"));
  EXPECT_EQ(text_, u"/a b.zip");
  EXPECT_EQ(ReadDiskFile(app_file_), content);
}

TEST_F(RegistryRead, NamesWhatIsMissingAndKeepsTheOutput) {
  const Common::Error no_key = Read(u"Software\\Vostrel\\App\\Settings", u"a");
  EXPECT_EQ(Site(no_key), "0xBE0081 OpenSubkey:1310");
  // The error names the whole path that was asked for and not just the part that is missing.
  EXPECT_EQ(String(no_key.Head()->WideParam("Key")), u"Software\\Vostrel\\App\\Settings");
  EXPECT_STREQ(no_key.Head()->ParamNames(), "Key,$module");
  // The lookup makes the folder, but a failed read creates no key file in it.
  EXPECT_TRUE(std::filesystem::is_empty(machine_));

  WriteApp("<key name='k'/><value name='list' type='TMultiString'>a</value><value name='untyped'>a</value>");
  // "k" exists only as a key, which does not count as a value of that name.
  const Common::Error no_value = Read(u"Software\\Vostrel\\App", u"k");
  EXPECT_EQ(Site(no_value), "0xBE0082 OpenValue:1246");
  EXPECT_EQ(String(no_value.Head()->WideParam("Value")), u"k");
  EXPECT_STREQ(no_value.Head()->ParamNames(), "Value,$module");
  // A value of another type and a value without a type fail differently: the first is no string,
  // the second cannot be decoded at all.
  EXPECT_EQ(Site(Read(u"Software\\Vostrel\\App", u"list")), "0xBE0083 RegistryReadValue:103");
  EXPECT_EQ(Site(Read(u"Software\\Vostrel\\App", u"untyped")), "0xBE0063 Deserialize:1042");
  EXPECT_EQ(Site(RegistryReadValue(RegistryRoot{0x80000004}, u"a", u"b", text_, false, folders_)),
            "0xBE0061 DoCreateRegistry:2163");
  EXPECT_EQ(text_, u"before");
}

TEST_F(RegistryRead, ReportsAFolderThatCannotBeMadeOnlyAtTheEndOfThePath) {
  // A plain file where a folder is needed keeps etc/machine from being made.
  WriteDiskFile(temp_ / "etc", "");
  EXPECT_EQ(Read(u"Software\\Vostrel", u"a").Code(), 0x4000Au);
  // With one more name behind it, the same failure shows up as a missing key.
  EXPECT_EQ(Read(u"Software\\Vostrel\\App", u"a").Code(), 0xBE0081u);

  // The key of a root that is a folder is the last name of its own lookup.
  KeyPtr key;
  EXPECT_EQ(Common::CreateRegistryTree(key, HKEY_CLASSES_ROOT, false, folders_).Code(), 0x4000Au);
  EXPECT_EQ(key, nullptr);
}

TEST_F(RegistryRead, TakesBinaryXmlAndAFileThatNamesAnotherKey) {
  std::unique_ptr<XmlTag> document;
  ASSERT_TRUE(XmlLoad(document, *MemoryFileWith("<registry name='Other'>" + ValueXml("a", "1") + "</registry>")));
  const auto binary = Common::CreateMemoryFile();
  // Saved in binary form, so the read below also has to recognize the format by the content of the
  // file.
  XmlSave(document.get(), *binary, kXmlBinary);
  WriteDiskFile(app_file_, ContentOf(*binary));

  const AssertionLog log;
  EXPECT_FALSE(Read(u"Software\\Vostrel\\App", u"a"));
  EXPECT_EQ(text_, u"1");
  // The key is found by its file name. The single assertion report does not stop the read.
  EXPECT_THAT(log.Reports(), ElementsAre(HasSubstr("line 1899")));
}

TEST_F(RegistryRead, TakesAnyOtherEntryOfTheFolderForAnEmptyKey) {
  // The closing tag is left out, so the document does not parse.
  WriteDiskFile(machine_ / "Broken.config", "<registry name='Broken'>" + ValueXml("a", "1"));
  WriteDiskFile(machine_ / "Folder/file", "");
  // Opening a FIFO for reading can block, so this entry would hang a lookup that treated it as a
  // file.
  ASSERT_EQ(mkfifo((machine_ / "Fifo.config.tmp").c_str(), 0600), 0);
  std::filesystem::create_symlink("nowhere", machine_ / "Link.config");

  // Names lose a final ".config"; "Fifo.config.tmp" does not end in it and stays whole. The order
  // of a folder is not fixed, hence the unordered match.
  ASSERT_THAT(Names(Folder()->GetKeyIterator()), UnorderedElementsAre("Broken", "Folder", "Fifo.config.tmp", "Link"));
  for (const char16_t* name : {u"Broken", u"Folder", u"Fifo.config.tmp", u"Link"}) {
    EXPECT_EQ(Dump(*Open(*Folder(), name)), "");
  }
  // Reading a broken file as an empty key must not replace its content.
  EXPECT_THAT(ReadDiskFile(machine_ / "Broken.config"), testing::EndsWith("</value>"));
  EXPECT_TRUE(std::filesystem::is_symlink(machine_ / "Link.config"));
}

using RegistryMounts = RegistryTest;

TEST_F(RegistryMounts, PutEachKeyFileInItsPlace) {
  // The first name below a mount picks the file, and further names are keys inside it: A\B goes to
  // A.config. For the current user "Software" is itself that first name.
  const struct {
    RegistryRoot root;
    const char16_t* path;
    const char* file;
  } cases[] = {
      {HKEY_LOCAL_MACHINE, u"Software\\Vostrel\\A\\B", "etc/machine/A.config"},
      {HKEY_LOCAL_MACHINE, u"Software\\Policies\\Vostrel\\A", "etc/machine/Policies/A.config"},
      {HKEY_CLASSES_ROOT, u"A", "etc/machine/ClassesRoot/A.config"},
      {HKEY_USERS, u"A", "etc/machine/Users/A.config"},
      {HKEY_CURRENT_USER, u"Software\\Vostrel\\X", "user/.hkcu_Software.config"},
  };
  for (const auto& row : cases) {
    // The handle ends here, so the file is written before the check.
    Create(*Root(row.root), row.path);
    EXPECT_TRUE(std::filesystem::is_regular_file(temp_ / row.file)) << row.file;
    KeyPtr key;
    EXPECT_FALSE(Common::RegistryOpenKey(row.root, row.path, key, false, folders_)) << row.file;
  }
  WriteDiskFile(temp_ / "user/plain.config", "");
  // Only a file with the ".hkcu_" prefix has prefix and extension removed; "plain.config" keeps
  // its full name.
  EXPECT_THAT(Names(Root(HKEY_CURRENT_USER)->GetKeyIterator()), UnorderedElementsAre("Software", "plain.config"));
}

TEST_F(RegistryMounts, KeysAboveTheFilesRefuseChanges) {
  const KeyPtr software = Open(*Root(HKEY_LOCAL_MACHINE), u"Software");
  // These two subkeys are there without any file behind them.
  EXPECT_THAT(Names(software->GetKeyIterator()), ElementsAre("Vostrel", "Policies"));
  EXPECT_THAT(Names(software->GetValueIterator()), IsEmpty());

  KeyPtr key;
  ValuePtr value;
  EXPECT_EQ(Site(software->CreateSubkey(u"Other", key)), "0xBE0060 CreateSubitem:1666");
  EXPECT_EQ(Site(software->CreateValue(u"a", value)), "0xBE0060 CreateSubitem:1666");
  EXPECT_EQ(Site(software->DeleteSubkey(u"Policies")), "0xBE0060 Delete:1658");
  // The folder key takes subkeys, which become files, but has no place for values.
  EXPECT_EQ(Site(Folder()->CreateValue(u"a", value)), "0xBE0060 CreateSubitem:2021");
}

TEST_F(RegistryMounts, NoKeyFileLeavesItsFolder) {
  // A relative step upwards and an absolute path would both lead out of the folder once the name
  // became a file name.
  for (const String& name : {String(u"../Outside"), (temp_ / "etc/Outside").u16string()}) {
    KeyPtr key;
    EXPECT_EQ(Site(Folder()->CreateSubkey(name.c_str(), key)), "0xBE0060 CreateSubitem:2021");
  }
  EXPECT_FALSE(std::filesystem::exists(temp_ / "etc/Outside.config"));
  // Inside a key file the same kind of name is mere XML data and is accepted.
  Create(*App(), u"../Inside");
  EXPECT_EQ(Dump(*App()), "../Inside{ } ");
}

TEST(RegistryFolders, TheUsersIsInTheAccountsHomeElseInTheEnvironmentsElseTheMachines) {
  // The test assumes that no account has this id.
  constexpr uid_t kNoAccount = 0x7FFFFFF0;
  UserInfo root;
  ASSERT_TRUE(LookupUserInfo(0, root));
  const struct {
    uid_t user;
    const char* home;
    String folder;
  } cases[] = {
      {0, "/elsewhere", Common::Widen(root.home) + u"/.Vostrel"},
      {kNoAccount, "/elsewhere", u"/elsewhere/.Vostrel"},
      {kNoAccount, "", u"/etc/Vostrel"},
      {kNoAccount, nullptr, u"/etc/Vostrel"},
  };
  // An account's home wins over HOME. Without an account HOME is used, and when it is empty or
  // null the folder of the machine serves for the user too.
  for (const auto& row : cases) {
    const ScopedEnv home("HOME", row.home);
    const auto folders = Common::RegistryFolders::OfSystem(row.user);
    EXPECT_EQ(folders.machine, u"/etc/Vostrel");
    EXPECT_EQ(folders.user, row.folder);
  }
}

}  // namespace
}  // namespace Testing
