// The result view's side towards assistive technology: the boards it draws, with their labels
// in words.

#include "app/RavoDoc.h"
#include "app/RavoView.h"
#include "app/ResultAccessible.h"

std::vector<ShownBoard> CRavoView::GetShownBoards() const {
    const CRavoDoc* doc = GetDocument();
    if (doc == nullptr) return {};
    return BoardsInDrawingOrder(doc->m_listNodes, m_nViewMode, LabelHeightsOfMode());
}

QAccessibleInterface* CRavoView::CreateAccessibleInterface(QWidget* widget) {
    return new ResultAccessible(*this, widget);
}
