#pragma once

// Inside the window layer only: toolkit keys and modifiers to the program's key codes and back.
#include <Qt>

#include "platform/app/keys.h"

namespace platform {

int fromQtKey(int qtKey);  // key::Unknown for keys the program has no code for
int toQtKey(int key);      // Qt::Key_unknown for codes the toolkit has no key for
Modifiers fromQtModifiers(Qt::KeyboardModifiers modifiers);

}  // namespace platform
