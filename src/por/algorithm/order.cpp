/*
 * Orders two units with a three-way result. Values decide first and traits only when those tie;
 * containers come back to `Compare` for what they hold. Arrays, composites and traits are each
 * paired up by a walk, whose walker notes the outcome and returns true to end the walk early;
 * `Result` is read once the walk is over.
 */
#include "por/algorithm/order.h"

#include <string_view>
#include <tuple>

#include "por/algorithm/error_order.h"
#include "por/algorithm/pair_walk.h"
#include "por/algorithm/three_way.h"
#include "por/core/dispatch.h"

namespace Por::Util {
namespace {

// Ties references to the fields, so two guids compare field by field from `data1` on; the tuple
// must not outlive the guid.
auto FieldsOf(const Guid& guid) { return std::tie(guid.data1, guid.data2, guid.data3, guid.data4); }

template <typename Value>
int CompareSameKind(const Value& left, const Value& right) {
  if constexpr (Value::kKind == ValueKind::Nil) {
    return 0;
  } else if constexpr (Value::kKind == ValueKind::Guid) {
    return ThreeWay(FieldsOf(left.Get()), FieldsOf(right.Get()));
  } else if constexpr (Value::kKind == ValueKind::Error) {
    return CompareErrors(left, right);
  } else if constexpr (Value::kKind == ValueKind::Array) {
    return CompareArrays(left, right);
  } else if constexpr (Value::kKind == ValueKind::Composite) {
    return CompareComposites(left, right);
  } else {
    return ThreeWay(left.Get(), right.Get());
  }
}

class ArrayComparisonWalker final : public ArrayElementsWalker {
 public:
  // The first pair that differs decides: [1, 9] comes before [2, 0].
  bool Both(const View::Unit& left, const View::Unit& right) override { return Decide(Compare(left, right)); }
  bool LeftOnly(const View::Unit&) override { return Decide(1); }
  bool RightOnly(const View::Unit&) override { return Decide(-1); }

  int Result() const { return order_; }

 private:
  bool Decide(int order) {
    order_ = order;
    return order != 0;
  }

  int order_ = 0;
};

// Names outrank values. Left {a: 9, b: 0} against right {a: 1, c: 0} gives 1 for the shared `a`,
// yet the result is -1, since `b` comes before `c`.
class CompositeComparisonWalker final : public CompositePropertyWalker {
 public:
  bool Both(const View::Property& left, const View::Property& right) override {
    // Once an unpaired name or an earlier pair has decided, the values are not compared, which
    // saves a descent into their trees.
    if (by_values_ == 0 && !NamesDecide()) by_values_ = Compare(left.Value(), right.Value());
    return false;
  }
  bool LeftOnly(const View::Property& property) override {
    // Only the first name counts, but the walk goes on, since the right's name is needed as well.
    if (left_only_.empty()) left_only_ = property.Name().Text();
    return false;
  }
  bool RightOnly(const View::Property& property) override {
    right_only_ = property.Name().Text();
    return !right_only_.empty();
  }

  // An empty view stands for a side without unpaired names and sorts first, so a composite with an
  // extra name is greater than the same one without it.
  int Result() const { return NamesDecide() ? ThreeWay(left_only_, right_only_) : by_values_; }

 private:
  bool NamesDecide() const { return !left_only_.empty() || !right_only_.empty(); }

  std::string_view left_only_;
  std::string_view right_only_;
  int by_values_ = 0;
};

class TraitsComparisonWalker final : public UnitTraitsWalker {
 public:
  // Paired traits are equal, so they never decide.
  bool Both(const View::Trait&, const View::Trait&) override { return false; }
  bool LeftOnly(const View::Trait& trait) override { return KeepLeast(left_only_, trait); }
  bool RightOnly(const View::Trait& trait) override { return KeepLeast(right_only_, trait); }

  int Result() const {
    // At least one side has no unpaired trait here: both lacking one gives 0, only the left having
    // one gives 1.
    if (!left_only_ || !right_only_) return ThreeWay(left_only_ != nullptr, right_only_ != nullptr);
    const int by_name = ThreeWay(left_only_->Name(), right_only_->Name());
    return by_name != 0 ? by_name : Compare(left_only_->Value(), right_only_->Value());
  }

 private:
  // Within one name the first need not be the least, since the order is not transitive.
  static bool KeepLeast(const View::Trait*& least, const View::Trait& trait) {
    // A trait of another name than the one kept is passed over, so the name met first stays.
    if (!least || (trait.Name() == least->Name() && Less(trait.Value(), least->Value()))) least = &trait;
    return false;
  }

  const View::Trait* left_only_ = nullptr;
  const View::Trait* right_only_ = nullptr;
};

}  // namespace

int Compare(const View::Unit& left, const View::Unit& right) {
  if (&left == &right) return 0;
  const int by_values = CompareValues(left, right);
  return by_values != 0 ? by_values : CompareTraits(left, right);
}

bool Less(const View::Unit& left, const View::Unit& right) { return Compare(left, right) < 0; }

int CompareValues(const View::Unit& left, const View::Unit& right) {
  return BinaryValueOperation(
      left, right,
      [](const auto& left_value, const auto& right_value) { return CompareSameKind(left_value, right_value); },
      [](ValueKind left_kind, ValueKind right_kind) { return ThreeWay(left_kind, right_kind); });
}

int CompareArrays(const View::ArrayValue& left, const View::ArrayValue& right) {
  // A shorter array comes first whatever it holds: [5] is less than [1, 1].
  if (left.Size() != right.Size()) return ThreeWay(left.Size(), right.Size());
  ArrayComparisonWalker walker;
  WalkArrayElements(left, right, walker);
  return walker.Result();
}

int CompareComposites(const View::CompositeValue& left, const View::CompositeValue& right) {
  CompositeComparisonWalker walker;
  WalkCompositeProperties(left, right, walker);
  return walker.Result();
}

int CompareTraits(const View::Unit& left, const View::Unit& right) {
  TraitsComparisonWalker walker;
  WalkTraits(left, right, walker);
  return walker.Result();
}

}  // namespace Por::Util
