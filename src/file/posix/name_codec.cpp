/*
 * Converts file names between UTF-16 and the bytes of ICU's default charset so that undecodable
 * bytes survive the round trip. FileNameToUnicode turns each such byte into an escape unit,
 * kEscapedByteBase plus the byte, and FileNameToNative turns escape units back into bytes without
 * the converter. Pure ASCII names skip ICU. An empty result for a name that is not empty means
 * failure.
 */
#include "file/posix/name_codec.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include <unicode/ucnv.h>

namespace {

// A negative char becomes a very large number here, so bytes from 0x80 up are not taken for ASCII.
constexpr auto IsAscii = [](auto unit) { return static_cast<std::uint32_t>(unit) < 0x80; };

constexpr bool IsEscape(UChar32 character) {
  return character >= Common::kEscapedByteBase + 0x80 && character <= Common::kEscapedByteBase + 0xFF;
}

char16_t Escape(char byte) {
  // Going through uint8_t avoids sign extension: byte 0xE9 gives 0x00E9, not 0xFFE9.
  const auto unit = static_cast<char16_t>(static_cast<std::uint8_t>(byte));
  return IsAscii(unit) ? unit : static_cast<char16_t>(Common::kEscapedByteBase + unit);
}

// A converter that stops at whatever it cannot convert; null on failure. Opening one is cheap, so each conversion has
// its own: threads share nothing, and nothing is left to close at unload.
icu::LocalUConverterPointer OpenFileNameConverter() {
  UErrorCode status = U_ZERO_ERROR;
  icu::LocalUConverterPointer converter(ucnv_open(nullptr, &status));
  ucnv_setFromUCallBack(converter.getAlias(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  ucnv_setToUCallBack(converter.getAlias(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  // ICU calls do nothing once `status` holds a failure, so one check covers all three.
  if (U_FAILURE(status)) converter.adoptInstead(nullptr);
  return converter;
}

bool AppendEncoded(std::string& native, UConverter* converter, std::u16string_view run) {
  const auto length = static_cast<std::int32_t>(run.size());
  // The macro allows for ten characters more than the length, so there is room even for an empty
  // run, as when a name starts with an escape.
  const std::int32_t capacity = UCNV_GET_MAX_BYTES_FOR_STRING(length, ucnv_getMaxCharSize(converter));
  const std::size_t start = native.size();
  native.resize(start + static_cast<std::size_t>(capacity));
  UErrorCode status = U_ZERO_ERROR;
  const std::int32_t size = ucnv_fromUChars(converter, &native[start], capacity, run.data(), length, &status);
  // `native` is left too long here, so the caller must discard it.
  if (U_FAILURE(status)) return false;
  native.resize(start + static_cast<std::size_t>(size));
  return true;
}

}  // namespace

std::string FileNameToNative(std::u16string_view name) {
  if (std::ranges::all_of(name, IsAscii)) return Common::Narrow(name);
  const icu::LocalUConverterPointer converter = OpenFileNameConverter();
  if (converter.isNull()) return {};

  std::string native;
  for (auto next = name.begin(); next != name.end();) {
    // For "a", the escape of 0xE9 and "b", the first round adds "a" and the byte E9, the second
    // adds "b" and no escapes. One character that cannot be encoded fails the whole name.
    const auto run_end = std::find_if(next, name.end(), IsEscape);
    if (!AppendEncoded(native, converter.getAlias(), {next, run_end})) return {};
    next = std::find_if_not(run_end, name.end(), IsEscape);
    native += Common::Narrow({run_end, next});
  }
  return native;
}

String FileNameToUnicode(std::string_view native) {
  if (std::ranges::all_of(native, IsAscii)) return Common::Widen(native);
  const icu::LocalUConverterPointer converter = OpenFileNameConverter();
  if (converter.isNull()) return {};

  String name;
  const char* const end = native.data() + native.size();
  for (const char* next = native.data(); next != end;) {
    const char* const first = next;
    UErrorCode status = U_ZERO_ERROR;
    const UChar32 character = ucnv_getNextUChar(converter.getAlias(), &next, end, &status);
    if (U_FAILURE(status)) {
      ucnv_resetToUnicode(converter.getAlias());
      // The converter may have read past the bad byte, so conversion resumes one byte after the
      // start. In UTF-8, bytes 61 E9 62 give "a", the escape of E9 and "b".
      next = first + 1;
    }
    // A character that decodes well but lies in the escape range is escaped byte by byte too;
    // otherwise FileNameToNative would turn it into a single byte.
    if (U_FAILURE(status) || IsEscape(character)) {
      std::transform(first, next, std::back_inserter(name), Escape);
    } else {
      Common::AppendUtf16(name, static_cast<char32_t>(character));
    }
  }
  return name;
}

std::optional<std::string> TryFileNameToNative(const char16_t* name) {
  if (!name) return std::nullopt;
  std::string native = FileNameToNative(name);
  // This tells a failed conversion from an empty name, which converts to an empty string.
  if (native.empty() && *name != 0) return std::nullopt;
  return native;
}
