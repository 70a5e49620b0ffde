#include <stdexcept>

#include <gmock/gmock.h>

#include "support/fake_agent.h"
#include "support/sandbox.h"

namespace Testing {
namespace {

constexpr char kCPanelId[] = "8F0372E1-9FED-42C3-8F8D-664FDD223C5E";
constexpr char kPleskId[] = "7D420DD3-F162-4036-98EC-B56C283A57DB";

// Calls a slot of `object`'s table, as an agent without our headers would.
template <typename Result, typename... Arguments>
Result CallSlot(void* object, std::size_t slot, Arguments... arguments) {
  return (*static_cast<Result (***)(void*, Arguments...)>(object))[slot](object, arguments...);
}

TEST(LoadAddons, OffersCPanelThenPleskThroughTheirSlots) {
  FakeRegistrar registrar;
  LoadAddons(&registrar);
  const std::tuple<const char*, const char*, String> expected[] = {{"RuvoCPanelHostAddOn", kCPanelId, u"cPanel"},
                                                                   {"RuvoPleskHostAddOn", kPleskId, u"Plesk"}};
  ASSERT_EQ(registrar.addons.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& [name, id, display_name] = expected[i];
    void* const addon = registrar.addons[i].get();
    EXPECT_EQ(CallSlot<std::string>(addon, 3), name);
    EXPECT_EQ(CallSlot<std::int32_t>(addon, 4), 1);
    EXPECT_EQ(CallSlot<std::string>(addon, 7), id);
    EXPECT_EQ(CallSlot<String>(addon, 8), display_name);

    void* const host_addon = CallSlot<void*>(addon, 2, "PN8AppAware9HostAddonE");
    ASSERT_NE(host_addon, nullptr);
    EXPECT_EQ(CallSlot<std::string>(host_addon, 3), id);
    for (const char* other : {"N4Core5AddonE", "PN8AppAware9HostAddon", "", static_cast<const char*>(nullptr)}) {
      EXPECT_EQ(CallSlot<void*>(addon, 2, other), nullptr);
    }
  }
}

TEST(LoadAddons, WhatTheRegistrarTookStaysWhenItThrows) {
  struct FullAfterOne final : AddonRegistrar {
    void Register(std::unique_ptr<Core::Addon>& addon) override {
      if (taken) throw std::length_error("full");
      taken = std::move(addon);
    }
    std::unique_ptr<Core::Addon> taken;
  } registrar;
  EXPECT_THROW(LoadAddons(&registrar), std::length_error);
  EXPECT_EQ(registrar.taken->GetName(), "RuvoCPanelHostAddOn");
}

TEST(Detection, TheScriptIsForLinuxAndOnlyTheExactIdSuits) {
  FakeRegistrar registrar;
  LoadAddons(&registrar);
  const AppAware::HostAddon& plesk = registrar.Plesk();
  EXPECT_EQ(plesk.GetScript(0), "");
  EXPECT_EQ(plesk.GetScript(1), ReadDiskFile(WEBCP_SOURCE_DIR "/resources/hosting_panels_detection_script.sh"));
  EXPECT_EQ(plesk.GetScript(2), "");

  EXPECT_TRUE(plesk.CallbackSuitable({kCPanelId, kPleskId}));
  EXPECT_FALSE(
      plesk.CallbackSuitable({kCPanelId, "7d420dd3-f162-4036-98ec-b56c283a57db", kPleskId + std::string("\n")}));
}

}  // namespace
}  // namespace Testing
