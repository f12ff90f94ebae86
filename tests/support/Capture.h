#pragma once
// Test captures over the framework's seams. Each installs its hook for its own lifetime and
// puts back the hook it found.

#include "framework/Seams.h"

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
