// Loads and unloads the module that its argument names, and succeeds when that brought ICU in and left it behind.

#include <dlfcn.h>

#include <cstdlib>

#include <unicode/uvernum.h>

// The module imports these, and calls none of them here.
#pragma GCC visibility push(default)
extern "C" {
void Logging_BuildLineTag() {}
void Logging_LogWithTag() {}
void Logging_Log() {}
void Logging_LogBuffer() {}
}
#pragma GCC visibility pop

namespace {

bool IsLoaded(const char* library) { return dlopen(library, RTLD_NOW | RTLD_NOLOAD) != nullptr; }

}  // namespace

int main(int argc, char** argv) {
  constexpr char kIcu[] = "libicuuc.so." U_ICU_VERSION_SHORT;
  if (argc != 2 || IsLoaded(kIcu)) return EXIT_FAILURE;
  void* const module = dlopen(argv[1], RTLD_NOW);
  return module && dlclose(module) == 0 && !IsLoaded(argv[1]) && IsLoaded(kIcu) ? EXIT_SUCCESS : EXIT_FAILURE;
}
