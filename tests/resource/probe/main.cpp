// Sixteen threads make their first calls on the resources at the same moment, in different orders. When they all get
// the same answers, these are printed, one to a line.

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <iostream>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "base/catalog.h"
#include "base/error.h"
#include "resource/application.h"
#include "resource/archive.h"
#include "resource/localized.h"

namespace {

std::string Message() {
  errno = EDOM;
  const char16_t* const text = Common::LookupMessage(Common::Message::FileDiskFull);
  return errno == EDOM ? Common::Utf16ToUtf8String(text) : "errno has changed";
}

std::string FirstLineOfScript() {
  try {
    const std::string script = GetResourceData("hosting_panels_detection_script");
    return script.substr(0, script.find('\n'));
  } catch (const Common::Error& error) {
    return Common::GetRootCauseMessage(error);
  }
}

std::string LanguageOfTable() {
  std::string language = "no archive";
  if (si_dir* const archive = Common::GetResourceContainer()) {
    Common::OpenLocalizedResource(*archive, "resource.xml", &language);
  }
  return language;
}

// Makes an error under the locks of the layer, and where the entry is damaged under those of the archive.
std::string Unreadable() { return Common::ReadResourceFile("unreadable").value_or("nothing"); }

constexpr std::array kQuestions{Message, FirstLineOfScript, LanguageOfTable, Unreadable};
using Answers = std::array<std::string, kQuestions.size()>;

std::ptrdiff_t CountDescriptors() { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); }

}  // namespace

int main() {
  constexpr std::size_t kThreads = 16;
  const std::ptrdiff_t descriptors_before = CountDescriptors();

  std::array<Answers, kThreads> answers;
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (std::size_t thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, thread] {
      start.arrive_and_wait();
      for (std::size_t step = 0; step < kQuestions.size(); ++step) {
        const std::size_t question = (thread + step) % kQuestions.size();
        answers[thread][question] = kQuestions[question]();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();

  if (std::count(answers.begin(), answers.end(), answers.front()) != kThreads) return 1;
  for (const std::string& answer : answers.front()) std::cout << answer << '\n';
  std::cout << CountDescriptors() - descriptors_before << " open\n";
}
