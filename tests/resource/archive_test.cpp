#include "resource/archive.h"

#include <gmock/gmock.h>

#include "resource/archives.h"
#include "resource/localized.h"

namespace Testing {
namespace {

using Common::OpenResourceContainer;

TEST(ResourceArchive, ADatFileTakesThePlaceOfTheModule) {
  const std::pair<const char*, const char*> cases[] = {{"m/libx.so", "m/libx.dat"},
                                                       {"m/libx.so.1", "m/libx.so.dat"},
                                                       {"m/libx", "m/libx.dat"},
                                                       {"m.d/libx", "m.d/libx.dat"}};
  for (const auto& [module, dat] : cases) {
    SCOPED_TRACE(module);
    const TempDir folder;
    const String path = (folder / module).u16string();
    EXPECT_EQ(OpenResourceContainer(path.c_str()), nullptr);

    WriteArchive(folder / module, {{"origin", "module"}});
    EXPECT_EQ(Common::ReadResource(OpenResourceContainer(path.c_str()).get(), "origin"), "module");
    WriteArchive(folder / dat, {{"origin", "dat"}});
    EXPECT_EQ(Common::ReadResource(OpenResourceContainer(path.c_str()).get(), "origin"), "dat");
    WriteDiskFile(folder / dat, "no archive");
    EXPECT_EQ(OpenResourceContainer(path.c_str()), nullptr);
  }
}

TEST(ResourceArchive, WithoutAModulePathTheWorkingDirectoryIsNotSearched) {
  const auto open_in_fresh_process = [] {
    const TempDir folder;
    WriteArchive(folder / ".dat", {{"origin", "stranger"}});
    std::filesystem::current_path(folder.Path());
    return OpenResourceContainer(u".dat") && !OpenResourceContainer(u"") && !OpenResourceContainer(nullptr);
  };
  EXPECT_EXIT(std::exit(open_in_fresh_process() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Testing
