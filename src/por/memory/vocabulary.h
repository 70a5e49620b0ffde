#pragma once

#include <span>
#include <string_view>

#include "por/core/title.h"

// What recurs in the plain objects of the system. Both lists are constant and sorted.
namespace Por::Vocabulary {

// Of properties and traits.
std::span<const Title> Names();

// Of string values.
std::span<const std::u16string_view> Texts();

}  // namespace Por::Vocabulary
