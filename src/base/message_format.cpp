#include "base/message_format.h"

#include <cstdint>
#include <optional>

namespace Common {
namespace {

struct Placeholder {
  std::size_t start;
  std::size_t end;
  std::uint32_t index;
};

template <typename Unit>
std::optional<Placeholder> FindPlaceholder(std::basic_string_view<Unit> text) {
  for (std::size_t start = text.find('{'); start != text.npos; start = text.find('{', start + 1)) {
    std::size_t at = start + 1;
    std::uint32_t index = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
      index = index * 10 + static_cast<std::uint32_t>(text[at] - '0');
    }
    if (at > start + 1 && at < text.size() && text[at] == '}') return Placeholder{start, at + 1, index};
  }
  return std::nullopt;
}

template <typename Unit>
std::basic_string<Unit> Format(std::basic_string_view<Unit> rest, const std::vector<std::basic_string<Unit>>& values) {
  std::basic_string<Unit> text;
  for (auto found = FindPlaceholder(rest); found && found->index < values.size(); found = FindPlaceholder(rest)) {
    text.append(rest.substr(0, found->start)).append(values[found->index]);
    rest.remove_prefix(found->end);
  }
  return text.append(rest);
}

}  // namespace

String FormatMessageW(std::u16string_view message, const std::vector<String>& arguments) {
  return Format(message, arguments);
}

std::string FormatMessageA(std::string_view message, const std::vector<std::string>& arguments) {
  return Format(message, arguments);
}

String FormatMessage1W(std::u16string_view message, const char* argument) {
  return FormatMessageW(message, {Utf8ToUtf16String(argument)});
}

std::string FormatMessage1A(std::string_view message, const std::string& argument) {
  return FormatMessageA(message, {argument});
}

}  // namespace Common
