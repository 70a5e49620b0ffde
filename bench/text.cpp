/*
 * Times Utf8ToUtf16 against ICU's u_strFromUTF8 on plain ASCII and on text of several scripts.
 * Both sides get the same input, built before the loop, and start each iteration with a new
 * output.
 */
#include "base/text.h"

#include <memory>

#include <unicode/ustring.h>

#include "comparison.h"

namespace {

// A named array, since a string literal cannot be a template argument.
constexpr char kAscii[] = "The backup of account 1042 finished in 37 seconds. ";
constexpr char kMixed[] = "Sicherung für Konto 1042, резервная копия готова, バックアップ完了 😀. ";

std::string SixteenMiBOf(const char* sample) {
  std::string text;
  while (text.size() < 16 << 20) text += sample;
  // Whole samples are added, so no character is cut, and the text may pass 16 MiB by less than one
  // sample.
  return text;
}

template <const char* kSample>
void Ours(benchmark::State& state) {
  const std::string text = SixteenMiBOf(kSample);
  for (auto _ : state) {
    String units;
    benchmark::DoNotOptimize(Common::Utf8ToUtf16(units, text.data(), text.size()));
  }
}

template <const char* kSample>
void Icu(benchmark::State& state) {
  const std::string text = SixteenMiBOf(kSample);
  const auto size = static_cast<std::int32_t>(text.size());
  for (auto _ : state) {
    // UTF-16 never takes more units than UTF-8 takes bytes, so this fits the text and its
    // terminator. The units stay uninitialized, which spares the peer the zeroing.
    const auto units = std::make_unique_for_overwrite<char16_t[]>(text.size() + 1);
    UErrorCode status = U_ZERO_ERROR;
    benchmark::DoNotOptimize(u_strFromUTF8(units.get(), size + 1, nullptr, text.data(), size, &status));
  }
}

const Bench::Comparison kAsciiRow("Utf8ToUtf16, 16 MiB of ASCII", Ours<kAscii>, "ICU", Icu<kAscii>, 1.0);
const Bench::Comparison kMixedRow("Utf8ToUtf16, 16 MiB of mixed text", Ours<kMixed>, "ICU", Icu<kMixed>, 1.2);

}  // namespace
