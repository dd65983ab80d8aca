/*
 * Implements the Sort dialog: the constructor builds the generated form, and languageChange
 * retranslates its texts.
 */
#include "CEngineDatabaseSortDlg.h"

CEngineDatabaseSortDlg::CEngineDatabaseSortDlg(QWidget* parent, const char* /*name*/, bool /*modal*/,
    Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    ui.setupUi(this);
}

CEngineDatabaseSortDlg::~CEngineDatabaseSortDlg() = default;

void CEngineDatabaseSortDlg::languageChange()
{
    ui.retranslateUi(this);
}
