/*
 * Builds the new graph limits dialog from its generated form and retranslates it when asked.
 */
#include "NewGraphLimitsDialog.h"

NewGraphLimitsDialog::NewGraphLimitsDialog(QWidget* parent, const char* /*name*/, bool /*modal*/, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    ui.setupUi(this);
}

NewGraphLimitsDialog::~NewGraphLimitsDialog() = default;

void NewGraphLimitsDialog::languageChange()
{
    ui.retranslateUi(this);
}
