/*
 * Tests the scopes that put a version and the bounds of a node around writes to a unit serializer.
 * Each test drives a PORSerializer over a factory, then looks at the context, at the unit that
 * lands in result or at the errors that were traced.
 */
#include "por/serialize/scopes.h"

#include <new>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "base/scope_exit.h"
#include "base/trace.h"
#include "por/serialize/failing_factory.h"
#include "por/serialize/por_serializer.h"
#include "por/units.h"

namespace Serialization {
namespace {

using namespace Testing;
using Por::Serialization::PORSerializer;

TEST(ContextScope, StatesAVersionOnlyWhereItDiffersFromTheOneInForce) {
  Por::UnitPtr result;
  const auto serializer = PORSerializer::Create(plain_factory, result);
  {
    const ContextScope outer(*serializer, 2);
    EXPECT_EQ(outer.StatedVersion(), 2u);
    // The inner scopes are temporaries that end with their statement, so each is measured against
    // 2: 3 is stated, while 2 again gives 0.
    EXPECT_EQ(ContextScope(*serializer, 3).StatedVersion(), 3u);
    EXPECT_EQ(ContextScope(*serializer).StatedVersion(), 0u);
    EXPECT_EQ(ContextScope(*serializer, 2).StatedVersion(), 0u);
    // The context pointer carries the version as a number, so it must not be dereferenced.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(serializer->GetContext()), 2u);
  }
  EXPECT_EQ(serializer->GetContext(), nullptr);
}

TEST(NodeScope, EndsItsNodeWhileAnExceptionPasses) {
  Por::UnitPtr result;
  const auto serializer = PORSerializer::Create(plain_factory, result);
  EXPECT_THROW(WriteNode(*serializer, {"S"}, [] { throw std::bad_alloc(); }), std::bad_alloc);
  EXPECT_EQ(Notation(result.get()), "{}");
}

TEST(NodeScope, LetsNoFailureOutAndTracesAnError) {
  using Traces = std::vector<std::pair<int, std::uint32_t>>;
  Traces traces;
  Common::TraceRegistry registry;
  const auto record = [](void* to, int level, const Common::Error& error) {
    static_cast<Traces*>(to)->emplace_back(level, error.Code());
  };
  registry.callbacks.push_back({.context = &traces, .error_with_context = record});
  Common::SetTraceRegistry(&registry);
  // Declared after registry, so it detaches the registry before that local is destroyed.
  const Common::ScopeExit detach([] { Common::SetTraceRegistry(nullptr); });

  // The unary plus turns the lambdas into function pointers, which gives the list one element
  // type.
  for (const auto fail : {+[] { throw Common::Error(7, {}); }, +[] { throw std::bad_alloc(); }, +[] { throw 1; }}) {
    FailingFactory factory(0, fail);
    Por::UnitPtr result;
    WriteNode(*PORSerializer::Create(factory, result), {"S"}, [] {});
    EXPECT_EQ(result, nullptr);
  }
  // Of the three failures, the Common::Error alone leaves a trace.
  EXPECT_EQ(traces, (Traces{{4, 7}}));
}

}  // namespace
}  // namespace Serialization
