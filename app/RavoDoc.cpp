#include "app/RavoDoc.h"

#include "framework/docview/Archive.h"
#include "res/ResourceIds.h"

#include <utility>

namespace {

// Set by the first OnNewDocument of the program: the New the framework performs at start-up.
std::int32_t s_bFirstNewDone = 0;

}  // namespace

const MessageMap* CRavoDoc::GetThisMessageMap() {
    static constexpr MapEntry kEntries[] = {
        msgmap::Command<&CRavoDoc::OnComplexCompute>(ID_COMPLEX_COMPUTE),
    };
    static const MessageMap map{&CDocument::GetThisMessageMap, kEntries};
    return &map;
}

bool CRavoDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) return false;
    if (s_bFirstNewDone == 0) {
        s_bFirstNewDone = 1;
        return true;
    }
    Compute(0);
    return true;
}

void CRavoDoc::OnComplexCompute() {
    Compute(1);
    UpdateAllViews(nullptr, 0);
}

void CRavoDoc::Compute(std::int32_t kind) {
    CPuzzleSolver solver;
    if (solver.SetUp(kind)) ReplaceResults(solver.Run(), solver.Goal());
}

void CRavoDoc::ReplaceResults(std::optional<NodeList> nodes, const Board& goal) {
    m_listNodes.clear();
    if (nodes) m_listNodes = std::move(*nodes);
    m_goal = goal;
}

void CRavoDoc::Serialize(CArchive& ar) {
    // Results are not kept in files: nothing to store, and nothing to load either.
    if (ar.IsStoring()) return;
}
