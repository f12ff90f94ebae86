/*
 * Keeps a document linked with its views, and carries its path, title and modified flag through
 * new and open. The link runs both ways, the view list here and m_pDocument in each view, so it is
 * changed through AddView and RemoveView, which update both sides.
 */
#include "framework/Document.h"

#include "framework/AfxApp.h"
#include "framework/Archive.h"
#include "framework/View.h"

#include <algorithm>
#include <fstream>
#include <string>

CDocument::~CDocument() {
    // Views may outlive the document and must not keep a pointer to it.
    for (CView* view : m_views) view->m_pDocument = nullptr;
}

const MessageMap* CDocument::GetThisMessageMap() {
    static const MessageMap map{&CCmdTarget::GetThisMessageMap, {}};
    return &map;
}

bool CDocument::OnNewDocument() {
    DeleteContents();
    m_pathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(std::string_view pathName) {
    const std::string path(pathName);
    // The check comes before DeleteContents, so a file that cannot be opened leaves the present
    // contents, path and flag as they were.
    if (!std::ifstream(path, std::ios::binary).is_open()) {
        AfxMessageBox("打开文档失败。");
        return false;
    }
    DeleteContents();
    CArchive ar(ArchiveMode::Load);
    Serialize(ar);
    m_pathName = path;
    SetModifiedFlag(false);
    return true;
}

void CDocument::Serialize(CArchive& /*ar*/) {}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint) {
    // A copy: a view's update may not change the list, but a copy costs nothing here.
    const std::vector<CView*> views = m_views;
    for (CView* view : views) {
        if (view != sender) view->OnUpdate(sender, hint);
    }
}

void CDocument::AddView(CView* view) {
    if (std::find(m_views.begin(), m_views.end(), view) != m_views.end()) return;
    // A view belongs to one document at a time, so it leaves its old one first.
    if (view->m_pDocument != nullptr) view->m_pDocument->RemoveView(view);
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
    const auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end()) return;
    m_views.erase(it);
    view->m_pDocument = nullptr;
}

void CDocument::SetTitle(std::string_view title) {
    m_title = std::string(title);
}
