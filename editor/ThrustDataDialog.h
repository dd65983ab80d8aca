#ifndef THRUSTDATADIALOG_H
#define THRUSTDATADIALOG_H

// The table of the current motor's data points with an entry row for a new point. It is the
// form only: the controller fills and reads the tables and reacts to their signals.

#include "ui_ThrustDataDialog.h"

#include <QDialog>

class ThrustDataDialog : public QDialog
{
    Q_OBJECT

public:
    // The name and the modal flag are accepted for the program's dialog pattern and not used:
    // whoever shows the dialog decides how it runs.
    explicit ThrustDataDialog(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                              Qt::WindowFlags flags = Qt::WindowFlags());
    ~ThrustDataDialog() override;

    Ui::ThrustDataDialog_gui ui;

protected slots:
    virtual void languageChange();
};

#endif // THRUSTDATADIALOG_H
