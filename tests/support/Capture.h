#pragma once
// Test captures over the framework's seams and the debug trace. Each installs its hook for its
// own lifetime and puts back the hook it found.

#include "framework/msg/PostedMessage.h"
#include "framework/wnd/ControlBar.h"
#include "framework/wnd/MessageBox.h"
#include "framework/base/Trace.h"

#include <string>
#include <vector>

// Records every message box instead of showing it; each box answers `answer`.
class MessageBoxCapture {
public:
    explicit MessageBoxCapture(int answer = IDOK);
    ~MessageBoxCapture();
    MessageBoxCapture(const MessageBoxCapture&) = delete;
    MessageBoxCapture& operator=(const MessageBoxCapture&) = delete;

    const std::vector<MessageBoxCall>& Calls() const { return m_calls; }
    std::vector<std::string> Texts() const;

private:
    std::vector<MessageBoxCall> m_calls;
    MessageBoxHook m_previous;
};

// Records every posted message; the messages are still delivered to their windows.
class PostCapture {
public:
    PostCapture();
    ~PostCapture();
    PostCapture(const PostCapture&) = delete;
    PostCapture& operator=(const PostCapture&) = delete;

    const std::vector<PostedMessage>& Posts() const { return m_posts; }
    // The LPARAMs of the posts of one message, in order.
    std::vector<LPARAM> Codes(UINT message) const;

private:
    std::vector<PostedMessage> m_posts;
    PostHook m_previous;
};

// Takes the debug trace's lines instead of standard error.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    const std::string& Lines() const { return m_lines; }

private:
    std::string m_lines;
    TraceHook m_previous;
};

// Makes the creation of the control bar with the id fail; other bars are made as usual.
class BarRefusal {
public:
    explicit BarRefusal(UINT barId);
    ~BarRefusal();
    BarRefusal(const BarRefusal&) = delete;
    BarRefusal& operator=(const BarRefusal&) = delete;

private:
    BarCreateHook m_previous;
};
