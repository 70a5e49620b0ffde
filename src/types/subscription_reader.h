#pragma once

#include <memory>

#include "base/non_copyable.h"
#include "por/algorithm/const_unit.h"

namespace Dml {

// Receives the three events of a subscription. A unit may be null, and is lent for the call only.
class SubscriptionReader : Common::NonCopyable {
 public:
  virtual ~SubscriptionReader() = default;

  virtual void Handle1(Por::Construction::Unit* unit) = 0;
  virtual void Handle2(Por::Construction::Unit* first, Por::Construction::Unit* second) = 0;
  virtual void Handle3(Por::Construction::Unit* unit) = 0;

  // The same for units that are named by their paths.
  virtual void Handle1(const Por::ConstUnit& unit) = 0;
  virtual void Handle2(const Por::ConstUnit& first, const Por::ConstUnit& second) = 0;
  virtual void Handle3(const Por::ConstUnit& unit) = 0;
};

// Ignores every event. Each path is resolved and passed on, as null when it leads nowhere, so a subclass that overrides
// the form with pointers receives both.
class NullSubscriptionReader : public virtual SubscriptionReader {
 public:
  void Handle1(Por::Construction::Unit*) override {}
  void Handle2(Por::Construction::Unit*, Por::Construction::Unit*) override {}
  void Handle3(Por::Construction::Unit*) override {}

  void Handle1(const Por::ConstUnit& unit) override;
  void Handle2(const Por::ConstUnit& first, const Por::ConstUnit& second) override;
  void Handle3(const Por::ConstUnit& unit) override;
};

// The reader that all threads may share. Made on first use, so that a static initialiser can ask for it too.
const std::shared_ptr<NullSubscriptionReader>& NullSubscriptionReaderInstance();

}  // namespace Dml
