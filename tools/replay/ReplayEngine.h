#pragma once
// The engine built to WebAssembly (web/), as the page can embed it: one script that defines
// RavoEngine, a function whose promise gives the engine (web/EngineApi.js says what it
// offers). Builds without em++ have none.

#include <optional>
#include <string>

// Whether this build holds the engine's script.
bool EngineEmbedded();

// The engine's script, ready to stand in a <script> element; nothing in a build without it.
std::optional<std::string> EngineScript();
