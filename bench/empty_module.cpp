/*
 * Registers no add-ons, as the baseline for timing a module load.
 */
#include "agent/addon.h"

void LoadAddons(AddonRegistrar*) {}
