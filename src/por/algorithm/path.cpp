/*
 * Follows a textual path down a tree, one component at a time. Each round of the walk takes off a
 * separator, finds the component's end, decodes its name and steps to the unit so named, until the
 * path is used up or a step gives null. One template serves both faces.
 */
#include "por/algorithm/path.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "base/text_utilities.h"
#include "por/algorithm/arrays.h"
#include "por/algorithm/properties.h"
#include "por/algorithm/traits.h"
#include "por/core/dispatch.h"

namespace Por::Util {
namespace {

constexpr char16_t kChildSeparator = u'.';
constexpr char16_t kTraitSeparator = u'^';

bool IsPathSeparator(char16_t unit) { return unit == kChildSeparator || unit == kTraitSeparator; }

// The length of the component that `text` begins with. Its first unit belongs to it, whatever that is.
std::size_t FindPathComponentEnd(std::u16string_view text) {
  // Starting at 1 makes the end at least 1 for a text that is not empty, so each round of
  // `WalkPath` uses up some of the path. In "a..b.c" the pair at 1 is skipped whole and the single
  // '.' at 4 ends the component "a..b".
  for (std::size_t at = 1; at < text.size(); ++at) {
    if (!IsPathSeparator(text[at])) continue;
    const bool doubled = at + 1 < text.size() && text[at + 1] == text[at];
    if (!doubled) return at;
    ++at;
  }
  return text.size();
}

void ReplaceAll(String& text, std::u16string_view escape, char16_t unit) {
  for (std::size_t at = text.find(escape); at != String::npos; at = text.find(escape, at + 1)) {
    text.replace(at, escape.size(), 1, unit);
  }
}

Title MakePathComponentTitle(std::u16string_view component) {
  // Escapes are decoded only after the path is split, so a separator that comes from one cannot
  // split the name.
  String name(component);
  ReplaceAll(name, u"&d;", kChildSeparator);
  ReplaceAll(name, u"&r;", kTraitSeparator);
  return Title(Common::Utf16ToUtf8String(name));
}

// A number that is too large to hold gives an index beyond the end of every array.
std::optional<std::uint64_t> ParseIndex(const Title& name) {
  const String text = Common::Utf8ToUtf16String(name.Text());
  if (!Common::IsUnsignedW(text, 10)) return std::nullopt;
  std::uint64_t index = 0;
  return Common::ParseUnsignedW(index, text, 10) ? index : std::numeric_limits<std::uint64_t>::max();
}

template <typename Unit>
Unit* ResolvePathStep(Unit& unit, char16_t separator, const Title& name) {
  if constexpr (kFaceOf<Unit> == Face::View) {
    // Tested before the kind, since a unit of any kind can bear traits, a scalar too.
    if (separator == kTraitSeparator) return &GetUniqueTraitByName(unit, name);
  }
  if (IsArray(unit)) {
    const std::optional<std::uint64_t> index = ParseIndex(name);
    return index ? GetArrayElement(unit, *index) : nullptr;
  }
  // `FindProperty` throws for a unit that is no composite; the test turns that case into null.
  auto* const property = IsComposite(unit) ? FindProperty(unit, name) : nullptr;
  return property ? &property->Value() : nullptr;
}

template <typename Unit>
Unit* WalkPath(std::u16string_view path, Unit* unit) {
  while (unit && !path.empty()) {
    char16_t separator = kChildSeparator;
    if (IsPathSeparator(path.front())) {
      separator = path.front();
      path.remove_prefix(1);
      // A lone separator at the end, as in "a.", leaves the unit reached so far as the result.
      if (path.empty()) break;
    }
    const std::size_t end = FindPathComponentEnd(path);
    unit = ResolvePathStep(*unit, separator, MakePathComponentTitle(path.substr(0, end)));
    path.remove_prefix(end);
  }
  return unit;
}

}  // namespace

const View::Unit* ResolvePath(std::u16string_view path, const View::Unit* root) { return WalkPath(path, root); }

Construction::Unit* ResolvePath(std::u16string_view path, Construction::Unit* root) { return WalkPath(path, root); }

// An empty path leads to the root itself, so it exists unless `root` is null.
bool PathExists(std::u16string_view path, const View::Unit* root) { return ResolvePath(path, root) != nullptr; }

}  // namespace Por::Util
