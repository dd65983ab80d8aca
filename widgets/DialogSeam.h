#ifndef DIALOGSEAM_H
#define DIALOGSEAM_H

// The one place the program asks its user anything: message boxes, file,
// colour and font dialogs and modal forms all go through the installed seam.
// The default seam makes the plain Qt call; tests install one that records
// each question and answers it from a script, so no test waits on a modal box.

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

class DialogSeam
{
public:
    DialogSeam() = default;
    virtual ~DialogSeam();

    DialogSeam(const DialogSeam&) = delete;
    DialogSeam& operator=(const DialogSeam&) = delete;

    // The seam in use. install(nullptr) brings back the default one; the
    // caller keeps ownership of an installed seam and must uninstall it
    // before deleting it.
    static DialogSeam& current();
    static void install(DialogSeam* seam);

    // Shortcuts for current().messageBox(...) with the Qt static's icon.
    static QMessageBox::StandardButton information(QWidget* parent, const QString& title,
        const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton question(QWidget* parent, const QString& title,
        const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::StandardButtons(QMessageBox::Yes
                                                                            | QMessageBox::No),
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton warning(QWidget* parent, const QString& title,
        const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton critical(QWidget* parent, const QString& title,
        const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // icon picks the Qt static: Information, Question, Warning or Critical.
    virtual QMessageBox::StandardButton messageBox(QMessageBox::Icon icon, QWidget* parent,
        const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton);

    virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
        const QString& filter, QString* selectedFilter = nullptr,
        QFileDialog::Options options = QFileDialog::Options());
    virtual QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
        const QString& filter, QString* selectedFilter = nullptr,
        QFileDialog::Options options = QFileDialog::Options());
    virtual QString getExistingDirectory(QWidget* parent, const QString& caption,
        const QString& dir, QFileDialog::Options options = QFileDialog::ShowDirsOnly);

    // An invalid colour means the user cancelled.
    virtual QColor getColor(const QColor& initial, QWidget* parent, const QString& title,
        QColorDialog::ColorDialogOptions options = QColorDialog::ColorDialogOptions());
    virtual QFont getFont(bool* ok, const QFont& initial, QWidget* parent, const QString& title,
        QFontDialog::FontDialogOptions options = QFontDialog::FontDialogOptions());

    // Runs a modal form, first fitted to the screen it opens on (a form whose size does not fit
    // the screen is reduced and placed on it); the result is QDialog::exec's. A seam that
    // answers in place of the user fits the form too, so that it sees what the user would.
    virtual int exec(QDialog* dialog);
};

#endif // DIALOGSEAM_H
