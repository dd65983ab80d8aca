#ifndef SCRIPTEDDIALOGS_H
#define SCRIPTEDDIALOGS_H

// A dialog seam for tests: it records every question the code asks and answers
// each from a script, in order. While it lives it is the installed seam and
// also answers the record database's message boxes, so no test ever waits on
// a modal box. An unscripted question gets the answer of a box closed with
// Escape (Cancel, No, or the only button), an empty file name, an invalid
// colour, a cancelled font dialog or a rejected form, and is counted.

#include "DialogSeam.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

struct DialogCall
{
    // "information", "question", "warning", "critical", "open", "save",
    // "directory", "color", "font", "exec", "records-error", "records-question"
    QString kind;
    QPointer<QWidget> parent;
    bool hadParent = false;
    QString title;   // title, or a file dialog's caption
    QString text;    // message text, or a file dialog's start folder
    QString filter;
    int buttons = 0;
    int defaultButton = 0;
    int options = 0;
    QString dialogClass; // for "exec": the form's class name
    QColor color;        // for "color": the start colour
    QFont font;          // for "font": the start font
};

class ScriptedDialogs : public DialogSeam
{
public:
    // Answers to a form run through exec(): fill its widgets, return the result.
    using FormAnswer = std::function<int(QDialog*)>;

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void answerButton(QMessageBox::StandardButton button);
    void answerFile(const QString& name, const QString& selectedFilter = QString());
    void answerColor(const QColor& color);
    void answerFont(const QFont& font, bool ok = true);
    void answerForm(FormAnswer answer);
    void answerForm(int result);
    // While on, each message box is also shown for a moment as a real box, which takes the
    // focus from the window's field as a box the user sees does, and hands it back on closing.
    void setBoxesTakeFocus(bool on) { m_bBoxesTakeFocus = on; }

    const QList<DialogCall>& calls() const { return m_Calls; }
    DialogCall last() const { return m_Calls.isEmpty() ? DialogCall() : m_Calls.last(); }
    int count(const QString& kind) const;
    void clear();
    // Questions asked with no scripted answer left.
    int unscripted() const { return m_nUnscripted; }
    // Answers scripted but never asked for.
    int pending() const { return m_Answers.size(); }

    QMessageBox::StandardButton messageBox(QMessageBox::Icon icon, QWidget* parent,
        const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) override;
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
        const QString& filter, QString* selectedFilter, QFileDialog::Options options) override;
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
        const QString& filter, QString* selectedFilter, QFileDialog::Options options) override;
    QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir,
        QFileDialog::Options options) override;
    QColor getColor(const QColor& initial, QWidget* parent, const QString& title,
        QColorDialog::ColorDialogOptions options) override;
    QFont getFont(bool* ok, const QFont& initial, QWidget* parent, const QString& title,
        QFontDialog::FontDialogOptions options) override;
    int exec(QDialog* dialog) override;

private:
    struct Answer
    {
        int button = 0;
        QString file;
        QString selectedFilter;
        QColor color;
        QFont font;
        bool ok = true;
        FormAnswer form;
    };

    bool takeAnswer(Answer& answer);
    DialogCall& record(const QString& kind, QWidget* parent, const QString& title,
                       const QString& text);
    QString fileAnswer(const char* kind, QWidget* parent, const QString& caption,
                       const QString& dir, const QString& filter, QString* selectedFilter,
                       int options);
    int recordsBox(bool question, const QString& text, int button0, int button1, int button2);
    void takeFocusLikeABox(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                           const QString& text);

    QList<DialogCall> m_Calls;
    QList<Answer> m_Answers;
    int m_nUnscripted = 0;
    bool m_bBoxesTakeFocus = false;
};

#endif // SCRIPTEDDIALOGS_H
