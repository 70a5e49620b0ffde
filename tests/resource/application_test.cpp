#include "resource/application.h"

#include <gmock/gmock.h>

#include "support/assertions.h"
#include "support/errors.h"
#include "support/sandbox.h"

namespace Testing {
namespace {

TEST(ApplicationResources, ComeFromTheSectionOfThisProgram) {
  EXPECT_EQ(GetStringResource("ruvo_webcp_addon_data_key"), uR"(Software\Vostrel\Harnwell\Settings)");
  EXPECT_EQ(GetStringResource("ruvo_webcp_addon_data_value"), u"RuvoWebCPGuestDataLinux32");
  EXPECT_EQ(GetStringResource("ruvo_webcp_addon_data_value64"), u"RuvoWebCPGuestDataLinux64");
  EXPECT_EQ(GetResourceData("hosting_panels_detection_script"),
            ReadDiskFile(WEBCP_SOURCE_DIR "/resources/hosting_panels_detection_script.sh"));
}

TEST(ApplicationResources, AnErrorNamesWhatIsMissing) {
  const AssertionLog log;
  const std::tuple<Common::Error, const char*, std::string> cases[] = {
      {Thrown([] { GetStringResource("absent"); }), "0x15D015C GetStringResource:22", "absent"},
      {Thrown([] { GetResourceData("absent"); }), "0x15D015C GetResourceData:35", "absent"},
      {Thrown([] { GetResourceData("ruvo_webcp_addon_data_value"); }), "0x15D015C GetResourceData:41",
       "RuvoWebCPGuestDataLinux32"},
  };
  for (const auto& [error, site, name] : cases) {
    EXPECT_EQ(Site(error), site);
    EXPECT_EQ(TextOf(error), "Failed to load resource '" + name + "'.");
  }
  EXPECT_EQ(log.Reports().size(), 2u);
}

}  // namespace
}  // namespace Testing
