/*
 * Captures what PrintUnit() writes for parsed units and compares it with the exact text. The
 * output goes top down, with two more spaces for each level, and a unit's own line is followed by
 * error reasons, traits and then children. Spaces and line ends count, so a change of layout must
 * be matched here.
 */
#include "por/algorithm/print.h"

#include <sstream>

#include <gtest/gtest.h>

#include "por/algorithm/properties.h"
#include "por/units.h"

namespace Por::Util {
namespace {

using namespace Testing;

std::string Printed(const View::Unit& unit, const std::string& indent = "", bool line_breaks = true) {
  std::ostringstream out;
  PrintUnit(unit, indent, out, line_breaks);
  return out.str();
}

TEST(Print, ShowsEveryKind) {
  const UnitPtr unit = Parse("[]");
  auto& array = As<ValueKind::Array>(*unit);
  // Filling the array in the order of kEveryKind makes each printed index equal to the number of
  // the kind beside it.
  for (const char* const text : kEveryKind) array.PushBack(Parse(text));
  EXPECT_EQ(Printed(*unit), R"(Root (Array)
  0 (NIL)
  1 (b) = 1
  2 (h) = 255
  3 (a) = -128
  4 (t) = 65535
  5 (s) = -32768
  6 (j) = 4294967295
  7 (i) = -2147483648
  8 (y) = 18446744073709551615
  9 (x) = -9223372036854775808
  10 (d) = 0.5
  11 (Blob) Size = 3
  12 (Common::Guid) = 01234567-89AB-CDEF-0123-456789ABCDEF
  13 (Common::String) = text
  14 (Common::Error) Code = 7 LineTag = 0
  15 (Array)
    0 (j) = 1
  16 (Composite)
    a (j) = 1
)");
}

TEST(Print, PutsReasonsAndTraitsBeforeChildren) {
  const UnitPtr unit = Parse("{count: 5<Min: 0<Own: nil>>, e: error(0)<T: nil>}<Range: {hi: 9, lo: 1}, Type: 'T'>");
  const auto reasons = Common::Error(2, "two", {0xB}).WithReason(Common::Error(3, {0xC}));
  // Set() replaces just the error inside the unit; the trait T parsed with it stays and is printed
  // after the reasons.
  As<ValueKind::Error>(FindProperty(*unit, "e")->Value())
      .Set(Common::Error(1, u"één", {0x783ECC9AF307E054}).WithReason(reasons));
  EXPECT_EQ(Printed(*unit), R"(Root (Composite)
  [Range (Composite)    hi (j) = 9    lo (j) = 1  ]
  [Type (Common::String) = T]
  count (j) = 5
    [Min (j) = 0      [Own (NIL)]]
  e (Common::Error) Code = 1 LineTag = 783ecc9af307e054 Message = één
    (SubError) Code = 2 LineTag = b Message = two
      (SubError) Code = 3 LineTag = c
    [T (NIL)]
)");
}

TEST(Print, FitsOnOneLineWithoutBreaks) {
  // Without line breaks the indent text still opens each piece, so '>' marks where a line would
  // start. Doubles keep 16 significant digits: 0.30000000000000004 needs 17 and shrinks to 0.3,
  // while -1.234567890123456e-300 has 16 and stays whole.
  const std::pair<const char*, const char*> cases[] = {
      {"[1]<T: nil>", ">Root (Array)>  [T (NIL)]>  0 (j) = 1"},
      {"{\xFF: nil}", ">Root (Composite)>  \uFFFD (NIL)"},
      {"error(0)", ">Root (Common::Error) Code = 0 LineTag = 0"},
      {"double(0.30000000000000004)", ">Root (d) = 0.3"},
      {"double(1e20)", ">Root (d) = 1e+20"},
      {"double(-1.234567890123456e-300)", ">Root (d) = -1.234567890123456e-300"},
      {"double(-nan)", ">Root (d) = -nan"},
  };
  for (const auto& [unit, text] : cases) EXPECT_EQ(Printed(*Parse(unit), ">", false), text);
  // The explicit length 3 puts a null character inside the string; printing stops there, so b is
  // missing from the output.
  EXPECT_EQ(Printed(*plain_factory.CreateString(String(u"a\0b", 3))), "Root (Common::String) = a\n");
}

}  // namespace
}  // namespace Por::Util
