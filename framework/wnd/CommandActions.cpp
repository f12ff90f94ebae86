#include "framework/wnd/CommandActions.h"

#include "framework/msg/CmdUI.h"
#include "framework/base/QtText.h"
#include "framework/base/ResourceSet.h"

#include <QAction>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include <string_view>

namespace {

constexpr const char* kObjectName = "afx-command-actions";

// The update state of a command, applied to its action as the handler sets it.
class ActionCmdUI final : public CCmdUI {
public:
    ActionCmdUI(UINT id, QAction& action) : CCmdUI(id), m_action(action) {}

    void Enable(bool on) override {
        m_action.setEnabled(on);
    }
    void SetCheck(int check) override {
        m_action.setCheckable(true);
        m_action.setChecked(check != 0);
    }

private:
    QAction& m_action;
};

// A menu draws an action's shortcut as the item's key label unless the text brings its own
// after "\t". The command's text is the whole label, so a key the text does not show is bound
// to the window instead, where it triggers the same action.
void BindKey(const CommandDef& def, QAction& action, QWidget* window) {
    if (def.shortcut.empty()) return;
    const QKeySequence key(ToQString(def.shortcut), QKeySequence::PortableText);
    if (def.text.find('\t') != std::string_view::npos) {
        action.setShortcut(key);
        return;
    }
    auto* hidden = new QShortcut(key, window);
    hidden->setContext(Qt::WindowShortcut);
    QObject::connect(hidden, &QShortcut::activated, &action, &QAction::trigger);
}

QAction* MakeAction(const CommandDef& def, QWidget* window) {
    auto* action = new QAction(ToQString(def.text), window);
    const CommandStrings strings = LoadCommandStrings(def.id);
    action->setStatusTip(ToQString(strings.prompt));
    action->setToolTip(ToQString(strings.tooltip));
    action->setShortcutContext(Qt::WindowShortcut);
    BindKey(def, *action, window);
    window->addAction(action);
    return action;
}

}  // namespace

CommandActions::CommandActions(QWidget* window, CommandRoute route)
    : QObject(window), m_route(std::move(route)) {
    setObjectName(kObjectName);
    for (const CommandDef& def : CommandTable()) {
        QAction* action = MakeAction(def, window);
        const UINT id = def.id;
        connect(action, &QAction::triggered, this, [this, id] { Run(id); });
        m_actions.emplace(id, action);
    }
}

QAction* CommandActions::Find(UINT id) const {
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CommandActions::Run(UINT id) {
    // A handler may close the frame and with it this object.
    QPointer<CommandActions> alive(this);
    if (m_route) m_route(id, nullptr);
    if (alive) UpdateAll();
}

void CommandActions::UpdateAll() {
    if (!m_route) return;
    for (const auto& [id, action] : m_actions) {
        ActionCmdUI ui(id, *action);
        m_route(id, &ui);
    }
}

CommandActions* CommandActions::Of(const QWidget* window) {
    if (window == nullptr) return nullptr;
    return dynamic_cast<CommandActions*>(
        window->findChild<QObject*>(kObjectName, Qt::FindDirectChildrenOnly));
}
