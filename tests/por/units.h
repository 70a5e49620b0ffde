/*
 * Converts between unit trees and a text notation, so that tests can state and compare trees as
 * strings. Parse runs a recursive descent over the text, consuming it from the front and building
 * units through the given factory. Notation goes the other way: it visits a value, recurses into
 * elements, properties and traits, and joins the pieces.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "por/core/dispatch.h"
#include "por/core/enumerate.h"
#include "por/memory/in_memory_factory.h"

// Trees in a short notation, with traits in angle brackets behind their unit:
//
//   {list: [5, 'text', nil], size: qword(7)<Measure: 'byte'>}<Is: 'Disk'>
//
// A bare number is a dword. The other kinds go by their names: boolean(1), double(nan), blob(abc), guid(<its text>),
// error(<its code>). Both directions use the faces alone, so they can judge the algorithms.
namespace Testing {

inline Por::Construction::InMemoryUnitFactory plain_factory;

// Keeps a view of the text and a reference to the factory, so both must outlive the parser.
class UnitParser {
 public:
  UnitParser(std::string_view text, Por::Construction::UnitFactory& factory) : rest_(text), factory_(factory) {}

  // Traits are read after the value and are units themselves, so they can carry traits of their
  // own.
  Por::UnitPtr Unit() {
    Por::UnitPtr unit = Value();
    List('<', '>', [&] {
      const Por::Title name(Until(':'));
      unit->Traits().Add(factory_.CreateTrait(name, Unit()));
    });
    return unit;
  }

 private:
  Por::UnitPtr Value() {
    using Por::ValueKind;
    // Take skips leading spaces even when it finds no match, and the starts_with and digit checks
    // below rely on that.
    if (Take("nil")) return factory_.CreateNil();
    if (Take("'")) return factory_.CreateString(Common::Utf8ToUtf16String(Until('\'')));
    // The bracket is only looked at here because List consumes it.
    if (rest_.starts_with('[')) {
      Por::UnitPtr array = factory_.CreateArray();
      List('[', ']', [&] { Por::As<ValueKind::Array>(*array).PushBack(Unit()); });
      return array;
    }
    if (rest_.starts_with('{')) {
      Por::UnitPtr composite = factory_.CreateComposite();
      List('{', '}', [&] {
        const Por::Title name(Until(':'));
        Por::As<ValueKind::Composite>(*composite).Set(factory_.CreateProperty(name, Unit()));
      });
      return composite;
    }
    // When digits run to the end of the text the search gives npos, which min turns into the
    // remaining length: "42" gives 2, "5, nil" gives 1.
    const std::size_t digits = std::min(rest_.find_first_not_of("0123456789"), rest_.size());
    if (digits != 0) return factory_.CreateDWord(Read<unsigned>(Cut(digits)));
// Expands to one test for each kind in kinds.def that lists a payload type; __VA_OPT__ leaves the
// others empty. For "qword(7)" it takes the name with its parenthesis, reads "7" as the payload
// type and passes it to the matching Create method.
#define POR_KIND(Name, text, Value, ...) \
  __VA_OPT__(if (Take(text "(")) return factory_.Create##Name(Read<std::decay_t<__VA_ARGS__>>(Until(')')));)
#include "por/core/kinds.def"
    throw std::invalid_argument("no unit at: " + std::string(rest_));
  }

  template <typename T>
  static T Read(const std::string& text) {
    if constexpr (std::is_arithmetic_v<T>) {
      // Goes through long double so that one call covers negative numbers, nan and large integers.
      // 18446744073709551615 needs 64 bits of mantissa, which long double has on x86.
      return static_cast<T>(std::strtold(text.c_str(), nullptr));
    } else if constexpr (std::is_same_v<T, Guid>) {
      Guid guid;
      Common::ParseGuid(guid, text.c_str());
      return guid;
    } else if constexpr (std::is_same_v<T, Common::Error>) {
      return Common::Error(Read<unsigned>(text), {});
    } else {
      return T(text.begin(), text.end());
    }
  }

  // Does nothing when the opening character is absent, which makes trait lists optional. The
  // result of Take(",") is dropped, so commas may be left out: "[1 2]" reads like "[1, 2]". An
  // unclosed list ends in an exception from read_item.
  template <typename ReadItem>
  void List(char open, char close, ReadItem read_item) {
    if (!Take({&open, 1})) return;
    while (Take(","), !Take({&close, 1})) read_item();
  }

  // Consumes the token only on a match, so alternatives can be tried one after another.
  bool Take(std::string_view token) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  // Copies the text before rest_ moves on; skip then drops a delimiter that is not returned.
  std::string Cut(std::size_t length, std::size_t skip = 0) {
    std::string text(rest_.substr(0, length));
    rest_ = rest_.substr(text.size() + skip);
    return text;
  }

  // Stops at the first such character and knows no escapes, so a string cannot hold an apostrophe.
  // If the character is missing, the skip goes past the end and substr throws std::out_of_range.
  std::string Until(char end) { return Cut(rest_.find(end), 1); }

  std::string_view rest_;
  Por::Construction::UnitFactory& factory_;
};

inline Por::UnitPtr Parse(std::string_view text, Por::Construction::UnitFactory& factory = plain_factory) {
  return UnitParser(text, factory).Unit();
}

// Declared ahead because ValueNotation and NamedNotation call it for nested units.
inline std::string Notation(const Por::View::Unit& unit);

// The name and notation of a property or a trait.
std::string NamedNotation(const auto& item) { return item.Name().Text() + (": " + Notation(item.Value())); }

inline void AppendItem(std::string& list, const std::string& item) { list += (list.empty() ? "" : ", ") + item; }

// The branch is chosen at compile time, so each one is compiled only for values whose Get fits it.
template <typename Value>
std::string ValueNotation(const Value& value) {
  using Por::ValueKind;
  std::string items;
  if constexpr (Value::kKind == ValueKind::Nil) {
    return "nil";
  } else if constexpr (Value::kKind == ValueKind::DWord) {
    return std::to_string(value.Get());
  } else if constexpr (Value::kKind == ValueKind::String) {
    return "'" + Common::Utf16ToUtf8String(value.Get()) + "'";
  } else if constexpr (Value::kKind == ValueKind::Array) {
    Por::ForEachElement(value, [&](const auto& element) { AppendItem(items, Notation(element)); });
    return "[" + items + "]";
  } else if constexpr (Value::kKind == ValueKind::Composite) {
    Por::ForEachProperty(value, [&](const auto& property) { AppendItem(items, NamedNotation(property)); });
    return "{" + items + "}";
  } else {
    std::ostringstream out;
    if constexpr (Value::kKind == ValueKind::Blob) {
      out << std::string(value.Get().begin(), value.Get().end());
    } else if constexpr (Value::kKind == ValueKind::Guid) {
      out << Common::GuidToString(value.Get());
    } else if constexpr (Value::kKind == ValueKind::Error) {
      out << value.Get().Code();
    } else {
      // The plus promotes byte types to int; otherwise byte(65) would print as a letter.
      out << +value.Get();
    }
    return Common::Narrow(Por::Util::GetValueKindName(Value::kKind)) + "(" + out.str() + ")";
  }
}

inline std::string Notation(const Por::View::Unit& unit) {
  std::string traits;
  Por::ForEachTrait(unit, [&](const auto& trait) { AppendItem(traits, NamedNotation(trait)); });
  return Por::VisitValue(unit, [](const auto& value) { return ValueNotation(value); }) +
         (traits.empty() ? "" : "<" + traits + ">");
}

// Lets a test compare a result that may be null without dereferencing it first.
inline std::string Notation(const Por::View::Unit* unit) { return unit ? Notation(*unit) : "null"; }

// One unit of each kind, in the order of kinds. The numbers need the whole of their types.
inline constexpr const char* kEveryKind[] = {
    "nil",
    "boolean(1)",
    "byte(255)",
    "sbyte(-128)",
    "word(65535)",
    "sword(-32768)",
    "4294967295",
    "sdword(-2147483648)",
    "qword(18446744073709551615)",
    "sqword(-9223372036854775808)",
    "double(0.5)",
    "blob(abc)",
    "guid(01234567-89AB-CDEF-0123-456789ABCDEF)",
    "'text'",
    "error(7)",
    "[1]",
    "{a: 1}",
};

}  // namespace Testing
