#pragma once

class tamrixApp;

// File/Print, File/Print Setup and File/Print Preview on the MDI client,
// enabled with an active document and a usable printer.
void AddPrintCommands(tamrixApp& app);
