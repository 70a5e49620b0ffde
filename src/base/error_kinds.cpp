#include "base/error_kinds.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <cwchar>
#include <new>
#include <optional>
#include <utility>

#include "base/catalog.h"

namespace Common {
namespace {

// ---- Blocks ----

// Behind the fixed fields, a record with a message has one word: 0 for no text, the offset of a copy inside the block,
// or else the address of a text in the catalog.
constexpr std::size_t kMessageWordOffset = sizeof(ErrorRecord);
constexpr std::size_t kMessageWordEnd = kMessageWordOffset + sizeof(std::uintptr_t);

char* BytesOf(ErrorRecord* record) { return reinterpret_cast<char*>(record); }
const char* BytesOf(const ErrorRecord* record) { return reinterpret_cast<const char*>(record); }

template <typename Value>
Value Load(const ErrorRecord* record, std::size_t offset) {
  Value value{};
  std::memcpy(&value, BytesOf(record) + offset, sizeof value);
  return value;
}

ErrorRecord* Allocate(std::size_t size, std::uint32_t code, const ErrorRecordOps& ops, const ErrorLocation& at) {
  char* const block = std::in_range<std::uint32_t>(size) ? new (std::nothrow) char[size]{} : nullptr;
  if (!block) return nullptr;
  return new (block)
      ErrorRecord{1, code, nullptr, &ops, at.id, at.file, at.function, at.line, static_cast<std::uint32_t>(size)};
}

void FreeBlock(ErrorRecord* record) { delete[] BytesOf(record); }

ErrorRecord* CloneBlock(const ErrorRecord* record) {
  ErrorRecord* const clone = Allocate(record->size, record->code, *record->ops, record->Location());
  constexpr std::size_t kFixed = sizeof(ErrorRecord);
  if (clone) std::memcpy(BytesOf(clone) + kFixed, BytesOf(record) + kFixed, record->size - kFixed);
  return clone;
}

// Lays out what follows a record's fixed fields, each item aligned for its type. Without a block it only measures.
class BlockWriter {
 public:
  explicit BlockWriter(char* block = nullptr) : block_(block) {}

  std::size_t Size() const { return size_; }

  // Makes room for `count` items, which start as zero bytes, and returns their offset.
  template <typename Item>
  std::size_t Reserve(std::size_t count = 1) {
    const std::size_t offset = (size_ + alignof(Item) - 1) / alignof(Item) * alignof(Item);
    size_ = offset + count * sizeof(Item);
    return offset;
  }

  template <typename Item>
  void Store(std::size_t offset, const Item& item) {
    if (block_) std::memcpy(block_ + offset, &item, sizeof item);
  }

  template <typename Unit>
  std::size_t Append(std::basic_string_view<Unit> text, Unit terminator = 0) {
    const std::size_t offset = Reserve<Unit>(text.size());
    if (block_ && !text.empty()) std::memcpy(block_ + offset, text.data(), text.size() * sizeof(Unit));
    Store(Reserve<Unit>(), terminator);
    return offset;
  }

  template <typename Unit>
  void StoreMessage(const Unit* message, bool by_reference) {
    Store<std::uintptr_t>(kMessageWordOffset, by_reference ? reinterpret_cast<std::uintptr_t>(message)
                                                           : Append(std::basic_string_view<Unit>(message)));
  }

