#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "file/dir.h"

// A resource lies in the folder that is named after its language; an English one lies in the root. Names are UTF-8.
//
// Threads may share a directory as long as they reach it through these functions alone. Every failure is an empty
// result, and a file that is returned may hold an error.
namespace Common {

// In that language only. Null for a null or empty one.
std::unique_ptr<si_file> OpenLanguageResource(i_dir& dir, std::string_view name, const char* language);

// In the first of the preferred languages that has it, or else in English. `language`, unless null, is told which.
std::unique_ptr<si_file> OpenLocalizedResource(i_dir& dir, std::string_view name, std::string* language = nullptr);

// The first of the two above when there is a `language`, else the second. `dir` may be null.
std::unique_ptr<si_file> OpenResource(i_dir* dir, std::string_view name, const char* language = nullptr);

// All the bytes of that file. Nothing when it is empty or damaged.
std::optional<std::string> ReadResource(i_dir* dir, std::string_view name, const char* language = nullptr);

// The same from the module's resource archive.
std::optional<std::string> ReadResourceFile(std::string_view name);

}  // namespace Common
