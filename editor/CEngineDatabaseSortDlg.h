#ifndef CENGINEDATABASESORTDLG_H
#define CENGINEDATABASESORTDLG_H

// The Sort dialog: a primary and an optional secondary sort key and the sort direction.

#include "ui_CEngineDatabaseSortDlg.h"

#include <QDialog>

class CEngineDatabaseSortDlg : public QDialog
{
    Q_OBJECT

public:
    // The name and the modal flag are accepted for the program's dialog pattern and ignored:
    // the controller runs the dialog modally through the dialog seam.
    explicit CEngineDatabaseSortDlg(QWidget* parent = nullptr, const char* name = nullptr,
        bool modal = false, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CEngineDatabaseSortDlg() override;

    // The generated form; the controller reaches the widgets through it.
    Ui::CEngineDatabaseSortDlg_gui ui;

protected slots:
    virtual void languageChange();
};

#endif // CENGINEDATABASESORTDLG_H
