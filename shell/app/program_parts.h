#pragma once

#include "shell/app/application_services.h"
#include "shell/app/tamrix_mdi_client.h"

// The program's own document windows and engine operations, as the
// application object is given them.
DocumentFactory ProgramDocuments();
ServiceOperations ProgramOperations();
