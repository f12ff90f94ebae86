#pragma once
// What a frame needs to create its contents: the document it shows and a way to make its view.
// A CREATESTRUCT carries the context to the frame's OnCreate in lpCreateParams.

#include <functional>
#include <memory>

class CDocument;
class CView;

struct CCreateContext {
    CDocument* m_pCurrentDoc = nullptr;
    // Makes the view of the frame; empty when the frame gets no view.
    std::function<std::unique_ptr<CView>()> m_newView;
};

struct CREATESTRUCT {
    void* lpCreateParams = nullptr;  // the CCreateContext* given to LoadFrame, or nullptr
};
using LPCREATESTRUCT = CREATESTRUCT*;
