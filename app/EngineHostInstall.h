#pragma once
// Connects the engine's host (search/described/EngineHost.h) to the framework: a search's
// outcome is posted to the application's main window as WM_SEARCH_OUTCOME, and the engine's
// error box is the application's message box. The application installs it at start-up; tests that watch
// those posts and boxes install it the same way.

void InstallEngineHost();
