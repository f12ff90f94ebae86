#pragma once
// A frame window over a QMainWindow: it holds one view as its central widget and routes
// commands: the active view (its own map, then its document's), then the frame's own map,
// then the application.
//
// LoadFrame also gives the window what the resource number names: the menu bar, the keyboard
// shortcuts of the command table (one QAction per command serves menu, toolbar and keys), and
// the icon. The frame handles the View commands that show and hide its bars (found by their
// child id, which is the command's number) and the Exit command.

#include "framework/docview/CreateContext.h"
#include "framework/wnd/Wnd.h"

#include <cstdint>
#include <memory>

class CControlBar;
class CDocument;
class CView;
class QMainWindow;
class QWidget;

enum class FrameShow { Visible, Hidden };

class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    // Creates the main window of the frame and calls OnCreate with the context in
    // lpCreateParams. False, with no window left, when OnCreate answers -1.
    bool LoadFrame(UINT resourceId, CCreateContext* context = nullptr);

    // The base creates the context's view as the central widget; -1 when it cannot.
    virtual int OnCreate(LPCREATESTRUCT createStruct);
    // Called before the window is made; false makes LoadFrame fail. The base agrees.
    virtual bool PreCreateWindow(CREATESTRUCT& cs);

    // The bar with the child id, or nullptr.
    QWidget* GetControlBar(UINT id) const;
    // Shows or hides the bar with the child id.
    void ShowControlBar(UINT id, bool show);
    // Runs every command's update handler, so menu and toolbar show the current state.
    void UpdateCommandUI();

    // Lets bars dock at the frame's sides named by `align` (CBRS_ALIGN_* bits).
    void EnableDocking(std::uint32_t align);
    // Docks the bar at the first side of its own alignment that the frame allows: a bar
    // created at the top goes to the top.
    void DockControlBar(CControlBar* bar);

    CView* GetActiveView() const { return m_activeView; }
    CDocument* GetActiveDocument() const;

    // Makes the frame's view active if none is, sends the initial update to its view, sets
    // the title from the document and shows the frame when asked to.
    void InitialUpdateFrame(CDocument* doc, FrameShow show = FrameShow::Visible);

    // Sets the caption: "<document title> - <window title>", or the window title alone.
    virtual void OnUpdateFrameTitle();
    void SetTitle(std::string_view title) { m_title = std::string(title); }

    bool OnCmdMsg(UINT id, CCmdUI* ui) override;

    QMainWindow* GetMainWindow() const;

protected:
    // Creates the context's view as the central widget and adds it to the document.
    bool CreateView(CCreateContext& context);

    // The framework's handlers of the bar and Exit commands.
    void OnViewToolBar();
    void OnViewStatusBar();
    void OnUpdateViewToolBar(CCmdUI* pCmdUI);
    void OnUpdateViewStatusBar(CCmdUI* pCmdUI);
    void OnAppExit();

private:
    // Menu, shortcuts and icon of the resource number.
    void LoadFrameResources(UINT resourceId);
    void OnBarCheck(UINT id);
    void OnUpdateControlBarMenu(UINT id, CCmdUI* pCmdUI) const;

    std::uint32_t m_dockAlign = 0;
    std::unique_ptr<CView> m_view;
    CView* m_activeView = nullptr;
    std::string m_title;
};
