#pragma once
// Dialog data exchange: DoDataExchange lists DDX_ calls; UpdateData runs them in one direction.
// A failed DDX_Text shows the framework's message, puts the focus into the control with its
// whole text selected, and stops the exchange: every later DDX_ call of the same run does
// nothing, and UpdateData returns false.

#include <cstdint>

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, bool saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    CWnd* const m_pDlgWnd;  // the dialog whose controls are exchanged
    const bool m_bSaveAndValidate;  // true: controls -> members; false: members -> controls

    bool Failed() const { return m_failed; }
    // Focuses the control with its text selected and stops the exchange.
    void Fail(int controlId);

private:
    bool m_failed = false;
};

// Binds the wrapper to the dialog's control (once; later runs keep the binding).
void DDX_Control(CDataExchange* pDX, int controlId, CWnd& control);
// Exchanges an edit box's text with a 32-bit integer under ParseDialogInteger's rule.
void DDX_Text(CDataExchange* pDX, int controlId, std::int32_t& value);
