#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "agent/addon_loader.h"
#include "base/dynamic_caster.h"

// In every header of this folder, the order of the fields and of the virtual operations is shared with the agent.
// A "Reserved" slot is the agent's own business; the module never calls it. See docs/agent-contract.md.

namespace Core {

struct AddonHostContext {
  AddonLoaderProvider* provider;
  std::int32_t trace_level;
};

// What the module hands to the agent, which finds the add-on's other interfaces with `Cast`.
class Addon : public virtual Common::DynamicCaster {
 public:
  virtual std::string GetName() const = 0;
  // Its meaning belongs to the agent.
  virtual std::int32_t GetAddonValue() const = 0;
  virtual void AttachToHost(const AddonHostContext& context) = 0;
};

}  // namespace Core

class AddonRegistrar {
 public:
  // Takes the add-on by leaving `addon` null. One that is left is deleted by the caller.
  virtual void Register(std::unique_ptr<Core::Addon>& addon) = 0;

 protected:
  ~AddonRegistrar() = default;
};

// The module's only export: offers the cPanel add-on, then the Plesk add-on. What the registrar throws passes through.
extern "C" [[gnu::visibility("default")]] void LoadAddons(AddonRegistrar* registrar);
