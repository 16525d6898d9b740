/*
 * Defines the single process-wide settings instance, starting from its member defaults.
 */
#include "engine/settings.h"

EngineSettings engineSettings;
