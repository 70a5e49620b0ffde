/*
 * Measures the add-on's callback on event logs held in memory, in time and in peak resident
 * memory. A log builder makes one string, and Backup passes it to the Plesk add-on through a fake
 * guest and a fake client. The static comparisons at the end register the rows before main runs
 * them. The sound and the hostile logs are filled to the same limit, so their rows compare the
 * shape of the input and not its size.
 */
#include <malloc.h>

#include <memory>
#include <string>

#include <json/reader.h>
#include <json/writer.h>

#include "addon/vm_executer.h"
#include "base/text_utilities.h"
#include "comparison.h"
#include "support/fake_agent.h"
#include "support/peak_memory.h"

namespace {

std::string EventsLine(int line) {
  // A raw string takes backslashes literally, so the line break is appended from an ordinary
  // literal.
  return R"({"module":"webcp","vendor_system":"plesk","events":[{"type":"account_backup","account":"user)" +
         std::to_string(line) + R"(","bytes":123456789,"ok":true}]})" + "\n";
}

std::string EventsLog(int lines) {
  std::string log;
  for (int line = 0; line < lines; ++line) log += EventsLine(line);
  return log;
}

std::string HundredThousandLines() { return EventsLog(100'000); }

// The largest log that the callback reads.
constexpr std::size_t kLargestLog = VmExecuter::kMaxFileSize;

std::string SoundLargestLog() {
  std::string log;
  // The next line is measured before it is added, so the log ends with a whole line and never
  // passes the limit.
  for (int line = 0; log.size() + EventsLine(line).size() <= kLargestLog; ++line) log += EventsLine(line);
  return log;
}

// One line, whose tree would be the largest for its size, its values between `before` and `behind`.
std::string HostileLine(const std::string& before, const std::string& behind) {
  // In the loop's sum the first 2 stands for the next ",0" and the last for the closing "]}", so
  // the result is kLargestLog bytes long or one byte less. Two bytes buy one more value of the
  // tree.
  std::string log = R"({"events":[)" + before + "0";
  while (log.size() + 2 + behind.size() + 2 <= kLargestLog) log += ",0";
  return log + behind + "]}";
}

std::string HostileLargestLog() { return HostileLine("", ""); }

// The same, its values behind a comment that holds a quote.
std::string HostileCommentedLargestLog() { return HostileLine("/*\"*/", "/*\"*/"); }

class Backup {
 public:
  Backup() {
    LoadAddons(&addons_);
    addons_.Plesk().Initialize(&client_, {});
  }

  void CallBack(const std::string& log) {
    const auto guest = std::make_shared<Testing::FakeGuest>();
    // The lambda makes a new file at each call and refers to the caller's log, which must outlive
    // the guest.
    guest->logs[u"events.log"] = [&] { return Testing::MemoryFileWith(log); };
    addons_.Plesk().Callback(guest);
    // Without this the reports of earlier iterations would pile up in the fake client.
    client_.sent.clear();
  }

 private:
  // Declared before addons_, so it is destroyed after the add-ons, which keep a pointer that they
  // got from it.
  Testing::FakeClient client_;
  Testing::FakeRegistrar addons_;
};

template <int kLines>
void Ours(benchmark::State& state) {
  const std::string log = EventsLog(kLines);
  Backup backup;
  for (auto _ : state) backup.CallBack(log);
}

// The builder is a template argument because a row takes a plain function pointer, which could not
// carry it along.
template <std::string (*kLog)()>
void OursOn(benchmark::State& state) {
  const std::string log = kLog();
  Backup backup;
  for (auto _ : state) backup.CallBack(log);
}

void JsonCpp(benchmark::State& state) {
  const std::string log = EventsLog(100'000);
  // The split stays outside the timed loop. The views point into `log`, which must not change.
  const std::vector<std::string_view> lines = Common::SplitNonEmpty(log, '\n');
  for (auto _ : state) {
    Json::Reader reader;
    Json::FastWriter writer;
    for (const std::string_view line : lines) {
      Json::Value value;
      reader.parse(line.data(), line.data() + line.size(), value);
      benchmark::DoNotOptimize(writer.write(value));
    }
  }
}

// What the callback adds to the resident memory at its peak, the fake agent's copies included, and the log's size.
template <std::string (*kLog)()>
Bench::Amounts PeakMemory() {
  const std::string log = kLog();
  Backup backup;
  // Hands free heap pages back first, since a callback that reused them would seem to need less
  // memory.
  malloc_trim(0);
  const long growth = Testing::PeakGrowthKiB([&] { backup.CallBack(log); });
  // Both amounts are in MiB: a growth of 20,480 KiB and a log of 1,048,576 bytes give 20.0 and
  // 1.0.
  return {static_cast<double>(growth) / 1024, static_cast<double>(log.size()) / (1 << 20)};
}

const Bench::Comparison kSpeed("callback on 100,000 event lines", Ours<100'000>, "jsoncpp", JsonCpp, 1.2);
const Bench::Comparison kGrowth("callback, ten times the lines", Ours<100'000>, "10,000 lines", Ours<10'000>,
                                Bench::kAboutLinear);
const Bench::Comparison kMemory("callback, peak memory in MiB", PeakMemory<HundredThousandLines>, "the log's size", 20);
const Bench::Comparison kHostileSpeed("callback, a hostile line of 16 MiB", OursOn<HostileLargestLog>,
                                      "a sound log of 16 MiB", OursOn<SoundLargestLog>, 3);
const Bench::Comparison kHostileMemory("callback on it, peak memory in MiB", PeakMemory<HostileLargestLog>,
                                       "the log's size", 8);
const Bench::Comparison kCommentedSpeed("callback, that line behind a comment", OursOn<HostileCommentedLargestLog>,
                                        "a sound log of 16 MiB", OursOn<SoundLargestLog>, 3);
const Bench::Comparison kCommentedMemory("callback on that one, peak memory in MiB",
                                         PeakMemory<HostileCommentedLargestLog>, "the log's size", 8);

}  // namespace
