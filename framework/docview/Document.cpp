/*
 * Keeps a two-way link between a document and its views: the list here and the back pointer in
 * each view change together in AddView, RemoveView and the destructor. New and Open both empty the
 * document first, and Open then has Serialize load the data.
 */
#include "framework/docview/Document.h"

#include "framework/base/AfxRes.h"
#include "framework/base/ResourceSet.h"
#include "framework/docview/Archive.h"
#include "framework/wnd/AfxApp.h"

#include <algorithm>
#include <fstream>
#include <string>

CDocument::~CDocument() {
    // A view that outlives the document gets nullptr from GetDocument instead of a dangling
    // pointer.
    for (CDocumentView* view : m_views) view->m_pDocument = nullptr;
}

const MessageMap* CDocument::GetThisMessageMap() {
    static const MessageMap map{&CCmdTarget::GetThisMessageMap, {}};
    return &map;
}

bool CDocument::OnNewDocument() {
    DeleteContents();
    return true;
}

bool CDocument::OnOpenDocument(std::string_view pathName) {
    const std::string path(pathName);
    // The trial open comes before DeleteContents, so a file that cannot be opened leaves the
    // current data untouched.
    if (!std::ifstream(path, std::ios::binary).is_open()) {
        AfxMessageBox(LoadResString(AFX_IDP_FAILED_TO_OPEN_DOC).value_or(""));
        return false;
    }
    DeleteContents();
    CArchive ar(ArchiveMode::Load);
    Serialize(ar);
    return true;
}

void CDocument::Serialize(CArchive& /*ar*/) {}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint) {
    // A copy: a view's update may not change the list, but a copy costs nothing here.
    const std::vector<CDocumentView*> views = m_views;
    for (CDocumentView* view : views) {
        if (view->m_self != sender) view->OnUpdate(sender, hint);
    }
}

void CDocument::AddView(CDocumentView* view) {
    if (std::find(m_views.begin(), m_views.end(), view) != m_views.end()) return;
    // A view is in one document's list at a time; adding it again to the same document has already
    // returned above.
    if (view->m_pDocument != nullptr) view->m_pDocument->RemoveView(view);
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CDocumentView* view) {
    const auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end()) return;
    m_views.erase(it);
    view->m_pDocument = nullptr;
}

void CDocument::SetTitle(std::string_view title) {
    m_title = std::string(title);
}
