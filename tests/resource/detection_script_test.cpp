#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace Testing {
namespace {

using namespace std::string_literals;

constexpr char kScript[] = WEBCP_SOURCE_DIR "/resources/hosting_panels_detection_script.sh";

constexpr char kCpanel[] = "8F0372E1-9FED-42C3-8F8D-664FDD223C5E\n";
constexpr char kPlesk[] = "7D420DD3-F162-4036-98EC-B56C283A57DB\n";
constexpr char kDirectAdmin[] = "E260E53C-86C7-4606-8A6D-C0224A7CD842\n";
constexpr char kIspManager[] = "D8EA452E-0767-4EC2-93AE-0F2253FFBF89\n";
constexpr char kVirtualmin[] = "09D3EDE7-9B90-4AD9-8FBF-09DF159D26EF\n";

constexpr char kActive[] = R"(echo '{"current":[{"product":"cPanel/WHM","status":1}]}')";

// A guest whose search path is one folder.
class DetectionScript : public testing::Test {
 protected:
  void AddTool(const std::string& name, const std::string& body) const {
    WriteDiskFile(bin_ / name, "#!/bin/sh\n" + body + "\n");
    std::filesystem::permissions(bin_ / name, std::filesystem::perms::owner_all);
  }

  void AddLicence(const std::string& address) const {
    WriteDiskFile(bin_ / "cpanel.lisc", "License Version: 3\n\xFF\0\xFE\nip: "s + address + "\n\0\x80"s);
  }

  // What the licence service answers about a licensed address.
  void Answer(const std::string& answer) const {
    AddLicence("192.0.2.1");
    WriteDiskFile(bin_ / "answer", answer);
    AddTool("curl", "/bin/cat " + Quoted(bin_ / "answer"));
  }

  // Both outputs. The script comes on standard input, where a tool could swallow it.
  std::string Run() const {
    const ShellResult result = Shell("PATH=" + Quoted(bin_.Path()) + " /bin/bash 2>&1 <" + Quoted(kScript));
    EXPECT_EQ(result.status, 0);
    return result.output;
  }

