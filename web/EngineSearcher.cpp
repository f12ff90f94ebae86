/*
 * Builds the one searcher on first use and keeps it.
 */
#include "web/EngineSearcher.h"

#include "search/searches/Searcher.h"

CSearcher& ModuleSearcher() {
    static CSearcher searcher;
    return searcher;
}
