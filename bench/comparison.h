#pragma once

#include <string>

#include <benchmark/benchmark.h>

namespace Bench {

using Function = void (*)(benchmark::State&);

struct Amounts {
  double ours;
  double peer;
};

// One row of the table: `ours` may take at most `target` times as long as `peer` on the same input.
// Define each as a static object.
struct Comparison {
  Comparison(const std::string& work, Function ours, const std::string& peer_name, Function peer, double target);
  // For a row of something other than time.
  Comparison(const std::string& work, Amounts (*measure)(), const std::string& peer_name, double target);
};

// The target of a row that holds some work against a tenth of its input: about ten times, with room for the caches
// that the larger input no longer fits.
inline constexpr double kAboutLinear = 15;

}  // namespace Bench
