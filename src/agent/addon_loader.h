#pragma once

#include <memory>

#include "base/error.h"
#include "base/non_copyable.h"

namespace Core {

class AddonsLoader {
 public:
  virtual Common::Error LoadModule() = 0;
  virtual void Reserved1() {}
  virtual ~AddonsLoader() = default;
};

class AddonLoaderProvider : Common::NonCopyable {
 public:
  virtual ~AddonLoaderProvider() = default;
  virtual std::shared_ptr<AddonsLoader> CreateLoader() = 0;
};

}  // namespace Core
