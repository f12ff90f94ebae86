/*
 * Keeps the installed host in one file-local pointer, not owned here, and passes outcomes and
 * error texts through it, testing for null on each call.
 */
#include "search/described/EngineHost.h"

#include <iostream>
#include <utility>

namespace {

EngineHost* s_host = nullptr;

}  // namespace

EngineHost* SetEngineHost(EngineHost* host) {
    return std::exchange(s_host, host);
}

void PostSearchOutcome(SearchOutcome outcome) {
    if (s_host != nullptr) s_host->PostOutcome(outcome);
}

void ShowEngineError(std::string_view text) {
    if (s_host != nullptr) {
        s_host->ShowError(text);
        return;
    }
    std::cerr << text << '\n';
}
