/*
 * Ties a window object to a Qt widget and carries posted messages from the widget's event queue
 * into the message map. Attach installs an event filter on the widget; the filter unpacks each
 * posted message and calls WindowProc, which dispatches it. Either side may go first, since the
 * widget and the filter are held by guarded pointers, and the small window operations do nothing
 * without a widget.
 */
#include "framework/wnd/Wnd.h"

#include "framework/base/QtText.h"
#include "framework/msg/PostedMessage.h"
#include "framework/wnd/MainWnd.h"
#include "framework/wnd/MessageBox.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace {

// Hands posted-message events of one widget to its window's WindowProc.
class MessageFilter final : public QObject {
public:
    // As a child of the widget, the filter is deleted along with it.
    MessageFilter(CWnd& wnd, QWidget* widget) : QObject(widget), m_wnd(wnd) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Other events pass on to the widget untouched.
        if (event->type() != PostedMessageEvent::Type() || watched != parent()) return false;
        auto* posted = static_cast<PostedMessageEvent*>(event);
        m_wnd.WindowProc(posted->message, posted->wParam, posted->lParam);
        return true;
    }

private:
    CWnd& m_wnd;
};

}  // namespace

// Both pointers turn null by themselves when Qt deletes the objects.
struct CWnd::Impl {
    QPointer<QWidget> widget;
    QPointer<MessageFilter> filter;
    bool owned = false;
};

CWnd::CWnd() : m_impl(std::make_unique<Impl>()) {}

// Deleting an owned widget takes its filter along. A widget that is only wrapped lives on, so the
// filter has to go, or a later message would reach a destroyed window.
CWnd::~CWnd() {
    if (AfxGetMainWnd() == this) AfxSetMainWnd(nullptr);
    if (m_impl->owned) {
        delete m_impl->widget.data();
    } else {
        delete m_impl->filter.data();
    }
}

const MessageMap* CWnd::GetThisMessageMap() {
    static const MessageMap map{&CCmdTarget::GetThisMessageMap, {}};
    return &map;
}

void CWnd::Attach(QWidget* widget, bool owned) {
    // Otherwise the previous widget would go on delivering its messages to this window.
    delete m_impl->filter.data();
    m_impl->widget = widget;
    m_impl->owned = owned;
    m_impl->filter = widget ? new MessageFilter(*this, widget) : nullptr;
}

QWidget* CWnd::Detach() {
    QWidget* widget = m_impl->widget.data();
    delete m_impl->filter.data();
    m_impl->widget = nullptr;
    // Ownership is given up here: the destructor will not delete the returned widget, which is
    // nullptr if Qt has already deleted it.
    m_impl->owned = false;
    return widget;
}

QWidget* CWnd::GetWidget() const {
    return m_impl->widget.data();
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Stays 0 unless a handler sets it.
    LRESULT result = 0;
    Dispatch(EntryKind::Message, message, 0, MsgArgs{wParam, lParam, nullptr}, &result);
    return result;
}

int CWnd::MessageBox(std::string_view text, std::string_view caption, UINT type) {
    return ShowMessageBox(MessageBoxCall{std::string(text), std::string(caption), type, this},
                          GetWidget());
}

void CWnd::SetWindowText(std::string_view text) {
    if (QWidget* w = GetWidget()) w->setWindowTitle(ToQString(text));
}

void CWnd::SetAccessibleName(std::string_view name) {
    if (QWidget* w = GetWidget()) w->setAccessibleName(ToQString(name));
}

void CWnd::ShowWindow(int showCommand) {
    // Any command other than SW_HIDE shows the window.
    if (QWidget* w = GetWidget()) w->setVisible(showCommand != SW_HIDE);
}

void CWnd::UpdateWindow() {
    // Paints at once, whereas Invalidate() leaves the painting to the event loop, which can merge
    // several requests.
    if (QWidget* w = GetWidget()) w->repaint();
}

void CWnd::Invalidate() {
    if (QWidget* w = GetWidget()) w->update();
}

QWidget* CWnd::GetDlgItemWidget(int /*id*/) const {
    return nullptr;
}

