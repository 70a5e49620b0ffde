/*
 * Times RegistryReadValue for one value among 1,000 against a single XmlLoad of the same file.
 * WriteKeyFile puts the file into a temporary folder that lasts as long as the benchmark.
 */
#include <memory>
#include <string>

#include "comparison.h"
#include "file/posix/current_dir.h"
#include "registry/read_value.h"
#include "support/sandbox.h"
#include "xml/xml.h"

namespace {

constexpr char16_t kKey[] = u"Software\\Vostrel\\Harnwell\\Settings";
// The value that WriteKeyFile writes last, so a search in file order has to pass all the others.
constexpr char16_t kLastValue[] = u"GuestDataArchive1000";

// Writes a key file of 1,000 values and returns its path.
String WriteKeyFile(const Testing::TempDir& folder) {
  std::string text = "<registry name=\"Harnwell\">\n\t<key name=\"Settings\">\n";
  for (int i = 1; i <= 1000; ++i) {
    const std::string number = std::to_string(i);
    // For 7 this is a value named GuestDataArchive7 with the text "/7.zip", whose quotes are part
    // of the text.
    text += "\t\t<value name=\"GuestDataArchive" + number + "\" type=\"TString\">\"/" + number + ".zip\"</value>\n";
  }
  Testing::WriteDiskFile(folder / "Harnwell.config", text + "\t</key>\n</registry>\n");
  return (folder / "Harnwell.config").u16string();
}

void ReadValue(benchmark::State& state) {
  const Testing::TempDir folder;
  WriteKeyFile(folder);
  for (auto _ : state) {
    Common::RegistryFolders folders = Common::RegistryFolders::OfSystem();
    // Only the machine folder is replaced, which is where the file was written. The others stay
    // the system's.
    folders.machine = folder.Path().u16string();
    String value;
    // A result other than zero is a failure.
    if (RegistryReadValue(HKEY_LOCAL_MACHINE, kKey, kLastValue, value, false, folders)) {
      return state.SkipWithError("the value was not read");
    }
  }
}

void Load(benchmark::State& state) {
  const Testing::TempDir folder;
  const std::unique_ptr<ri_file> file(OpenCurrentDir()->OpenI(WriteKeyFile(folder).c_str(), true));
  for (auto _ : state) {
    file->Rewind();
    std::unique_ptr<XmlTag> root;
    if (!XmlLoad(root, *file)) return state.SkipWithError("the file was not loaded");
  }
}

const Bench::Comparison kRow("RegistryReadValue among 1,000 values", ReadValue, "one XmlLoad", Load, 3.0);

}  // namespace
