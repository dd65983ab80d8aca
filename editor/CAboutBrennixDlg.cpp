/*
 * Implements the about box: the constructor builds the generated form, and languageChange
 * retranslates its texts.
 */
#include "CAboutBrennixDlg.h"

CAboutBrennixDlg::CAboutBrennixDlg(QWidget* parent, const char* /*name*/, bool /*modal*/, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    ui.setupUi(this);
}

CAboutBrennixDlg::~CAboutBrennixDlg() = default;

void CAboutBrennixDlg::languageChange()
{
    ui.retranslateUi(this);
}
