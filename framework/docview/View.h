#pragma once
// A view: a window that draws its document. The framework calls OnDraw for every paint with a
// device context for the view's client area; OnUpdate (from CDocument::UpdateAllViews) and
// OnInitialUpdate (after a New or an Open) invalidate the whole client area.
//
// Commands reach the view first: its own message map, then its document's.

#include "framework/docview/DocumentView.h"
#include "framework/wnd/Wnd.h"

class CDC;
class QAccessibleInterface;
class QWidget;

class CView : public CWnd, public CDocumentView {
public:
    CView() : CDocumentView(this) {}
    ~CView() override;

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    // Creates the view's widget as a child of the parent (the frame's central widget).
    void Create(QWidget* parent);

    virtual void OnInitialUpdate();
    void OnUpdate(CView* sender, LPARAM hint) override;
    virtual void OnDraw(CDC* pDC) = 0;

    bool OnCmdMsg(UINT id, CCmdUI* ui) override;

    // The interface assistive technology reads for the view's widget. The base makes none, so
    // the widget keeps Qt's own; a view that draws its content exposes it here.
    virtual QAccessibleInterface* CreateAccessibleInterface(QWidget* widget);
    // Tells assistive technology that what the view shows (its children, its name) changed.
    void NotifyAccessibleChange();

protected:
    // Makes the widget of the view; the base makes a plain widget whose paints call OnDraw.
    virtual QWidget* CreateViewWidget(QWidget* parent);
};
