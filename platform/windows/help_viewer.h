#pragma once

#include <string>

// The help viewer: shows a help file's contents or a topic of it, help on
// using the viewer, and closes on a quit request.
namespace platform {

class MdiFrame;

enum class HelpRequest { Contents, HelpOnHelp, Context, Quit };

// Asks the viewer on behalf of the frame, which owns the viewer window; false
// when the request cannot be served (a help file that is missing or cannot
// be read), which a box then says, naming the file.
bool requestHelp(MdiFrame& owner, const std::string& helpFile, HelpRequest request, int contextId = 0);
// Whether the viewer window is open.
bool helpViewerOpen();

}  // namespace platform
