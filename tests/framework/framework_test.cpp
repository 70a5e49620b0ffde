/*
 * Tests framework parts that keep state for the whole process or for one thread: the loader
 * provider, the component registry, the operational context, the stack of synchronization
 * callbacks and the tracing setup. The cases for the registry, the context, the callbacks and the
 * trace registry hand over the addresses of locals, and so take them out again before they return.
 * A new case that does the same has to clean up likewise, or later tests would meet a dangling
 * pointer.
 */
#include <thread>

#include <gmock/gmock.h>

#include "base/trace.h"
#include "framework/async.h"
#include "framework/component_info.h"
#include "framework/loader_client.h"
#include "framework/operational_context.h"
#include "support/assertions.h"
#include "support/errors.h"

namespace Core {

// An empty definition is enough, because the tests just compare the addresses of contexts.
class OperationalContext {};

namespace {

using testing::ElementsAre;

class OtherProvider final : public AddonLoaderProvider {
  std::shared_ptr<AddonsLoader> CreateLoader() override { return nullptr; }
};

TEST(LoaderClient, ReportsASecondProviderOnce) {
  const Testing::AssertionLog assertions;
  OtherProvider other;
  // Setting the same provider twice raises no report, and of the two attempts with another
  // provider one is reported.
  AddonLoaderProviderClient::SetInstance(&GetNullAddonLoaderProvider());
  AddonLoaderProviderClient::SetInstance(&GetNullAddonLoaderProvider());
  AddonLoaderProviderClient::SetInstance(&other);
  AddonLoaderProviderClient::SetInstance(&other);
  EXPECT_THAT(assertions.Reports(), ElementsAre(testing::HasSubstr("is being set more than once")));
}

TEST(LoaderClient, TheModulesOwnLoaderRefuses) {
  const Common::Error error = GetNullAddonLoaderProvider().CreateLoader()->LoadModule();
  EXPECT_EQ(Testing::Site(error), "0xC10001 LoadModule:35");
  EXPECT_EQ(Testing::TextOf(error), "Null AddonLoader is being used.");
}

TEST(ComponentInfo, TheMessageProcessorIsRegisteredAtLoadWithTwoMethods) {
  const ComponentInfo* const info = ComponentInfoRegistry::Instance().Find(304);
  ASSERT_NE(info, nullptr);
  // The indexes 0 and 3 lie right outside the known range of 1 to 2.
  for (const int index : {0, 1, 2, 3}) {
    const bool known = index == 1 || index == 2;
    // The values 7 and 7 are a marker: they are still there after a failed lookup, so an unknown
    // index leaves the output untouched.
    MethodInfo method{7, 7};
    EXPECT_EQ(info->GetMethodInfo(index, method).Code(), known ? 0u : 0xB9000Cu);
    EXPECT_EQ(method, (known ? MethodInfo{0, 2} : MethodInfo{7, 7}));
  }
}

TEST(ComponentInfo, ALaterDescriptionOfTheSameIdReplacesTheEarlier) {
  class Other final : public ComponentInfo {
    int GetId() const override { return 304; }
    int Reserved1() const override { return 0; }
    Common::Error GetMethodInfo(int, MethodInfo&) const override { return {}; }
    int Reserved3() const override { return 0; }
    int Reserved4() const override { return 0; }
    int Reserved5() const override { return 0; }
  } other;
  ComponentInfoRegistry& registry = ComponentInfoRegistry::Instance();
  const ComponentInfo* const original = registry.Find(304);
  ASSERT_NE(original, nullptr);
  // The registry hands out the very address it was given, so the original has to be registered
  // again before this local goes out of scope.
  RegisterComponentInfo(other);
  EXPECT_EQ(registry.Find(304), &other);
  RegisterComponentInfo(*original);
  EXPECT_EQ(registry.Find(304), original);
}

TEST(OperationalContext, EachThreadHasItsOwnInOneVersion) {
  const OperationalContextAccessorImpl accessor;
  OperationalContext context;
  // A version other than 1 is refused, and the slot stays empty.
  EXPECT_FALSE(SetOperationalContext(&context, 2));
  EXPECT_EQ(accessor.GetContext(), nullptr);
  EXPECT_TRUE(SetOperationalContext(&context, 1));
  EXPECT_EQ(accessor.GetContext(), &context);
  std::jthread([&] { EXPECT_EQ(accessor.GetContext(), nullptr); }).join();
  SetOperationalContext(nullptr, 1);
}

class Refusing final : public Async::SynchronizationCallback {
 public:
  bool Accept(void* offered) override {
    // Records the order of the offers; by refusing, it lets the offer go on to the callback below.
    static_cast<std::vector<const Refusing*>*>(offered)->push_back(this);
    return false;
  }
};

TEST(Async, OffersGoDownTheStackAndCountsComeBack) {
  auto& storage = Async::TlsSynchronizationCallbackStorage::Instance();
  Refusing outer;
  Refusing inner;
  std::vector<const Refusing*> offered;
  storage.Push(outer);
  for (int round = 0; round < 2; ++round) {
    storage.Push(inner);
    storage.Invoke(&offered);
    storage.Pop();
  }
  storage.Pop();
  storage.Invoke(&offered);
  // The last Invoke meets an empty stack and adds nothing. The list holds outer once, from the
  // first round, although its count reaches 2.
  EXPECT_THAT(offered, ElementsAre(&inner, &outer, &inner));
  EXPECT_EQ(outer.Calls(), 2);
}

TEST(Async, ABarrierTracesOnlyFailures) {
  // Static, so that the lambda can count without a capture.
  static int traced = 0;
  const Common::TraceRegistry registry{{}, {{.error = [](int, const Common::Error&) { ++traced; }}}};
  Common::SetTraceRegistry(&registry);
  Common::SetTraceLevel(1);
  Async::BarrierDebugTracer tracer;
  tracer.Accumulate({});
  tracer.Accumulate({Async::Canceled, {}});
  Common::SetTraceRegistry(nullptr);
  EXPECT_EQ(traced, 1);
}

}  // namespace
}  // namespace Core
