#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "file/dir.h"

// Archives as strings of bytes: made and judged by other programs, and damaged by hand.
namespace Testing {

// Names and contents, in stored order.
using Listing = std::vector<std::pair<std::string, std::string>>;

// Bytes that do not compress.
std::string Noise(std::size_t size);

// Runs a shell command in a fresh folder that holds `files`, and returns the "out.zip" that it makes.
std::string MadeBy(const std::string& command, const Listing& files = {});
// `statements` fill the `ZipFile` z, which stores unless told to use `DEFLATED`.
std::string MadeByPython(const std::string& statements, const Listing& files = {});
// An ELF file of 32 or 64 `bits` whose ".zip" section holds `archive`.
std::string InElfSection(const std::string& archive, int bits);

bool UnzipAccepts(const std::string& archive);
Listing ListedByPython(const std::string& archive);

std::unique_ptr<si_dir> OpenReader(std::string_view archive);
// What our reader finds. Any error fails the running test.
Listing Listed(std::string_view archive);

// The positions of the end record, and of the headers of the entry that comes `index`-th in the file.
std::size_t EndAt(std::string_view archive);
std::size_t CentralAt(std::string_view archive, int index);
std::size_t LocalAt(std::string_view archive, int index);

// With the bytes of `number` at `position`.
template <typename Number>
std::string Patched(std::string bytes, std::size_t position, Number number) {
  return bytes.replace(position, sizeof number, reinterpret_cast<const char*>(&number), sizeof number);
}

}  // namespace Testing
