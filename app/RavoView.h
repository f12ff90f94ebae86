#pragma once
// The result view: draws the document's last result as the whole search tree (the default)
// or as the move sequence alone, and sizes its scroll range from the drawing.

#include "draw/ResultBoards.h"
#include "draw/ViewMode.h"
#include "framework/docview/ScrollView.h"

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
    std::vector<ShownBoard> GetShownBoards() const;
    QAccessibleInterface* CreateAccessibleInterface(QWidget* widget) override;

    void OnViewResult();
    void OnViewTree();
    void OnUpdateViewResult(CCmdUI* pCmdUI);
    void OnUpdateViewTree(CCmdUI* pCmdUI);

    ViewMode m_nViewMode = ViewMode::Tree;

private:
    // The View command's mode becomes the view's, and the drawing and its readers follow.
    void SelectMode(UINT command);
    void CheckMode(UINT command, CCmdUI* pCmdUI) const;
};
