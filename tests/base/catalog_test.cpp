#include "base/catalog.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/text.h"

namespace Common {
namespace {

constexpr std::uint32_t kTextsOffset = 8 + 4 * 4058;
constexpr std::uint32_t kLastWord = kTextsOffset - 4;

// Every entry is "x".
std::string SoundCatalog() {
  std::string bytes;
  AppendNumber(bytes, kTextsOffset + 4);
  AppendNumber(bytes, 4063);
  while (bytes.size() < kTextsOffset) AppendNumber(bytes, static_cast<std::uint32_t>(kTextsOffset - bytes.size()));
  AppendNumber(bytes, std::uint32_t{u'x'});
  return bytes;
}

std::string WithWord(std::size_t offset, std::uint32_t word) {
  std::string bytes = SoundCatalog();
  std::memcpy(&bytes[offset], &word, sizeof word);
  return bytes;
}

class Catalog : public testing::Test {
 protected:
  ~Catalog() override {
    SetCatalogLoader(nullptr);
    ResetMessageCatalog();
  }
};

TEST_F(Catalog, OnlyASoundFileBecomesActiveAndItsTextsStay) {
  const std::pair<const char*, std::string> unsound[] = {
      {"empty", ""},
      {"no room for the offsets", WithWord(0, 8).substr(0, 8)},
      {"size", WithWord(0, kTextsOffset + 5)},
      {"number", WithWord(4, 4062)},
      {"offset at the end", WithWord(kLastWord, 8)},
      {"offset that wraps", WithWord(kLastWord, 0xFFFFFFFE)},
      {"odd offset", WithWord(kLastWord, 5)},
      {"no terminator", WithWord(kTextsOffset, 0x00780078)},
  };
  for (const auto& [fault, bytes] : unsound) {
    ASSERT_TRUE(InstallMessageCatalog(SoundCatalog()));
    const char16_t* const installed = LookupMessage(Message::MakerName);
    EXPECT_FALSE(InstallMessageCatalog(bytes)) << fault;
    EXPECT_EQ(String(LookupMessage(Message::MakerName)), u"Vostrel");
    EXPECT_EQ(String(installed), u"x");
  }
}

TEST_F(Catalog, ALoaderThatFailsChangesNeitherErrnoNorTheText) {
  SetCatalogLoader([] {
    errno = EIO;
    throw std::runtime_error("no catalog");
  });
  errno = EDOM;
  EXPECT_EQ(String(LookupMessage(Message::PorOutOfRange)), u"POR: Out of range.");
  EXPECT_EQ(errno, EDOM);
}

}  // namespace
}  // namespace Common
