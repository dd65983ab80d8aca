/*
 * Checks that message boxes, file, colour and font pickers, and form execution all reach whichever
 * ScriptedDialogs object is current, and that destroying it puts the earlier seam back. Each test
 * builds a ScriptedDialogs on the stack, which makes it current for as long as it lives. Answers
 * queued with answerButton, answerFile and answerForm are handed to the calls that follow. Every
 * call is recorded in calls() with its kind, parent, title, text, buttons, filter and dialog
 * class. unscripted() counts calls that found no answer, and pending() counts answers left unused.
 * CVXDatabase's error and question boxes are checked against the same seam.
 */
#include "ScriptedDialogs.h"

#include "CVXDatabase.h"

#include <QDialog>
#include <QtTest>

// The seam's own contract: what the code asks reaches the installed seam, and
// removing a seam brings back the default one.
class tst_DialogSeam : public QObject
{
    Q_OBJECT

private slots:
    void scriptedSeamAnswersAndRecords();
    void unscriptedQuestionsGetTheEscapeAnswer();
    void recordDatabaseBoxesGoThroughTheScript();
    void destroyingASeamUninstallsIt();
};

void tst_DialogSeam::scriptedSeamAnswersAndRecords()
{
    ScriptedDialogs dialogs;
    QWidget parent;
    dialogs.answerButton(QMessageBox::No);
    dialogs.answerFile(QStringLiteral("/tmp/a.eng"), QStringLiteral("RASP (*.eng)"));
    // The form callback receives the dialog being executed, and its return value becomes the
    // result of exec. Setting the object name lets the test prove that the very QDialog passed to
    // exec reached the script.
    dialogs.answerForm([](QDialog* d) { d->setObjectName(QStringLiteral("seen")); return int(QDialog::Accepted); });

    QCOMPARE(DialogSeam::question(&parent, QStringLiteral("T"), QStringLiteral("Q?"),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel),
             QMessageBox::No);
    // filter is an out parameter. The scripted answer fills it with the second string given to
    // answerFile, not with the filter list the caller offered.
    QString filter;
    QCOMPARE(DialogSeam::current().getSaveFileName(&parent, QStringLiteral("Save"), QString(),
                                                   QStringLiteral("RASP (*.eng);;Vexalon (*.vxe)"), &filter),
             QStringLiteral("/tmp/a.eng"));
    QCOMPARE(filter, QStringLiteral("RASP (*.eng)"));
    QDialog form;
    QCOMPARE(DialogSeam::current().exec(&form), int(QDialog::Accepted));
    QCOMPARE(form.objectName(), QStringLiteral("seen"));

    // Three calls are recorded in call order: the question, the save picker and the form. The
    // record keeps the full filter list the caller offered, while the caller receives only the
    // scripted one.
    QCOMPARE(dialogs.calls().size(), 3);
    const DialogCall q = dialogs.calls().at(0);
    QCOMPARE(q.kind, QStringLiteral("question"));
    // The record keeps the parent as a pointer with data(), so the test can compare it by address.
    QCOMPARE(q.parent.data(), &parent);
    QCOMPARE(q.title, QStringLiteral("T"));
    QCOMPARE(q.text, QStringLiteral("Q?"));
    QCOMPARE(q.buttons, int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
    QCOMPARE(dialogs.calls().at(1).filter, QStringLiteral("RASP (*.eng);;Vexalon (*.vxe)"));
    QCOMPARE(dialogs.calls().at(2).dialogClass, QStringLiteral("QDialog"));
    // With no calls unscripted and no answers pending, each queued answer was used exactly once.
    QCOMPARE(dialogs.unscripted(), 0);
    QCOMPARE(dialogs.pending(), 0);
}

// With nothing scripted, each call gets the answer that dismissing the dialog would give. A
// question offering Cancel gets Cancel, and one with the default buttons gets No.
void tst_DialogSeam::unscriptedQuestionsGetTheEscapeAnswer()
{
    ScriptedDialogs dialogs;
    QCOMPARE(DialogSeam::question(nullptr, QString(), QString(),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel),
             QMessageBox::Cancel);
    QCOMPARE(DialogSeam::question(nullptr, QString(), QString()), QMessageBox::No);
    QCOMPARE(DialogSeam::information(nullptr, QString(), QString()), QMessageBox::Ok);
    // An unscripted file picker gives an empty name, and an unscripted colour picker gives an
    // invalid colour.
    QVERIFY(DialogSeam::current().getOpenFileName(nullptr, QString(), QString(), QString()).isEmpty());
    QVERIFY(!DialogSeam::current().getColor(Qt::red, nullptr, QString()).isValid());
    // ok starts true, so the later check proves that the unscripted font picker cleared it. The
    // picker also handed back the starting font unchanged.
    bool ok = true;
    const QFont start(QStringLiteral("Serif"), 13);
    QCOMPARE(DialogSeam::current().getFont(&ok, start, nullptr, QString()), start);
    QVERIFY(!ok);
    QDialog form;
    QCOMPARE(DialogSeam::current().exec(&form), int(QDialog::Rejected));
    // All seven calls above fell through to the escape answer, and each one was counted.
    QCOMPARE(dialogs.unscripted(), 7);
}

void tst_DialogSeam::recordDatabaseBoxesGoThroughTheScript()
{
    ScriptedDialogs dialogs;
    CVXDatabase db;
    db.DisplayError(QStringLiteral("broken"));
    // The Yes is queued only after DisplayError, so the error box cannot use it. The question that
    // follows gets it.
    dialogs.answerButton(QMessageBox::Yes);
    QCOMPARE(db.DisplayQuestion(QStringLiteral("sure?"), QMessageBox::Yes, QMessageBox::No, 0),
             int(QMessageBox::Yes));
    QCOMPARE(dialogs.count(QStringLiteral("records-error")), 1);
    // The error box is the first call recorded, and its text is the message passed to
    // DisplayError.
    QCOMPARE(dialogs.calls().at(0).text, QStringLiteral("broken"));
    QCOMPARE(dialogs.count(QStringLiteral("records-question")), 1);
}

void tst_DialogSeam::destroyingASeamUninstallsIt()
{
    // Taken before any ScriptedDialogs exists, so this is the seam in place when none is scripted.
    DialogSeam& fallback = DialogSeam::current();
    {
        ScriptedDialogs dialogs;
        // Constructing the object installs it as the current seam.
        QCOMPARE(&DialogSeam::current(), static_cast<DialogSeam*>(&dialogs));
    }
    // Leaving the scope destroys the scripted seam, and the earlier one is current again.
    QCOMPARE(&DialogSeam::current(), &fallback);
}

QTEST_MAIN(tst_DialogSeam)
#include "tst_dialogseam.moc"
