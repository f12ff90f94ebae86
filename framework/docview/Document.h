#pragma once
// A document: the data one frame and its views show. It keeps the list of its views, tells
// them about changes (UpdateAllViews) and routes commands to its own message map.

#include "framework/docview/DocumentView.h"
#include "framework/msg/CmdTarget.h"

#include <string>
#include <string_view>
#include <vector>

class CArchive;
class CView;

class CDocument : public CCmdTarget {
public:
    CDocument() = default;
    ~CDocument() override;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    // Called by the template's New. The base empties the document (DeleteContents) and
    // returns true.
    virtual bool OnNewDocument();
    // Called by the template's Open: empties the document and reads the file through
    // Serialize. False, with a message box, when the file cannot be read.
    virtual bool OnOpenDocument(std::string_view pathName);
    // Removes the document's data; the base has none.
    virtual void DeleteContents() {}
    // Writes or reads the document's data; the base has none.
    virtual void Serialize(CArchive& ar);

    // Calls OnUpdate of every view except the sender.
    void UpdateAllViews(CView* sender, LPARAM hint = 0);

    // Attaches the view to this document (taking it from the one it showed before).
    void AddView(CDocumentView* view);
    void RemoveView(CDocumentView* view);

    const std::string& GetTitle() const { return m_title; }
    void SetTitle(std::string_view title);

private:
    std::vector<CDocumentView*> m_views;
    std::string m_title;
};
