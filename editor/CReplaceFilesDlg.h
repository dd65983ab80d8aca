#ifndef CREPLACEFILESDLG_H
#define CREPLACEFILESDLG_H

// The question asked during a file split when an output file already exists: replace it (or all),
// keep it (or all), or stop.

#include "ui_CReplaceFilesDlg.h"

#include <QDialog>

class CReplaceFilesDlg : public QDialog
{
    Q_OBJECT

public:
    // The name and the modal flag are accepted for the program's dialog pattern and ignored:
    // the controller runs the dialog modally through the dialog seam.
    explicit CReplaceFilesDlg(QWidget* parent = nullptr, const char* name = nullptr,
        bool modal = false, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CReplaceFilesDlg() override;

    // The generated form; the controller reaches the widgets through it.
    Ui::CReplaceFilesDlg_gui ui;

protected slots:
    virtual void languageChange();
};

#endif // CREPLACEFILESDLG_H
