/*
 * Times Clone and AreUnitsEqual on a tree of units against the copy and the comparison of a
 * Json::Value. MakeUnits and MakeJson fill their records with the same data, and the benchmarks
 * build their trees before the timed loop.
 */
#include <string>

#include <json/value.h>

#include "comparison.h"
#include "por/algorithm/builder_handle.h"
#include "por/algorithm/clone.h"
#include "por/algorithm/equality.h"
#include "por/memory/in_memory_factory.h"

namespace {

// Each record is ten units: itself, its six properties and the three elements of one of them.
constexpr unsigned kRecords = 10'000;

// Shared by the builders and by Clone, so originals and clones come from one factory.
Por::Construction::InMemoryUnitFactory factory;

std::string NameOf(unsigned record) { return "Backup of account " + std::to_string(record); }

Por::UnitPtr MakeUnits() {
  const auto builder = Por::Util::MakeUnitBuilderHandle(factory).Array();
  for (unsigned record = 0; record < kRecords; ++record) {
    builder.Composite();
    builder.Property("ID").DWord(record).End();
    builder.Property("Name").String(Common::Widen(NameOf(record))).End();
    builder.Property("Enabled").Boolean(true).End();
    builder.Property("Progress").Double(0.5).End();
    builder.Property("Owner").Nil().End();
    // The End() behind a number closes that element, and the last one closes the array.
    builder.Property("Volumes").Array().QWord(1).End().QWord(2).End().QWord(3).End().End();
    builder.End();
  }
  // Closes the outer array. The loop has closed the records by then, and the result is taken from
  // the finished tree.
  return builder.End().TakeResult();
}

Json::Value MakeJson() {
  Json::Value records(Json::arrayValue);
  for (unsigned record = 0; record < kRecords; ++record) {
    // Indexing one past the end makes the array grow by a null value, which the lines below turn
    // into an object.
    Json::Value& value = records[record];
    value["ID"] = record;
    value["Name"] = NameOf(record);
    value["Enabled"] = true;
    value["Progress"] = 0.5;
    value["Owner"] = Json::nullValue;
    // The 64-bit type matches the QWord elements of MakeUnits.
    for (const Json::UInt64 volume : {1u, 2u, 3u}) value["Volumes"].append(volume);
  }
  return records;
}

void CloneUnits(benchmark::State& state) {
  const Por::UnitPtr tree = MakeUnits();
  for (auto _ : state) benchmark::DoNotOptimize(Por::Util::Clone(*tree, factory));
}

void CopyJson(benchmark::State& state) {
  const Json::Value tree = MakeJson();
  for (auto _ : state) benchmark::DoNotOptimize(Json::Value(tree));
}

void CompareUnits(benchmark::State& state) {
  const Por::UnitPtr left = MakeUnits();
  // Built apart from the first, so the two share no units. As they are equal, no early difference
  // can cut the comparison short.
  const Por::UnitPtr right = MakeUnits();
  for (auto _ : state) {
    if (!Por::Util::AreUnitsEqual(*left, *right)) state.SkipWithError("the trees differ");
  }
}

void CompareJson(benchmark::State& state) {
  const Json::Value left = MakeJson();
  const Json::Value right = MakeJson();
  for (auto _ : state) {
    if (left != right) state.SkipWithError("the trees differ");
  }
}

// The 10,000 records of ten units make the 100,000, and the outer array is one more.
const Bench::Comparison kCloneRow("Clone of 100,000 units", CloneUnits, "Json::Value copy", CopyJson, 1.5);
const Bench::Comparison kEqualRow("AreUnitsEqual of 100,000 units", CompareUnits, "Json::Value ==", CompareJson, 3.0);

}  // namespace
