// The New the framework performs at start-up shows no dialog and leaves the window empty; the
// next New asks for the boards. A program of its own, so its first New is the program's first.

#include "tests/app/DocViewFixture.h"

#include "res/ResourceIds.h"

#include <QDialog>

#include <string>

namespace {

TEST(StartupNew, ShowsNoDialogAndTheNextNewShowsTheSimpleDialog) {
    CSingleDocTemplate tmpl(
        IDR_MAINFRAME, [] { return std::make_unique<CRavoDoc>(); },
        [] { return std::make_unique<CFrameWnd>(); },
        [] { return std::make_unique<CRavoView>(); });
    std::string title;
    auto cancel = [&title](QDialog& dialog) {
        title = dialog.windowTitle().toStdString();
        dialog.reject();
    };
    {
        ModalDriver driver(cancel);
        ASSERT_NE(tmpl.OpenDocumentFile(nullptr), nullptr);
        EXPECT_FALSE(driver.Acted()) << "the start-up New opened a dialog";
    }
    auto* doc = static_cast<CRavoDoc*>(tmpl.GetFirstDoc());
    EXPECT_TRUE(doc->m_listNodes.empty());
    {
        ModalDriver driver(cancel);
        ASSERT_EQ(tmpl.OpenDocumentFile(nullptr), doc);
        EXPECT_TRUE(driver.Acted()) << "the next New opened no dialog";
    }
    EXPECT_EQ(title, "运算初值与结果");
    EXPECT_TRUE(doc->m_listNodes.empty());
}

}  // namespace
