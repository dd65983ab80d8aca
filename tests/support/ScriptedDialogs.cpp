/*
 * Stands in for every dialog the program shows. While it lives, it is both the dialog seam and the
 * record databases' message-box hook, and it records each call as a DialogCall. Each call is
 * answered from a queue that the answer methods fill and that calls take first in, first out,
 * whatever kind of dialog asks. When the queue is empty, the call is counted as unscripted and
 * gets what a cancelled dialog gives: the Escape button for boxes, an empty string or invalid
 * color, the initial font, or Rejected for forms. clear() drops the record, the queue and the
 * count together.
 */
#include "ScriptedDialogs.h"

#include "CVXDatabase.h"
#include "ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>

namespace {

// The answer of a box closed with Escape, as Qt gives it.
int escapeAnswer(int buttons)
{
    // Buttons are checked in this order and the first one present wins. For Yes|No|Cancel the
    // answer is Cancel, for Yes|No it is No, for Ok alone it is Ok, and with none of these it is
    // NoButton.
    for (const int escape : {int(QMessageBox::Cancel), int(QMessageBox::No), int(QMessageBox::Abort),
                             int(QMessageBox::NoToAll), int(QMessageBox::Ok)}) {
        if (buttons & escape)
            return escape;
    }
    return QMessageBox::NoButton;
}

// Information, NoIcon and any other icon are all recorded as "information".
const char* kindOf(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Question: return "question";
    case QMessageBox::Warning: return "warning";
    case QMessageBox::Critical: return "critical";
    default: return "information";
    }
}

} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    DialogSeam::install(this);
    CVXDatabase::SetMessageBoxHook([this](bool question, const QString& text, int b0, int b1, int b2) {
        return recordsBox(question, text, b0, b1, b2);
    });
}

ScriptedDialogs::~ScriptedDialogs()
{
    // Both hooks point at this object, so both are cleared here and not left pointing at a
    // destroyed one.
    CVXDatabase::SetMessageBoxHook(nullptr);
    DialogSeam::install(nullptr);
}

void ScriptedDialogs::answerButton(QMessageBox::StandardButton button)
{
    Answer a;
    a.button = button;
    m_Answers.append(a);
}

void ScriptedDialogs::answerFile(const QString& name, const QString& selectedFilter)
{
    Answer a;
    a.file = name;
    a.selectedFilter = selectedFilter;
    m_Answers.append(a);
}

void ScriptedDialogs::answerColor(const QColor& color)
{
    Answer a;
    a.color = color;
    m_Answers.append(a);
}

void ScriptedDialogs::answerFont(const QFont& font, bool ok)
{
    Answer a;
    a.font = font;
    a.ok = ok;
    m_Answers.append(a);
}

void ScriptedDialogs::answerForm(FormAnswer answer)
{
    Answer a;
    a.form = std::move(answer);
    m_Answers.append(a);
}

void ScriptedDialogs::answerForm(int result)
{
    answerForm([result](QDialog*) { return result; });
}

int ScriptedDialogs::count(const QString& kind) const
{
    int n = 0;
    for (const DialogCall& call : m_Calls)
        n += call.kind == kind;
    return n;
}

void ScriptedDialogs::clear()
{
    m_Calls.clear();
    m_Answers.clear();
    m_nUnscripted = 0;
}

bool ScriptedDialogs::takeAnswer(Answer& answer)
{
    // On an empty queue the caller's Answer keeps its defaults, and the caller chooses the
    // cancelled result itself.
    if (m_Answers.isEmpty()) {
        ++m_nUnscripted;
        return false;
    }
    answer = m_Answers.takeFirst();
    return true;
}

// The returned reference lets callers add their kind's own fields; each caller fills it at once,
// before another call is recorded.
DialogCall& ScriptedDialogs::record(const QString& kind, QWidget* parent, const QString& title,
                                    const QString& text)
{
    DialogCall call;
    call.kind = kind;
    call.parent = parent;
    call.hadParent = parent != nullptr;
    call.title = title;
    call.text = text;
    m_Calls.append(call);
    return m_Calls.last();
}

QMessageBox::StandardButton ScriptedDialogs::messageBox(QMessageBox::Icon icon, QWidget* parent,
    const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    DialogCall& call = record(QString::fromLatin1(kindOf(icon)), parent, title, text);
    call.buttons = int(buttons);
    call.defaultButton = defaultButton;
    Answer answer;
    const bool scripted = takeAnswer(answer);
    // With m_bBoxesTakeFocus set, a real box is shown briefly so that focus leaves the window and
    // comes back, as it does around a modal box.
    if (m_bBoxesTakeFocus)
        takeFocusLikeABox(icon, parent, title, text);
    // Unscripted example: Yes|No gives No, as Escape would.
    if (!scripted)
        return QMessageBox::StandardButton(escapeAnswer(int(buttons)));
    return QMessageBox::StandardButton(answer.button);
}

