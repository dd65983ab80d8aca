/*
 * Builds the replace-file question from its generated form and retranslates it on request.
 */
#include "CReplaceFilesDlg.h"

CReplaceFilesDlg::CReplaceFilesDlg(QWidget* parent, const char* /*name*/, bool /*modal*/,
    Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    ui.setupUi(this);
}

CReplaceFilesDlg::~CReplaceFilesDlg() = default;

void CReplaceFilesDlg::languageChange()
{
    ui.retranslateUi(this);
}
