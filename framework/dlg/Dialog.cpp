#include "framework/dlg/Dialog.h"

#include "framework/access/AccessibleButton.h"
#include "framework/dlg/DataExchange.h"
#include "framework/base/DialogTemplate.h"
#include "framework/dlg/GroupBoxes.h"
#include "framework/base/QtText.h"
#include "framework/base/ResourceSet.h"
#include "framework/wnd/MainWnd.h"
#include "framework/wnd/OwnCaption.h"

#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The template's font names map to CJK-capable families that Debian's fonts-noto-cjk
// installs: "System" (a sans face) to Noto Sans CJK SC, "宋体" (SimSun, a Song/serif face) to
// Noto Serif CJK SC. Unknown names are asked for as they are, with the sans face as fallback.
QFont DialogFont(std::string_view name, int pointSize) {
    QString family = ToQString(name);
    if (name == "System" || name == "MS Shell Dlg" || name.empty()) {
        family = QStringLiteral("Noto Sans CJK SC");
    } else if (name == "宋体" || name == "SimSun") {
        family = QStringLiteral("Noto Serif CJK SC");
    }
    QFont font(family);
    font.setFamilies({family, QStringLiteral("Noto Sans CJK SC")});
    font.setStyleHint(QFont::SansSerif);
    // Points at the classic 96 pixels per inch, so the layout does not depend on the screen.
    font.setPixelSize((pointSize * 96 + 36) / 72);
    return font;
}

// Dialog base units of a font, computed as the classic platform does: the average width of the
// 52 Latin letters (rounded) and the font's height.
struct BaseUnits {
    int x;
    int y;
};

BaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics fm(font);
    const int width =
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(width / 26 + 1) / 2, fm.height()};
}

int MulDiv(int a, int b, int c) {
    return (a * b + c / 2) / c;
}

QRect ToPixels(const BaseUnits& units, int x, int y, int cx, int cy) {
    const int left = MulDiv(x, units.x, 4);
    const int top = MulDiv(y, units.y, 8);
    return QRect(left, top, MulDiv(x + cx, units.x, 4) - left, MulDiv(y + cy, units.y, 8) - top);
}

// A push-like automatic radio button: the dialog decides its check state on a click.
// The arrow keys move through the group and click the radio button they reach, as the
// classic dialog manager does.
class RadioPushButton final : public QPushButton {
public:
    RadioPushButton(const QString& text, QWidget* parent, std::function<void()> onClick,
                    std::function<void(bool)> onArrow)
        : QPushButton(text, parent), m_onClick(std::move(onClick)), m_onArrow(std::move(onArrow)) {
        setCheckable(true);
        setAutoExclusive(false);
        MarkAccessibleRadio(this);
    }

protected:
    void nextCheckState() override { m_onClick(); }

    void keyPressEvent(QKeyEvent* event) override {
        const auto mods = event->modifiers() & ~Qt::KeypadModifier;
        const int key = event->key();
        if (mods == Qt::NoModifier &&
            (key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down)) {
            m_onArrow(key == Qt::Key_Right || key == Qt::Key_Down);
            return;
        }
        QPushButton::keyPressEvent(event);
    }

private:
    std::function<void()> m_onClick;
    std::function<void(bool)> m_onArrow;
};

// An icon control shows the classic icon size, 32 by 32 pixels.
constexpr int kIconSide = 32;

// "#128" names icon 128: its images from the resource set (or, where the set has none, the
// image :/icons/128.png), at the size that fits the screen's scale, so it stays sharp there.
QPixmap IconPixmap(std::string_view name, qreal devicePixelRatio) {
    QString number = ToQString(name);
    if (number.startsWith(QLatin1Char('#'))) number.remove(0, 1);
    QIcon icon;
    for (std::string_view path : LoadIconDef(number.toUInt())) icon.addFile(ToQString(path));
    if (icon.isNull()) icon.addFile(QStringLiteral(":/icons/%1.png").arg(number));
    QPixmap pixmap = icon.pixmap(QSize(kIconSide, kIconSide), devicePixelRatio);
    if (pixmap.isNull()) {
        pixmap = QPixmap(kIconSide, kIconSide);
        pixmap.fill(Qt::transparent);
    }
    return pixmap;
}

// A group box drawn as the classic one: a thin frame whose top line runs through the middle of
// the title, the title near the left end, the inside not filled.
QGroupBox* MakeGroupBox(const QString& title, QWidget& dialog) {
    auto* box = new QGroupBox(title, &dialog);
    const int half = QFontMetrics(dialog.font()).height() / 2;
    box->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 0px;"
                                      " margin-top: %1px; }"
                                      "QGroupBox::title { subcontrol-origin: margin;"
                                      " subcontrol-position: top left; left: %2px;"
                                      " padding: 0px 2px; }")
                           .arg(half)
                           .arg(half / 2));
    return box;
}

}  // namespace

// The Qt side of a dialog: Enter, Esc and the close box become the dialog's commands.
class CDialog::DialogWidget final : public QDialog {
public:
    DialogWidget(CDialog& owner, QWidget* parent) : QDialog(parent), m_owner(owner) {}

