#include "por/core/title.h"

#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

namespace Por {
namespace {

static_assert(Title().GetHash() == 0x9E3779B9);
static_assert(Title(Title::Literal("name")).GetHash() == Title("name").GetHash());
static_assert(!std::is_convertible_v<std::string, Title>);

TEST(Title, OrdersByUnsignedBytesUpToTheFirstNul) {
  const std::vector<Title> ascending{"", "B", "a", "ab", "\xC3\xA9"};
  for (std::size_t index = 1; index < ascending.size(); ++index) EXPECT_LT(ascending[index - 1], ascending[index]);
  EXPECT_EQ(Title(std::string("a\0b", 3)), Title("a"));
}

TEST(Title, HashesItsBytesWhereverTheyLie) {
  EXPECT_EQ(Title("\xC3\xA9").GetHash(), 0xA16FB29BBE5u);
  EXPECT_EQ(Title(std::string("\xC3\xA9")).GetHash(), Title("\xC3\xA9").GetHash());
}

TEST(Title, ACopyOutlivesTheOriginalAndItsText) {
  for (const std::string& text : {std::string("short"), std::string(100, 'x')}) {
    auto original = std::make_unique<Title>(text);
    const Title copy = *original;
    Title assigned = "literal";
    assigned = *original;
    original.reset();
    EXPECT_EQ(copy.Text(), text);
    EXPECT_EQ(assigned.Text(), text);
    EXPECT_EQ(assigned.GetHash(), Title::HashString(text.c_str()));
  }
}

TEST(Title, ThreadsShareOne) {
  const Title shared(std::string("shared"));
  std::vector<std::jthread> threads;
  for (int count = 0; count < 4; ++count) {
    threads.emplace_back([&] { EXPECT_EQ(shared.GetHash(), Title::HashString("shared")); });
  }
}

}  // namespace
}  // namespace Por
