/*
 * Builds one document and one frame on first use, then feeds each New or Open through the same
 * pair. OpenDocumentFile first runs CreateParts, which returns at once when both parts exist, then
 * lets the document fill itself, and finally has the frame send the initial update. A failure at
 * either stage returns nullptr before the frame is updated.
 */
#include "framework/docview/DocTemplate.h"

#include "framework/wnd/AfxApp.h"
#include "framework/base/AfxRes.h"
#include "framework/docview/CreateContext.h"
#include "framework/docview/Document.h"
#include "framework/docview/FrameWnd.h"
#include "framework/base/ResourceSet.h"
#include "framework/docview/View.h"
#include "framework/wnd/MainWnd.h"

#include <filesystem>
#include <utility>

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, DocumentFactory newDocument,
                                       FrameFactory newFrame, ViewFactory newView)
    : m_resourceId(resourceId),
      m_newDocument(std::move(newDocument)),
      m_newFrame(std::move(newFrame)),
      m_newView(std::move(newView)) {}

CSingleDocTemplate::~CSingleDocTemplate() {
    m_frame.reset();
    m_document.reset();
}

std::string CSingleDocTemplate::GetDocString(DocStringIndex index) const {
    const std::optional<std::string_view> text = LoadResString(m_resourceId);
    if (!text) return {};
    std::string_view rest = *text;
    // Each round drops one part and its newline. With "A\nB\nC", index 1 drops "A\n" and returns
    // "B"; index 3 runs out of newlines and returns an empty string.
    for (int i = 0; i < static_cast<int>(index); ++i) {
        const std::size_t newline = rest.find('\n');
        if (newline == std::string_view::npos) return {};
        rest.remove_prefix(newline + 1);
    }
    return std::string(rest.substr(0, rest.find('\n')));
}

bool CSingleDocTemplate::CreateFrame() {
    std::unique_ptr<CFrameWnd> frame = m_newFrame();
    if (!frame) return false;
    frame->SetTitle(GetDocString(DocStringIndex::windowTitle));
    CCreateContext context;
    context.m_pCurrentDoc = m_document.get();
    context.m_newView = m_newView;
    if (!frame->LoadFrame(m_resourceId, &context)) return false;
    // Stored only after LoadFrame succeeded, so a failed frame is destroyed here and m_frame stays
    // null.
    m_frame = std::move(frame);
    if (AfxGetMainWnd() == nullptr) AfxSetMainWnd(m_frame.get());
    return true;
}

bool CSingleDocTemplate::CreateParts() {
    if (m_document && m_frame) return true;
    if (!m_document) m_document = m_newDocument();
    if (m_document && CreateFrame()) return true;
    // Without a frame the document is dropped too, so the next call starts again from nothing.
    m_document.reset();
    const std::optional<std::string_view> text = LoadResString(AFX_IDP_FAILED_TO_CREATE_DOC);
    AfxMessageBox(text.value_or("Failed to create empty document."));
    return false;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* pathName) {
    return OpenDocumentFile(pathName, FrameShow::Visible);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* pathName, FrameShow show) {
    if (!CreateParts()) return nullptr;
    if (pathName == nullptr) {
        m_document->SetTitle(GetDocString(DocStringIndex::docName));
        if (!m_document->OnNewDocument()) return nullptr;
    } else {
        if (!m_document->OnOpenDocument(pathName)) return nullptr;
        // Set only after the file was read: a failed open keeps the previous title.
        m_document->SetTitle(std::filesystem::path(pathName).filename().string());
    }
    m_frame->InitialUpdateFrame(m_document.get(), show);
    return m_document.get();
}
