/*
 * Routes the program's message boxes, file, colour and font pickers and modal forms through one
 * replaceable seam object. The static shortcuts and any caller of current() reach whichever seam
 * install last set, or a default built on first use when none is set. The default's virtual
 * methods pass their arguments straight to the matching Qt static dialogs, so a subclass
 * overriding them receives each call in place of the user. The only shared state is the installed
 * pointer, which a seam's destructor clears if it still points at that seam.
 */
#include "DialogSeam.h"

#include "ScreenFit.h"

#include <QDialog>

namespace {

// Null means no seam is installed. The seam is not owned here, so install replaces it without
// deleting the old one.
DialogSeam* installedSeam = nullptr;

DialogSeam& defaultSeam()
{
    // Built on first use and kept until program exit, so current() can always hand back a
    // reference.
    static DialogSeam seam;
    return seam;
}

} // namespace

DialogSeam::~DialogSeam()
{
    // Clears the pointer only if this seam is still the installed one, so deleting a seam that was
    // already replaced leaves the newer one in place.
    if (installedSeam == this)
        installedSeam = nullptr;
}

DialogSeam& DialogSeam::current()
{
    return installedSeam ? *installedSeam : defaultSeam();
}

void DialogSeam::install(DialogSeam* seam)
{
    installedSeam = seam;
}

QMessageBox::StandardButton DialogSeam::information(QWidget* parent, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    // Each shortcut looks up current() on every call, so a seam installed at any time catches
    // these calls through its messageBox override.
    return current().messageBox(QMessageBox::Information, parent, title, text, buttons,
                                defaultButton);
}

QMessageBox::StandardButton DialogSeam::question(QWidget* parent, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    return current().messageBox(QMessageBox::Question, parent, title, text, buttons,
                                defaultButton);
}

QMessageBox::StandardButton DialogSeam::warning(QWidget* parent, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    return current().messageBox(QMessageBox::Warning, parent, title, text, buttons,
                                defaultButton);
}

QMessageBox::StandardButton DialogSeam::critical(QWidget* parent, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    return current().messageBox(QMessageBox::Critical, parent, title, text, buttons,
                                defaultButton);
}

QMessageBox::StandardButton DialogSeam::messageBox(QMessageBox::Icon icon, QWidget* parent,
    const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    switch (icon) {
    case QMessageBox::Question:
        return QMessageBox::question(parent, title, text, buttons, defaultButton);
    case QMessageBox::Warning:
        return QMessageBox::warning(parent, title, text, buttons, defaultButton);
    case QMessageBox::Critical:
        return QMessageBox::critical(parent, title, text, buttons, defaultButton);
    // Any other icon, NoIcon included, falls back to the information box.
    default:
        return QMessageBox::information(parent, title, text, buttons, defaultButton);
    }
}

QString DialogSeam::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter, QString* selectedFilter, QFileDialog::Options options)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter, options);
}

QString DialogSeam::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter, QString* selectedFilter, QFileDialog::Options options)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter, options);
}

QString DialogSeam::getExistingDirectory(QWidget* parent, const QString& caption,
    const QString& dir, QFileDialog::Options options)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir, options);
}

QColor DialogSeam::getColor(const QColor& initial, QWidget* parent, const QString& title,
    QColorDialog::ColorDialogOptions options)
{
    return QColorDialog::getColor(initial, parent, title, options);
}

QFont DialogSeam::getFont(bool* ok, const QFont& initial, QWidget* parent, const QString& title,
    QFontDialog::FontDialogOptions options)
{
    return QFontDialog::getFont(ok, initial, parent, title, options);
}

int DialogSeam::exec(QDialog* dialog)
{
    // The form is fitted before exec because exec blocks until the form closes. An overriding exec
    // skips this step unless it calls the base or FitToScreen itself.
    FitToScreen(dialog);
    return dialog->exec();
}
