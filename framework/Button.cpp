/*
 * Lets dialog code read and set buttons and edit boxes through the Qt widget attached to them.
 * Each call casts the widget again, so a control without one, or with one of another kind, ignores
 * the setters and reads as unchecked or empty.
 */
#include "framework/Button.h"

#include "framework/DialogTemplate.h"
#include "framework/QtText.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {

QAbstractButton* AsButton(const CWnd& wnd) {
    return qobject_cast<QAbstractButton*>(wnd.GetWidget());
}

QLineEdit* AsEdit(const CWnd& wnd) {
    return qobject_cast<QLineEdit*>(wnd.GetWidget());
}

}  // namespace

void CButton::SetCheck(int check) {
    QAbstractButton* button = AsButton(*this);
    // Any value other than BST_CHECKED clears the button.
    if (button != nullptr && button->isCheckable()) button->setChecked(check == BST_CHECKED);
}

int CButton::GetCheck() const {
    QAbstractButton* button = AsButton(*this);
    return button != nullptr && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetWindowText(std::string_view text) {
    if (QAbstractButton* button = AsButton(*this)) button->setText(ToQString(text));
}

std::string CButton::GetWindowText() const {
    QAbstractButton* button = AsButton(*this);
    return button != nullptr ? FromQString(button->text()) : std::string();
}

void CEdit::SetWindowText(std::string_view text) {
    if (QLineEdit* edit = AsEdit(*this)) edit->setText(ToQString(text));
}

std::string CEdit::GetWindowText() const {
    QLineEdit* edit = AsEdit(*this);
    return edit != nullptr ? FromQString(edit->text()) : std::string();
}

void CEdit::SetSel(int start, int end) {
    QLineEdit* edit = AsEdit(*this);
    if (edit == nullptr) return;
    // Positions count QString's UTF-16 units, not the bytes of the UTF-8 text.
    const int length = static_cast<int>(edit->text().size());
    // For the text "12345", SetSel(0, -1) turns end into 5 and selects all five characters.
    if (end < 0 || end > length) end = length;
    // A negative start removes the selection, whatever end is.
    if (start < 0) {
        edit->deselect();
        return;
    }
    edit->setSelection(start, end - start);
}
