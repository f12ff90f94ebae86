#pragma once
// The engine's one way out to the program around it: where the outcome of a search is posted
// and where its one error box is shown. The program installs its host once at start-up; with
// none installed an outcome goes nowhere and an error text goes to standard error, so the
// engine, ravo-solve and the engine's tests need no window.

#include "search/described/SearchOutcome.h"

#include <string_view>

class EngineHost {
public:
    virtual ~EngineHost() = default;

    // Posts (never sends) the outcome; the engine does not wait for it to be shown.
    virtual void PostOutcome(SearchOutcome outcome) = 0;
    // Shows the error text in a box and returns once the box is closed.
    virtual void ShowError(std::string_view text) = 0;
};

// Installs the host (nullptr for none) and returns the one it replaces. The host must stay
// alive while it is installed.
EngineHost* SetEngineHost(EngineHost* host);

// Through the installed host, or as said above when there is none.
void PostSearchOutcome(SearchOutcome outcome);
void ShowEngineError(std::string_view text);
