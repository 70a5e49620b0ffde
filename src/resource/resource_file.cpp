#include "resource/resource_file.h"

#include "base/error_bytes.h"

namespace Common {
namespace {

template <typename Operation>
bool RunUnlessFailed(const si_file* file, Operation operation) {
  if (!file || file->HasError()) return false;
  operation();
  return !file->HasError();
}

}  // namespace

bool GetResourceFileSize(si_file* file, std::uint64_t& size) {
  return RunUnlessFailed(file, [&] { size = file->GetSize(); });
}

bool RewindResourceFile(si_file* file) {
  return RunUnlessFailed(file, [&] { file->Rewind(); });
}

bool ReadResourceFileData(si_file* file, void* buffer, std::uint32_t size, std::uint32_t& got) {
  return RunUnlessFailed(file, [&] {
    std::uint64_t count = 0;
    file->Read(buffer, size, &count);
    got = static_cast<std::uint32_t>(count);
  });
}

std::optional<std::string> TakeResourceFileErrorBytes(si_file* file) {
  if (!file) return std::nullopt;
  return SerializeError(file->TakeLastError());
}

void CloseResourceFile(std::unique_ptr<si_file> file) { file.reset(); }

}  // namespace Common
