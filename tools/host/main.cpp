// webcp-host stands in for the backup agent: see `kUsage`.

#include <dlfcn.h>
#include <getopt.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "agent.h"
#include "base/error.h"
#include "base/module_path.h"
#include "base/text_utilities.h"
#include "core_client.h"

namespace {

namespace fs = std::filesystem;

constexpr int kExitUsage = 2;

constexpr char kUsage[] = R"(Usage: webcp-host [OPTION]... GUEST_FOLDER
Stand in for the backup agent: load the module and take its add-ons through the backup of one guest.

GUEST_FOLDER is the guest's root. The logs in its opt/Vostrel are collected and DELETED, and the detection
script runs on this machine with its bin first on the search path, so use only a folder that you trust.

  --module FILE       the module to load (default: the one that was built with this program)
  --resource-id GUID  the guest's id (default: all zeros)
  --service URL       post the report to the service at URL instead of printing it
  --help              show this text
)";

struct Options {
  fs::path module = fs::path(Common::GetModulePath()).parent_path() / "../lib" / WEBCP_MODULE_NAME;
  Guid resource_id;
  std::string service_url;
  fs::path guest_folder;
  bool help = false;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  static constexpr option kOptions[] = {{"module", required_argument, nullptr, 'm'},
                                        {"resource-id", required_argument, nullptr, 'r'},
                                        {"service", required_argument, nullptr, 's'},
                                        {"help", no_argument, nullptr, 'h'},
                                        {}};
  Options options;
  for (int found = 0; (found = getopt_long(argc, argv, "h", kOptions, nullptr)) != -1;) {
    switch (found) {
      case 'm':
        options.module = optarg;
        if (options.module.empty()) return std::nullopt;
        break;
      case 'r':
        if (!Common::ParseGuid(options.resource_id, optarg)) return std::nullopt;
        break;
      case 's':
        options.service_url = optarg;
        break;
      case 'h':
        options.help = true;
        return options;
      default:
        return std::nullopt;
    }
  }
  if (optind + 1 != argc) return std::nullopt;
  options.guest_folder = argv[optind];
  return options;
}

int Fail(const std::string& message) {
  std::cerr << "webcp-host: " << message << '\n';
  return EXIT_FAILURE;
}

void PrintParam(const Common::ErrorRecord& record, const std::string& name) {
  std::cerr << "    " << name << ": ";
  if (const char* narrow = record.NarrowParam(name.c_str())) {
    std::cerr << narrow << '\n';
  } else if (const char16_t* wide = record.WideParam(name.c_str())) {
    std::cerr << Common::Utf16ToUtf8String(wide) << '\n';
  } else {
    std::cerr << record.NumberParam(name.c_str()) << '\n';
  }
}

int Fail(const Common::Error& error) {
  for (const Common::ErrorRecord* record = error.Head(); record; record = record->reason) {
    std::cerr << (record == error.Head() ? "webcp-host: " : "  because: ") << Common::Utf16ToUtf8String(record->Text())
              << " (0x" << std::hex << std::uppercase << record->code << std::dec << " in "
              << (record->function ? record->function : "?") << ':' << record->line << ")\n";
    for (const std::string_view name : Common::SplitNonEmpty(record->ParamNames(), ',')) {
      if (name != Common::kModuleParam) PrintParam(*record, std::string(name));
    }
  }
  return EXIT_FAILURE;
}

int Run(const Options& options) {
  if (std::error_code ignored; !fs::is_directory(options.guest_folder, ignored)) {
    return Fail(options.guest_folder.native() + " is no folder");
  }
  const std::unique_ptr<void, int (*)(void*)> module(dlopen(fs::absolute(options.module).c_str(), RTLD_NOW), dlclose);
  void* const entry = module ? dlsym(module.get(), "LoadAddons") : nullptr;
  if (!entry) return Fail(dlerror());

  // What the module throws lives in its code, and so is dealt with before it is unloaded.
  try {
    Host::CoreClient client(options.service_url);
    Host::BackUpGuest(reinterpret_cast<decltype(&LoadAddons)>(entry), client, fs::absolute(options.guest_folder),
                      options.resource_id);
    return client.AnyRefused() ? Fail("the service refused the report") : EXIT_SUCCESS;
  } catch (const Common::Error& error) {
    return Fail(error);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (options && !options->help) return Run(*options);
  (options ? std::cout : std::cerr) << kUsage;
  return options ? EXIT_SUCCESS : kExitUsage;
}
