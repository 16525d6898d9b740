#pragma once

#include <string>

// Message boxes: a text, a caption, buttons and an icon, modal to the owner window or, without an owner,
// to the whole application (task-modal). Returns the button that closed the box.
namespace platform {

class Window;

enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageIcon { None, Stop, Exclamation, Information, Question };
enum class MessageAnswer { Ok, Yes, No, Cancel };

MessageAnswer showMessage(Window* owner, const std::string& text, const std::string& caption,
                          MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);

}  // namespace platform
