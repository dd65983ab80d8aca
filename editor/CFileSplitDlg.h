#ifndef CFILESPLITDLG_H
#define CFILESPLITDLG_H

// The File split dialog: output folder, file type and the parts of the file names that a split
// writes.

#include "ui_CFileSplitDlg.h"

#include <QDialog>

class CFileSplitDlg : public QDialog
{
    Q_OBJECT

public:
    // The name and the modal flag are accepted for the program's dialog pattern and ignored:
    // the controller runs the dialog modally through the dialog seam.
    explicit CFileSplitDlg(QWidget* parent = nullptr, const char* name = nullptr,
        bool modal = false, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CFileSplitDlg() override;

    // The generated form; the controller reaches the widgets through it.
    Ui::CFileSplitDlg_gui ui;

protected slots:
    virtual void languageChange();
};

#endif // CFILESPLITDLG_H
