#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "file/file.h"

// An open resource, for callers that do not know the file interfaces. Every `file` may be null.
namespace Common {

// These do nothing to a file that holds an error. True when there is a file and it holds no error afterwards.
bool GetResourceFileSize(si_file* file, std::uint64_t& size);
bool RewindResourceFile(si_file* file);
bool ReadResourceFileData(si_file* file, void* buffer, std::uint32_t size, std::uint32_t& got);

// Takes the file's error out, even if it is success, in the form of `SerializeError`. Nothing without a file.
std::optional<std::string> TakeResourceFileErrorBytes(si_file* file);

void CloseResourceFile(std::unique_ptr<si_file> file);

}  // namespace Common
