#include "base/dynamic_caster.h"

#include <gtest/gtest.h>

namespace Common {
namespace {

struct Reader {
  virtual ~Reader() = default;
};

struct Writer {
  virtual ~Writer() = default;
};

class Both final : public DynamicCasterImpl, public Reader, public Writer {
 public:
  Both() {
    Offer<Reader>(&spare_);
    Offer<Reader>(this);
    Offer<Writer>(this);
  }

 private:
  Reader spare_;
};

TEST(DynamicCaster, AnswersOnlyTheWholeNameOfAnOfferedPart) {
  Both object;
  DynamicCaster& caster = object;
  EXPECT_EQ(CastTo<Reader>(caster), static_cast<Reader*>(&object));
  EXPECT_EQ(caster.Cast(typeid(Writer*).name()), static_cast<Writer*>(&object));

  const std::string reader = typeid(Reader*).name();
  for (const std::string& other : {std::string(), reader.substr(1), reader + "E", "Q" + reader.substr(1)}) {
    EXPECT_EQ(caster.Cast(other.c_str()), nullptr) << other;
  }
  EXPECT_EQ(caster.Cast(nullptr), nullptr);
  EXPECT_EQ(CastTo<DynamicCaster>(caster), nullptr);
}

}  // namespace
}  // namespace Common
