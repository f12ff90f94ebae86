#pragma once
// The one searcher of the engine built to WebAssembly: the page asks one search at a time, and
// its tables (a few megabytes) are kept and reused from one search to the next.

class CSearcher;

CSearcher& ModuleSearcher();
