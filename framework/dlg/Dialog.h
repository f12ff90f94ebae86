#pragma once
// A modal dialog built from a dialog template (framework/DialogTemplate.h). DoModal creates a
// QDialog from the template, attaches it, runs OnInitDialog and a real modal loop
// (QDialog::exec, which also delivers posted messages), and destroys the widgets again when the
// loop ends. Control notifications (BN_CLICKED) go through the message map; the OK and Cancel
// commands (ids 1 and 2) reach the virtual OnOK and OnCancel through CDialog's own map.

#include "framework/wnd/Wnd.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CDataExchange;
struct DialogTemplate;

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    // Runs the dialog modally: IDOK or IDCANCEL (or whatever EndDialog gave); -1 when the
    // template does not exist. The owner is the parent given, else the main window.
    virtual int DoModal();

    // Called before the dialog is shown: the base runs UpdateData(false). Returning true gives
    // the focus to the first control with the tab-stop style.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    // The OK command: UpdateData(true), and EndDialog(IDOK) when it succeeded.
    virtual void OnOK();
    // The Cancel command (Cancel button, Esc, close box): EndDialog(IDCANCEL).
    virtual void OnCancel();

    // Runs the exchange in one direction; false when a control failed validation.
    bool UpdateData(bool saveAndValidate = true);
    void EndDialog(int result);

    // The control with the id as a window, or nullptr while the dialog has no such control.
    CWnd* GetDlgItem(int id);
    // The control's Qt widget, or nullptr.
    QWidget* GetDlgItemWidget(int id) const override;
    // The title of the group box whose frame holds the control, or "" when none does.
    std::string GetGroupBoxText(int id) const;

    // The command or notification of a control: the message map first, then nothing.
    void OnCommand(UINT id, UINT code = BN_CLICKED);

private:
    class DialogWidget;
    friend class DialogWidget;

    void BuildControls(DialogWidget& dialog, const DialogTemplate& tmpl);
    void PlaceDialog(DialogWidget& dialog, const DialogTemplate& tmpl) const;
    void SetInitialFocus();
    void ClickRadio(int id);
    void ArrowInGroup(int id, bool forward);

    UINT m_templateId;
    CWnd* m_parent;
    std::map<int, QWidget*> m_controls;          // while the dialog exists
    std::vector<int> m_order;                    // control ids in template order
    std::map<int, int> m_groupOf;                // control id -> group index
    std::map<int, std::unique_ptr<CWnd>> m_items;  // wrappers handed out by GetDlgItem
};
