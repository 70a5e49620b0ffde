/*
 * Records what two kinds of walk report and compares the record with the expected sequence. The
 * pair walks match the items of two arrays, composites or trait lists, and a log can end them
 * early through its return value. The hierarchy walk goes through one unit, and a guide decides at
 * each unit which parts are taken and in what order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "por/algorithm/hierarchy_walk.h"
#include "por/algorithm/pair_walk.h"
#include "por/units.h"

namespace Por::Util {
namespace {

using namespace Testing;

// Notes a pair as "=", and the items of one side as "-" and "+". Stops after `limit` reports.
template <typename Item>
struct PairLog final : PairWalker<Item> {
  bool Both(const Item& left, const Item& right) override { return Note(Text(left) + " = " + Text(right)); }
  bool LeftOnly(const Item& left) override { return Note("-" + Text(left)); }
  bool RightOnly(const Item& right) override { return Note("+" + Text(right)); }

  static std::string Text(const View::Unit& unit) { return Notation(unit); }
  static std::string Text(const auto& named) { return NamedNotation(named); }

  bool Note(std::string report) {
    reports.push_back(std::move(report));
    // True asks the walk to stop. With the default limit of 0 this is not reached, since the list
    // already has an entry.
    return reports.size() == limit;
  }

  std::size_t limit = 0;
  std::vector<std::string> reports;
};

template <typename Item>
void ExpectReports(const auto& walk, const auto& left, const auto& right, std::vector<std::string> expected) {
  // Starts one above the expected count, so that the walk runs to its end and a surplus report
  // would show. Three expected reports give the limits 4, 3, 2 and 1. The limit must fall, because
  // resize() cuts expected down for good, and a walk that ignored the stop would report too much.
  for (std::size_t limit = expected.size() + 1; limit > 0; --limit) {
    PairLog<Item> log;
    log.limit = limit;
    walk(left, right, log);
    expected.resize(std::min(limit, expected.size()));
    EXPECT_EQ(log.reports, expected);
  }
}

TEST(PairWalk, ReportsTheLeftThenTheRestOfTheRightUntilStopped) {
  const UnitPtr one = Parse("[1]");
  const UnitPtr three = Parse("[2, 3, 4]");
  const auto& shorter = As<ValueKind::Array>(*one);
  const auto& longer = As<ValueKind::Array>(*three);
  ExpectReports<View::Unit>(WalkArrayElements, shorter, longer, {"1 = 2", "+3", "+4"});
  ExpectReports<View::Unit>(WalkArrayElements, longer, shorter, {"2 = 1", "-3", "-4"});

  // Properties pair by name alone, so c: 2 meets c: 4. Traits pair by name and value with nested
  // traits included, so B: 1<T: nil> and B: 1 are reported apart.
  const UnitPtr left = Parse("{b: 1, c: 2}<A: 1, A: 2, B: 1<T: nil>>");
  const UnitPtr right = Parse("{a: 3, c: 4, d: 5}<A: 2, A: 3, B: 1>");
  ExpectReports<View::Property>(WalkCompositeProperties, As<ValueKind::Composite>(*left),
                                As<ValueKind::Composite>(*right), {"-b: 1", "c: 2 = c: 4", "+a: 3", "+d: 5"});
  ExpectReports<View::Trait>(WalkTraits, *left, *right, {"-A: 1", "A: 2 = A: 2", "-B: 1<T: nil>", "+A: 3", "+B: 1"});
}

struct StepLog final : UnitWalker {
  void EnterUnit() override { steps += '('; }
  void LeaveUnit() override { steps += ')'; }
  void Property(const Title& name) override { steps += '.' + std::string(name.Text()); }
  void Trait(const Title& name) override { steps += '^' + std::string(name.Text()); }
// The list of kinds supplies these overrides, scalars here and containers through the macro below,
// so a kind added there is logged without a change here.
#define POR_KIND(Name, text, Value, ...) \
  void Name(__VA_ARGS__) override { steps += (text); }
#define POR_CONTAINER_KIND(Name, text, Value) \
  void Name(const View::Value&) override { steps += (text); }
#include "por/core/kinds.def"

  std::string steps;
};

// Takes the ways that `route` spells: 'v' the value alone, 'c' with its children, 't' the traits.
struct RouteGuide final : TraitValueGuide {
  void Guide(TraitValueCrossroad& crossroad) override {
    // Ways are taken in the order of the letters, and one may be repeated: vv logs the value
    // twice.
    for (const char way : route) way == 't' ? crossroad.WalkTraits() : crossroad.WalkValue(way == 'c');
  }

  std::string route;
};

TEST(HierarchyWalk, GoesWhereItsGuideLeads) {
  const UnitPtr unit = Parse("{a: [1<U: nil>, {}]}<T: 'x'>");
  // The guide is asked again at each child, so its route applies at all depths. With ct the
  // element 1<U: nil> gives dword^U(nil), and with tc it gives ^U(nil)dword. Brackets surround
  // children and trait values but not the root.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"vv", "compositecomposite"},
      {"c", "composite.a(array(dword)(composite))"},
      {"ct", "composite.a(array(dword^U(nil))(composite))^T(string)"},
      {"tc", "^T(string)composite.a(array(^U(nil)dword)(composite))"},
  };
  for (const auto& [route, steps] : cases) {
    RouteGuide guide;
    guide.route = route;
    StepLog log;
    WalkHierarchy(*unit, guide, log);
    EXPECT_EQ(log.steps, steps);
  }
}

}  // namespace
}  // namespace Por::Util
