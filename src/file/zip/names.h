#pragma once

#include <cstddef>
#include <string_view>

// True when `asked` names the entry that is stored as `stored`. ASCII letters match in either case. A backslash in
// `asked` stands for a slash; one in `stored` matches nothing.
bool ZipNamesEqual(std::u16string_view asked, std::u16string_view stored);

// The same for any two names that match.
std::size_t ZipNameHash(std::u16string_view name);
