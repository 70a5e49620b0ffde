#include "base/error_bytes.h"

#include <deque>
#include <optional>
#include <set>
#include <vector>

#include "base/bytes.h"
#include "base/locks.h"
#include "base/text_utilities.h"

namespace Common {
namespace {

constexpr char kFormat = 0x01;

constexpr char kNarrowType = 'A';
constexpr char kWideType = 'W';
constexpr char kNumberType = 'N';

constexpr std::string_view kFileEntry = "$file";
constexpr std::string_view kFunctionEntry = "$func";
constexpr std::string_view kLineEntry = "$line";

void WriteText(std::string& bytes, std::string_view text) { bytes.append(text) += '\0'; }

void WriteTextEntry(std::string& bytes, std::string_view name, char type, std::string_view text) {
  WriteText(bytes, name);
  WriteText(bytes += type, text);
}

void WriteNumberEntry(std::string& bytes, std::string_view name, std::int64_t number) {
  WriteText(bytes, name);
  AppendNumber(bytes += kNumberType, number);
}

void WriteParam(std::string& bytes, const ErrorRecord& record, const std::string& name) {
  if (const char* narrow = record.NarrowParam(name.c_str())) {
    WriteTextEntry(bytes, name, kNarrowType, narrow);
  } else if (const char16_t* wide = record.WideParam(name.c_str())) {
    WriteTextEntry(bytes, name, kWideType, Utf16ToUtf8String(wide));
  } else {
    WriteNumberEntry(bytes, name, record.NumberParam(name.c_str()));
  }
}

void WriteRecord(std::string& bytes, const ErrorRecord& record) {
  AppendNumber(bytes, record.code);
  AppendNumber(bytes, record.location_id);
  WriteText(bytes, Utf16ToUtf8String(record.Text()));
  for (const std::string_view name : SplitNonEmpty(record.ParamNames(), ',')) {
    WriteParam(bytes, record, std::string(name));
  }
  if (record.file) WriteTextEntry(bytes, kFileEntry, kNarrowType, record.file);
  if (record.function) WriteTextEntry(bytes, kFunctionEntry, kNarrowType, record.function);
  if (record.line != 0) WriteNumberEntry(bytes, kLineEntry, record.line);
  bytes += '\0';
}

// Reads one record.
class RecordReader {
 public:
  explicit RecordReader(ByteReader& bytes) : bytes_(bytes) {}

  // Success when the bytes hold no further record, or a malformed one.
  Error Read() {
    const std::uint32_t code = bytes_.ReadNumber<std::uint32_t>().value_or(0);
    const std::optional<std::uint64_t> id = bytes_.ReadNumber<std::uint64_t>();
    if (code == 0 || !id) return {};
    const String* const message = ReadWide();
    if (!message || !ReadEntries()) return {};
    const ErrorLocation location{*id, Intern(file_), Intern(function_), line_};
    return Error::Adopt(
        ErrorKinds::NewWithParams(code, message->c_str(), location, params_, ErrorKinds::Origin::ReadBack));
  }

 private:
  static const char* Intern(std::optional<std::string_view> name) { return name ? InternSourceName(*name) : nullptr; }

  const String* ReadWide() {
    const std::optional<std::string_view> text = bytes_.ReadTerminated();
    if (!text) return nullptr;
    String& wide = wide_texts_.emplace_back();
    return Utf8ToUtf16(wide, text->data(), text->size()).valid ? &wide : nullptr;
  }

  bool ReadEntries() {
    while (const std::optional<std::string_view> name = bytes_.ReadTerminated()) {
      if (name->empty()) return true;
      // A record lists its names joined by commas, so no record has a name that holds one.
      if (name->find(',') != name->npos || !ReadValue(*name)) break;
    }
    return false;
  }

  bool ReadValue(std::string_view name) {
    switch (bytes_.ReadNumber<char>().value_or(0)) {
      case kNarrowType:
        return ReadNarrowValue(name);
      case kWideType:
        return ReadWideValue(name);
      case kNumberType:
        return ReadNumberValue(name);
      default:
        return false;
    }
  }

  bool ReadNarrowValue(std::string_view name) {
    const std::optional<std::string_view> text = bytes_.ReadTerminated();
    if (!text) return false;
    if (name == kFileEntry) {
      file_ = text;
    } else if (name == kFunctionEntry) {
      function_ = text;
    } else {
      params_.push_back({name, *text});
    }
    return true;
  }

  bool ReadWideValue(std::string_view name) {
    const String* const text = ReadWide();
    if (text) params_.push_back({name, *text});
    return text != nullptr;
  }

  bool ReadNumberValue(std::string_view name) {
    const std::optional<std::int64_t> number = bytes_.ReadNumber<std::int64_t>();
    if (!number) return false;
    if (name == kLineEntry) {
      line_ = static_cast<std::uint32_t>(*number);
    } else {
      params_.push_back({name, *number});
    }
    return true;
  }

  ByteReader& bytes_;
  std::deque<String> wide_texts_;  // `params_` points into these, and a deque does not move them.
  std::vector<ErrorParam> params_;
  std::optional<std::string_view> file_;
  std::optional<std::string_view> function_;
  std::uint32_t line_ = 0;
};

}  // namespace

std::string SerializeError(const Error& error) {
  std::string bytes(1, kFormat);
  for (const ErrorRecord* record = error.Head(); record; record = record->reason) WriteRecord(bytes, *record);
  return bytes;
}

Error DeserializeError(std::string_view bytes) {
  ByteReader reader(bytes);
  if (reader.ReadNumber<char>() != kFormat) return {};
  std::vector<Error> records;
  while (Error record = RecordReader(reader).Read()) records.push_back(std::move(record));

  Error chain;
  for (; !records.empty(); records.pop_back()) chain = std::move(records.back()).WithReason(std::move(chain));
  return chain;
}

const char* InternSourceName(std::string_view name) {
  static constinit Mutex mutex;
  static std::set<std::string> names;
  const ScopedLock lock(mutex);
  return names.emplace(name).first->c_str();
}

}  // namespace Common
