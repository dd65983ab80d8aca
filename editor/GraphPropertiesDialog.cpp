/*
 * Builds the graph properties dialog from its generated form and retranslates it when asked.
 */
#include "GraphPropertiesDialog.h"

GraphPropertiesDialog::GraphPropertiesDialog(QWidget* parent, const char* /*name*/, bool /*modal*/, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    ui.setupUi(this);
}

GraphPropertiesDialog::~GraphPropertiesDialog() = default;

void GraphPropertiesDialog::languageChange()
{
    ui.retranslateUi(this);
}
