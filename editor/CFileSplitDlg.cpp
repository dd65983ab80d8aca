/*
 * Builds the File split dialog from its generated form and retranslates it on request.
 */
#include "CFileSplitDlg.h"

CFileSplitDlg::CFileSplitDlg(QWidget* parent, const char* /*name*/, bool /*modal*/,
    Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    ui.setupUi(this);
}

CFileSplitDlg::~CFileSplitDlg() = default;

void CFileSplitDlg::languageChange()
{
    ui.retranslateUi(this);
}
