#pragma once

#include <cstdint>

// A handle on one of the predefined roots of the settings registry. It is compared as a whole.
enum class RegistryRoot : std::uintptr_t {};

inline constexpr RegistryRoot HKEY_CLASSES_ROOT{0x80000000};
inline constexpr RegistryRoot HKEY_CURRENT_USER{0x80000001};
inline constexpr RegistryRoot HKEY_LOCAL_MACHINE{0x80000002};
inline constexpr RegistryRoot HKEY_USERS{0x80000003};
