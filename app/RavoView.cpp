/*
 * Draws the document's boards in the current mode and keeps the scroll range and assistive
 * technology in step with them. The document owns the nodes; the view holds only the mode, so a
 * new result arrives through OnUpdate and a new mode through OnViewMode, and both announce the
 * change to readers. OnDraw fetches nodes and labels afresh on every pass.
 */
#include "app/RavoView.h"

#include "app/RavoDoc.h"
#include "draw/HeightNotes.h"
#include "draw/ResultDrawing.h"
#include "framework/msg/CmdUI.h"
#include "res/ViewModeCommands.h"

#include <cassert>
#include <optional>

namespace {

constexpr CSize kInitialRange{100, 100};

}  // namespace

const MessageMap* CRavoView::GetThisMessageMap() {
    static constexpr MapEntry kEntries[] = {
        msgmap::CommandRange<&CRavoView::OnViewMode>(kFirstViewModeCommand,
                                                     kLastViewModeCommand),
        msgmap::UpdateCommandRange<&CRavoView::OnUpdateViewMode>(kFirstViewModeCommand,
                                                                 kLastViewModeCommand),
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
    // A provisional range, in force until a drawing pass has measured a real one.
    SetScrollSizes(MM_TEXT, kInitialRange, sizeDefault, sizeDefault);
}

void CRavoView::OnUpdate(CView* sender, LPARAM hint) {
    CScrollView::OnUpdate(sender, hint);
    NotifyAccessibleChange();
}

void CRavoView::OnDraw(CDC* pDC) {
    const CRavoDoc* doc = GetDocument();
    if (doc == nullptr || doc->m_listNodes.empty()) return;
    const std::optional<CSize> range =
        DrawResult(*pDC, doc->m_listNodes, m_nViewMode, LabelHeightsOfMode());
    // The size is known only once the boards have been laid out, so the range is set after
    // drawing; a pass that yields no size leaves the old range.
    if (range) SetScrollSizes(MM_TEXT, *range, sizeDefault, sizeDefault);
}

void CRavoView::OnViewMode(UINT command) {
    // A command that stands for no mode leaves the current one in place.
    m_nViewMode = ViewModeOfCommand(command).value_or(m_nViewMode);
    Invalidate();
    NotifyAccessibleChange();
}

void CRavoView::OnUpdateViewMode(CCmdUI* pCmdUI) {
    // An empty optional never equals a mode, so a command without one stays unchecked.
    pCmdUI->SetCheck(ViewModeOfCommand(pCmdUI->m_nID) == m_nViewMode ? 1 : 0);
}

std::vector<std::int32_t> CRavoView::LabelHeightsOfMode() const {
    const CRavoDoc* doc = GetDocument();
    if (doc == nullptr) return {};
    return LabelHeights(doc->m_listNodes, doc->m_goal, m_nViewMode);
}
