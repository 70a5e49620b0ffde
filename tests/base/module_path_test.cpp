#include "base/module_path.h"

#include <filesystem>
#include <tuple>

#include <gtest/gtest.h>

namespace Common {
namespace {

TEST(ModulePath, NamesTheFileThatHoldsTheCode) {
  EXPECT_TRUE(GetModulePath().starts_with('/'));
  EXPECT_TRUE(std::filesystem::equivalent(GetModulePath(), "/proc/self/exe"));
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
