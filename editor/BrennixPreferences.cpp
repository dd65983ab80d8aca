/*
 * Implements the preferences dialog: the constructor builds the generated form, and languageChange
 * retranslates its texts.
 */
#include "BrennixPreferences.h"

BrennixPreferences::BrennixPreferences(QWidget* parent, const char* /*name*/, bool /*modal*/, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    ui.setupUi(this);
}

BrennixPreferences::~BrennixPreferences() = default;

void BrennixPreferences::languageChange()
{
    ui.retranslateUi(this);
}
