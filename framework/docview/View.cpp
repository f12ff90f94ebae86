/*
 * Gives a view its widget and routes paints, updates and commands through it. Create makes the
 * widget and attaches it; from then on each paint of the plain widget wraps a QPainter in a CDC
 * and hands it to OnDraw. Updates only invalidate, so drawing waits for the next paint.
 */
#include "framework/docview/View.h"

#include "framework/access/AccessibleMaker.h"
#include "framework/access/AccessibleNotice.h"
#include "framework/docview/Document.h"
#include "framework/wnd/DC.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

class ViewWidget final : public QWidget {
public:
    ViewWidget(CView& view, QWidget* parent) : QWidget(parent), m_view(view) {
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        CDC dc(painter);
        m_view.OnDraw(&dc);
    }

private:
    CView& m_view;
};

}  // namespace

CView::~CView() {
    // The maker bound in Create captures this view, so it must be unbound before the view is gone.
    if (QWidget* widget = GetWidget()) UnbindAccessibleMaker(*widget);
    if (CDocument* doc = GetDocument()) doc->RemoveView(this);
}

const MessageMap* CView::GetThisMessageMap() {
    static const MessageMap map{&CWnd::GetThisMessageMap, {}};
    return &map;
}

void CView::Create(QWidget* parent) {
    QWidget* widget = CreateViewWidget(parent);
    Attach(widget, true);
    // The lambda calls the virtual when an interface is asked for, so a derived view's override is
    // used.
    BindAccessibleMaker(*widget, [this](QWidget* w) { return CreateAccessibleInterface(w); });
}

QAccessibleInterface* CView::CreateAccessibleInterface(QWidget* /*widget*/) {
    return nullptr;
}

void CView::NotifyAccessibleChange() {
    QWidget* widget = GetWidget();
    if (widget == nullptr) return;
    AfxNotifyAccessible(widget, QAccessible::ObjectReorder);
    AfxNotifyAccessible(widget, QAccessible::NameChanged);
}

QWidget* CView::CreateViewWidget(QWidget* parent) {
    return new ViewWidget(*this, parent);
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0);
}

void CView::OnUpdate(CView* /*sender*/, LPARAM /*hint*/) {
    Invalidate();
}

bool CView::OnCmdMsg(UINT id, CCmdUI* ui) {
    // A true result ends the route here, so the document's handler for the same id does not run.
    if (CWnd::OnCmdMsg(id, ui)) return true;
    CDocument* doc = GetDocument();
    return doc != nullptr && doc->OnCmdMsg(id, ui);
}
