/*
 * Builds the dialog from its template and adds no message entries, so message lookup continues in
 * CDialog's map.
 */
#include "app/AboutDlg.h"

#include "res/ResourceIds.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

CAboutDlg::~CAboutDlg() = default;

const MessageMap* CAboutDlg::GetThisMessageMap() {
    static const MessageMap map{&CDialog::GetThisMessageMap, {}};
    return &map;
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}
