/*
 * Turns an error into text and codes that tests can compare. The functions either walk the chain
 * from its head along the reason pointers or look at the head alone.
 */
#include "support/errors.h"

#include <sstream>

namespace {

// The code is written in hexadecimal and the line in decimal, as in "0x40002 Read:27"; without the
// switch back, 27 would appear as 1B.
std::string SiteOf(const Common::ErrorRecord& record) {
  std::ostringstream site;
  site << "0x" << std::hex << std::uppercase << record.code << std::dec << ' '
       << (record.function ? record.function : "") << ':' << record.line;
  return site.str();
}

}  // namespace

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Error.
void Common::PrintTo(const Error& error, std::ostream* out) {
  if (!error) *out << "success";
  for (const ErrorRecord* record = error.Head(); record; record = record->reason) {
    *out << '[' << SiteOf(*record) << ' ' << Utf16ToUtf8String(record->Text()) << ']';
  }
}

namespace Testing {

std::vector<std::uint32_t> Codes(const Common::Error& error) {
  std::vector<std::uint32_t> codes;
  for (const Common::ErrorRecord* record = error.Head(); record; record = record->reason) codes.push_back(record->code);
  return codes;
}

std::string Site(const Common::Error& error) { return error ? SiteOf(*error.Head()) : "success"; }

std::string TextOf(const Common::Error& error) {
  return error.Head() ? Common::Utf16ToUtf8String(error.Head()->Text()) : "";
}

}  // namespace Testing