    void reject() override { m_owner.OnCommand(IDCANCEL); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const auto mods = event->modifiers() & ~Qt::KeypadModifier;
        if (!enter || mods != Qt::NoModifier) {
            QDialog::keyPressEvent(event);
            return;
        }
        // A focused push button takes Enter itself; otherwise the default push button; in a
        // dialog without one, the OK command, as the classic dialog manager does.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget());
            button != nullptr && !button->isCheckable() && button->isEnabled()) {
            button->click();
            return;
        }
        for (const auto& [id, widget] : m_owner.m_controls) {
            auto* button = qobject_cast<QPushButton*>(widget);
            if (button != nullptr && button->isDefault()) {
                if (button->isEnabled()) button->click();
                return;
            }
        }
        m_owner.OnCommand(IDOK);
    }

private:
    CDialog& m_owner;
};

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parent(parent) {}

CDialog::~CDialog() {
    m_items.clear();
    delete Detach();
}

const MessageMap* CDialog::GetThisMessageMap() {
    static constexpr MapEntry kEntries[] = {
        msgmap::Clicked<&CDialog::OnOK>(IDOK),
        msgmap::Clicked<&CDialog::OnCancel>(IDCANCEL),
    };
    static const MessageMap map{&CWnd::GetThisMessageMap, kEntries};
    return &map;
}

int CDialog::DoModal() {
    const DialogTemplate* tmpl = LoadDialogTemplate(m_templateId);
    if (tmpl == nullptr) return -1;

    EnsureAccessibleButtons();
    CWnd* owner = m_parent != nullptr ? m_parent : AfxGetMainWnd();
    QWidget* ownerWidget = owner != nullptr ? owner->GetWidget() : nullptr;
    auto* dialog = new DialogWidget(*this, ownerWidget);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           ((tmpl->style & WS_SYSMENU) ? Qt::WindowCloseButtonHint
                                                       : Qt::WindowType(0)) |
                           Qt::MSWindowsFixedSizeDialogHint);
    dialog->setWindowTitle(ToQString(tmpl->caption));
    dialog->setFont(DialogFont(tmpl->fontName, tmpl->pointSize));
    Attach(dialog, true);

    BuildControls(*dialog, *tmpl);
    PlaceDialog(*dialog, *tmpl);
    AfxAddOwnCaption(*dialog);
    if (OnInitDialog()) SetInitialFocus();

    // exec() is the modal loop; it also delivers posted messages to every window.
    const int result = dialog->exec();

    m_items.clear();
    m_controls.clear();
    m_order.clear();
    m_groupOf.clear();
    delete Detach();
    return result;
}

void CDialog::BuildControls(DialogWidget& dialog, const DialogTemplate& tmpl) {
    const BaseUnits units = BaseUnitsOf(dialog.font());
    int group = 0;
    QWidget* previousInTabChain = nullptr;
    for (const DialogControl& c : tmpl.controls) {
        if ((c.style & WS_GROUP) && &c != tmpl.controls.data()) ++group;
        const QString text = ToQString(c.text);
        const UINT buttonType = c.style & BS_TYPEMASK;
        QWidget* widget = nullptr;
        switch (c.kind) {
        case ControlKind::Button:
            if (buttonType == BS_GROUPBOX) {
                widget = MakeGroupBox(text, dialog);
            } else if (buttonType == BS_AUTORADIOBUTTON) {
                const int id = c.id;
                auto* radio = new RadioPushButton(
                    text, &dialog, [this, id] { ClickRadio(id); },
                    [this, id](bool forward) { ArrowInGroup(id, forward); });
                radio->setAutoDefault(false);
                widget = radio;
            } else {
                auto* button = new QPushButton(text, &dialog);
                button->setAutoDefault(false);
                button->setDefault(buttonType == BS_DEFPUSHBUTTON);
                widget = button;
            }
            break;
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(text, &dialog);
            edit->setAlignment((c.style & ES_CENTER) ? Qt::AlignCenter
                                                     : Qt::AlignLeft | Qt::AlignVCenter);
            edit->setFrame((c.style & WS_BORDER) != 0);
            edit->setTextMargins(0, 0, 0, 0);
            widget = edit;
            break;
        }
        case ControlKind::Static: {
            auto* label = new QLabel(&dialog);
            if ((c.style & 0x000Fu) == SS_ICON) {
                label->setPixmap(IconPixmap(c.text, dialog.devicePixelRatio()));
            } else {
                label->setTextFormat(Qt::PlainText);
                label->setWordWrap(true);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                label->setText(text);
            }
            widget = label;
            break;
        }
        }

        QRect rect = ToPixels(units, c.x, c.y, c.cx, c.cy);
        if (c.kind == ControlKind::Static && (c.style & 0x000Fu) == SS_ICON) {
            // An icon control takes the size of its icon, as on the classic platform.
            const QPixmap icon = static_cast<QLabel*>(widget)->pixmap();
            rect.setSize(icon.deviceIndependentSize().toSize());
        }
        widget->setGeometry(rect);
        widget->setObjectName(QStringLiteral("ctl%1").arg(c.id));

        const bool focusable = c.kind == ControlKind::Edit ||
                               (c.kind == ControlKind::Button && buttonType != BS_GROUPBOX);
        if (!focusable) {
            widget->setFocusPolicy(Qt::NoFocus);
        } else {
            widget->setFocusPolicy((c.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
            if (previousInTabChain != nullptr) QWidget::setTabOrder(previousInTabChain, widget);
            previousInTabChain = widget;
        }
        if (c.kind == ControlKind::Button && buttonType == BS_GROUPBOX) widget->lower();

        if (c.id != IDC_STATIC) {
            m_order.push_back(c.id);
            m_controls.emplace(c.id, widget);
            m_groupOf.emplace(c.id, group);
        }
        if (c.kind == ControlKind::Button && buttonType != BS_GROUPBOX) {
            const UINT id = static_cast<UINT>(c.id);
            QObject::connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked,
                             &dialog, [this, id] { OnCommand(id, BN_CLICKED); });
        }
    }
    // Group boxes stay behind every other control, whatever their place in the template.
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        box->lower();
    }
    NestInGroupBoxes(dialog);
}

