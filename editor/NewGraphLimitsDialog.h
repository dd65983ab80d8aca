#ifndef NEWGRAPHLIMITSDIALOG_H
#define NEWGRAPHLIMITSDIALOG_H

// Asks for a new burn-time limit and peak thrust of the thrust graph. The controller binds its
// widgets, connects the OK button and runs it; Cancel and Escape reject it.

#include "ui_NewGraphLimitsDialog.h"

#include <QDialog>

class NewGraphLimitsDialog : public QDialog
{
    Q_OBJECT

public:
    // The name and the modal flag are accepted for the program's dialog pattern and not used:
    // whoever shows the dialog decides how it runs.
    explicit NewGraphLimitsDialog(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~NewGraphLimitsDialog() override;

    Ui::NewGraphLimitsDialog_gui ui;

protected slots:
    virtual void languageChange();
};

#endif // NEWGRAPHLIMITSDIALOG_H
