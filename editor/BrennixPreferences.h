#ifndef BRENNIXPREFERENCES_H
#define BRENNIXPREFERENCES_H

// A small form for default display units. Nothing in the program shows it.

#include "ui_BrennixPreferences.h"

#include <QDialog>

class BrennixPreferences : public QDialog
{
    Q_OBJECT

public:
    // The name and the modal flag are accepted for the program's dialog pattern and not used:
    // whoever shows the dialog decides how it runs.
    explicit BrennixPreferences(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                                Qt::WindowFlags flags = Qt::WindowFlags());
    ~BrennixPreferences() override;

    Ui::BrennixPreferences_gui ui;

protected slots:
    virtual void languageChange();
};

#endif // BRENNIXPREFERENCES_H
