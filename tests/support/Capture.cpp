/*
 * Puts a hook into the framework for as long as a test object lives. Each constructor keeps the
 * hook that the setter hands back and the destructor installs it again, so nested captures must
 * end in the reverse order of their creation. The earlier hook is not called in the meantime.
 */
#include "tests/support/Capture.h"

// The hook holds `this`, so the object must not move. m_calls is declared before m_previous and
// therefore exists before the hook is installed.
MessageBoxCapture::MessageBoxCapture(int answer)
    : m_previous(AfxSetMessageBoxHook([this, answer](const MessageBoxCall& call) {
          m_calls.push_back(call);
          return answer;
      })) {}

MessageBoxCapture::~MessageBoxCapture() {
    AfxSetMessageBoxHook(std::move(m_previous));
}

std::vector<std::string> MessageBoxCapture::Texts() const {
    std::vector<std::string> texts;
    for (const MessageBoxCall& call : m_calls) texts.push_back(call.text);
    return texts;
}

PostCapture::PostCapture()
    : m_previous(AfxSetPostHook([this](const PostedMessage& post) { m_posts.push_back(post); })) {}

PostCapture::~PostCapture() {
    AfxSetPostHook(std::move(m_previous));
}

std::vector<LPARAM> PostCapture::Codes(UINT message) const {
    std::vector<LPARAM> codes;
    for (const PostedMessage& post : m_posts) {
        if (post.message == message) codes.push_back(post.lParam);
    }
    return codes;
}

TraceCapture::TraceCapture()
    : m_previous(AfxSetTraceHook([this](const std::string& line) { m_lines += line; })) {}

TraceCapture::~TraceCapture() {
    AfxSetTraceHook(std::move(m_previous));
}

// The hook answers false for the refused id and true for every other.
BarRefusal::BarRefusal(UINT barId)
    : m_previous(AfxSetBarCreateHook([barId](UINT id) { return id != barId; })) {}

BarRefusal::~BarRefusal() {
    AfxSetBarCreateHook(std::move(m_previous));
}
