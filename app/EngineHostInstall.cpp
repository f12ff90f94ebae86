#include "app/EngineHostInstall.h"

#include "framework/wnd/AfxApp.h"
#include "res/ResourceIds.h"
#include "search/described/EngineHost.h"

namespace {

class FrameworkEngineHost final : public EngineHost {
public:
    void PostOutcome(SearchOutcome outcome) override {
        // The result of posting is ignored: without a main window the outcome goes nowhere.
        AfxPostToMainWnd(WM_SEARCH_OUTCOME, 0, static_cast<LPARAM>(outcome));
    }

    void ShowError(std::string_view text) override { AfxMessageBox(text); }
};

}  // namespace

void InstallEngineHost() {
    static FrameworkEngineHost host;
    SetEngineHost(&host);
}
