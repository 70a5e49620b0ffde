#include "base/catalog.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>

#include "base/scope_exit.h"

namespace Common {
namespace {

// How every catalog begins; the NUL-terminated UTF-16 texts follow.
struct CatalogHeader {
  std::uint32_t size;
  std::uint32_t number;
  std::array<std::uint32_t, kCatalogEntries> distances;  // In bytes, from the word itself to the entry's text.
};

constexpr std::size_t WordOffset(std::size_t entry) {
  return offsetof(CatalogHeader, distances) + entry * sizeof(std::uint32_t);
}

struct EnglishText {
  std::size_t entry;
  std::u16string_view text;
};

constexpr EnglishText kEnglish[] = {
#define MESSAGE(number, name, english) {number, u##english},
#include "base/messages.def"
#undef MESSAGE
};

// The first text is the empty one that all unused entries share.
constexpr std::size_t kEnglishUnits = [] {
  std::size_t units = 1;
  for (const EnglishText& english : kEnglish) units += english.text.size() + 1;
  return units;
}();

struct BuiltInCatalog {
  CatalogHeader header;
  std::array<char16_t, kEnglishUnits> texts;
};

constexpr BuiltInCatalog kBuiltIn = [] {
  BuiltInCatalog catalog{{sizeof(BuiltInCatalog), kCatalogNumber, {}}, {}};
  const auto point = [&](std::size_t entry, std::size_t unit) {
    const std::size_t text_offset = sizeof(CatalogHeader) + unit * sizeof(char16_t);
    catalog.header.distances.at(entry) = static_cast<std::uint32_t>(text_offset - WordOffset(entry));
  };
  for (std::size_t entry = 0; entry < kCatalogEntries; ++entry) point(entry, 0);
  std::size_t next = 1;
  for (const auto& [entry, text] : kEnglish) {
    point(entry, next);
    next += text.copy(&catalog.texts[next], text.size()) + 1;
  }
  return catalog;
}();

// An installed catalog outlives its time as the active one, since texts that were looked up point into it.
struct InstalledCatalog {
  std::unique_ptr<std::byte[]> bytes;
  InstalledCatalog* older;
};

constinit std::atomic<const CatalogHeader*> active_catalog = &kBuiltIn.header;
constinit std::atomic<InstalledCatalog*> newest_installed = nullptr;
constinit std::atomic<CatalogLoader> catalog_loader = nullptr;

const ScopeExit reset_at_exit([] {
  // Nothing would free a catalog that a later destructor had loaded.
  catalog_loader = nullptr;
  ResetMessageCatalog();
});

// True when `bytes` is one of our catalogs and every entry leads to a terminated text inside it.
bool IsSound(std::string_view bytes) {
  CatalogHeader header{};
  if (bytes.size() < sizeof header) return false;
  std::memcpy(&header, bytes.data(), sizeof header);
  if (header.size != bytes.size() || header.number != kCatalogNumber) return false;

  // Every text that starts at or before the last terminator ends there at the latest.
  constexpr std::string_view kTerminator("\0\0", sizeof(char16_t));
  std::size_t end = bytes.size() - bytes.size() % sizeof(char16_t);
  while (end > sizeof header && !bytes.substr(0, end).ends_with(kTerminator)) end -= sizeof(char16_t);

  for (std::size_t entry = 0; entry < kCatalogEntries; ++entry) {
    const std::size_t text = WordOffset(entry) + header.distances[entry];
    if (text < sizeof header || text >= end || text % sizeof(char16_t) != 0) return false;
  }
  return true;
}

void RunLoader() noexcept {
  const CatalogLoader load = catalog_loader;
  if (!load) return;
  const ScopeExit restore_errno([saved = errno] { errno = saved; });
  try {
    load();
  } catch (...) {
    // The caller is usually reporting a failure of its own, and English will do for that.
  }
}

}  // namespace

const char16_t* LookupMessage(Message message) noexcept {
  RunLoader();
  const std::uint32_t& word = active_catalog.load()->distances[static_cast<std::size_t>(message)];
  return reinterpret_cast<const char16_t*>(reinterpret_cast<const std::byte*>(&word) + word);
}

bool LiesInActiveCatalog(const void* text) noexcept {
  const CatalogHeader* const catalog = active_catalog;
  return reinterpret_cast<std::uintptr_t>(text) - reinterpret_cast<std::uintptr_t>(catalog) < catalog->size;
}

void SetCatalogLoader(CatalogLoader loader) noexcept { catalog_loader = loader; }

bool InstallMessageCatalog(std::string_view bytes) {
  if (!IsSound(bytes)) {
    active_catalog = &kBuiltIn.header;
    return false;
  }
  auto* const installed = new InstalledCatalog{std::make_unique<std::byte[]>(bytes.size()), nullptr};
  std::memcpy(installed->bytes.get(), bytes.data(), bytes.size());
  installed->older = newest_installed.exchange(installed);
  active_catalog = reinterpret_cast<const CatalogHeader*>(installed->bytes.get());
  return true;
}

void ResetMessageCatalog() noexcept {
  active_catalog = &kBuiltIn.header;
  for (InstalledCatalog* next = newest_installed.exchange(nullptr); next;) {
    const std::unique_ptr<InstalledCatalog> installed(next);
    next = installed->older;
  }
}

}  // namespace Common
