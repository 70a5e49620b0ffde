// Runs the comparisons of one program and prints a row for each. Exits with 1 when one misses its target.

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "comparison.h"

namespace Bench {
namespace {

struct Row {
  std::string work;
  std::string peer_name;
  double target;
  Amounts (*measure)() = nullptr;  // Null for a row that is timed.
};

std::vector<Row>& Rows() {
  static std::vector<Row> rows;
  return rows;
}

// Keeps each benchmark's best repetition, the one that the rest of the machine disturbed least.
class BestTimes final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
      } else if (run.run_type == Run::RT_Iteration) {
        const double time = run.GetAdjustedRealTime();
        double& best = milliseconds.try_emplace(run.run_name.function_name, time).first->second;
        best = std::min(best, time);
      }
    }
  }

  std::map<std::string, double> milliseconds;
};

void Register(const std::string& name, Function function) {
  benchmark::RegisterBenchmark(name.c_str(), function)->Unit(benchmark::kMillisecond)->UseRealTime();
}

std::optional<Amounts> Measure(const Row& row, const std::map<std::string, double>& times) {
  if (row.measure) return row.measure();
  const auto ours = times.find(row.work + "/ours");
  const auto peer = times.find(row.work + "/peer");
  if (ours == times.end() || peer == times.end()) return std::nullopt;
  return Amounts{ours->second, peer->second};
}

bool PrintRow(const Row& row, const std::optional<Amounts>& amounts) {
  if (!amounts) {
    std::printf("%-44s not measured\n", row.work.c_str());
    return false;
  }
  const double ratio = amounts->ours / amounts->peer;
  std::printf("%-44s %10.3f %10.3f %6.2f %6.1f  %-6s %s\n", row.work.c_str(), amounts->ours, amounts->peer, ratio,
              row.target, ratio <= row.target ? "met" : "MISSED", row.peer_name.c_str());
  return ratio <= row.target;
}

}  // namespace

Comparison::Comparison(const std::string& work, Function ours, const std::string& peer_name, Function peer,
                       double target) {
  Rows().push_back({work, peer_name, target});
  Register(work + "/ours", ours);
  Register(work + "/peer", peer);
}

Comparison::Comparison(const std::string& work, Amounts (*measure)(), const std::string& peer_name, double target) {
  Rows().push_back({work, peer_name, target, measure});
}

}  // namespace Bench

int main(int argc, char** argv) {
  // Left to itself the allocator tunes these as it goes, in favour of whichever side runs second.
  constexpr int kOneGiB = 1 << 30;
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, kOneGiB);

  benchmark::Initialize(&argc, argv);
  Bench::BestTimes times;
  benchmark::RunSpecifiedBenchmarks(&times);
  bool all_met = true;
  for (const Bench::Row& row : Bench::Rows()) all_met &= Bench::PrintRow(row, Measure(row, times.milliseconds));
  return all_met ? 0 : 1;
}
