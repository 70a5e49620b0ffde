#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/text.h"
#include "file/dir.h"

// An entry's name, with whatever bytes its directory needs to find it again. Clones share both, and may be used on
// different threads.
class the_identifier final : public file_identifier {
 public:
  the_identifier(std::u16string_view name, std::string_view data);

  the_identifier* Clone() const override;

  const String& Name() const { return block_->name; }
  const std::string& Data() const { return block_->data; }

 private:
  struct Block {
    String name;
    std::string data;
  };

  std::shared_ptr<const Block> block_;
};
