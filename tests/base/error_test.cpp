#include "base/error.h"

#include <cerrno>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "base/catalog.h"
#include "base/error_bytes.h"
#include "support/errors.h"

namespace Common {
namespace {

using namespace std::string_literals;
using Testing::Codes;
using testing::ElementsAre;
using Testing::TextOf;

constexpr ErrorLocation kSite{5, "f", "g", 7};

// One record of each kind.
Error SampleChain() {
  Error inner(0x30003, u"gr\u00FC\u00DF", kSite, {{"path", "/a"}, {"name", u"\u20AC"}, {"level", -1}});
  AddPosixError(inner, ENOENT);
  return Error(0x10001, {}).WithReason(Error(0x20002, "\xE9", kSite).WithReason(inner));
}

void ExpectSampleChain(const Error& error) {
  ASSERT_THAT(Codes(error), ElementsAre(0x10001, 0x20002, 0x30003, 0xFFF1));
  const ErrorRecord& plain = *error.Head();
  const ErrorRecord& narrow = *plain.reason;
  const ErrorRecord& with_params = *narrow.reason;
  const ErrorRecord& posix = *with_params.reason;
  for (const ErrorRecord* record : {&plain, &narrow, &with_params, &posix}) {
    EXPECT_STREQ(record->NarrowParam("$module"), "webcp_ruvo_host_addon_lxa64_42393");
    EXPECT_EQ(record->NarrowParam("other"), nullptr);
  }
  EXPECT_THAT(plain.Location(), testing::FieldsAre(0, nullptr, nullptr, 0));
  EXPECT_THAT(narrow.Location(), testing::FieldsAre(5, testing::StrEq("f"), testing::StrEq("g"), 7));
  EXPECT_EQ(plain.Text(), u"");
  EXPECT_EQ(narrow.Text(), u"\u00E9");
  EXPECT_EQ(with_params.Text(), u"gr\u00FC\u00DF");
  EXPECT_STREQ(with_params.ParamNames(), "path,name,level,$module");
  EXPECT_STREQ(with_params.NarrowParam("path"), "/a");
  EXPECT_EQ(with_params.WideParam("name"), u"\u20AC"s);
  EXPECT_EQ(with_params.WideParam("path"), nullptr);
  EXPECT_EQ(with_params.NumberParam("level"), -1);
  EXPECT_STREQ(posix.ParamNames(), "code,$module");
  EXPECT_EQ(posix.NumberParam("code"), ENOENT);
  EXPECT_EQ(GetRootCauseMessage(error), "No such file or directory");
}

TEST(Error, EachKindAnswersItsTextAndParameters) { ExpectSampleChain(SampleChain()); }

TEST(Error, CodeZeroIsSuccessAndTakesOnItsReason) {
  Error error(0, u"text", kSite);
  EXPECT_EQ(error.Head(), nullptr);
  EXPECT_EQ(GetRootCauseMessage(error), "");
  const Error reason(1, kSite);
  EXPECT_EQ(error.SetReason(reason).Head(), reason.Head());
}

TEST(Error, CopiesItsMessageUnlessThatLiesInTheCatalog) {
  const char16_t* const text = LookupMessage(Message::FileDiskFull);
  const Error referring(1, text, kSite);
  const Error copying(1, String(text).c_str(), kSite);
  EXPECT_EQ(TextOf(referring), "The disk is full.");
  EXPECT_EQ(TextOf(copying), "The disk is full.");
  EXPECT_EQ(copying.Head()->size - referring.Head()->size, sizeof u"The disk is full.");
  EXPECT_EQ(TextOf(Error(kSite, 1, u"<{0}>", "x")), "<x>");
}

TEST(Error, ANewReasonLeavesOtherHoldersTheirChain) {
  const Error chain = SampleChain();
  // Every kind in turn is the shared head that has to be cloned.
  for (ErrorRecord* record = chain.Head()->reason; record; record = record->reason) {
    const Error original = Error::Adopt(ErrorRecord::Share(record));
    Error changed = original;
    changed.SetReason(Error(9, kSite));
    EXPECT_THAT(Codes(changed), ElementsAre(record->code, 9));
    EXPECT_EQ(TextOf(changed), TextOf(original));
    EXPECT_STREQ(changed.Head()->ParamNames(), record->ParamNames());
  }
  ExpectSampleChain(chain);

  Error own_reason(1, kSite);
  EXPECT_THAT(Codes(own_reason.SetReason(own_reason)), ElementsAre(1, 1));
}

TEST(Error, TheRecordForLackOfMemoryIsNeverChanged) {
  EXPECT_THAT(Codes(Error::Adopt(nullptr).WithReason(Error(1, kSite))), ElementsAre(0xFFF2, 1));
  EXPECT_THAT(Codes(Error::Adopt(nullptr)), ElementsAre(0xFFF2));
}

TEST(Error, AChainOfAnyLengthIsWalkedWithoutRecursion) {
  Error chain(1, u"root", {});
  for (int i = 0; i < 500'000; ++i) chain = Error(2, {}).WithReason(std::move(chain));
  EXPECT_EQ(GetRootCauseMessage(DeserializeError(SerializeError(chain))), "root");
}

TEST(Error, ThreadsShareAChain) {
  std::vector<std::jthread> threads;
  const Error chain = SampleChain();
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([chain] {
      for (int round = 0; round < 100; ++round) {
        EXPECT_THAT(Codes(Error(chain).WithReason(Error(9, kSite))), ElementsAre(0x10001, 9));
        ExpectSampleChain(DeserializeError(SerializeError(chain)));
      }
    });
  }
}

TEST(ErrorBytes, HaveTheirFixedForm) {
  EXPECT_EQ(SerializeError({}), "\1");
  EXPECT_EQ(SerializeError(Error(0x40002, kSite)),
            "\1\2\0\4\0\5\0\0\0\0\0\0\0\0$module\0Awebcp_ruvo_host_addon_lxa64_42393\0$file\0Af\0$func\0Ag\0"
            "$line\0N\7\0\0\0\0\0\0\0\0"s);
}

TEST(ErrorBytes, CutAnywhereTheyGiveTheCompleteRecords) {
  const std::string bytes = SerializeError(SampleChain());
  ExpectSampleChain(DeserializeError(bytes));
  std::size_t complete = 1;
  for (std::size_t length = 1; length <= bytes.size(); ++length) {
    const std::string read_back = SerializeError(DeserializeError(bytes.substr(0, length)));
    if (read_back.size() == length) complete = length;
    EXPECT_EQ(read_back, bytes.substr(0, complete));
  }
  EXPECT_EQ(complete, bytes.size());
}

TEST(ErrorBytes, MalformedRecordsAreDropped) {
  const std::string head = "\1\0\0\0\0\0\0\0\0\0\0\0"s;
  for (const std::string& rest : {"\xFF\0\0"s, "\0p\0W\xFF\0\0"s, "\0p\0Xv\0\0"s, "\0a,b\0Av\0\0"s}) {
    EXPECT_FALSE(DeserializeError("\1" + head + rest));
  }
  EXPECT_FALSE(DeserializeError("\2" + head + "\0\0"s));

  const Error odd = DeserializeError("\1" + head + "\0$file\0Ww\0p\0Aone\0p\0Atwo\0\0"s);
  ASSERT_TRUE(odd);
  EXPECT_STREQ(odd.Head()->ParamNames(), "$file,p,p");
  EXPECT_STREQ(odd.Head()->NarrowParam("p"), "one");
  EXPECT_EQ(odd.Head()->NarrowParam("$module"), nullptr);
  EXPECT_STREQ(DeserializeError("\1" + head + "\0\0"s).Head()->ParamNames(), "");
}

}  // namespace
}  // namespace Common
