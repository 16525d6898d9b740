#pragma once

// The limit of a wait for what the toolkit or the display server brings (a window's activation, a folder
// read in the background, a caret's blink, an event through the server): the wait ends as soon as it has
// come, and its limit only ends a test that fails, however loaded the machine.
inline constexpr int kGenerousWaitMs = 30'000;
