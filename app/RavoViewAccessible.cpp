// The result view's side towards assistive technology: the boards it draws, and the notice
// when they change.

#include "app/RavoDoc.h"
#include "app/RavoView.h"
#include "app/ResultAccessible.h"

void CRavoView::OnUpdate(CView* sender, LPARAM hint) {
    CScrollView::OnUpdate(sender, hint);
    NotifyAccessibleChange();
}

std::vector<ShownBoard> CRavoView::GetShownBoards() const {
    const CRavoDoc* doc = GetDocument();
    if (doc == nullptr) return {};
    return BoardsInDrawingOrder(doc->m_listNodes, m_nViewMode);
}

QAccessibleInterface* CRavoView::CreateAccessibleInterface(QWidget* widget) {
    return new ResultAccessible(*this, widget);
}
