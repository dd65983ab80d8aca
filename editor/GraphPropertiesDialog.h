#ifndef GRAPHPROPERTIESDIALOG_H
#define GRAPHPROPERTIESDIALOG_H

// Edits the grid steps, divisions and units of the four curve axes and the colours and label font
// of the graphs, with a sample graph that the controller draws in the style being edited. The page
// of the four axes scrolls, so that the dialog, with its OK and Cancel buttons, fits a low screen.

#include "ui_GraphPropertiesDialog.h"

#include <QDialog>

class GraphPropertiesDialog : public QDialog
{
    Q_OBJECT

public:
    // The name and the modal flag are accepted for the program's dialog pattern and not used:
    // whoever shows the dialog decides how it runs.
    explicit GraphPropertiesDialog(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                                   Qt::WindowFlags flags = Qt::WindowFlags());
    ~GraphPropertiesDialog() override;

    Ui::GraphPropertiesDialog_gui ui;

protected slots:
    virtual void languageChange();
};

#endif // GRAPHPROPERTIESDIALOG_H
