#ifndef CREPLACEMFGNAME_H
#define CREPLACEMFGNAME_H

// The Replace manufacturer dialog: picks the manufacturer name that every motor of the file gets.

#include "ui_CReplaceMfgName.h"

#include <QDialog>

class CReplaceMfgName : public QDialog
{
    Q_OBJECT

public:
    // The name and the modal flag are accepted for the program's dialog pattern and ignored:
    // the controller runs the dialog modally through the dialog seam.
    explicit CReplaceMfgName(QWidget* parent = nullptr, const char* name = nullptr,
        bool modal = false, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CReplaceMfgName() override;

    // The generated form; the controller reaches the widgets through it.
    Ui::CReplaceMfgName_gui ui;

protected slots:
    virtual void languageChange();
};

#endif // CREPLACEMFGNAME_H
