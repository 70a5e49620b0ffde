#include "base/safe_close.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/debugger.h"

namespace {

enum class Reaction { None, Abort, Break };

Reaction ReadReaction() {
  const char* const value = std::getenv("VOSTREL_SAFE_CLOSE");
  if (!value) return Reaction::Abort;
  if (std::strstr(value, "break")) return Reaction::Break;
  return std::strstr(value, "abort") ? Reaction::Abort : Reaction::None;
}

const Reaction kReaction = ReadReaction();
constinit std::atomic<bool> checks_off = false;

// One function of the C library, looked up on first use.
template <typename Argument>
class LibcFunction {
 public:
  using Pointer = int (*)(Argument);

  constexpr explicit LibcFunction(const char* name) : name_(name) {}

  // Null when it cannot be found.
  Pointer Find() {
    if (const Pointer known = pointer_) return known;
    void* const library = dlopen("libc.so.6", RTLD_NOW);
    if (!library) return nullptr;
    pointer_ = reinterpret_cast<Pointer>(dlsym(library, name_));
    // The module is linked to the library, which therefore stays.
    dlclose(library);
    return pointer_;
  }

  int operator()(Argument argument) {
    if (const Pointer function = Find()) return function(argument);
    if (kReaction == Reaction::Break) Common::BreakIntoDebugger();
    std::abort();
  }

 private:
  const char* name_;
  std::atomic<Pointer> pointer_ = nullptr;
};

constinit LibcFunction<int> libc_close("close");
constinit LibcFunction<std::FILE*> libc_fclose("fclose");

void ReactToBadClose() {
  if (checks_off) return;
  if (kReaction == Reaction::Break) Common::BreakIntoDebugger();
  if (kReaction == Reaction::Abort) std::abort();
}

}  // namespace

int SafeClose(int descriptor) noexcept {
#ifdef __SANITIZE_THREAD__
  // ThreadSanitizer takes the reuse of a number for a race unless it has seen the close.
  const int result = close(descriptor);
#else
  const int result = libc_close(descriptor);
#endif
  if (result != 0 && errno == EBADF) ReactToBadClose();
  return result;
}

int SafeFclose(std::FILE* stream) noexcept {
  const int result = libc_fclose(stream);
  // A stream that fails to write what it held, on a full disk say, is no programming error, and ends nothing.
  if (result != 0 && errno == EBADF) ReactToBadClose();
  return result;
}

void PrepareSafeClose() noexcept {
  if (!libc_close.Find() || !libc_fclose.Find()) Common::BreakIntoDebugger();
}

void DisableSafeCloseChecks() noexcept { checks_off = true; }
