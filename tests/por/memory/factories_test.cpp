#include <array>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/error_bytes.h"
#include "por/failures.h"
#include "por/memory/vocabulary.h"
#include "por/memory/vocabulary_factory.h"
#include "por/units.h"

namespace Por {
namespace {

using namespace Testing;

const String& TextIn(const UnitPtr& unit) { return As<ValueKind::String>(*unit).Get(); }

TEST(Factories, RefuseANullValue) {
  Construction::UnitFactory& vocabulary = Construction::GetVocabularyUnitFactory();
  EXPECT_EQ(Failure([] { plain_factory.CreateProperty("a", nullptr); }), "0xFA000B PropertyHolder:36");
  EXPECT_EQ(Failure([] { plain_factory.CreateTrait("a", nullptr); }), "0xFA000B TraitHolder:37");
  EXPECT_EQ(Failure([&] { vocabulary.CreateProperty("a", nullptr); }), "0xFA000B VocabularyPropertyHolder:601");
  EXPECT_EQ(Failure([&] { vocabulary.CreateTrait("a", nullptr); }), "0xFA000B VocabularyTraitHolder:630");
}

TEST(Factories, CopyAFailureWhereSetSharesIt) {
  const auto error = Common::Error(7, u"outer", {}, {{"path", u"/x"}}).WithReason(Common::Error(8, "inner", {}));
  for (const auto& factory : {Construction::CreateInMemoryUnitFactory(), Construction::MakeVocabularyUnitFactory()}) {
    const UnitPtr unit = factory->CreateError(error);
    auto& value = As<ValueKind::Error>(*unit);
    EXPECT_EQ(Common::SerializeError(value.Get()), Common::SerializeError(error));
    EXPECT_EQ(error.Head()->references, 1);
    EXPECT_EQ(error.Head()->reason->references, 1);
    value.Set(error);
    EXPECT_EQ(value.Get().Head(), error.Head());
    EXPECT_EQ(As<ValueKind::Error>(*factory->CreateError({})).Get().Head(), nullptr);
  }
}

TEST(VocabularyFactory, SharesEveryKnownTextUntilItIsSet) {
  Construction::UnitFactory& factory = Construction::GetVocabularyUnitFactory();
  const auto is_shared = [&](const String& text) {
    return &TextIn(factory.CreateString(text)) == &TextIn(factory.CreateString(text));
  };
  EXPECT_EQ(Vocabulary::Texts().size(), 115u);
  for (const std::u16string_view text : Vocabulary::Texts()) EXPECT_TRUE(is_shared(String(text)));
  for (const char16_t* const text : {u"", u"business", u"Busines", u"zzz"}) EXPECT_FALSE(is_shared(text));

  const UnitPtr changed = factory.CreateString(u"Business");
  As<ValueKind::String>(*changed).Set(u"Leisure");
  As<ValueKind::String>(*changed).Set(TextIn(changed));
  EXPECT_EQ(TextIn(changed), u"Leisure");
  EXPECT_EQ(TextIn(factory.CreateString(u"Business")), u"Business");
}

TEST(VocabularyFactory, TakesEveryKnownNameFromTheVocabulary) {
  Construction::UnitFactory& factory = Construction::GetVocabularyUnitFactory();
  EXPECT_EQ(Vocabulary::Names().size(), 355u);
  for (const Title& name : Vocabulary::Names()) {
    EXPECT_EQ(&factory.CreateProperty(Title(std::string(name.Text())), factory.CreateNil())->Name(), &name);
  }
}

TEST(VocabularyFactory, UnitsOutliveIt) {
  constexpr char kTree[] = "{Name: 'Business', a name that it has to learn: 'other'}<Is: 'map', X1: nil>";
  const UnitPtr unit = Parse(kTree, *Construction::MakeVocabularyUnitFactory());
  EXPECT_EQ(Notation(*unit), kTree);
}

TEST(VocabularyFactory, ThreadsGetOneTitleForANewName) {
  const auto factory = Construction::MakeVocabularyUnitFactory();
  std::vector<Title> names;
  for (int number = 0; number < 200; ++number) names.emplace_back("X" + std::to_string(number));

  std::array<std::vector<const Title*>, 4> interned;
  std::vector<std::jthread> threads;
  for (auto& mine : interned) {
    threads.emplace_back([&] {
      for (const Title& name : names)
        mine.push_back(&factory->CreateTrait(name, factory->CreateString(u"set"))->Name());
    });
  }
  threads.clear();
  for (const auto& mine : interned) EXPECT_EQ(mine, interned[0]);
  EXPECT_EQ(*interned[0].back(), names.back());
}

}  // namespace
}  // namespace Por
