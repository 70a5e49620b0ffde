#pragma once

#include <atomic>

#include "base/non_copyable.h"
#include "por/core/unit_factory.h"

namespace Por {

// The in-memory factory that default instances are made with. It serves any thread, also during load and exit.
Construction::UnitFactory& GetDefaultUnitFactory();

namespace Util {

// Owns one unit that is made on first request. A static one is `constinit`.
class StaticInstance : Common::NonCopyable {
 public:
  constexpr explicit StaticInstance(UnitPtr (*make)()) : make_(make) {}
  ~StaticInstance() { delete instance_.exchange(nullptr); }

  // Takes no lock: threads that ask at once may each make a unit, and all get the one that was finished first. When
  // making it throws or gives null, so does this, and the next call tries again.
  Construction::Unit* Get();

 private:
  UnitPtr (*const make_)();
  std::atomic<Construction::Unit*> instance_ = nullptr;
};

}  // namespace Util
}  // namespace Por
