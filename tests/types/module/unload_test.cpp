#include <dlfcn.h>

#include <gtest/gtest.h>

namespace {

// Under the sanitizers, an instance that outlived its module would be a leak, and one destroyed twice a fault.
TEST(DefaultInstances, AreDestroyedWithTheirModule) {
  for (int round = 0; round < 3; ++round) {
    void* const module = dlopen(REGISTERED_TYPES_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    const auto make = reinterpret_cast<int (*)()>(dlsym(module, "MakeDefaultInstances"));
    ASSERT_NE(make, nullptr);
    EXPECT_EQ(make(), 31);
    ASSERT_EQ(dlclose(module), 0);

    void* const left = dlopen(REGISTERED_TYPES_MODULE, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(left, nullptr) << "the module stays loaded, and so do its instances";
    if (left) dlclose(left);
  }
}

}  // namespace
