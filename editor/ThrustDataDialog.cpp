/*
 * Builds the thrust data dialog from its generated form and retranslates it on request.
 */
#include "ThrustDataDialog.h"

ThrustDataDialog::ThrustDataDialog(QWidget* parent, const char* /*name*/, bool /*modal*/, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    ui.setupUi(this);
}

ThrustDataDialog::~ThrustDataDialog() = default;

void ThrustDataDialog::languageChange()
{
    ui.retranslateUi(this);
}
