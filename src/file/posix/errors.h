#pragma once

#include <string_view>

#include "base/error.h"
#include "file/errors.h"

// The sites of local files, directories, iterators and watches.
inline constexpr Common::ErrorSource kPosixSource{"core/file/unix/posixsp"};

// The error for the system call that has just failed, with errno as its reason. Its type is `type`, unless errno has a
// more telling one. It carries one native path as "path", or two as "path1" and "path2". errno is left alone.
Common::Error MakePosixFileError(const Common::ErrorType& type, const Common::ErrorLocation& location,
                                 const char* path1 = nullptr, const char* path2 = nullptr) noexcept;

// An error with two paths and no reason.
Common::Error MakeTwoPathFileError(const Common::ErrorType& type, const Common::ErrorLocation& location,
                                   std::string_view path1, std::string_view path2) noexcept;
