#include "por/core/errors.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/scope_exit.h"
#include "base/trace.h"
#include "por/core/type_mismatch.h"
#include "support/errors.h"

namespace Por {
namespace {

using namespace Testing;

TEST(Errors, CarryTheTraceLevelAndTheirArguments) {
  const std::pair<Common::Error, const char*> cases[] = {
      {Construction::MakeNullUnitError({}), "POR: Null units are forbidden."},
      {MakeError(Errors::TraitNotFound, {}, Title("Größe")), "POR: Trait 'Größe' cannot be found."},
      {Util::Detail::MakeTypeMismatchError(ValueKind::Array, ValueKind::Unknown),
       "POR: There is a mismatch in object internal structure. Expected object type is 'array', actual object type is "
       "'17'."},
      {Util::Detail::MakePropertyTypeMismatchError("ID", ValueKind::String, ValueKind::Nil),
       "POR: There is a mismatch in object property 'ID'. Expected property type is 'string', actual property type is "
       "'nil'."},
  };
  for (const auto& [error, text] : cases) {
    EXPECT_EQ(TextOf(error), text);
    EXPECT_STREQ(error.Head()->ParamNames(), "TraceLevel,$module");
    EXPECT_EQ(error.Head()->NumberParam("TraceLevel"), 1);
  }
  EXPECT_EQ(Util::FormatMessage(nullptr, u"x"), u"");
}

TEST(Errors, AMismatchTracesTheCallStack) {
  std::vector<std::string> lines;
  const auto collect = [](void* context, int level, unsigned, unsigned, const char16_t* text) {
    EXPECT_EQ(level, 2);
    static_cast<std::vector<std::string>*>(context)->push_back(Common::Utf16ToUtf8String(text));
  };
  const Common::TraceRegistry registry{{}, {{.context = &lines, .text_with_context = collect}}};
  Common::SetTraceRegistry(&registry);
  const Common::ScopeExit detach([] { Common::SetTraceRegistry(nullptr); });

  EXPECT_EQ(Site(Util::Detail::MakePropertyTypeMismatchError("ID", ValueKind::Nil, ValueKind::Byte)),
            "0xFA000A MakePropertyTypeMismatchError:69");
  ASSERT_GT(lines.size(), 2u);
  EXPECT_LE(lines.size(), 33u);
  EXPECT_EQ(lines[0], "Stack logging from 'Por::Util::Detail::MakePropertyTypeMismatchError'");
  EXPECT_THAT(lines[2], testing::MatchesRegex("Stack frame 1: '.+'"));

  lines.clear();
  Util::Detail::LogCallStack("Caller");
  EXPECT_TRUE(Util::Detail::LogStackFrame(7, "frame"));
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "Stack logging from 'Caller'");
  EXPECT_EQ(lines.back(), "Stack frame 7: 'frame'");
}

}  // namespace
}  // namespace Por
