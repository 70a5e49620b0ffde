#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "por/algorithm/print.h"
#include "por/object/default_instance.h"
#include "por/object/describer_registry.h"

namespace Por {
namespace {

// After a deliberate change, edit default_units.txt by the difference that this test prints.
TEST(RegisteredTypes, AreAllRegisteredAtLoadWithTheirDefaults) {
  std::ostringstream dump;
  for (const auto& [name, describe] : RegisteredDescribers()) {
    dump << Common::Narrow(name) << '\n';
    Util::PrintUnit(*BuildUnit(describe, GetDefaultUnitFactory()), "  ", dump, true);
  }
  std::ostringstream expected;
  expected << std::ifstream(WEBCP_SOURCE_DIR "/tests/types/default_units.txt").rdbuf();
  EXPECT_EQ(dump.str(), expected.str());
  EXPECT_EQ(RegisteredDescribers().size(), 31u);
}

}  // namespace
}  // namespace Por
