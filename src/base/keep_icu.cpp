// ICU keeps caches on the heap and does not free them when it is unloaded, so each unload would lose them. Only the
// owner of the process may call `u_cleanup`, since others may be using the library too. It stays loaded instead.

#include <dlfcn.h>

#include <unicode/uvernum.h>

namespace {

[[maybe_unused]] const bool kKeptAtLoad = [] {
  void* const icu = dlopen("libicuuc.so." U_ICU_VERSION_SHORT, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  return icu && dlclose(icu) == 0;
}();

}  // namespace
