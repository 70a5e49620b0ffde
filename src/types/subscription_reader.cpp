#include "types/subscription_reader.h"

namespace Dml {

void NullSubscriptionReader::Handle1(const Por::ConstUnit& unit) { Handle1(Por::ToSharedUnit(unit).get()); }

void NullSubscriptionReader::Handle2(const Por::ConstUnit& first, const Por::ConstUnit& second) {
  // When both paths are faulty, the error is that of the second.
  const auto second_unit = Por::ToSharedUnit(second);
  Handle2(Por::ToSharedUnit(first).get(), second_unit.get());
}

void NullSubscriptionReader::Handle3(const Por::ConstUnit& unit) { Handle3(Por::ToSharedUnit(unit).get()); }

const std::shared_ptr<NullSubscriptionReader>& NullSubscriptionReaderInstance() {
  static const auto instance = std::make_shared<NullSubscriptionReader>();
  return instance;
}

}  // namespace Dml