  const TempDir bin_;
};

TEST_F(DetectionScript, PassesShellcheck) {
  const ShellResult result = Shell("shellcheck " + Quoted(kScript));
  EXPECT_EQ(result.status, 0) << result.output;
}

TEST_F(DetectionScript, PrintsThePanelsThatAreActiveInTheirOrder) {
  EXPECT_EQ(Run(), "");
  AddLicence("192.0.2.1");
  AddTool("plesk", "echo unlicensed >&2; exit 1");
  AddTool("directadmin", "echo expired; exit 1");
  EXPECT_EQ(Run(), "");

  AddTool("curl", kActive);
  AddTool("plesk", "while read -r line; do echo \"$line\"; done; printf 'no line break'");
  AddTool("directadmin", "echo valid");
  AddTool("licctl", "exit 1");
  AddTool("virtualmin", "exit 1");
  EXPECT_EQ(Run(), kCpanel + "no line break\n"s + kPlesk + kDirectAdmin + kIspManager + kVirtualmin);
}

TEST_F(DetectionScript, GivesItsSearchPathToTheToolsInAnEmptyEnvironment) {
  AddTool("helper", "exit 0");
  AddTool("directadmin", "helper");
  // Without an environment bash makes up a search path, which it does not export.
  const TempDir folder;
  WriteDiskFile(folder / "run", "PATH=" + Quoted(bin_.Path()) + "\n. " + Quoted(kScript) + "\n");
  EXPECT_EQ(Shell("env -i /bin/bash " + Quoted(folder / "run")).output, kDirectAdmin);
}

TEST_F(DetectionScript, AsksTheLicenceServiceOnlyAboutAnIpAddress) {
  AddTool("curl", "echo \"$@\" >" + Quoted(bin_ / "asked") + "; " + kActive);
  EXPECT_EQ(Run(), "");
  for (const char* text :
       {"", "example.com", "192.0.2", "192.0.2.256", "192.0.2.1&ip=2", "192.0.2.1 -o x", "-192.0.2.1"}) {
    AddLicence(text);
    EXPECT_EQ(Run(), "") << text;
  }
  EXPECT_FALSE(std::filesystem::exists(bin_ / "asked"));

  AddLicence("198.51.100.255\r");
  EXPECT_EQ(Run(), kCpanel);
  EXPECT_THAT(ReadDiskFile(bin_ / "asked"), testing::MatchesRegex(".*--max-time [0-9]+ https://.*=198.51.100.255\n"));
}

TEST_F(DetectionScript, OnlyACurrentAndActiveLicenceConfirmsCpanel) {
  const std::pair<std::string, bool> cases[] = {
      {R"(printf '{ "current": [\n{"product": "Other"},\n{"status": 1, "product": "cPanel/WHM"}\n] }')", true},
      {R"(echo '{"current":[],"history":[{"product":"cPanel/WHM","status":1}]}')", false},
      {R"(echo '{"current":[{"product":"cPanel/WHM","status":10},{"product":"Other","status":1}]}')", false},
      {"echo '<html>Sign in to use this network</html>'", false},
      {kActive + "; exit 28"s, false},
  };
  AddLicence("192.0.2.1");
  for (const auto& [curl, confirmed] : cases) {
    AddTool("curl", curl);
    EXPECT_EQ(Run(), confirmed ? kCpanel : "") << curl;
  }
}

TEST_F(DetectionScript, ReadsTheLicenceAnswerAsJson) {
  const std::pair<std::string, bool> cases[] = {
      // What stands in a record before or after its product and status.
      {R"({"current":[{"groups":["a",["b"]],"limits":{"accounts":{"max":30}},"product":"cPanel/WHM","status":1,)"
       R"("ips":[],"owner":{}}]})",
       true},
      {R"({"current":[{"note":"] } { [ \" \\\",\\","product":"cPanel/WHM","status":1}]})", true},
      {"{\n\t\"history\" : [ ] ,\r\n \"current\"\n:\n[ { \"status\" : 1 ,\n\"product\"\t:\t\"cPanel/WHM\" } ]\n}\n",
       true},
      {R"({"current":[{"product":"\u0063Panel/WHM","status":1}]})", true},
      {R"({"current":[{"product":"cPanel/WHM","status":1.0},{"product":"cPanel","status":10e-1}]})", true},
      // A status other than the number 1, or a product that is no string beginning with "cPanel".
      {R"({"current":[{"product":"cPanel/WHM","status":0}]})", false},
      {R"({"current":[{"product":"cPanel/WHM","status":10}]})", false},
      {R"({"current":[{"product":"cPanel/WHM","status":"1"}]})", false},
      {R"({"current":[{"product":"cPanel/WHM","status":[1]}]})", false},
      {R"({"current":[{"product":"cPanel/WHM","status":1,"status":0}]})", false},
      {R"({"current":[{"product":["cPanel/WHM"],"status":1}]})", false},
      {R"({"current":[{"product":"WHM cPanel","status":1}]})", false},
      // An active record anywhere but as an element of the answer's last "current" array.
      {R"({"current":[{"product":"cPanel/WHM","status":0}],"history":[{"product":"cPanel/WHM","status":1}]})", false},
      {R"({"current":[[{"product":"cPanel/WHM","status":1}]]})", false},
      {R"({"current":[{"licence":{"product":"cPanel/WHM","status":1}}]})", false},
      {R"({"current":{"licence":{"product":"cPanel/WHM","status":1}}})", false},
      {R"({"answer":{"current":[{"product":"cPanel/WHM","status":1}]}})", false},
      {R"([{"current":[{"product":"cPanel/WHM","status":1}]}])", false},
      {R"({"current":[{"product":"cPanel/WHM","status":1}],"current":[]})", false},
  };
  for (const auto& [answer, confirmed] : cases) {
    Answer(answer);
    EXPECT_EQ(Run(), confirmed ? kCpanel : "") << answer;
  }
}

// An answer that confirms cPanel but for its last brace.
constexpr char kUnclosed[] = R"({"current":[{"product":"cPanel/WHM","status":1}])";

TEST_F(DetectionScript, AnAnswerThatIsNoJsonConfirmsNothing) {
  const std::string active = kUnclosed;
  Answer(active + "}");
  ASSERT_EQ(Run(), kCpanel);
  for (const std::string& answer : {
           active,
           active + "}}",
           active + "} x",
           active + ",}",
           active + R"(,"a":[1,]})",
           active + R"(,"a":[1 2]})",
           active + R"(,"a":1.})",
           active + R"(,"a":01})",
           active + R"(,"a":True})",
           active + R"(,"a":"\x"})",
           active + R"(,"a":"\u12"})",
           active + ",\"a\":\"line\nbreak\"}",
           active + R"(,"a":"open})",
           active + R"(,"a"})",
           active + R"(,a:1})",
           active + R"(,'a':1})",
       }) {
    Answer(answer);
    EXPECT_EQ(Run(), "") << answer;
  }
}

TEST_F(DetectionScript, ReadsNoAnswerAboveItsLimits) {
  const std::string active = kUnclosed;
  const auto padded = [&](std::size_t size) { return active + std::string(size - active.size() - 1, ' ') + "}"; };
  Answer(padded(65536));
  EXPECT_EQ(Run(), kCpanel);
  Answer(padded(65537));
  EXPECT_EQ(Run(), "");

  // The answer, its "current" array and a record take three of the 64 levels.
  const auto nested = [](std::size_t levels) {
    return R"({"current":[{"product":"cPanel/WHM","status":1,"a":)" + std::string(levels, '[') +
           std::string(levels, ']') + "}]}";
  };
  Answer(nested(61));
  EXPECT_EQ(Run(), kCpanel);
  Answer(nested(62));
  EXPECT_EQ(Run(), "");
}

}  // namespace
}  // namespace Testing
