/*
 * Runs the application's frame, document and view inside a test and hands out the Qt widgets
 * behind them. The constructor makes all three through a single-document template, and the
 * accessors then look each part up from the frame that template holds, so nothing but the template
 * is stored.
 */
#include "tests/app/ShellFixture.h"

#include "app/EngineHostInstall.h"
#include "app/MainFrm.h"
#include "app/RavoDoc.h"
#include "app/RavoView.h"
#include "framework/wnd/CommandActions.h"
#include "framework/docview/DocTemplate.h"
#include "res/ResourceIds.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

namespace {

class QuietDoc : public CRavoDoc {
public:
    // Naming CDocument outright skips CRavoDoc's override, which may open a dialog and would block
    // the test.
    bool OnNewDocument() override { return CDocument::OnNewDocument(); }
};

}  // namespace

ShellFrame::ShellFrame()
    : m_template(std::make_unique<CSingleDocTemplate>(
          IDR_MAINFRAME, [] { return std::make_unique<QuietDoc>(); },
          [] { return std::make_unique<CMainFrame>(); },
          [] { return std::make_unique<CRavoView>(); })) {
    // Outcomes of searches reach the frame as in the program.
    InstallEngineHost();
    m_template->OpenDocumentFile(nullptr);
}

// Defaulted here and not in the header, where CSingleDocTemplate is only declared and unique_ptr
// could not delete it.
ShellFrame::~ShellFrame() = default;

CMainFrame& ShellFrame::Frame() const {
    return *static_cast<CMainFrame*>(m_template->GetFrame());
}

QMainWindow& ShellFrame::Window() const {
    return *Frame().GetMainWindow();
}

QAction* ShellFrame::Action(UINT id) const {
    CommandActions* actions = CommandActions::Of(&Window());
    return actions ? actions->Find(id) : nullptr;
}

QToolBar* ShellFrame::ToolBar() const {
    return qobject_cast<QToolBar*>(Frame().GetControlBar(AFX_IDW_TOOLBAR));
}

QWidget* ShellFrame::StatusBar() const {
    return Frame().GetControlBar(AFX_IDW_STATUS_BAR);
}

QMenu* ShellFrame::Menu(const std::string& title) const {
    for (QAction* action : Window().menuBar()->actions()) {
        if (action->menu() && action->text().startsWith(QString::fromStdString(title))) {
            return action->menu();
        }
    }
    return nullptr;
}

QList<QLabel*> ShownLabels(const QWidget& window) {
    QList<QLabel*> shown;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // A label counts as visible only while its ancestors are shown too, so call this with the
        // window up.
        if (label->isVisible()) shown.append(label);
    }
    return shown;
}

QList<QLabel*> ShellFrame::Panes() const {
    return StatusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
}

std::string ShellFrame::Pane(int index) const {
    const QList<QLabel*> panes = Panes();
    // An index past the last pane gives the same empty string as a blank pane.
    return index < panes.size() ? panes[index]->text().toStdString() : std::string();
}
