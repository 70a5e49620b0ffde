#pragma once

#include <string_view>

#include "por/core/title.h"

// Names and words that the users of plain objects have in common. The model itself gives them no meaning.
namespace Por {

inline constexpr Title kTimeNowOffset = "TimeNowOffset";
inline constexpr Title kCacheReadDisabled = "CacheReadDisabled";
inline constexpr Title kChannelId = "ChannelID";
inline constexpr Title kChannelCreation = "ChannelCreation";
inline constexpr Title kChannelRemoval = "ChannelRemoval";
inline constexpr Title kChannelError = "ChannelError";

inline constexpr std::u16string_view kRegistryWord = u"Registry";
inline constexpr std::u16string_view kPlusOperator = u"+";
inline constexpr std::u16string_view kArrowOperator = u"->";

}  // namespace Por
