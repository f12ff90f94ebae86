#pragma once
// The result document and view as the program ties them: a single-document template with a
// plain frame, after the start-up New. The view counts its paints and updates.

#include "app/RavoDoc.h"
#include "app/RavoView.h"
#include "framework/docview/DocTemplate.h"
#include "framework/docview/FrameWnd.h"
#include "tests/support/ModalDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

class QAbstractScrollArea;

class CountingView : public CRavoView {
public:
    void OnDraw(CDC* pDC) override {
        ++draws;
        CRavoView::OnDraw(pDC);
    }
    void OnUpdate(CView* sender, LPARAM hint) override {
        ++updates;
        CRavoView::OnUpdate(sender, hint);
    }
    int draws = 0;
    int updates = 0;
};

class DocViewTest : public ::testing::Test {
protected:
    void SetUp() override;

    CRavoDoc& Doc() const;
    CountingView& View() const;
    CFrameWnd& Frame() const;
    QAbstractScrollArea* Area() const;
    // Moves the view's scroll bars, as a user does.
    void ScrollTo(int x, int y) const;

    // Runs the command through the frame's route; false when nobody handled it.
    bool Command(UINT id);
    // Lets queued paints and deferred scroll-bar updates run; returns the paints that ran.
    int Settle();
    // The New command of the framework, with the input dialog (if one opens) driven by the
    // action.
    CDocument* New(ModalDriver::Action action);

    std::unique_ptr<CSingleDocTemplate> m_template;
};

// Dialog actions.
ModalDriver::Action EnterBoards(std::string_view start, std::string_view goal);
ModalDriver::Action PressOk();
ModalDriver::Action PressEscape();
