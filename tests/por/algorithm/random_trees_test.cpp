/*
 * Generates trees as text from a fixed seed, parses them, and checks properties that should hold
 * for whichever tree comes up: copies match their source, order and equality agree with the
 * notation, and a refused assignment changes nothing. The notation is the yardstick, as two trees
 * count as the same when their texts are equal. A last case makes a factory fail in the middle of
 * a clone.
 */
#include <new>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "por/algorithm/assign.h"
#include "por/algorithm/builder_handle.h"
#include "por/algorithm/clone.h"
#include "por/algorithm/equality.h"
#include "por/algorithm/order.h"
#include "por/memory/vocabulary_factory.h"
#include "por/units.h"
#include "support/errors.h"

namespace Por::Util {
namespace {

using namespace Testing;

// Few names and values, so that trees often agree in part or in whole.
std::string RandomTree(std::mt19937& random, int depth) {
  const auto pick = [&](const auto& choices) { return std::string(choices[random() % std::size(choices)]); };
  const auto items = [&](bool named) {
    constexpr const char* kNames[] = {"Is: ", "Name: ", "a name that is nobody's: "};
    std::string list;
    for (auto count = random() % 4; count > 0; --count) {
      // The name is drawn in its own statement, before the subtree, because the operands of + have
      // no fixed order of evaluation and the random sequence would depend on the compiler.
      const std::string name = named ? pick(kNames) : "";
      AppendItem(list, name + RandomTree(random, depth - 1));
    }
    return list;
  };
  constexpr const char* kCommon[] = {"1", "2", "'Business'"};
  // At depth 0 just the first two shapes remain, which ends the recursion. Above that, three of
  // six numbers, 3 to 5, fall through to a composite.
  const auto shape = random() % (depth > 0 ? 6 : 2);
  std::string tree = shape == 0   ? pick(kEveryKind)
                     : shape == 1 ? pick(kCommon)
                     : shape == 2 ? '[' + items(false) + ']'
                                  : '{' + items(true) + '}';
  if (depth > 0 && random() % 4 == 0) tree += '<' + items(true) + '>';
  return tree;
}

std::vector<UnitPtr> RandomTrees() {
  std::mt19937 random(5);
  std::vector<UnitPtr> trees;
  for (int count = 0; count < 200; ++count) trees.push_back(Parse(RandomTree(random, count % 4)));
  return trees;
}

TEST(RandomTrees, ACloneAndAReplayReproduceTheirSourceThroughEitherFactory) {
  for (const auto& factory : {Construction::CreateInMemoryUnitFactory(), Construction::MakeVocabularyUnitFactory()}) {
    for (UnitPtr& tree : RandomTrees()) {
      const std::string text = Notation(*tree);
      const UnitPtr clone = Clone(*tree, *factory);
      const UnitPtr replay = MakeUnitBuilderHandle(*factory).Unit(*tree).End().TakeResult();
      ASSERT_TRUE(AreUnitsEqual(*clone, *tree)) << text;
      ASSERT_EQ(Compare(*replay, *tree), 0) << text;
      // Freeing the source first shows that neither copy still leans on its memory. It also uses
      // up the trees, so each factory gets a new set.
      tree.reset();
      ASSERT_EQ(Notation(*clone), text);
      ASSERT_EQ(Notation(*replay), text);
    }
  }
}

TEST(RandomTrees, OrderAndEqualityAgreeWithTheNotation) {
  const std::vector<UnitPtr> trees = RandomTrees();
  for (const UnitPtr& left : trees) {
    const std::string text = Notation(*left);
    for (const UnitPtr& right : trees) {
      // The agreement rests on what RandomTree() can produce: it makes no NaN and no nameless
      // property, the cases in which Compare() and equality differ.
      const bool same = text == Notation(*right);
      ASSERT_EQ(AreUnitsEqual(*left, *right), same) << text << " and " << Notation(*right);
      ASSERT_EQ(Compare(*left, *right) == 0, same) << text << " and " << Notation(*right);
      ASSERT_EQ(Compare(*left, *right), -Compare(*right, *left)) << text << " and " << Notation(*right);
    }
  }
}

TEST(RandomTrees, ARefusedAssignmentLeavesTheTargetAsItWas) {
  const std::vector<UnitPtr> trees = RandomTrees();
  int refused = 0;
  for (const UnitPtr& original : trees) {
    for (const UnitPtr& source : trees) {
      // A new clone for each source is needed, since an assignment that succeeds changes the
      // target.
      const UnitPtr target = Clone(*original, plain_factory);
      if (!Thrown([&] { Assign(*target, *source, plain_factory); })) continue;
      ++refused;
      ASSERT_TRUE(AreUnitsEqual(*target, *original)) << Notation(*source) << " onto " << Notation(*original);
    }
  }
  // Without a single refusal the loop would have checked nothing, so that counts as a failure.
  EXPECT_GT(refused, 0);
}

// Fails when it has made `allowance` properties.
struct FailingFactory final : Construction::InMemoryUnitFactory {
  std::unique_ptr<Construction::Property> CreateProperty(const Title& name, UnitPtr value) override {
    // The count drops after the test: with allowance 2, two calls pass and the third throws. It is
    // then -1, and later calls would pass, so the allowance has to be set again before each
    // attempt.
    if (allowance-- == 0) throw std::bad_alloc();
    return InMemoryUnitFactory::CreateProperty(name, std::move(value));
  }

  int allowance = 0;
};

// The leak sanitizer judges this one too.
TEST(Clone, PassesOnAFailureOfItsFactoryAtAnyDepth) {
  const UnitPtr tree = Parse("{a: [{b: 1}<T: {c: 2}>], d: 3}");
  FailingFactory factory;
  // The tree has four properties, a to d, so these values make the first, second, third and fourth
  // creation fail in turn.
  for (const int allowance : {0, 1, 2, 3}) {
    factory.allowance = allowance;
    EXPECT_THROW(Clone(*tree, factory), std::bad_alloc);
  }
}

}  // namespace
}  // namespace Por::Util
