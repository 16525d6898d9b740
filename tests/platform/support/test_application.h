#pragma once

#include <functional>

#include "platform/app/application.h"

// The one application object of a test program (windows need it), created on first use.
platform::Application& testApplication();

// Runs action once the next modal dialog or popup is open (after the event loop has started it).
void whenModalOpens(std::function<void()> action);
