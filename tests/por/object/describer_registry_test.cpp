#include "por/object/describer_registry.h"

#include <gmock/gmock.h>

namespace Por {
namespace {

TEST(DescriberRegistry, KeepsTheLastDescriberOfEachName) {
  const Describer first = [](Util::UnitBuilderHandle handle) { return handle; };
  const Describer second = [](Util::UnitBuilderHandle handle) { return handle.End(); };
  RegisterTypeDescriber(u"Type", first);
  RegisterTypeDescriber(u"Types", first);
  RegisterTypeDescriber(u"Type", second);
  EXPECT_EQ(RegisteredDescribers(), (std::map<String, Describer>{{u"Type", second}, {u"Types", first}}));
}

}  // namespace
}  // namespace Por
