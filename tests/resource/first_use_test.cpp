#include <gmock/gmock.h>

#include "resource/archives.h"
#include "resource/localized.h"
#include "support/sandbox.h"

namespace Testing {
namespace {

// Runs a copy of probe/main.cpp, which prints a message, the first line of the script, the language of the string
// table, what an unreadable resource reads as, and the number of descriptors that stay open.
class FirstUseByThreads : public testing::Test {
 protected:
  void SetUp() override {
    if (std::filesystem::exists("/etc/i18n")) GTEST_SKIP() << "/etc/i18n overrides LANG on this machine";
    std::filesystem::copy_file(WEBCP_RESOURCE_PROBE, probe_);
  }

  // Several runs, for several interleavings.
  void ExpectAnswers(const std::string& lang, const std::string& answers) const {
    for (int run = 0; run < 5; ++run) {
      const ShellResult result = Shell("LANG=" + lang + " VOSTREL_SAFE_ASSERT=off timeout 60 " + Quoted(probe_));
      ASSERT_EQ(result.status, 0) << lang;
      ASSERT_EQ(result.output, answers) << lang;
    }
  }

  const TempDir folder_;
  const std::filesystem::path probe_ = folder_ / "probe.bin";
  const std::filesystem::path dat_ = folder_ / "probe.dat";
};

TEST_F(FirstUseByThreads, ReadsTheSectionOfAStrippedFile) {
  ASSERT_EQ(Shell("strip --strip-all " + Quoted(probe_)).status, 0);
  ExpectAnswers("C", "The disk is full.\n#!/bin/bash\nen\nnothing\n1 open\n");
  ExpectAnswers("xx_XX", "The disk is full.\n#!/bin/bash\nen\nnothing\n1 open\n");
  ExpectAnswers("de_DE.UTF-8", "Der Datenträger ist voll.\n#!/bin/bash\nde\nnothing\n1 open\n");
  ExpectAnswers("zh_HK.UTF-8", "磁碟已滿。\n#!/bin/bash\nzh_TW\nnothing\n1 open\n");
}

TEST_F(FirstUseByThreads, PrefersADatFileAndTakesEachResourceFromTheFirstLanguageThatHasIt) {
  const std::string catalog = Common::ReadResourceFile("pt/webcp_ruvo_host_addon.msg").value();
  WriteArchive(dat_, {{"resource.xml", R"(<r><string name="hosting_panels_detection_script">s</string></r>)"},
                      {"s", "English script"},
                      {"unreadable", std::string(kDamage)},
                      {"pt/s", "Portuguese script"},
                      {"pt/webcp_ruvo_host_addon.msg", catalog},
                      {"pt_BR/s", "Brazilian script"},
                      {"de/s", std::string(kDamage)},
                      {"de/webcp_ruvo_host_addon.msg", catalog.substr(0, catalog.size() - 2)},
                      {"fr/webcp_ruvo_host_addon.msg", std::string(kDamage)}});
  ExpectAnswers("pt_BR", "O disco está cheio.\nBrazilian script\nen\nnothing\n1 open\n");
  ExpectAnswers("de", "The disk is full.\nFailed to load resource 's'.\nen\nnothing\n1 open\n");
  ExpectAnswers("fr", "The disk is full.\nEnglish script\nen\nnothing\n1 open\n");
}

TEST_F(FirstUseByThreads, FailsInEnglishWithoutAnArchive) {
  WriteDiskFile(dat_, "no archive");
  ExpectAnswers("de",
                "The disk is full.\nFailed to load resource 'hosting_panels_detection_script'.\n"
                "no archive\nnothing\n0 open\n");
}

}  // namespace
}  // namespace Testing
