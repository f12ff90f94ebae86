/*
 * Moves values between a dialog's controls and its members, one DDX_ call per control, with the
 * failure flag in CDataExchange shared by the whole run.
 */
#include "framework/dlg/DataExchange.h"

#include "framework/wnd/AfxApp.h"
#include "framework/base/AfxRes.h"
#include "framework/wnd/Wnd.h"
#include "framework/dlg/IntegerText.h"
#include "framework/base/QtText.h"
#include "framework/base/ResourceSet.h"

#include <QLineEdit>

void CDataExchange::Fail(int controlId) {
    // Set before the lookup, so the run counts as failed even when the control does not exist.
    m_failed = true;
    QWidget* control = m_pDlgWnd->GetDlgItemWidget(controlId);
    if (control == nullptr) return;
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
}

void DDX_Control(CDataExchange* pDX, int controlId, CWnd& control) {
    if (pDX->Failed()) return;
    QWidget* widget = pDX->m_pDlgWnd->GetDlgItemWidget(controlId);
    if (widget != nullptr && control.GetWidget() != widget) control.Attach(widget, false);
}

void DDX_Text(CDataExchange* pDX, int controlId, std::int32_t& value) {
    if (pDX->Failed()) return;
    auto* edit = qobject_cast<QLineEdit*>(pDX->m_pDlgWnd->GetDlgItemWidget(controlId));
    if (edit == nullptr) return;
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(QString::number(value));
        return;
    }
    // The member changes only after a successful parse: "12x" leaves it as it was and fails the
    // run.
    if (const auto parsed = ParseDialogInteger(FromQString(edit->text()))) {
        value = *parsed;
        return;
    }
    AfxMessageBox(LoadResString(AFX_IDP_PARSE_INT).value_or(""));
    pDX->Fail(controlId);
}