 private:
  char* block_;
  std::size_t size_ = kMessageWordEnd;
};

// A record with `message` and whatever `write_params` puts behind the message word. That runs twice: to learn the size
// of the block, and to fill it.
template <typename Unit, typename WriteParams>
ErrorRecord* Build(std::uint32_t code, const ErrorRecordOps& ops, const Unit* message, const ErrorLocation& location,
                   WriteParams write_params) {
  // Asked once, since another thread may change the catalog between the two passes.
  const bool by_reference = !message || LiesInActiveCatalog(message);
  const auto write = [&](BlockWriter& block) {
    write_params(block);
    block.StoreMessage(message, by_reference);
  };
  BlockWriter measure;
  write(measure);
  ErrorRecord* const record = Allocate(measure.Size(), code, ops, location);
  if (!record) return nullptr;
  BlockWriter fill(BytesOf(record));
  write(fill);
  return record;
}

// ---- Kinds without parameters of their own ----

template <typename Unit>
const Unit* TextAt(const ErrorRecord* record, std::size_t offset) {
  return reinterpret_cast<const Unit*>(BytesOf(record) + offset);
}

template <typename Unit>
std::basic_string_view<Unit> MessageOf(const ErrorRecord* record) {
  const auto word = Load<std::uintptr_t>(record, kMessageWordOffset);
  if (word == 0) return {};
  return word < record->size ? TextAt<Unit>(record, word) : Load<const Unit*>(record, kMessageWordOffset);
}

void NoText(const ErrorRecord*, String& text) { text.clear(); }
void NarrowText(const ErrorRecord* record, String& text) { text = Widen(MessageOf<char>(record)); }
void WideText(const ErrorRecord* record, String& text) { text = MessageOf<char16_t>(record); }

bool IsNamed(const char* name, std::string_view wanted) { return name && name == wanted; }

std::int64_t NoNumberParam(const ErrorRecord*, const char*) { return 0; }
const char* ModuleParam(const ErrorRecord*, const char* name) {
  return IsNamed(name, kModuleParam) ? kModuleId : nullptr;
}
const char16_t* NoWideParam(const ErrorRecord*, const char*) { return nullptr; }
const char* ModuleParamName(const ErrorRecord*) { return kModuleParam; }

template <auto kGetText>
constexpr ErrorRecordOps kCoreOps{FreeBlock,   CloneBlock,  kGetText,       NoNumberParam,
                                  ModuleParam, NoWideParam, ModuleParamName};

// ---- The POSIX reason ----

int ErrnoOf(const ErrorRecord* record) { return static_cast<int>(record->size); }

ErrorRecord* ClonePosix(const ErrorRecord* record) {
  return ErrorKinds::NewPosixReason(ErrnoOf(record), record->Location());
}

void PosixText(const ErrorRecord* record, String& text) {
  std::array<char, 256> buffer{};
  std::array<wchar_t, 256> wide{};
  const int length = std::swprintf(wide.data(), wide.size(), L"%s", strerror_r(ErrnoOf(record), buffer.data(), 256));
  text.assign(wide.begin(), wide.begin() + std::max(length, 0));
}

std::int64_t PosixCode(const ErrorRecord* record, const char* name) {
  return IsNamed(name, "code") ? ErrnoOf(record) : 0;
}
const char* PosixParamNames(const ErrorRecord*) { return "code,$module"; }

constexpr ErrorRecordOps kPosixOps{FreeBlock,   ClonePosix,  PosixText,      PosixCode,
                                   ModuleParam, NoWideParam, PosixParamNames};

// ---- The kind with parameters ----

// Behind the message word: this table, its slots, then the texts.
struct ParamTable {
  std::size_t count;
  std::size_t names_offset;
};

struct ParamSlot {
  std::size_t name_offset;
  std::size_t type;     // The index of the value's type in `ErrorParam::value`.
  std::uint64_t value;  // The number, or the offset of the text.
};

enum ParamType : std::size_t { Number, NarrowString, WideString };

constexpr std::size_t SlotOffset(std::size_t index) {
  return kMessageWordEnd + sizeof(ParamTable) + index * sizeof(ParamSlot);
}

// The first parameter of that name decides: one of another type hides a later one of the right type.
std::optional<std::uint64_t> FindParam(const ErrorRecord* record, const char* name, ParamType type) {
  const std::size_t count = Load<ParamTable>(record, kMessageWordEnd).count;
  for (std::size_t index = 0; index < count; ++index) {
    const auto slot = Load<ParamSlot>(record, SlotOffset(index));
    if (!IsNamed(name, TextAt<char>(record, slot.name_offset))) continue;
    return slot.type == type ? std::optional(slot.value) : std::nullopt;
  }
  return std::nullopt;
}

std::int64_t StoredNumber(const ErrorRecord* record, const char* name) {
  return static_cast<std::int64_t>(FindParam(record, name, Number).value_or(0));
}

template <typename Unit, ParamType kType>
const Unit* StoredText(const ErrorRecord* record, const char* name) {
  const std::optional<std::uint64_t> offset = FindParam(record, name, kType);
  return offset ? TextAt<Unit>(record, *offset) : nullptr;
}

const char* StoredNames(const ErrorRecord* record) {
  return TextAt<char>(record, Load<ParamTable>(record, kMessageWordEnd).names_offset);
}

constexpr ErrorRecordOps kParamOps{
    FreeBlock,  CloneBlock, WideText, StoredNumber, StoredText<char, NarrowString>, StoredText<char16_t, WideString>,
    StoredNames};

std::uint64_t WriteValue(BlockWriter&, std::int64_t number) { return static_cast<std::uint64_t>(number); }

template <typename Unit>
std::uint64_t WriteValue(BlockWriter& block, std::basic_string_view<Unit> text) {
  return block.Append(text);
}

}  // namespace

constinit ErrorRecord ErrorRecord::AllocationFailed{
    1, kAllocationFailedCode, nullptr, &kCoreOps<NoText>, 0, nullptr, nullptr, 0, sizeof(ErrorRecord)};

namespace ErrorKinds {

ErrorRecord* NewPlain(std::uint32_t code, const ErrorLocation& location) noexcept {
  return Allocate(sizeof(ErrorRecord), code, kCoreOps<NoText>, location);
}

ErrorRecord* NewPosixReason(int error_number, const ErrorLocation& location) noexcept {
  ErrorRecord* const record = Allocate(sizeof(ErrorRecord), kPosixErrorCode, kPosixOps, location);
  if (record) record->size = static_cast<std::uint32_t>(error_number);
  return record;
}

ErrorRecord* NewWithMessage(std::uint32_t code, const char* message, const ErrorLocation& location) noexcept {
  return Build(code, kCoreOps<NarrowText>, message, location, [](BlockWriter&) {});
}

ErrorRecord* NewWithMessage(std::uint32_t code, const char16_t* message, const ErrorLocation& location) noexcept {
  return Build(code, kCoreOps<WideText>, message, location, [](BlockWriter&) {});
}

ErrorRecord* NewWithParams(std::uint32_t code, const char16_t* message, const ErrorLocation& location,
                           std::span<const ErrorParam> params, Origin origin) noexcept {
  static constexpr ErrorParam kModule{kModuleParam, std::string_view(kModuleId)};
  const std::size_t count = params.size() + (origin == Origin::ThisModule ? 1 : 0);
  const auto param = [&](std::size_t index) -> const ErrorParam& {
    return index < params.size() ? params[index] : kModule;
  };
  return Build(code, kParamOps, message, location, [&](BlockWriter& block) {
    const std::size_t table_offset = block.Reserve<ParamTable>();
    block.Reserve<ParamSlot>(count);
    block.Store(table_offset, ParamTable{count, block.Size()});
    for (std::size_t index = 0; index < count; ++index) block.Append(param(index).name, index + 1 < count ? ',' : '\0');
    if (count == 0) block.Reserve<char>();
    for (std::size_t index = 0; index < count; ++index) {
      const auto& [name, value] = param(index);
      const std::uint64_t stored = std::visit([&](auto typed) { return WriteValue(block, typed); }, value);
      block.Store(SlotOffset(index), ParamSlot{block.Append(name), value.index(), stored});
    }
  });
}

}  // namespace ErrorKinds
}  // namespace Common
