/*
 * Makes the same kinds of objects as the in-memory factory, but shares the memory of names and
 * texts that recur. A name goes to `TitlePool`, which tries the vocabulary and then a locked set
 * of names met earlier. A string is searched for among the factory's own copies of the vocabulary
 * texts and, if absent, is left to the base class, which also makes the other kinds of unit.
 */
#include "por/memory/vocabulary_factory.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include <boost/unordered_set.hpp>

#include "base/locks.h"
#include "por/memory/in_memory_factory.h"
#include "por/memory/named_holders.h"
#include "por/memory/object.h"
#include "por/memory/vocabulary.h"

namespace Por::Construction {
namespace {

constexpr Common::ErrorSource kSource{"enterprise/common/por/vocabulary_unit_factory"};

// Shares its text until it is set.
class VocabularyStringValue final : public ComplexValue<String> {
 public:
  explicit VocabularyStringValue(std::shared_ptr<const String> text) : text_(std::move(text)) {}

  const String& Get() const override { return *text_; }
  // Replaces the pointer and not the shared text, so other values keep theirs. `text` may be this
  // value's own, since it is copied before the old pointer is released.
  void Set(const String& text) override { text_ = std::make_shared<const String>(text); }

 private:
  std::shared_ptr<const String> text_;
};

// Null when the sorted `items` have none that equals `wanted`.
template <typename Items, typename Item>
const Item* FindSorted(const Items& items, const Item& wanted) {
  const auto at = std::lower_bound(items.begin(), items.end(), wanted);
  return at != items.end() && *at == wanted ? &*at : nullptr;
}

// Points at `title` without owning it.
SharedTitle Unowned(const Title& title) { return {SharedTitle(), &title}; }

class TitlePool {
 public:
  // The same title for equal names.
  SharedTitle InternTitle(const Title& name) {
    // Needs no lock, because the vocabulary is constant.
    if (const Title* const known = FindSorted(Vocabulary::Names(), name)) return Unowned(*known);
    // Held until the result has been copied out of the set, as an insertion by another thread may
    // rehash it.
    const Common::ScopedLock lock(mutex_);
    const auto found = learned_.find(Unowned(name));
    // Stores a copy, because the probe above merely points at `name`, which may not outlive the
    // call. Units share ownership of the copy, so they may outlive the pool.
    return found != learned_.end() ? *found : *learned_.insert(std::make_shared<const Title>(name)).first;
  }

 private:
  // Hashes the title and not the pointer; by address, a probe from `Unowned` would never match a
  // stored title.
  struct Hash {
    std::size_t operator()(const SharedTitle& title) const { return title->GetHash(); }
  };
  struct Equal {
    bool operator()(const SharedTitle& left, const SharedTitle& right) const { return *left == *right; }
  };

  Common::Mutex mutex_;
  boost::unordered_set<SharedTitle, Hash, Equal> learned_;
};

class VocabularyUnitFactory final : public InMemoryUnitFactory {
 public:
  UnitPtr CreateString(const String& text) override {
    const String* const known = FindSorted(*texts_, text);
    if (!known) return InMemoryUnitFactory::CreateString(text);
    // Points at one string but shares ownership of the whole vector, so the value may outlive the
    // factory.
    return std::make_unique<Object<VocabularyStringValue>>(std::shared_ptr<const String>(texts_, known));
  }

  std::unique_ptr<View::Trait> CreateTrait(const Title& name, UnitPtr value) override {
    return std::make_unique<TraitHolder<SharedTitle>>(titles_.InternTitle(name), std::move(value),
                                                      kSource.At("VocabularyTraitHolder", 630));
  }

  std::unique_ptr<Property> CreateProperty(const Title& name, UnitPtr value) override {
    return std::make_unique<PropertyHolder<SharedTitle>>(titles_.InternTitle(name), std::move(value),
                                                         kSource.At("VocabularyPropertyHolder", 601));
  }

 private:
  TitlePool titles_;
  // Not changed after construction, so `CreateString` searches it without a lock.
  const std::shared_ptr<const std::vector<String>> texts_ =
      std::make_shared<std::vector<String>>(Vocabulary::Texts().begin(), Vocabulary::Texts().end());
};

// Makes the factory at load, unless another initialiser has asked for it first.
[[maybe_unused]] const UnitFactory& factory_at_load = GetVocabularyUnitFactory();

}  // namespace

std::unique_ptr<UnitFactory> MakeVocabularyUnitFactory() { return std::make_unique<VocabularyUnitFactory>(); }

UnitFactory& GetVocabularyUnitFactory() {
  // Constructed by the first call; the language makes concurrent first calls wait for it.
  static VocabularyUnitFactory factory;
  return factory;
}

}  // namespace Por::Construction
