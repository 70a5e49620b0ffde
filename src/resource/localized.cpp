#include "resource/localized.h"

#include <cstdint>

#include "base/locks.h"
#include "base/text.h"
#include "resource/archive.h"
#include "resource/catalog_file.h"
#include "resource/languages.h"

namespace Common {
namespace {

// A directory has one last error, so threads take turns at opening.
constinit RecursiveLock open_lock;

std::unique_ptr<si_file> Open(i_dir& dir, std::string_view path) {
  // The thread that loads the catalog needs `open_lock` and the archive's own lock, and a thread that made an error
  // under either would wait for it for ever. So no other thread gets past this line until the load is over.
  EnsureMessageCatalog();

  const ScopedLock lock(open_lock);
  return std::unique_ptr<si_file>(dir.OpenI(Utf8ToUtf16String(path).c_str(), /*no_lock=*/false));
}

}  // namespace

std::unique_ptr<si_file> OpenLanguageResource(i_dir& dir, std::string_view name, const char* language) {
  const std::string folder = language ? language : "";
  if (folder.empty()) return nullptr;
  return folder == kEnglishLanguage ? Open(dir, name) : Open(dir, (folder + '/').append(name));
}

std::unique_ptr<si_file> OpenLocalizedResource(i_dir& dir, std::string_view name, std::string* language) {
  for (const std::string& preferred : GetPreferredLanguages()) {
    if (std::unique_ptr<si_file> file = OpenLanguageResource(dir, name, preferred.c_str())) {
      if (language) *language = preferred;
      return file;
    }
  }
  if (language) *language = kEnglishLanguage;
  return Open(dir, name);
}

std::unique_ptr<si_file> OpenResource(i_dir* dir, std::string_view name, const char* language) {
  if (!dir) return nullptr;
  return language ? OpenLanguageResource(*dir, name, language) : OpenLocalizedResource(*dir, name);
}

std::optional<std::string> ReadResource(i_dir* dir, std::string_view name, const char* language) {
  const std::unique_ptr<si_file> file = OpenResource(dir, name, language);
  if (!file) return std::nullopt;
  std::optional<std::string> bytes = ReadCounted(*file, file->GetSize());
  if (!bytes || bytes->empty()) return std::nullopt;

  // An entry of an archive checks its CRC in the read that follows its last byte.
  char beyond = 0;
  std::uint64_t got = 0;
  file->Read(&beyond, sizeof beyond, &got);
  if (file->HasError()) return std::nullopt;
  return bytes;
}

std::optional<std::string> ReadResourceFile(std::string_view name) {
  return ReadResource(GetResourceContainer(), name);
}

}  // namespace Common
