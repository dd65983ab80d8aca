// The Sort dialog and its controller: the keys it offers, what each ending of the dialog leaves
// in the database's sort settings, and the refusal of OK without a primary key.

#include "CEngine.h"
#include "CEngineDatabase.h"
#include "CEngineDatabaseSortController.h"
#include "CEngineDatabaseSortDlg.h"
#include "ScriptedDialogs.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

void pick(QComboBox* box, const QString& text)
{
    // Looks the item up by its visible text; the test fails here if the combo does not offer that
    // text.
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
    // Emitted by hand because setCurrentIndex does not emit activated, which Qt only emits for the
    // user's own choice.
    emit box->activated(index);
}

// How the user leaves the dialog.
int endDialog(QDialog* dialog, const QString& ending)
{
    // Assumes the dialog is a CEngineDatabaseSortDlg, the only kind the sort controller opens in
    // these tests.
    auto& ui = static_cast<CEngineDatabaseSortDlg*>(dialog)->ui;
    if (ending == QLatin1String("ok"))
        ui.okButton->click();
    else if (ending == QLatin1String("cancel"))
        ui.cancelButton->click();
    else if (ending == QLatin1String("escape"))
        QTest::keyClick(dialog, Qt::Key_Escape);
    else if (ending == QLatin1String("close"))
        dialog->close();
    // The result after the ending; an ending string not listed above does nothing and returns the
    // result the dialog already had.
    return dialog->result();
}

// The database's sort settings: element indices for the two keys, -1 for none, and the order.
struct Keys
{
    int primary;
    int secondary;
    bool ascending;
};

// Writes straight into the database fields the controller reads and writes.
void setKeys(CEngineDatabase& database, const Keys& keys)
{
    database.m_nPrimarySortKey = keys.primary;
    database.m_nSecondarySortKey = keys.secondary;
    database.m_bSortAscending = keys.ascending;
}

} // namespace

class tst_SortDialog : public QObject
{
    Q_OBJECT

private slots:
    void offersTheKeysInOrderWithTheirElementIndices_data();
    void offersTheKeysInOrderWithTheirElementIndices();
    void showsTheStoredKeys();
    void endingDecidesTheKeysAfter_data();
    void endingDecidesTheKeysAfter();
    void okWithoutPrimaryKeyAsksAndStaysOpen();
    void formMatchesTheWindowDescription();
};

void tst_SortDialog::offersTheKeysInOrderWithTheirElementIndices_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("value");

    // The combo's items in order, each with its element name and index; "None" has no element and
    // stands for -1, and the indices skip from 6 to 10 and from 17 to 31.
    const struct { const char* text; const char* element; int value; } keys[] = {
        {"None", "", -1},
        {"Manufacturer", "mfg", 0},
        {"Engine code", "code", 1},
        {"Engine type", "Type", 2},
        {"Diameter", "dia", 3},
        {"Length", "len", 4},
        {"Initial mass", "initWt", 5},
        {"Propellant mass", "propWt", 6},
        {"Average thrust", "avgThrust", 10},
        {"Peak thrust", "peakThrust", 11},
        {"Total impulse", "Itot", 14},
        {"Burn time", "burn-time", 15},
        {"Mass fraction", "massFrac", 16},
        {"Specific impules", "Isp", 17},
        {"comments", "comments", 31},
    };
    // The row is the item's position in the combo, 0 for "None".
    int row = 0;
    for (const auto& key : keys) {
        QTest::newRow(key.text) << row << QString::fromLatin1(key.text)
                                << QString::fromLatin1(key.element) << key.value;
        ++row;
    }
}

void tst_SortDialog::offersTheKeysInOrderWithTheirElementIndices()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, element);
    QFETCH(int, value);

    // The index from CEngine's own element lookup must match the one the combo gives; "None" has
    // no element to look up.
    if (!element.isEmpty())
        QCOMPARE(CEngine().GetElementIndex(element.toLatin1().constData()), value);

    // Chosen as secondary key under the primary key "Engine code", and as primary key.
    for (const bool asPrimary : {false, true}) {
        CEngineDatabase database;
        // Both keys start at 1, "Engine code", ascending.
        setKeys(database, {1, 1, true});
        ScriptedDialogs seam;
        seam.answerForm([&](QDialog* dialog) {
            auto& ui = static_cast<CEngineDatabaseSortDlg*>(dialog)->ui;
            for (QComboBox* box : {ui.primarySortKeyCombo, ui.secondarySortKeyCombo}) {
                // If either combo lacks 15 items or shows another text at this row, the dialog is
                // rejected and the confirmed check below fails.
                if (box->count() != 15 || box->itemText(row) != text)
                    return int(QDialog::Rejected);
            }
            pick(asPrimary ? ui.primarySortKeyCombo : ui.secondarySortKeyCombo, text);
            return endDialog(dialog, QStringLiteral("ok"));
        });
        CEngineDatabaseSortController controller;
        const bool confirmed = controller.sortDatabase(nullptr, &database);
        // After the refused OK the callback returns a result that is not Accepted, so sortDatabase
        // returns false.
        if (asPrimary && value == -1) {
            // OK without a primary key is refused.
            QVERIFY(!confirmed);
            continue;
        }
        QVERIFY(confirmed);
        QCOMPARE(asPrimary ? database.m_nPrimarySortKey : database.m_nSecondarySortKey, value);
    }
}

