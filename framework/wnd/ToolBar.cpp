#include "framework/wnd/ToolBar.h"

#include "framework/access/AccessibleButton.h"
#include "framework/access/AccessibleText.h"
#include "framework/wnd/CommandActions.h"
#include "framework/base/QtText.h"
#include "framework/base/ResourceSet.h"
#include "framework/wnd/FloatingToolDock.h"
#include "framework/wnd/StripIcon.h"
#include "framework/wnd/ToolRowsPanel.h"

#include <QAction>
#include <QBitmap>
#include <QEvent>
#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QTimer>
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

// The bar's title: the name of the command that shows and hides it (its id is the bar's).
QString BarTitle(UINT id) {
    const CommandDef* cmd = FindCommandDef(id);
    return cmd ? ToQString(CleanCommandText(cmd->text)) : QString();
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

// Dragged off its side, Qt leaves the bar floating as a bare strip when the mouse button goes
// up; once Qt is done with the drag, the bar moves into a window of its own.
class CToolBar::DragEnd final : public QObject {
public:
    explicit DragEnd(CToolBar& bar) : m_bar(bar) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            QTimer::singleShot(0, watched, [this] { m_bar.Float(); });
        }
        return false;
    }

private:
    CToolBar& m_bar;
};

CToolBar::CToolBar()
    : m_tooltips(std::make_unique<TooltipFilter>()), m_dragEnd(std::make_unique<DragEnd>(*this)) {}

CToolBar::~CToolBar() {
    // Its buttons call back into this bar.
    delete m_dock.data();
}

QToolBar* CToolBar::Bar() const {
    return qobject_cast<QToolBar*>(GetWidget());
}

bool CToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect borders, UINT id) {
    QMainWindow* frame = MainWindowOf(parent);
    if (frame == nullptr || IsWindow() || !CreationAllowed(id)) return false;
    auto* bar = new QToolBar(frame);
    bar->setWindowTitle(BarTitle(id));
    bar->setMovable((style & CBRS_GRIPPER) != 0);
    bar->setFloatable(false);
    bar->setAllowedAreas(AreasOf(style & CBRS_ALIGN_ANY));
    bar->setIconSize(QSize(16, 15));
    bar->setContentsMargins(borders.left, borders.top, borders.right, borders.bottom);
    bar->setProperty("afxFlat", (ctrlStyle & TBSTYLE_FLAT) != 0);
    frame->addToolBar(InitialArea(style), bar);
    bar->installEventFilter(m_dragEnd.get());
    AttachBar(bar, id, style);
    m_frame = frame;
    return true;
}

void CToolBar::DecorateButton(QToolButton& button) const {
    const auto it = m_commands.find(button.defaultAction());
    const CommandDef* cmd = it == m_commands.end() ? nullptr : FindCommandDef(it->second);
    if (cmd == nullptr) return;
    button.setAutoRaise(Bar() == nullptr || Bar()->property("afxFlat").toBool());
    NameForAccessibility(button, *cmd);
    if (!(GetBarStyle() & CBRS_FLYBY)) button.setStatusTip({});
    if (!(GetBarStyle() & CBRS_TOOLTIPS) || LoadCommandStrings(cmd->id).tooltip.empty()) {
        m_tooltips->Silence(&button);
    }
}

bool CToolBar::LoadToolBar(UINT id) {
    QToolBar* bar = Bar();
    const ToolBarDef* def = LoadToolBarDef(id);
    CommandActions* actions = CommandActions::Of(m_frame);
    if (bar == nullptr || def == nullptr || actions == nullptr) return false;
    const QPixmap strip = LoadStrip(def->bitmap);
    if (strip.isNull()) return false;
    const std::shared_ptr<QSvgRenderer> shapes = LoadStripShapes(ToQString(def->shapes));

    EnsureAccessibleButtons();
    Dock(std::nullopt);
    delete m_dock.data();
    bar->clear();
    m_items.clear();
    m_commands.clear();
    m_tooltips = std::make_unique<TooltipFilter>();
    for (const UINT command : def->buttons) {
        if (command == ID_SEPARATOR) {
            bar->addSeparator();
            m_items.push_back(nullptr);
            continue;
        }
        const CommandDef* cmd = FindCommandDef(command);
        QAction* action = actions->Find(command);
        if (cmd == nullptr || action == nullptr || cmd->image < 0) return false;
        action->setIcon(MakeStripIcon(strip, shapes, cmd->image,
                                      QSize(def->imageWidth, def->imageHeight)));
        action->setIconVisibleInMenu(false);
        bar->addAction(action);
        m_items.push_back(action);
        m_commands[action] = command;
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
            DecorateButton(*button);
        }
    }
    return true;
}

void CToolBar::EnableDocking(DWORD align) {
    QToolBar* bar = Bar();
    if (bar == nullptr) return;
    bar->setAllowedAreas(AreasOf(align));
    bar->setMovable(true);
    bar->setFloatable(true);
}

int CToolBar::GetCount() const {
    QToolBar* bar = Bar();
    return bar ? static_cast<int>(bar->actions().size()) : 0;
}

QWidget* CToolBar::GetFloatingWindow() const {
    return m_dock.data();
}

void CToolBar::Float() {
    QToolBar* bar = Bar();
    // Flying into a drop zone, the bar is still a window that bypasses the window manager.
    if (bar == nullptr || !bar->isWindow() ||
        bar->windowFlags().testFlag(Qt::X11BypassWindowManagerHint)) {
        return;
    }
    const QPoint where = bar->geometry().topLeft();
    // Back into its place on its side, hidden: a double click on the window's caption shows it
    // there again.
    bar->hide();
    bar->setWindowFlags(Qt::Widget);
    if (m_dock == nullptr) {
        FloatingToolDock::Handlers handlers{
            [this] { Dock(std::nullopt); },
            [this](Qt::ToolBarArea area) { Dock(area); },
        };
        auto* panel = new ToolRowsPanel(bar->windowTitle(), m_items, bar->iconSize(),
                                        [this](QToolButton& button) { DecorateButton(button); });
        m_dock = new FloatingToolDock(*m_frame, panel, bar->allowedAreas(), std::move(handlers));
    }
    m_dock->FloatAt(where);
    m_floating = true;
}

void CToolBar::Dock(std::optional<Qt::ToolBarArea> area) {
    if (!m_floating) return;
    m_floating = false;
    if (m_dock != nullptr) m_dock->hide();
    QToolBar* bar = Bar();
    if (bar == nullptr) return;
    if (area) m_frame->addToolBar(*area, bar);
    bar->show();
}

bool CToolBar::IsBarVisible() const {
    if (m_floating) return m_dock != nullptr && !m_dock->isHidden();
    return CControlBar::IsBarVisible();
}

void CToolBar::ShowBar(bool show) {
    if (m_floating && m_dock != nullptr) {
        m_dock->setVisible(show);
        return;
    }
    CControlBar::ShowBar(show);
}
