#include <gmock/gmock.h>

#include "base/catalog.h"
#include "base/text_utilities.h"
#include "resource/archive.h"
#include "resource/catalog_file.h"
#include "resource/localized.h"
#include "support/sandbox.h"

namespace Testing {
namespace {

using Common::Message;
using testing::HasSubstr;

constexpr std::pair<Message, std::string_view> kEnglish[] = {
#define MESSAGE(number, name, english) {Message::name, english},
#include "base/messages.def"
#undef MESSAGE
};

std::string Lookup(Message message) { return Common::Utf16ToUtf8String(Common::LookupMessage(message)); }

class MakeArchive : public testing::Test {
 protected:
  ~MakeArchive() override { Common::LoadMessageCatalog(); }

  static bool InstallCatalog(i_dir* archive, const std::string& language) {
    const auto bytes = Common::ReadResource(archive, "webcp_ruvo_host_addon.msg", language.c_str());
    return bytes && Common::InstallMessageCatalog(*bytes);
  }

  // Makes `archive_` from the real messages and one language, "xx". The output is what the tool says.
  ShellResult Make(std::string_view po_file) const {
    WriteDiskFile(folder_ / "locales", "en,xx\n");
    WriteDiskFile(folder_ / "resource.xml", "<resource/>");
    WriteDiskFile(folder_ / "hosting_panels_detection_script.sh", "true");
    WriteDiskFile(folder_ / "po/xx.po", po_file);
    return Make(folder_.Path(), "");
  }

  ShellResult Make(const std::filesystem::path& resources, const std::string& environment) const {
    return Shell("cd " + Quoted(WEBCP_SOURCE_DIR) + " && " + environment +
                 " python3 -B tools/resources/make_archive.py " + Quoted(resources) + " src/base/messages.def " +
                 Quoted(archive_) + " 2>&1");
  }

  const TempDir folder_;
  const std::filesystem::path archive_ = folder_ / "made.zip";
};

TEST_F(MakeArchive, WhatIsNotTranslatedStaysEnglish) {
  const ShellResult result = Make(R"(
    msgid ""
    msgstr "Language: xx\n"

    #, fuzzy
    msgid "Canceled."
    msgstr "a guess"

    #, fuzzy
    #~ msgid "obsolete"
    #~ msgstr "obsolete"

    # A comment.
    msgid "The disk "
    "is full."
    msgstr ""
    "\"one\"\t\\n\n"
    "two 💾"

    msgid "The file is corrupted."
    msgstr ""
  )");
  ASSERT_EQ(result.status, 0) << result.output;
  ASSERT_TRUE(InstallCatalog(Common::OpenResourceContainer(archive_.u16string().c_str()).get(), "xx"));
  for (const auto& [message, english] : kEnglish) {
    EXPECT_EQ(Lookup(message), message == Message::FileDiskFull ? "\"one\"\t\\n\ntwo 💾" : english);
  }
  for (const std::uint32_t unused : {0u, Common::kCatalogEntries - 1}) EXPECT_EQ(Lookup(Message{unused}), "");
}

TEST_F(MakeArchive, AFaultyTranslationFailsTheBuild) {
  const std::pair<const char*, const char*> cases[] = {
      {"msgid \"Failed to load resource '{0}'.\"\nmsgstr \"none\"", "has other placeholders"},
      {"msgid \"Failed to load resource '{0}'.\"\nmsgstr \"{1}\"", "has other placeholders"},
      {"msgid \"Canceled.\"\nmsgstr \"{0}\"", "xx.po: the translation of \"Canceled.\" has other placeholders"},
      {"msgid \"Canceled.\"\nmsgstr \"unclosed", "xx.po:2: "},
      {"msgstr \"orphan\"", "xx.po:1: "},
  };
  for (const auto& [po_file, complaint] : cases) {
    const ShellResult result = Make(po_file);
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, HasSubstr(complaint));
    EXPECT_FALSE(std::filesystem::exists(archive_));
  }
}

TEST_F(MakeArchive, TheSameSourcesGiveTheBytesOfTheSection) {
  // The copies have another path and other times and permissions.
  ASSERT_EQ(Shell("umask 77 && cp -r " + Quoted(WEBCP_SOURCE_DIR "/resources") + " " + Quoted(folder_.Path())).status,
            0);
  ASSERT_EQ(Make(folder_ / "resources", "TZ=UTC-9 LC_ALL=C").status, 0);
  EXPECT_EQ(Shell("unzip -tq " + Quoted(archive_)).status, 0);
  const ShellResult section = Shell("objcopy -O binary -j .zip " + Quoted(WEBCP_RESOURCE_PROBE) + " " +
                                    Quoted(folder_ / "section") + " && cat " + Quoted(folder_ / "section"));
  EXPECT_TRUE(section.output == ReadDiskFile(archive_));
}

TEST_F(MakeArchive, EveryLanguageHasItsTableAndEveryMessage) {
  si_dir* const archive = Common::GetResourceContainer();
  EXPECT_EQ(Common::OpenResource(archive, "webcp_ruvo_host_addon.msg", "en")->GetSize(), 0u);
  const std::string locales = Common::ReadResourceFile("locales").value();
  ASSERT_EQ(locales, "en,bn,bg,cs,da,de,es,fr,ko,id,it,hi,hu,ms,nl,ja,nb,pl,pt,pt_BR,ru,fi,sr,sv,th,tr,vi,zh,zh_TW");

  for (const std::string_view code : Common::SplitNonEmpty(locales, ',')) {
    const std::string language(code);
    if (language == "en") continue;
    SCOPED_TRACE(language);
    EXPECT_EQ(Common::ReadResource(archive, "resource.xml", language.c_str()),
              Common::ReadResourceFile("resource.xml"));
    ASSERT_TRUE(InstallCatalog(archive, language));
    for (const auto& [message, english] : kEnglish) {
      // The maker's name is a part of the paths of the settings.
      EXPECT_EQ(Lookup(message) == english, message == Message::MakerName) << english;
      for (const char* prefix : {"POR: ", "ASYNC: "}) {
        EXPECT_EQ(Lookup(message).starts_with(prefix), english.starts_with(prefix)) << english;
      }
    }
  }
}

}  // namespace
}  // namespace Testing
