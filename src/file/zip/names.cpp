/*
 * Compares and hashes names one UTF-16 unit at a time through the same folding, so that names
 * which match also hash alike.
 */
#include "file/zip/names.h"

#include <algorithm>

namespace {

char16_t Fold(char16_t unit) {
  if (unit == u'\\') return u'/';
  return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - u'a' + u'A') : unit;
}

}  // namespace

bool ZipNamesEqual(std::u16string_view asked, std::u16string_view stored) {
  // Without the first test, folding would let a stored backslash match.
  return std::ranges::equal(asked, stored, [](char16_t a, char16_t b) { return b != u'\\' && Fold(a) == Fold(b); });
}

std::size_t ZipNameHash(std::u16string_view name) {
  std::size_t hash = 0;
  for (const char16_t unit : name) hash = hash * 131 + Fold(unit);
  return hash;
}
