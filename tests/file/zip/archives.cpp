#include "file/zip/archives.h"

#include <random>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "file/zip/reader.h"
#include "support/errors.h"
#include "support/files.h"
#include "support/sandbox.h"

namespace Testing {
namespace {

ShellResult RunAmong(const Listing& files, const std::string& command) {
  const TempDir folder;
  for (const auto& [name, content] : files) WriteDiskFile(folder / name, content);
  return Shell("cd " + Quoted(folder.Path()) + " && " + command);
}

std::string OutputAmong(const Listing& files, const std::string& command) {
  const ShellResult result = RunAmong(files, command);
  if (result.status != 0) throw std::runtime_error("failed: " + command);
  return result.output;
}

std::string Python(const std::string& program) {
  return "python3 -W ignore -c " +
         Quoted("import sys\nfrom zipfile import ZipFile, ZIP_DEFLATED as DEFLATED\n" + program);
}

std::size_t Find(std::string_view archive, std::string_view signature, int index) {
  std::size_t position = archive.find(signature);
  while (index-- > 0) position = archive.find(signature, position + 1);
  return position;
}

}  // namespace

std::string Noise(std::size_t size) {
  std::mt19937 random(size);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

std::string MadeBy(const std::string& command, const Listing& files) {
  return OutputAmong(files, command + " && cat out.zip");
}

std::string MadeByPython(const std::string& statements, const Listing& files) {
  return MadeBy(Python("z = ZipFile('out.zip', 'w')\n" + statements + "\nz.close()"), files);
}

std::string InElfSection(const std::string& archive, int bits) {
  return MadeBy("objcopy -I binary -O elf" + std::to_string(bits) + "-little --rename-section .data=.zip in out.zip",
                {{"in", archive}});
}

bool UnzipAccepts(const std::string& archive) {
  return RunAmong({{"in.zip", archive}}, "unzip -tq in.zip").status == 0;
}

Listing ListedByPython(const std::string& archive) {
  std::istringstream output(OutputAmong({{"in.zip", archive}}, Python(R"(z = ZipFile('in.zip')
for i in z.infolist(): sys.stdout.buffer.write(b'%s %d %s' % (i.filename.encode(), i.file_size, z.read(i))))")));
  Listing listing;
  std::string name;
  for (std::streamsize size = 0; output >> name >> size;) {
    std::string content(static_cast<std::size_t>(size), '\0');
    output.ignore().read(content.data(), size);
    listing.emplace_back(name, content);
  }
  return listing;
}

std::unique_ptr<si_dir> OpenReader(std::string_view archive) { return OpenZipReader(MemoryFileWith(archive)); }

Listing Listed(std::string_view archive) {
  const std::unique_ptr<si_dir> dir = OpenReader(archive);
  if (!dir) throw std::runtime_error("no archive");
  Listing listing;
  for (const std::unique_ptr<i_dir::iterator> entry(dir->GetIterator()); !entry->HasError(); entry->Next()) {
    const std::unique_ptr<si_file> file(dir->OpenI(*entry, false));
    listing.emplace_back(Common::Narrow(entry->GetName()), ReadToEnd(*file));
    EXPECT_FALSE(file->LastError()) << listing.back().first;
  }
  return listing;
}

std::size_t EndAt(std::string_view archive) { return archive.rfind("PK\5\6"); }
std::size_t CentralAt(std::string_view archive, int index) { return Find(archive, "PK\1\2", index); }
std::size_t LocalAt(std::string_view archive, int index) { return Find(archive, "PK\3\4", index); }

}  // namespace Testing
