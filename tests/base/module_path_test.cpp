#include "base/module_path.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <tuple>

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace Common {
namespace {

constexpr char kFolderVariable[] = "WEBCP_TEST_MODULE_FOLDER";

TEST(ModulePath, NamesTheFileThatHoldsTheCode) {
  EXPECT_TRUE(GetModulePath().starts_with('/'));
  EXPECT_TRUE(std::filesystem::equivalent(GetModulePath(), "/proc/self/exe"));
}

// Started again by a relative name, this program is "t" in the folder "\xE9" of the variable's folder.
TEST(ModulePath, IsTheAbsoluteNameThatTheLoaderGaveAtLoad) {
  if (const char* const folder = std::getenv(kFolderVariable)) {
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_EQ(GetModulePath(), std::string(folder) + "/\xE9/t");
    EXPECT_EQ(GetModulePathW(), Widen(folder) + u"/\uF8E9/t");
    EXPECT_EQ(GetModuleFileName(), "t");
    return;
  }
  const Testing::TempDir dir;
  const std::filesystem::path folder = std::filesystem::canonical(dir.Path());
  std::filesystem::create_directory(folder / "\xE9");
  std::filesystem::create_symlink(std::filesystem::read_symlink("/proc/self/exe"), folder / "\xE9" / "t");
  const Testing::ScopedEnv variable(kFolderVariable, folder.c_str());
  const Testing::ShellResult again = Testing::Shell("cd " + Testing::Quoted(folder / "\xE9") +
                                                    " && ../\xE9/./t --gtest_filter=ModulePath.IsTheAbsolute*");
  EXPECT_EQ(again.status, 0) << again.output;
}

TEST(ModulePath, NormalizesInTheTextAlone) {
  const std::tuple<std::string, const char*, const char*> cases[] = {
      {"/home/u", "../lib/./x.so", "/home/lib/x.so"},
      {"/home/u", "/etc//a/", "/etc/a"},
      {"/home", "../../..", "/"},
      {"/", "a", "/a"},
      {"", "..", ""},
  };
  for (auto [base, path, expected] : cases) {
    NormalizePath(base, path);
    EXPECT_EQ(base, expected);
  }
}

}  // namespace
}  // namespace Common
