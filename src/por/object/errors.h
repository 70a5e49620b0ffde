/*
 * Pairs the codes of typed-object errors with their catalogue messages, and names the source that
 * their locations refer to.
 */
#pragma once

#include "base/error.h"

// What typed objects throw, always as plain errors.
namespace Por {

inline constexpr Common::ErrorSource kObjectSource{"enterprise/common/por/plain_object", 0xB28C8AE39D2422CC};

namespace Errors {

// UninitializedObject and PropertyProcessingFailed reuse this code, so the code alone does not
// tell the three apart; the message does.
inline constexpr Common::ErrorType Internal{0xFA0001, Common::Message::PorInternalError};
inline constexpr Common::ErrorType UninitializedObject{Internal.code, Common::Message::PorUninitializedObject};
inline constexpr Common::ErrorType PropertyProcessingFailed{Internal.code,
                                                            Common::Message::PorPropertyProcessingFailed};
inline constexpr Common::ErrorType PropertyNotFound{0xFA000D, Common::Message::PorPropertyNotFound};

}  // namespace Errors
}  // namespace Por
