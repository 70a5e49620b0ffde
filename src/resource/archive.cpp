#include "resource/archive.h"

#include <atomic>
#include <string_view>
#include <utility>

#include "base/module_path.h"
#include "base/scope_exit.h"
#include "file/posix/current_dir.h"
#include "file/zip/reader.h"

namespace Common {
namespace {

constinit std::atomic<si_dir*> published = nullptr;

String DatPath(std::u16string_view module_path) {
  const std::size_t mark = module_path.find_last_of(u"./");
  const bool has_extension = mark != module_path.npos && mark != 0 && module_path[mark] == u'.';
  return String(has_extension ? module_path.substr(0, mark) : module_path) + u".dat";
}

}  // namespace

std::unique_ptr<si_dir> OpenResourceContainer(const char16_t* module_path) {
  // An empty path would make any ".dat" in the working directory the source of the script that guests run.
  if (!module_path || !*module_path) return nullptr;
  const std::unique_ptr<rio_dir> dir = OpenCurrentDir();
  std::unique_ptr<ri_file> file(dir->OpenI(DatPath(module_path).c_str(), /*no_lock=*/true));
  if (!file) file.reset(dir->OpenI(module_path, /*no_lock=*/true));
  return file ? OpenZipReader(std::move(file)) : nullptr;
}

void CloseResourceContainer(std::unique_ptr<si_dir> archive) { archive.reset(); }

si_dir* GetResourceContainer() {
  if (si_dir* const archive = published) return archive;

  // Under no lock: a missing ".dat" file is an error, and looking up its text may lead back here.
  std::unique_ptr<si_dir> archive = OpenResourceContainer(GetModulePathW().c_str());
  if (!archive) return nullptr;
  if (si_dir* winner = nullptr; !published.compare_exchange_strong(winner, archive.get())) return winner;

  static const ScopeExit close_at_exit([] { delete published.exchange(nullptr); });
  return archive.release();
}

}  // namespace Common
