#include "base/trace.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/assertion.h"
#include "base/scope_exit.h"

namespace Common {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

void NoteText(void* lines, int level, unsigned facility, unsigned code, const char16_t* text) {
  static_cast<Lines*>(lines)->push_back(std::to_string(level) + " " + std::to_string(facility) + "/" +
                                        std::to_string(code) + " " + Narrow(text));
}

void NoteError(void* lines, int level, const Error&) {
  static_cast<Lines*>(lines)->push_back(std::to_string(level) + " error");
}

class Listener final : public TraceListener {
 public:
  explicit Listener(bool wants_all_levels) : wants_all_levels_(wants_all_levels) {}

 private:
  bool WantsAllLevels() const override { return wants_all_levels_; }
  void OnText(void* lines, int level, unsigned facility, unsigned code, const char16_t* text) override {
    NoteText(lines, level, facility, code, text);
  }
  void OnError(void* lines, int level, const Error& error) override { NoteError(lines, level, error); }

  bool wants_all_levels_;
};

TEST(Trace, EachReceiverGetsWhatPassesInTheFormThatItTakes) {
  Listener eager(true);
  Listener filtered(false);
  Lines heard;
  Lines heard_above;
  Lines texts_only;
  Lines with_errors;
  const TraceRegistry registry{
      {{&eager, &heard}, {&filtered, &heard_above}},
      {{.context = &texts_only, .text_with_context = NoteText},
       {.context = &with_errors, .text_with_context = NoteText, .error_with_context = NoteError}}};
  SetTraceRegistry(&registry);
  SetTraceLevel(4);
  const ScopeExit restore([] {
    SetTraceRegistry(nullptr);
    SetTraceLevel(2);
  });

  TraceText(3, 1, 2, u"low");
  OnAssertionTrace(5, 0, 27, "report");
  TraceError(4, Error(0x50006, u"failed", {}));
  TraceError(4, {});
  EXPECT_THAT(heard, ElementsAre("3 1/2 low", "5 0/27 report", "4 error", "4 error"));
  EXPECT_THAT(heard_above, ElementsAre("5 0/27 report", "4 error", "4 error"));
  EXPECT_THAT(texts_only, ElementsAre("5 0/27 report", "4 5/6 failed", "4 0/0 "));
  EXPECT_THAT(with_errors, ElementsAre("5 0/27 report", "4 error", "4 error"));
}

}  // namespace
}  // namespace Common
