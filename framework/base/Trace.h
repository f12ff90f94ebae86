#pragma once
// The debug trace: diagnostic lines for developers, written to standard error. A test can
// take the lines instead.

#include <functional>
#include <string>
#include <string_view>

void AfxTrace(std::string_view text);

using TraceHook = std::function<void(const std::string&)>;
// Replaces the output; returns the hook it replaced. An empty hook restores standard error.
TraceHook AfxSetTraceHook(TraceHook hook);
