#include "por/object/default_instance.h"

#include <cstdlib>
#include <future>
#include <iostream>
#include <latch>
#include <new>

#include <gtest/gtest.h>

#include "por/object/error_handler.h"
#include "por/units.h"
#include "support/errors.h"

namespace Por::Util {
namespace {

using namespace Testing;

TEST(StaticInstance, TriesAgainUntilItHasAUnit) {
  static int calls;
  calls = 0;
  StaticInstance holder([]() -> UnitPtr {
    if (++calls == 1) throw std::bad_alloc();
    return calls == 2 ? nullptr : Parse("1");
  });
  EXPECT_THROW(holder.Get(), std::bad_alloc);
  EXPECT_EQ(holder.Get(), nullptr);
  const View::Unit* const unit = holder.Get();
  EXPECT_EQ(Notation(unit), "1");
  EXPECT_EQ(holder.Get(), unit);
  EXPECT_EQ(calls, 3);
}

TEST(StaticInstance, GivesThreadsThatRaceTheSameUnit) {
  std::latch both_are_making(2);
  static std::latch* latch;
  latch = &both_are_making;
  StaticInstance holder([] {
    latch->arrive_and_wait();
    return Parse("{a: 1}", GetDefaultUnitFactory());
  });
  auto other = std::async(std::launch::async, [&] { return holder.Get(); });
  const View::Unit* const unit = holder.Get();
  EXPECT_EQ(Notation(unit), "{a: 1}");
  EXPECT_EQ(other.get(), unit);
}

// What is registered first runs last, after every static that was first used later has been destroyed.
void UseTheServicesLastAtExit() {
  std::atexit([] {
    std::cerr << Notation(*Parse("[1]", GetDefaultUnitFactory()))
              << Site(Thrown([] { GetThrowingErrorHandler().PropertyNotFound("ID"); }));
  });
  static constinit StaticInstance holder([] { return Parse("{a: 1}", GetDefaultUnitFactory()); });
  holder.Get();
  GetThrowingErrorHandler();
  std::exit(0);
}

TEST(DefaultServices, OutliveEveryStaticObject) {
  EXPECT_EXIT(UseTheServicesLastAtExit(), testing::ExitedWithCode(0), "\\[1\\]0xFA000D");
}

}  // namespace
}  // namespace Por::Util
