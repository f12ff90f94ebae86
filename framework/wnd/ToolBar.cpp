#include "framework/wnd/ToolBar.h"

#include "framework/access/AccessibleButton.h"
#include "framework/access/AccessibleText.h"
#include "framework/wnd/CommandActions.h"
#include "framework/base/QtText.h"
#include "framework/base/ResourceSet.h"
#include "framework/wnd/StripIcon.h"

#include <QAction>
#include <QBitmap>
#include <QEvent>
#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <set>

namespace {

// The grey of the button face in the strip; it becomes transparent, so the images sit on the
// face colour of the current style.
constexpr QRgb kButtonFace = qRgb(0xC0, 0xC0, 0xC0);

Qt::ToolBarAreas AreasOf(DWORD align) {
    Qt::ToolBarAreas areas;
    if (align & CBRS_ALIGN_TOP) areas |= Qt::TopToolBarArea;
    if (align & CBRS_ALIGN_BOTTOM) areas |= Qt::BottomToolBarArea;
    if (align & CBRS_ALIGN_LEFT) areas |= Qt::LeftToolBarArea;
    if (align & CBRS_ALIGN_RIGHT) areas |= Qt::RightToolBarArea;
    return areas;
}

Qt::ToolBarArea InitialArea(DWORD style) {
    if (style & CBRS_ALIGN_BOTTOM) return Qt::BottomToolBarArea;
    if (style & CBRS_ALIGN_LEFT) return Qt::LeftToolBarArea;
    if (style & CBRS_ALIGN_RIGHT) return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}

QPixmap LoadStrip(std::string_view path) {
    QPixmap strip(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    if (!strip.isNull()) strip.setMask(strip.createMaskFromColor(QColor(kButtonFace)));
    return strip;
}

// The command's text without mnemonic and key label as the button's name, its prompt as the
// description.
void NameForAccessibility(QToolButton& button, const CommandDef& cmd) {
    button.setAccessibleName(ToQString(CleanCommandText(cmd.text)));
    button.setAccessibleDescription(ToQString(LoadCommandStrings(cmd.id).prompt));
}

}  // namespace

// Swallows the tooltip of a button whose command has no tooltip part: a Qt action would show
// its text instead.
class CToolBar::TooltipFilter final : public QObject {
public:
    void Silence(QWidget* button) {
        m_silent.insert(button);
        button->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || m_silent.count(watched) == 0) return false;
        QToolTip::hideText();
        event->ignore();
        return true;
    }

private:
    std::set<QObject*> m_silent;
};

CToolBar::CToolBar() : m_tooltips(std::make_unique<TooltipFilter>()) {}

CToolBar::~CToolBar() = default;

bool CToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect borders, UINT id) {
    QMainWindow* frame = MainWindowOf(parent);
    if (frame == nullptr || IsWindow() || !CreationAllowed(id)) return false;
    auto* bar = new QToolBar(frame);
    bar->setMovable((style & CBRS_GRIPPER) != 0);
    bar->setFloatable(false);
    bar->setAllowedAreas(AreasOf(style & CBRS_ALIGN_ANY));
    bar->setIconSize(QSize(16, 15));
    bar->setContentsMargins(borders.left, borders.top, borders.right, borders.bottom);
    bar->setProperty("ravoFlat", (ctrlStyle & TBSTYLE_FLAT) != 0);
    frame->addToolBar(InitialArea(style), bar);
    AttachBar(bar, id, style);
    m_frame = frame;
    return true;
}

bool CToolBar::LoadToolBar(UINT id) {
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    const ToolBarDef* def = LoadToolBarDef(id);
    CommandActions* actions = CommandActions::Of(m_frame);
    if (bar == nullptr || def == nullptr || actions == nullptr) return false;
    const QPixmap strip = LoadStrip(def->bitmap);
    if (strip.isNull()) return false;
    const std::shared_ptr<QSvgRenderer> shapes = LoadStripShapes(ToQString(def->shapes));

    EnsureAccessibleButtons();
    bar->clear();
    m_tooltips = std::make_unique<TooltipFilter>();
    const bool flat = bar->property("ravoFlat").toBool();
    for (const UINT command : def->buttons) {
        if (command == ID_SEPARATOR) {
            bar->addSeparator();
            continue;
        }
        const CommandDef* cmd = FindCommandDef(command);
        QAction* action = actions->Find(command);
        if (cmd == nullptr || action == nullptr || cmd->image < 0) return false;
        action->setIcon(MakeStripIcon(strip, shapes, cmd->image,
                                      QSize(def->imageWidth, def->imageHeight)));
        action->setIconVisibleInMenu(false);
        bar->addAction(action);
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        if (button == nullptr) continue;
        button->setAutoRaise(flat);
        NameForAccessibility(*button, *cmd);
        if (!(GetBarStyle() & CBRS_FLYBY)) button->setStatusTip({});
        if (!(GetBarStyle() & CBRS_TOOLTIPS) || LoadCommandStrings(command).tooltip.empty()) {
            m_tooltips->Silence(button);
        }
    }
    return true;
}

void CToolBar::EnableDocking(DWORD align) {
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    if (bar == nullptr) return;
    bar->setAllowedAreas(AreasOf(align));
    bar->setMovable(true);
    bar->setFloatable(true);
}

int CToolBar::GetCount() const {
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    return bar ? static_cast<int>(bar->actions().size()) : 0;
}
