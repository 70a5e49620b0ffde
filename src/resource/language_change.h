#pragma once

// For whatever holds data in the user's language. Nothing changes that language while the process runs, so a callback
// runs once: when it is added. Safe from any thread.
namespace Common {

using LanguageChangeCallback = void (*)();

// Registers and runs `callback`, unless it is registered already. Other threads wait here while a callback runs; the
// callback itself may call both functions. One that throws stays registered.
void AddLanguageChangeCallback(LanguageChangeCallback callback);
void RemoveLanguageChangeCallback(LanguageChangeCallback callback);

}  // namespace Common
