#pragma once
// The single-document template: one document, one frame, one view, tied to one resource
// number.
//
//   CSingleDocTemplate tmpl(IDR_MYFRAME,
//       [] { return std::make_unique<CMyDoc>(); },
//       [] { return std::make_unique<CMyFrame>(); },
//       [] { return std::make_unique<CMyView>(); });
//   tmpl.OpenDocumentFile(nullptr);  // New
//
// The three factories are the typed stand-ins for run-time classes: each returns a new object
// of the class the template makes.
//
// New (OpenDocumentFile(nullptr)): the first time it creates the document, then the frame
// (LoadFrame with the resource number and a context that makes the view), makes the frame the
// main window when there is none and gives the document its default title; later it reuses
// them. Then it calls the document's OnNewDocument and, when that succeeds, the frame's
// InitialUpdateFrame, which sends the initial update to the view and shows the frame.
//
// Ownership: the template owns the document and the frame; the frame owns its view. On
// destruction the frame goes first, then the document.

#include "framework/base/AfxTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class CDocument;
class CFrameWnd;
class CView;
enum class FrameShow;

class CSingleDocTemplate {
public:
    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
    using FrameFactory = std::function<std::unique_ptr<CFrameWnd>()>;
    using ViewFactory = std::function<std::unique_ptr<CView>()>;

    // The seven parts of the template string, separated by \n.
    enum class DocStringIndex {
        windowTitle = 0,
        docName = 1,
        fileNewName = 2,
        filterName = 3,
        filterExt = 4,
        regFileTypeId = 5,
        regFileTypeName = 6,
    };

    CSingleDocTemplate(UINT resourceId, DocumentFactory newDocument, FrameFactory newFrame,
                       ViewFactory newView);
    virtual ~CSingleDocTemplate();
    CSingleDocTemplate(const CSingleDocTemplate&) = delete;
    CSingleDocTemplate& operator=(const CSingleDocTemplate&) = delete;

    // nullptr: New. A path: Open, the document reads the file through its Serialize. Returns
    // the document, or nullptr when the New or Open failed; a failure to create the frame is
    // reported in a message box. The frame is shown after the initial update unless `show`
    // says Hidden.
    CDocument* OpenDocumentFile(const char* pathName);
    CDocument* OpenDocumentFile(const char* pathName, FrameShow show);

    CDocument* GetFirstDoc() const { return m_document.get(); }
    CFrameWnd* GetFrame() const { return m_frame.get(); }

    // One part of the template string (string resourceId of the string table); empty when
    // there is none.
    std::string GetDocString(DocStringIndex index) const;

private:
    bool CreateParts();
    bool CreateFrame();

    UINT m_resourceId;
    DocumentFactory m_newDocument;
    FrameFactory m_newFrame;
    ViewFactory m_newView;
    // Declared before the frame, so the frame is destroyed first.
    std::unique_ptr<CDocument> m_document;
    std::unique_ptr<CFrameWnd> m_frame;
};
