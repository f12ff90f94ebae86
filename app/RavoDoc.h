#pragma once
// The result document: starts the computations (New with the simple dialog, the complex
// command with the advanced one) and keeps the node list of the last one, which it owns.

#include "framework/docview/Document.h"
#include "search/described/PuzzleSolver.h"

#include <optional>

class CRavoDoc : public CDocument {
public:
    CRavoDoc() = default;
    ~CRavoDoc() override = default;

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    // The New at start-up does nothing; every later one runs the simple dialog and a search.
    bool OnNewDocument() override;
    // Stores and loads nothing.
    void Serialize(CArchive& ar) override;

    // Runs the advanced dialog and a search, then updates the views, also after a cancel.
    void OnComplexCompute();

    // Frees the nodes of the last result and takes over the given ones, with the goal they
    // were searched towards; with none (a search that found no way on) the list stays empty.
    // Only a mode that labels its boards with their h reads the goal, so a caller that has
    // none to give (a test of the drawing) may leave it out.
    void ReplaceResults(std::optional<NodeList> nodes, const Board& goal = Board{});

    // The nodes of the last result in the order the solver appended them.
    NodeList m_listNodes;
    // The goal of the last result: all zeros before the first.
    Board m_goal{};

private:
    // Runs set-up of the kind and, when the user confirmed, the search.
    void Compute(std::int32_t kind);
};
