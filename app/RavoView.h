#pragma once
// The result view: draws the document's last result in the view mode chosen with the View
// commands (the whole search tree by default), and sizes its scroll range from the drawing.

#include "draw/ResultBoards.h"
#include "draw/ViewMode.h"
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
    std::vector<ShownBoard> GetShownBoards() const;
    QAccessibleInterface* CreateAccessibleInterface(QWidget* widget) override;

    // Every View command of a mode (res/ViewModeCommands.h): its mode becomes the view's, and
    // the drawing and its readers follow; the command of the view's mode is checked.
    void OnViewMode(UINT command);
    void OnUpdateViewMode(CCmdUI* pCmdUI);

    ViewMode m_nViewMode = ViewMode::Tree;

private:
    // The h of every node where the view's mode labels its boards with it; none otherwise.
    std::vector<std::int32_t> LabelHeightsOfMode() const;
};
