#pragma once

// The road from the process entry to the shown main window. Main (in the program's entry)
// hands Startup to the platform and then runs the event loop.
void Startup();
void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void MakeDefaultView();
