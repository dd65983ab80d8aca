#ifndef CABOUTBRENNIXDLG_H
#define CABOUTBRENNIXDLG_H

// The about box: the controller writes the version text into it and runs it.

#include "ui_CAboutBrennixDlg.h"

#include <QDialog>

class CAboutBrennixDlg : public QDialog
{
    Q_OBJECT

public:
    // The name and the modal flag are accepted for the program's dialog pattern and not used:
    // whoever shows the dialog decides how it runs.
    explicit CAboutBrennixDlg(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                              Qt::WindowFlags flags = Qt::WindowFlags());
    ~CAboutBrennixDlg() override;

    Ui::CAboutBrennixDlg_gui ui;

protected slots:
    virtual void languageChange();
};

#endif // CABOUTBRENNIXDLG_H
