#include "app/RavoView.h"

#include "app/RavoDoc.h"
#include "draw/ResultDrawing.h"
#include "framework/msg/CmdUI.h"
#include "res/ResourceIds.h"

#include <cassert>
#include <optional>

namespace {

constexpr CSize kInitialRange{100, 100};

}  // namespace

const MessageMap* CRavoView::GetThisMessageMap() {
    static constexpr MapEntry kEntries[] = {
        msgmap::Command<&CRavoView::OnViewResult>(ID_VIEW_RESULT),
        msgmap::UpdateUI<&CRavoView::OnUpdateViewResult>(ID_VIEW_RESULT),
        msgmap::Command<&CRavoView::OnViewTree>(ID_VIEW_TREE),
        msgmap::UpdateUI<&CRavoView::OnUpdateViewTree>(ID_VIEW_TREE),
    };
    static const MessageMap map{&CScrollView::GetThisMessageMap, kEntries};
    return &map;
}

CRavoDoc* CRavoView::GetDocument() const {
    CDocument* doc = CScrollView::GetDocument();
    assert(doc == nullptr || dynamic_cast<CRavoDoc*>(doc) != nullptr);
    return static_cast<CRavoDoc*>(doc);
}

void CRavoView::OnInitialUpdate() {
    CScrollView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, kInitialRange, sizeDefault, sizeDefault);
}

void CRavoView::OnDraw(CDC* pDC) {
    const CRavoDoc* doc = GetDocument();
    if (doc == nullptr || doc->m_listNodes.empty()) return;
    const std::optional<CSize> range =
        DrawResult(*pDC, doc->m_listNodes, m_nViewMode);
    if (range) SetScrollSizes(MM_TEXT, *range, sizeDefault, sizeDefault);
}

void CRavoView::OnViewResult() {
    SelectMode(ID_VIEW_RESULT);
}

void CRavoView::OnViewTree() {
    SelectMode(ID_VIEW_TREE);
}

void CRavoView::OnUpdateViewResult(CCmdUI* pCmdUI) {
    CheckMode(ID_VIEW_RESULT, pCmdUI);
}

void CRavoView::OnUpdateViewTree(CCmdUI* pCmdUI) {
    CheckMode(ID_VIEW_TREE, pCmdUI);
}

void CRavoView::SelectMode(UINT command) {
    m_nViewMode = ViewModeOfCommand(command).value_or(m_nViewMode);
    Invalidate();
    NotifyAccessibleChange();
}

void CRavoView::CheckMode(UINT command, CCmdUI* pCmdUI) const {
    pCmdUI->SetCheck(ViewModeOfCommand(command) == m_nViewMode ? 1 : 0);
}
