#pragma once
// A view as its document sees it.

#include "framework/base/AfxTypes.h"

class CDocument;
class CView;

// The part of a view that its document talks to: the document tells it about changes and keeps
// it told which document it shows. CView is one; the document knows no more of it than this.
class CDocumentView {
public:
    // The document changed; `sender` is the view that changed it, or nullptr.
    virtual void OnUpdate(CView* sender, LPARAM hint) = 0;

    CDocument* GetDocument() const { return m_pDocument; }

protected:
    explicit CDocumentView(CView* self) : m_self(self) {}
    ~CDocumentView() = default;

private:
    friend class CDocument;
    CView* const m_self;
    CDocument* m_pDocument = nullptr;
};
