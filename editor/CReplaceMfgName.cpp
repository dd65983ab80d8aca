/*
 * Builds the Replace manufacturer dialog from its generated form and retranslates it on request.
 */
#include "CReplaceMfgName.h"

CReplaceMfgName::CReplaceMfgName(QWidget* parent, const char* /*name*/, bool /*modal*/,
    Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    ui.setupUi(this);
}

CReplaceMfgName::~CReplaceMfgName() = default;

void CReplaceMfgName::languageChange()
{
    ui.retranslateUi(this);
}
