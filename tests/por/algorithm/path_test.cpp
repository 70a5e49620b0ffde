/*
 * Resolves textual paths such as a.b or list.2 against one fixed tree and compares the unit found,
 * or the failure, with the expected text. Each path runs through the view face and the
 * construction face, which agree on properties and elements but part over traits. The ConstUnit
 * cases use paths to share ownership of a unit inside a tree.
 */
#include "por/algorithm/path.h"

#include <gtest/gtest.h>

#include "por/algorithm/const_unit.h"
#include "por/failures.h"
#include "por/units.h"

namespace Por {
namespace {

using namespace Testing;

constexpr char kTree[] =
    "{.a: 1, a: {^b: 2, b: 3}<Is: {x: 4}, Two: 1, Two: 2, b: 5>, a..b: 6, a.b.c: 7, list: [8, 9, 10], x^y: 11, é: 12}";

// The unit that `path` leads to, or how it fails.
template <typename Unit>
std::string Resolved(std::u16string_view path, Unit* root) {
  Unit* unit = nullptr;
  const std::string failure = Failure([&] { unit = Util::ResolvePath(path, root); });
  return failure == "success" ? Notation(unit) : failure;
}

TEST(Path, LeadsToPropertiesAndElementsInBothFaces) {
  // A huge index must not wrap round: 4294967296 is 2^32, which cut to 32 bits would wrongly lead
  // to element 0. Text that is no number, such as two, gives null instead of an error.
  const std::pair<const char16_t*, const char*> cases[] = {
      {u"", kTree},
      {u".", kTree},
      {u"^", kTree},
      {u"a.b", "3"},
      {u".a.b.", "3"},
      {u"..a", "1"},
      {u"a.^b", "2"},
      {u"a..b", "6"},
      {u"a&d;b&d;c", "7"},
      {u"x&r;y", "11"},
      {u"é", "12"},
      {u"a..", "null"},
      {u"a.b.c", "null"},
      {u"none.b", "null"},
      {u"list.2", "10"},
      {u"list. 0x1", "9"},
      {u"list.two", "null"},
      {u"list.3", kOutOfRange},
      {u"list.4294967296", kOutOfRange},
      {u"list.18446744073709551616", kOutOfRange},
      {u"list.0xFFFFFFFFFFFFFFFFF", kOutOfRange},
      {u"list.18446744073709551616z", "null"},
  };
  const UnitPtr root = Parse(kTree);
  for (const auto& [path, result] : cases) {
    SCOPED_TRACE(Common::Utf16ToUtf8String(path));
    EXPECT_EQ(Resolved<const View::Unit>(path, root.get()), result);
    EXPECT_EQ(Resolved<Construction::Unit>(path, root.get()), result);
  }
  EXPECT_FALSE(Util::PathExists(u"", nullptr));
}

TEST(Path, LeadsToTraitsInTheViewFaceOnly) {
  // The view face takes '^' as the way to a trait, so a^b gives 5; the construction face goes to
  // the property b and gives 3. A repeated trait such as Two makes the view face fail.
  const struct {
    const char16_t* path;
    const char *viewed, *constructed;
  } cases[] = {
      {u"a^b", "5", "3"},
      {u"a^Is.x", "4", "null"},
      {u"^a.b", "0xFA001D GetUniqueTraitByName:845", "3"},
      {u"a^Two", "0xFA001C Process:117", "null"},
  };
  const UnitPtr root = Parse(kTree);
  for (const auto& [path, viewed, constructed] : cases) {
    EXPECT_EQ(Resolved<const View::Unit>(path, root.get()), viewed);
    EXPECT_EQ(Resolved<Construction::Unit>(path, root.get()), constructed);
  }
}

TEST(ConstUnit, ASharedUnitKeepsTheWholeTreeAlive) {
  std::shared_ptr<Construction::Unit> owner = Parse(kTree);
  Construction::Unit* const root = owner.get();
  const std::weak_ptr tree = owner;
  // The result points at one element but holds a share in the root, so the tree outlives owner and
  // goes when shared is reset.
  auto shared = ToSharedUnit({root, u"list.1", owner});
  owner.reset();
  EXPECT_EQ(Notation(shared.get()), "9");
  EXPECT_FALSE(tree.expired());
  shared.reset();
  EXPECT_TRUE(tree.expired());
}

TEST(ConstUnit, NamesThePathThatLeadsNowhere) {
  const std::shared_ptr<Construction::Unit> owner = Parse(kTree);
  Construction::Unit* const root = owner.get();
  EXPECT_EQ(ToSharedUnit({root, u"none", owner}), nullptr);
  EXPECT_EQ(ToSharedUnit({nullptr, u"a", owner}), nullptr);

  // A true Exists() does not promise that Get() succeeds: on this trait path it throws and names
  // the path.
  const ConstUnit trait{root, u"a^Is", owner};
  EXPECT_TRUE(trait.Exists());
  const auto get = [&] { trait.Get(); };
  ASSERT_EQ(Failure(get), "plain 0xFA0001 UnitMissingPropertyAccess:89");
  EXPECT_EQ(TextOf(Thrown(get)), "POR: Cannot access property by path 'a^Is'.");
  EXPECT_EQ(Thrown(get).Head()->location_id, 0xE1B1DEE38A2AB984);
}

}  // namespace
}  // namespace Por
