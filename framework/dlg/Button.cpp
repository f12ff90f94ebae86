/*
 * Passes check state and caption on to the attached Qt button, and does nothing when the attached
 * widget is not one.
 */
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
    // setChecked does not emit clicked, so no button command follows; any value but BST_CHECKED
    // clears the button.
    if (button != nullptr && button->isCheckable()) button->setChecked(check == BST_CHECKED);
}

void CButton::SetWindowText(std::string_view text) {
    if (QAbstractButton* button = AsButton(*this)) button->setText(ToQString(text));
}