void tst_SortDialog::showsTheStoredKeys()
{
    // Stored keys and the combo texts and check state they should show, including none for both
    // and descending order.
    const struct { Keys keys; const char* primary; const char* secondary; bool checked; } cases[] = {
        {{-1, -1, true}, "None", "None", true},
        {{15, 31, false}, "Burn time", "comments", false},
        {{17, 0, true}, "Specific impules", "Manufacturer", true},
    };
    for (const auto& c : cases) {
        CEngineDatabase database;
        setKeys(database, c.keys);
        QString primary, secondary;
        // Starts opposite to the expected state, so a callback that never ran fails the
        // comparison.
        bool checked = !c.checked;
        ScriptedDialogs seam;
        seam.answerForm([&](QDialog* dialog) {
            auto& ui = static_cast<CEngineDatabaseSortDlg*>(dialog)->ui;
            primary = ui.primarySortKeyCombo->currentText();
            secondary = ui.secondarySortKeyCombo->currentText();
            checked = ui.ascendingOrderCheck->isChecked();
            return endDialog(dialog, QStringLiteral("cancel"));
        });
        CEngineDatabaseSortController controller;
        // Ending with Cancel makes sortDatabase return false.
        QVERIFY(!controller.sortDatabase(nullptr, &database));
        QCOMPARE(primary, QString::fromLatin1(c.primary));
        QCOMPARE(secondary, QString::fromLatin1(c.secondary));
        QCOMPARE(checked, c.checked);
    }
}

void tst_SortDialog::endingDecidesTheKeysAfter_data()
{
    QTest::addColumn<int>("primaryBefore");
    QTest::addColumn<int>("secondaryBefore");
    QTest::addColumn<bool>("ascendingBefore");
    QTest::addColumn<QString>("primaryChoice");   // empty: not touched
    QTest::addColumn<QString>("secondaryChoice"); // empty: not touched
    QTest::addColumn<bool>("toggleOrder");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("primaryAfter");
    QTest::addColumn<int>("secondaryAfter");
    QTest::addColumn<bool>("ascendingAfter");
    QTest::addColumn<bool>("confirmed");

    // Each row: keys before, the choices made (empty leaves a combo alone), whether the order is
    // toggled, the ending, the keys after and the return value.
    QTest::newRow("none, primary only, ok")
        << -1 << -1 << true << "Peak thrust" << "" << false << "ok" << 11 << -1 << true << true;
    QTest::newRow("both keys and descending, ok")
        << -1 << -1 << true << "Manufacturer" << "Engine code" << true << "ok"
        << 0 << 1 << false << true;
    // Cancel puts back the keys stored before, 1, 0 and descending, though other choices were
    // made.
    QTest::newRow("burn time, cancel restores")
        << 1 << 0 << false << "Burn time" << "None" << true << "cancel" << 1 << 0 << false << false;
    // Escape returns false yet leaves the picked primary key, 15, in the database.
    QTest::newRow("burn time, escape keeps the choice")
        << 1 << 0 << false << "Burn time" << "" << false << "escape" << 15 << 0 << false << false;
    QTest::newRow("order toggled, escape keeps it")
        << 4 << -1 << true << "" << "" << true << "escape" << 4 << -1 << false << false;
    // Close, like Escape, returns false but keeps the cleared secondary key, -1.
    QTest::newRow("secondary cleared, close keeps it")
        << 2 << 16 << true << "" << "None" << false << "close" << 2 << -1 << true << false;
    QTest::newRow("nothing changed, ok")
        << 31 << 5 << false << "" << "" << false << "ok" << 31 << 5 << false << true;
    QTest::newRow("nothing changed, cancel")
        << 31 << 5 << false << "" << "" << false << "cancel" << 31 << 5 << false << false;
}

