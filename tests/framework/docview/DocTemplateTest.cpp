// The single-document template's New: creates document, frame and view once, reuses them,
// calls OnNewDocument, then the initial update; and its failures and destruction order.

#include "framework/docview/DocTemplate.h"

#include "framework/wnd/DC.h"
#include "framework/docview/Document.h"
#include "framework/docview/FrameWnd.h"
#include "framework/docview/ScrollView.h"
#include "framework/wnd/MainWnd.h"
#include "tests/support/Capture.h"
#include "tests/support/FrameworkTestResources.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Shared by the traced classes because the template creates and destroys their objects itself, and
// destructors must be able to log after a test has lost its pointers. Entries end in a blank and
// stand in call order.
std::string g_trace;
bool g_newFails = false;
bool g_createFails = false;

// Logs the document's life and the calls made on it.
class TraceDoc : public CDocument {
public:
    TraceDoc() { g_trace += "doc+ "; }
    ~TraceDoc() override { g_trace += "doc- "; }
    bool OnNewDocument() override {
        g_trace += "new ";
        // With g_newFails set, the && stops before CDocument::OnNewDocument, so a failed New
        // leaves just "new " in the trace, without "delete ".
        return !g_newFails && CDocument::OnNewDocument();
    }
    void DeleteContents() override { g_trace += "delete "; }
};

class TraceView : public CScrollView {
public:
    TraceView() { g_trace += "view+ "; }
    ~TraceView() override { g_trace += "view- "; }
    void OnInitialUpdate() override {
        g_trace += "init ";
        CScrollView::OnInitialUpdate();
    }
    void OnDraw(CDC* /*pDC*/) override {}
};

class TraceFrame : public CFrameWnd {
public:
    ~TraceFrame() override { g_trace += "frame- "; }
    // "frame+ " marks the creation of the window, not the construction of the object. It is logged
    // before the outcome is known, so a failing creation shows it too. Returning -1 makes the
    // creation fail.
    int OnCreate(LPCREATESTRUCT cs) override {
        g_trace += "frame+ ";
        if (g_createFails) return -1;
        return CFrameWnd::OnCreate(cs);
    }
};

class DocTemplate : public ::testing::Test {
protected:
    // The globals outlive each test, so a switch left on by one test would make the next one fail.
    void SetUp() override {
        g_trace.clear();
        g_newFails = false;
        g_createFails = false;
    }

    static std::unique_ptr<CSingleDocTemplate> MakeTemplate() {
        return std::make_unique<CSingleDocTemplate>(
            IDR_TEST_FRAME, [] { return std::make_unique<TraceDoc>(); },
            [] { return std::make_unique<TraceFrame>(); },
            [] { return std::make_unique<TraceView>(); });
    }
};

TEST_F(DocTemplate, FirstNewCreatesDocumentFrameAndViewThenUpdatesTheView) {
    auto tmpl = MakeTemplate();
    CDocument* doc = tmpl->OpenDocumentFile(nullptr);
    ASSERT_NE(doc, nullptr);
    // The view exists before "new ", and "init " comes last, so the initial update sees a document
    // that OnNewDocument has already prepared.
    EXPECT_EQ(g_trace, "doc+ frame+ view+ new delete init ");
    CFrameWnd* frame = tmpl->GetFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(AfxGetMainWnd(), frame);
    EXPECT_TRUE(frame->GetWidget()->isVisible());
    EXPECT_EQ(frame->GetActiveDocument(), doc);
    ASSERT_NE(frame->GetActiveView(), nullptr);
    EXPECT_EQ(frame->GetActiveView()->GetDocument(), doc);
}

TEST_F(DocTemplate, LaterNewReusesEverythingAndCallsOnNewDocumentAndInitialUpdate) {
    auto tmpl = MakeTemplate();
    CDocument* first = tmpl->OpenDocumentFile(nullptr);
    CFrameWnd* frame = tmpl->GetFrame();
    // Clearing here leaves only the second New in the trace; the absence of any "+" entry then
    // shows that nothing was built again.
    g_trace.clear();
    EXPECT_EQ(tmpl->OpenDocumentFile(nullptr), first);
    EXPECT_EQ(tmpl->GetFrame(), frame);
    EXPECT_EQ(g_trace, "new delete init ");
}

TEST_F(DocTemplate, FailedOnNewDocumentAbandonsTheNewWithoutInitialUpdate) {
    auto tmpl = MakeTemplate();
    tmpl->OpenDocumentFile(nullptr);
    g_trace.clear();
    g_newFails = true;
    EXPECT_EQ(tmpl->OpenDocumentFile(nullptr), nullptr);
    // No "frame- " or "doc- " appears: the objects of the first New outlive the failed second one.
    EXPECT_EQ(g_trace, "new ");
}

TEST_F(DocTemplate, FrameThatFailsToCreateIsReportedAndLeavesNothing) {
    // The capture must exist before the failing call, or the message would not be recorded.
    MessageBoxCapture boxes;
    g_createFails = true;
    auto tmpl = MakeTemplate();
    EXPECT_EQ(tmpl->OpenDocumentFile(nullptr), nullptr);
    EXPECT_EQ(tmpl->GetFrame(), nullptr);
    EXPECT_EQ(tmpl->GetFirstDoc(), nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    // No "view+ " appears because creation stopped in OnCreate. The frame and then the document
    // are destroyed again, so the template hands out neither.
    EXPECT_EQ(g_trace, "doc+ frame+ frame- doc- ");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"建立空文档失败。"});
}

TEST_F(DocTemplate, DestroysFrameAndViewBeforeTheDocument) {
    auto tmpl = MakeTemplate();
    tmpl->OpenDocumentFile(nullptr);
    g_trace.clear();
    tmpl.reset();
    // The body of ~TraceFrame runs before its base class is torn down, so "frame- " is logged
    // ahead of "view- ". The document goes last because the view refers to it.
    EXPECT_EQ(g_trace, "frame- view- doc- ");
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST_F(DocTemplate, CaptionIsDocumentTitleThenWindowTitle) {
    auto tmpl = MakeTemplate();
    tmpl->OpenDocumentFile(nullptr);
    EXPECT_EQ(tmpl->GetDocString(CSingleDocTemplate::DocStringIndex::docName), kTestDocName);
    // The window title joins both names with " - ", document name first.
    EXPECT_EQ(tmpl->GetFrame()->GetWidget()->windowTitle().toStdString(),
              std::string(kTestDocName) + " - " + kTestWindowTitle);
}

TEST_F(DocTemplate, OpeningAMissingFileFailsWithAMessageAndNoInitialUpdate) {
    MessageBoxCapture boxes;
    auto tmpl = MakeTemplate();
    tmpl->OpenDocumentFile(nullptr);
    g_trace.clear();
    EXPECT_EQ(tmpl->OpenDocumentFile("/nonexistent/ravo/file.rav"), nullptr);
    // An empty trace shows that neither OnNewDocument nor DeleteContents ran, so the failed open
    // did not clear the document already there.
    EXPECT_EQ(g_trace, "");
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

}  // namespace
