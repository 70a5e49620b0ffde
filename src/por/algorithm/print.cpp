/*
 * Writes a unit and everything below it as indented text. `PrintNamedUnit` puts the name and value
 * on one line, then the reasons of an error, the traits, and the elements or properties, each a
 * step deeper. It calls itself for every child, so the stack grows with the depth of the tree.
 * Traits go through a second printer that breaks no lines.
 */
#include "por/algorithm/print.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <ostream>
#include <string_view>
#include <type_traits>

#include "por/core/dispatch.h"
#include "por/core/enumerate.h"

namespace Por::Util {
namespace {

constexpr char kIndentStep[] = "  ";

// One letter for each scalar kind, at the kind's number.
constexpr std::string_view kScalarCodes = "?bhatsjiyxd";

// Independent of the stream's settings and of the locale.
std::string Digits(auto number, auto... format) {
  // 32 characters hold the longest text asked for here: 20 digits for a 64-bit integer, and 23
  // characters for a double of 16 digits with sign, point and exponent. The result's error code is
  // not looked at, so a longer format needs a larger array.
  std::array<char, 32> text{};
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number, format...).ptr};
}

std::string NameText(const Title& name) { return Common::Utf16ToUtf8String(Common::Utf8ToUtf16String(name.Text())); }

class Printer {
 public:
  Printer(std::ostream& out, bool line_breaks) : out_(out), line_breaks_(line_breaks) {}

  void PrintNamedUnit(const View::Unit& unit, const std::string& name, const std::string& indent) const {
    out_ << indent << name;
    // The overload of `PrintValue` is picked at compile time from the value's interface; the
    // template takes the scalars.
    VisitValue(unit, [this](const auto& value) { PrintValue(value); });
    EndLine();

    const std::string inner = indent + kIndentStep;
    if (const auto* const error = TryAs<ValueKind::Error>(unit)) PrintReasons(error->Get(), inner);
    ForEachTrait(unit, [&](const View::Trait& trait) { PrintTrait(trait, inner); });
    if (const auto* const array = TryAs<ValueKind::Array>(unit)) {
      std::size_t index = 0;
      // Elements have no names, so their index from 0 serves as one.
      ForEachElement(*array, [&](const View::Unit& element) { PrintNamedUnit(element, Digits(index++), inner); });
    } else if (const auto* const composite = TryAs<ValueKind::Composite>(unit)) {
      ForEachProperty(*composite, [&](const View::Property& property) {
        PrintNamedUnit(property.Value(), NameText(property.Name()), inner);
      });
    }
  }

 private:
  void PrintTrait(const View::Trait& trait, const std::string& indent) const {
    // The opening bracket travels as part of the name, which places it after the indent. With
    // breaks off, whatever lies below the trait's value stays on the same line, parted only by
    // indents.
    Printer(out_, false).PrintNamedUnit(trait.Value(), '[' + NameText(trait.Name()), indent);
    if (IsContainer(trait.Value())) out_ << indent;
    out_ << ']';
    // This printer's own setting counts here, so the line ends after the bracket unless this trait
    // itself lies within another.
    EndLine();
  }

  void PrintValue(const View::NilValue&) const { out_ << " (NIL)"; }
  void PrintValue(const View::ArrayValue&) const { out_ << " (Array)"; }
  void PrintValue(const View::CompositeValue&) const { out_ << " (Composite)"; }
  void PrintValue(const View::ComplexValue<Bytes>& blob) const { out_ << " (Blob) Size = " << blob.Get().size(); }

  void PrintValue(const View::ComplexValue<Guid>& guid) const {
    out_ << " (Common::Guid) = " << Common::GuidToString(guid.Get());
  }

  void PrintValue(const View::ComplexValue<String>& text) const {
    out_ << " (Common::String) = " << Common::Utf16ToUtf8String(text.Get());
  }

  void PrintValue(const View::ComplexValue<Common::Error>& error) const {
    out_ << " (Common::Error)";
    PrintErrorFields(error.Get().Head());
  }

  template <typename T>
  void PrintValue(const View::ScalarValue<T>& scalar) const {
    out_ << " (" << kScalarCodes[static_cast<std::size_t>(scalar.kKind)] << ") = ";
    if constexpr (std::is_floating_point_v<T>) {
      // 16 significant digits do not tell all doubles apart: 0.1 + 0.2 prints as 0.3.
      out_ << Digits(scalar.Get(), std::chars_format::general, 16);
    } else {
      // Types narrower than int are promoted, so a one-byte value prints as a number and not as a
      // character.
      out_ << std::to_string(scalar.Get());
    }
  }

  void PrintErrorFields(const Common::ErrorRecord* record) const {
    // An error without a record prints as code 0 and tag 0. The tag is in hexadecimal, the code is
    // not.
    out_ << " Code = " << (record ? record->code : 0) << " LineTag = " << Digits(record ? record->location_id : 0, 16);
    const String text = record ? record->Text() : String();
    if (!text.empty()) out_ << " Message = " << Common::Utf16ToUtf8String(text);
  }

  void PrintReasons(const Common::Error& error, std::string indent) const {
    // Starts at the head's reason, since `PrintValue` has already written the head itself. The
    // chain ends at null or at a record with code 0, and each reason stands one step deeper than
    // the one it explains.
    const Common::ErrorRecord* reason = error.Head() ? error.Head()->reason : nullptr;
    for (; reason && reason->code != 0; reason = reason->reason, indent += kIndentStep) {
      out_ << indent << "(SubError)";
      PrintErrorFields(reason);
      EndLine();
    }
  }

  void EndLine() const {
    // `std::endl` also flushes, so finished lines have left the stream's buffer if a later unit
    // throws.
    if (line_breaks_) out_ << std::endl;
  }

  std::ostream& out_;
  bool line_breaks_;
};

}  // namespace

void PrintUnit(const View::Unit& unit, const std::string& indent, std::ostream& out, bool line_breaks) {
  Printer(out, line_breaks).PrintNamedUnit(unit, "Root", indent);
}

}  // namespace Por::Util
