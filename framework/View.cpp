/*
 * Ties a view to the widget that shows it. Create makes the widget, attaches it and then binds it
 * to the view's accessible interface; painting the widget calls back into OnDraw. An update
 * without a finer override just repaints everything. Commands try the view's own map before the
 * document's.
 */
#include "framework/View.h"

#include "framework/AccessibleNotice.h"
#include "framework/DC.h"
#include "framework/Document.h"
#include "framework/ViewAccessible.h"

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
    // The widget's property holds a bare pointer to this view, so it is cleared before the view
    // goes.
    if (QWidget* widget = GetWidget()) UnbindAccessibleView(*widget);
    if (m_pDocument != nullptr) m_pDocument->RemoveView(this);
}

const MessageMap* CView::GetThisMessageMap() {
    static const MessageMap map{&CWnd::GetThisMessageMap, {}};
    return &map;
}

void CView::Create(QWidget* parent) {
    QWidget* widget = CreateViewWidget(parent);
    Attach(widget, true);
    BindAccessibleView(*widget, *this);
}

QAccessibleInterface* CView::CreateAccessibleInterface(QWidget* /*widget*/) {
    // A null answer means the view offers no interface of its own.
    return nullptr;
}

void CView::NotifyAccessibleChange() {
    QWidget* widget = GetWidget();
    // There is nothing to announce before Create.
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
    if (CWnd::OnCmdMsg(id, ui)) return true;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(id, ui);
}
