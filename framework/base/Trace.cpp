/*
 * Hands trace text to one process-wide replaceable hook, or to standard error while that hook is
 * empty.
 */
#include "framework/base/Trace.h"

#include <cstdio>
#include <utility>

namespace {

TraceHook& Hook() {
    static TraceHook hook;
    return hook;
}

}  // namespace

void AfxTrace(std::string_view text) {
    if (Hook()) {
        Hook()(std::string(text));
        return;
    }
    // Written by length, as a string_view need not be null-terminated.
    std::fwrite(text.data(), 1, text.size(), stderr);
}

TraceHook AfxSetTraceHook(TraceHook hook) {
    return std::exchange(Hook(), std::move(hook));
}