namespace {
// Lets events run until the window is the active one, or a while has passed.
void waitUntilActive(QWidget* window)
{
    QElapsedTimer waited;
    waited.start();
    // Waits at most 2000 ms, running events in 20 ms slices, and returns quietly if the window
    // never becomes active.
    while (!window->isActiveWindow() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
} // namespace

void ScriptedDialogs::takeFocusLikeABox(QMessageBox::Icon icon, QWidget* parent,
                                        const QString& title, const QString& text)
{
    // The window to give focus back to is chosen before the box is shown, because afterwards the
    // active window could be the box itself.
    QWidget* window = parent ? parent->window() : QApplication::activeWindow();
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.show();
    box.activateWindow();
    waitUntilActive(&box);
    box.hide();
    if (window) {
        window->activateWindow();
        waitUntilActive(window);
    }
}

QString ScriptedDialogs::fileAnswer(const char* kind, QWidget* parent, const QString& caption,
    const QString& dir, const QString& filter, QString* selectedFilter, int options)
{
    // For file dialogs, the starting directory is recorded in the text field.
    DialogCall& call = record(QString::fromLatin1(kind), parent, caption, dir);
    call.filter = filter;
    call.options = options;
    Answer answer;
    if (!takeAnswer(answer))
        return QString();
    // An answer whose selected filter is null leaves the caller's filter unchanged.
    if (selectedFilter && !answer.selectedFilter.isNull())
        *selectedFilter = answer.selectedFilter;
    return answer.file;
}

QString ScriptedDialogs::getOpenFileName(QWidget* parent, const QString& caption,
    const QString& dir, const QString& filter, QString* selectedFilter,
    QFileDialog::Options options)
{
    return fileAnswer("open", parent, caption, dir, filter, selectedFilter, int(options));
}

QString ScriptedDialogs::getSaveFileName(QWidget* parent, const QString& caption,
    const QString& dir, const QString& filter, QString* selectedFilter,
    QFileDialog::Options options)
{
    return fileAnswer("save", parent, caption, dir, filter, selectedFilter, int(options));
}

QString ScriptedDialogs::getExistingDirectory(QWidget* parent, const QString& caption,
    const QString& dir, QFileDialog::Options options)
{
    return fileAnswer("directory", parent, caption, dir, QString(), nullptr, int(options));
}

QColor ScriptedDialogs::getColor(const QColor& initial, QWidget* parent, const QString& title,
    QColorDialog::ColorDialogOptions options)
{
    DialogCall& call = record(QStringLiteral("color"), parent, title, QString());
    call.color = initial;
    call.options = int(options);
    Answer answer;
    if (!takeAnswer(answer))
        return QColor();
    return answer.color;
}

QFont ScriptedDialogs::getFont(bool* ok, const QFont& initial, QWidget* parent,
    const QString& title, QFontDialog::FontDialogOptions options)
{
    DialogCall& call = record(QStringLiteral("font"), parent, title, QString());
    call.font = initial;
    call.options = int(options);
    Answer answer;
    const bool answered = takeAnswer(answer);
    // Having no answer, or an answer with ok false, acts as a cancelled font dialog: *ok is false
    // and the initial font comes back.
    const bool accepted = answered && answer.ok;
    if (ok)
        *ok = accepted;
    return accepted ? answer.font : initial;
}

int ScriptedDialogs::exec(QDialog* dialog)
{
    DialogCall& call = record(QStringLiteral("exec"), dialog ? dialog->parentWidget() : nullptr,
                              dialog ? dialog->windowTitle() : QString(), QString());
    call.dialogClass = dialog ? QString::fromLatin1(dialog->metaObject()->className()) : QString();
    // The form as the program shows it: fitted to its screen first.
    FitToScreen(dialog);
    Answer answer;
    // Having no answer, or an answer without a form callback (such as one from answerButton),
    // counts as Rejected. Otherwise the callback may fill the dialog and chooses the result, which
    // is also set on the dialog so that code reading result() sees it.
    if (!takeAnswer(answer) || !answer.form)
        return QDialog::Rejected;
    const int result = answer.form(dialog);
    if (dialog)
        dialog->setResult(result);
    return result;
}

int ScriptedDialogs::recordsBox(bool question, const QString& text, int button0, int button1,
                                int button2)
{
    // Record-database boxes have no parent and are recorded under the title "Vexalon".
    DialogCall& call = record(QString::fromLatin1(question ? "records-question" : "records-error"),
                              nullptr, QStringLiteral("Vexalon"), text);
    call.buttons = button0 | button1 | button2;
    Answer answer;
    if (!takeAnswer(answer))
        return question ? escapeAnswer(call.buttons) : button0;
    return answer.button;
}
