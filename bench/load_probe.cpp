// load_probe MODULE: loads a module, takes its add-ons, and exits.

#include <dlfcn.h>

#include <cstdlib>

#include "support/fake_agent.h"

int main(int argc, char** argv) {
  void* const module = argc == 2 ? dlopen(argv[1], RTLD_NOW) : nullptr;
  if (!module) return EXIT_FAILURE;
  Testing::FakeRegistrar registrar;
  reinterpret_cast<decltype(&LoadAddons)>(dlsym(module, "LoadAddons"))(&registrar);
  return EXIT_SUCCESS;
}
