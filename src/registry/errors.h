#pragma once

#include "base/error.h"

// The errors of the settings registry.
namespace RegistryError {

using Common::ErrorType;
using Common::Message;

inline constexpr ErrorType NotSupported{0xBE0060, Message::RegistryNotSupported};
inline constexpr ErrorType InvalidInitializer{0xBE0061, Message::RegistryInvalidInitializer};
inline constexpr ErrorType ReadValueFailed{0xBE0062, Message::RegistryReadValueFailed};
inline constexpr ErrorType InvalidValueType{0xBE0063, Message::RegistryInvalidValueType};
inline constexpr ErrorType ItemDeleted{0xBE0064, Message::RegistryItemDeleted};
inline constexpr ErrorType EntryDeleted{0xBE0065, Message::RegistryEntryDeleted};
inline constexpr ErrorType CreateDirFailed{0xBE0066, Message::RegistryCreateDirFailed};
inline constexpr ErrorType RemoveTagFailed{0xBE0068, Message::RegistryRemoveTagFailed};
inline constexpr ErrorType SubkeyNotFound{0xBE0081, Message::RegistrySubkeyNotFound};
inline constexpr ErrorType ValueNotFound{0xBE0082, Message::RegistryValueNotFound};
inline constexpr ErrorType TypeMismatch{0xBE0083, Message::RegistryValueTypeMismatch};

}  // namespace RegistryError

namespace Common::Registry {

// The source of the registry's errors and assertions.
inline constexpr ErrorSource kSource{"core/common/registry/linux/reg_linux"};

}  // namespace Common::Registry
