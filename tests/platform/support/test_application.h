#pragma once

#include <functional>

#include "platform/app/application.h"

// The one application object of a test program of windows, made by its main for the whole run.
platform::Application& testApplication();

// Runs action once the next modal dialog or popup is open (after the event loop has started it).
void whenModalOpens(std::function<void()> action);

// Forgets the actions still waiting for a modal window (the test's main calls it after each case).
void dropWaitingModalActions();