void CDialog::PlaceDialog(DialogWidget& dialog, const DialogTemplate& tmpl) const {
    const BaseUnits units = BaseUnitsOf(dialog.font());
    const QRect client = ToPixels(units, tmpl.x, tmpl.y, tmpl.cx, tmpl.cy);
    dialog.setFixedSize(client.size());

    QWidget* owner = dialog.parentWidget();
    if ((tmpl.x == 0 && tmpl.y == 0) || (tmpl.style & DS_CENTER)) {
        QRect area;
        if (owner != nullptr) {
            area = owner->window()->frameGeometry();
        } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
            area = screen->availableGeometry();
        }
        if (area.isValid()) {
            dialog.move(area.center() - QPoint(client.width() / 2, client.height() / 2));
        }
    } else {
        const QPoint origin = owner != nullptr ? owner->mapToGlobal(QPoint(0, 0)) : QPoint();
        dialog.move(origin + client.topLeft());
    }
}

void CDialog::SetInitialFocus() {
    QWidget* dialog = GetWidget();
    if (dialog == nullptr) return;
    // Template order is the tab chain: the first control that Tab can reach gets the focus.
    const DialogTemplate* tmpl = LoadDialogTemplate(m_templateId);
    for (const DialogControl& c : tmpl->controls) {
        if (!(c.style & WS_TABSTOP)) continue;
        QWidget* widget = GetDlgItemWidget(c.id);
        if (widget == nullptr || !widget->isEnabled()) continue;
        widget->setFocus(Qt::TabFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
        return;
    }
}

void CDialog::ClickRadio(int id) {
    // The classic automatic radio button: check the clicked one, clear the rest of its group.
    const auto group = m_groupOf.find(id);
    if (group == m_groupOf.end()) return;
    for (const auto& [otherId, widget] : m_controls) {
        auto* radio = dynamic_cast<RadioPushButton*>(widget);
        if (radio == nullptr || m_groupOf[otherId] != group->second) continue;
        radio->setChecked(otherId == id);
    }
}

void CDialog::ArrowInGroup(int id, bool forward) {
    // The next (or previous) enabled control of the same group, wrapping round inside it.
    std::vector<int> group;
    for (int other : m_order) {
        QWidget* widget = m_controls[other];
        if (m_groupOf[other] == m_groupOf[id] && (other == id || widget->isEnabled())) {
            group.push_back(other);
        }
    }
    const auto at = std::find(group.begin(), group.end(), id);
    if (at == group.end() || group.size() < 2) return;
    const std::size_t i = static_cast<std::size_t>(at - group.begin());
    const int next = group[(i + (forward ? 1 : group.size() - 1)) % group.size()];
    QWidget* widget = m_controls[next];
    widget->setFocus(Qt::TabFocusReason);
    if (auto* radio = dynamic_cast<RadioPushButton*>(widget)) radio->click();
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(CDataExchange* /*pDX*/) {}

void CDialog::OnOK() {
    if (!UpdateData(true)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.Failed();
}

void CDialog::EndDialog(int result) {
    if (auto* dialog = qobject_cast<QDialog*>(GetWidget())) dialog->done(result);
}

QWidget* CDialog::GetDlgItemWidget(int id) const {
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

CWnd* CDialog::GetDlgItem(int id) {
    QWidget* widget = GetDlgItemWidget(id);
    if (widget == nullptr) return nullptr;
    auto& item = m_items[id];
    if (!item) {
        item = std::make_unique<CWnd>();
        item->Attach(widget, false);
    }
    return item.get();
}

std::string CDialog::GetGroupBoxText(int id) const {
    return GroupTitleOf(GetDlgItemWidget(id));
}

void CDialog::OnCommand(UINT id, UINT code) {
    Dispatch(EntryKind::Notify, code, id, MsgArgs{});
}
