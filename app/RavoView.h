#pragma once
// The result view: draws the document's last result as the whole search tree (the default)
// or as the move sequence alone, and sizes its scroll range from the drawing.

#include "draw/ResultBoards.h"
#include "framework/docview/ScrollView.h"

#include <cstdint>
#include <vector>

class CRavoDoc;

class CRavoView : public CScrollView {
public:
    CRavoView() = default;
    ~CRavoView() override = default;

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    CRavoDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint) override;
    void OnDraw(CDC* pDC) override;

    // What the view draws, for assistive technology (RavoViewAccessible.cpp).
    ViewMode GetViewMode() const;
    std::vector<ShownBoard> GetShownBoards() const;
    QAccessibleInterface* CreateAccessibleInterface(QWidget* widget) override;

    void OnViewResult();
    void OnViewTree();
    void OnUpdateViewResult(CCmdUI* pCmdUI);
    void OnUpdateViewTree(CCmdUI* pCmdUI);

    // 1: the whole tree; 0: the move sequence alone.
    std::int32_t m_nViewMode = 1;
};
