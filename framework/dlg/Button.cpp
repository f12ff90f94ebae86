#include "framework/dlg/Button.h"

#include "framework/base/DialogTemplate.h"
#include "framework/base/QtText.h"

#include <QAbstractButton>

namespace {

QAbstractButton* AsButton(const CWnd& wnd) {
    return qobject_cast<QAbstractButton*>(wnd.GetWidget());
}

}  // namespace

void CButton::SetCheck(int check) {
    QAbstractButton* button = AsButton(*this);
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
