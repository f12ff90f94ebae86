#pragma once
// A frame window over a QMainWindow: it holds one view as its central widget and routes
// commands: the active view (its own map, then its document's), then the frame's own map,
// then the application.

#include "framework/CreateContext.h"
#include "framework/Wnd.h"

#include <memory>

class CDocument;
class CView;
class QMainWindow;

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

    CView* GetActiveView() const { return m_activeView; }
    void SetActiveView(CView* view) { m_activeView = view; }
    CDocument* GetActiveDocument() const;

    // Makes the frame's view active if none is, sends the initial update to its view, sets
    // the title from the document and shows the frame when asked to.
    void InitialUpdateFrame(CDocument* doc, FrameShow show = FrameShow::Visible);

    // Sets the caption: "<document title> - <window title>", or the window title alone.
    virtual void OnUpdateFrameTitle();
    void SetTitle(std::string_view title) { m_title = std::string(title); }
    const std::string& GetTitle() const { return m_title; }

    bool OnCmdMsg(UINT id, CCmdUI* ui) override;

    UINT GetResourceId() const { return m_resourceId; }
    QMainWindow* GetMainWindow() const;

protected:
    // Creates the context's view as the central widget and adds it to the document.
    bool CreateView(CCreateContext& context);

private:
    std::unique_ptr<CView> m_view;
    CView* m_activeView = nullptr;
    std::string m_title;
    UINT m_resourceId = 0;
};
