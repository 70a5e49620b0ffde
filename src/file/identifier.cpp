#include "file/identifier.h"

#include <new>

the_identifier::the_identifier(std::u16string_view name, std::string_view data)
    : block_(std::make_shared<Block>(Block{String(name), std::string(data)})) {}

the_identifier* the_identifier::Clone() const { return new (std::nothrow) the_identifier(*this); }