void tst_SortDialog::endingDecidesTheKeysAfter()
{
    QFETCH(int, primaryBefore);
    QFETCH(int, secondaryBefore);
    QFETCH(bool, ascendingBefore);
    QFETCH(QString, primaryChoice);
    QFETCH(QString, secondaryChoice);
    QFETCH(bool, toggleOrder);
    QFETCH(QString, ending);
    QFETCH(int, primaryAfter);
    QFETCH(int, secondaryAfter);
    QFETCH(bool, ascendingAfter);
    QFETCH(bool, confirmed);

    CEngineDatabase database;
    setKeys(database, {primaryBefore, secondaryBefore, ascendingBefore});
    ScriptedDialogs seam;
    seam.answerForm([&](QDialog* dialog) {
        // Shown so the Escape key and close act on a visible dialog.
        dialog->show();
        auto& ui = static_cast<CEngineDatabaseSortDlg*>(dialog)->ui;
        if (!primaryChoice.isEmpty())
            pick(ui.primarySortKeyCombo, primaryChoice);
        if (!secondaryChoice.isEmpty())
            pick(ui.secondarySortKeyCombo, secondaryChoice);
        if (toggleOrder)
            ui.ascendingOrderCheck->click();
        return endDialog(dialog, ending);
    });
    CEngineDatabaseSortController controller;
    QCOMPARE(controller.sortDatabase(nullptr, &database), confirmed);
    QCOMPARE(database.m_nPrimarySortKey, primaryAfter);
    QCOMPARE(database.m_nSecondarySortKey, secondaryAfter);
    QCOMPARE(database.m_bSortAscending, ascendingAfter);
    // Every dialog and message box the controller opened had a scripted answer.
    QCOMPARE(seam.unscripted(), 0);
    // The controller holds no dialog once sortDatabase has returned.
    QVERIFY(!controller.dialog());
}

void tst_SortDialog::okWithoutPrimaryKeyAsksAndStaysOpen()
{
    CEngineDatabase database;
    // A parent to check that the sort dialog, unlike its message box, is placed on it.
    QWidget parent;
    ScriptedDialogs seam;
    bool acceptedFirst = true;
    bool visibleAfterRefusal = false;
    bool boxOnTheDialog = false;
    seam.answerForm([&](QDialog* dialog) {
        dialog->show();
        auto& ui = static_cast<CEngineDatabaseSortDlg*>(dialog)->ui;
        // The first OK comes before any primary key is chosen, so it is refused.
        ui.okButton->click();
        acceptedFirst = dialog->result() == QDialog::Accepted;
        visibleAfterRefusal = dialog->isVisible();
        // At this point the last call recorded is the refusal box, which must be placed on the
        // sort dialog.
        boxOnTheDialog = seam.last().parent.data() == dialog;
        pick(ui.primarySortKeyCombo, QStringLiteral("Engine code"));
        ui.okButton->click();
        return dialog->result();
    });
    // Queued after the form script but used during it, for the refusal box the first OK brings up.
    seam.answerButton(QMessageBox::Ok);

    CEngineDatabaseSortController controller;
    QVERIFY(controller.sortDatabase(&parent, &database));
    QVERIFY(!acceptedFirst);
    QVERIFY(visibleAfterRefusal);
    QCOMPARE(seam.count(QStringLiteral("information")), 1);
    // Calls are recorded in order: the sort dialog first, the refusal box second.
    const DialogCall& box = seam.calls().at(1);
    QCOMPARE(box.kind, QStringLiteral("information"));
    QCOMPARE(box.title, QStringLiteral("Brennix sort"));
    QCOMPARE(box.text,
             QStringLiteral("In order to sort the engine records\nyou must select a primary sort key."));
    QCOMPARE(box.buttons, int(QMessageBox::Ok));
    QVERIFY(boxOnTheDialog);
    QCOMPARE(seam.calls().at(0).parent.data(), &parent);
    // 1 is "Engine code", the key picked before the second OK.
    QCOMPARE(database.m_nPrimarySortKey, 1);
}

void tst_SortDialog::formMatchesTheWindowDescription()
{
    CEngineDatabaseSortDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("CEngineDatabaseSortDlg_gui"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Brennix - Sort database"));
    QCOMPARE(dialog.size(), QSize(323, 173));
    QCOMPARE(dialog.ui.ascendingOrderCheck->text(), QStringLiteral("Sort in ascending order."));
    QCOMPARE(dialog.ui.okButton->toolTip(), QStringLiteral("Sort the database"));
    QVERIFY(dialog.ui.whatsThisButton->text().isEmpty());

    // Tab order: primary, secondary, order, OK, Cancel.
    QWidget* chain[] = {dialog.ui.primarySortKeyCombo, dialog.ui.secondarySortKeyCombo,
                        dialog.ui.ascendingOrderCheck, dialog.ui.okButton, dialog.ui.cancelButton};
    // Checks the four links between the five widgets, each to the next.
    for (int i = 0; i + 1 < 5; ++i)
        QCOMPARE(chain[i]->nextInFocusChain(), chain[i + 1]);

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A picture to look at, when asked for.
    const QString shots = qEnvironmentVariable("BRENNIX_SCREENSHOTS");
    if (!shots.isEmpty())
        QVERIFY(dialog.grab().save(shots + QStringLiteral("/sortdialog.png")));
}

QTEST_MAIN(tst_SortDialog)
#include "tst_sortdialog.moc"
