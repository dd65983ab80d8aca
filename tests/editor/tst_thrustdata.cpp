// The thrust-data dialog: the working motor's curve as a table, edits of single cells, the entry
// row for a new point, deleting points, and how the dialog is built, hidden and deleted.

#include "EditorHarness.h"

#include "CEngine.h"
#include "CEngineDataPoint.h"
#include "ThrustDataDialog.h"
#include "ZelConfigFile.h"
#include "unitslib.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// One motor whose second point has a time with more decimals than the table shows.
const QByteArray kMotor = "C6 18 70 3-5 0.0108 0.0231 E\n"
                          "0.1234 10\n0.5 5\n0.8 2\n1.0 0\n";

struct Point
{
    double time, thrust, mass, cg;
    bool operator==(const Point& o) const
    {
        return time == o.time && thrust == o.thrust && mass == o.mass && cg == o.cg;
    }
};

QVector<Point> points(const CEngine& motor)
{
    QVector<Point> list;
    for (const CEngineDataPoint* p : motor.GetData())
        list.append({p->GetTime(), p->GetThrust(0), p->GetMass(2), p->GetCG(1)});
    return list;
}

QVector<QPointF> timesAndThrusts(const CEngine& motor)
{
    QVector<QPointF> list;
    for (const CEngineDataPoint* p : motor.GetData())
        list.append(QPointF(p->GetTime(), p->GetThrust(0)));
    return list;
}

char* toString(const QVector<Point>& list)
{
    QString text;
    for (const Point& p : list)
        text += QStringLiteral("(%1 s, %2 N, %3 g, %4 mm) ").arg(p.time).arg(p.thrust).arg(p.mass).arg(p.cg);
    return qstrdup(qPrintable(text));
}

void openMotor(EditorHarness& editor)
{
    QString path = editor.motorFile(QStringLiteral("table.eng"), kMotor);
    QVERIFY(editor.controller->FileRead(path));
    QVERIFY(editor.controller->workingEngine()->GetData().size() >= 4);
}

ThrustDataDialog* shownDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<ThrustDataDialog*>(w)) {
            if (dialog->isVisible())
                return dialog;
        }
    }
    return nullptr;
}

ThrustDataDialog* showDialog(EditorHarness& editor)
{
    editor.controller->ShowThrustData();
    ThrustDataDialog* dialog = shownDialog();
    if (dialog && !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

// The user types a cell's text and then moves to another cell.
void editCell(QTableWidget* table, int row, int column, const QString& text, int nextRow, int nextColumn)
{
    table->setCurrentCell(row, column);
    table->item(row, column)->setText(text);
    table->setCurrentCell(nextRow, nextColumn);
}

// The user opens the cell's editor, types the text, confirms it with Return and moves on.
void typeIntoCell(QTableWidget* table, int row, int column, const QString& text, int nextRow, int nextColumn)
{
    table->setCurrentCell(row, column);
    table->editItem(table->item(row, column));
    QLineEdit* editor = nullptr;
    for (QLineEdit* edit : table->viewport()->findChildren<QLineEdit*>()) {
        if (edit->isVisible())
            editor = edit;
    }
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the text and closes its editor once the event loop runs; the cell
    // then shows what the motor holds.
    QPointer<QLineEdit> open = editor;
    QTRY_VERIFY(!open || !open->isVisible());
    table->setCurrentCell(nextRow, nextColumn);
}

// Chooses a unit in one of the form's curve-unit boxes, as a pick from its list does.
void chooseUnit(QComboBox* box, int unit)
{
    const int index = box->findData(unit);
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

const QString kNegativeCell = QStringLiteral("The time value and the thrust value must not be negative.");
const QString kInvalidPoint =
    QStringLiteral("The time value must be greater than zero and the thrust value must not be negative.");

bool modified(EditorHarness& editor)
{
    editor.controller->GUI_To_Engine();
    return editor.controller->isModified();
}

QString shownForce(double newtons, int unit)
{
    QString text;
    return FormatForce(text, ConvertForce(newtons, 0, unit, -1), unit, unit, QString(), false);
}

// The editor a user opens on the current cell with F2, as the focus widget.
QLineEdit* openCellEditor(QTableWidget* table, int row, int column)
{
    if (!QTest::qWaitForWindowActive(table->window()))
        return nullptr;
    table->setFocus();
    table->setCurrentCell(row, column);
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor || !table->viewport()->isAncestorOf(editor))
        return nullptr;
    return editor;
}

void clickEntryRowTitle(QTableWidget* entry)
{
    QHeaderView* header = entry->verticalHeader();
    const QPoint title(header->width() / 2, header->sectionViewportPosition(0) + header->sectionSize(0) / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, title);
}

// A curve whose points the time edits below move past each other; the reader puts the origin in
// front: (0, 0), (0.1, 30), (0.5, 28), (1.1, 25), (1.2, 10), (1.3, 5), (1.5, 0).
const QByteArray kReorderMotor = "C6 18 70 3-5 0.0108 0.0231 E\n"
                                 "0.1 30\n0.5 28\n1.1 25\n1.2 10\n1.3 5\n1.5 0\n";

// The same curve in XML without the origin, so a time edit can move a point to the first row.
const QByteArray kReorderMotorWithoutOrigin =
    "<engine-database><engine-list>"
    "<engine mfg=\"Estes\" code=\"C6\" len=\"70\" propWt=\"10.8\" initWt=\"23.1\"><data>"
    "<eng-data t=\"0.1\" f=\"30\"/><eng-data t=\"0.5\" f=\"28\"/><eng-data t=\"1.1\" f=\"25\"/>"
    "<eng-data t=\"1.5\" f=\"0\"/></data></engine></engine-list></engine-database>\n";

// Keys as a user types them: each goes to whatever has the focus then, so a key that opens a
// cell editor sends the next ones into it.
void typeIntoFocus(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

// The cell editor open in the table, or null.
QLineEdit* openEditorOf(QTableWidget* table)
{
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return editor && table->viewport()->isAncestorOf(editor) ? editor : nullptr;
}

} // namespace

class TestThrustData : public QObject
{
    Q_OBJECT

private slots:
    void showsTheCurveInTheChosenUnits();
    void movingThroughTheTableChangesNothing();
    void editedCellIsWrittenBack_data();
    void editedCellIsWrittenBack();
    void editThatReordersThePointsRefillsTheTable();
    void editedCellNoMotorCanHoldIsRefused_data();
    void editedCellNoMotorCanHoldIsRefused();
    void entryRow_data();
    void entryRow();
    void entryRowRefusesValuesNoMotorCanHold_data();
    void entryRowRefusesValuesNoMotorCanHold();
    void addedPointNoMotorCanHoldIsRefused_data();
    void addedPointNoMotorCanHoldIsRefused();
    void deleteSelectedPoint_data();
    void deleteSelectedPoint();
    void confirmedEditReachesTheMotorHoweverTheDialogCloses_data();
    void confirmedEditReachesTheMotorHoweverTheDialogCloses();
    void confirmedTimeEditIsTakenOnce();
    void nextValueAfterATimeEditReachesTheEditedPoint_data();
    void nextValueAfterATimeEditReachesTheEditedPoint();
    void closingTheWindowOnlyHides();
    void hideButtonDeletesTheDialogAfterItsClick();
    void replacePoint();
    void tablesFollowEveryRedraw();
    void nothingWithoutADialog();
    void motorWithoutPointsShowsNoRows();
    void noPointsWhileNoMotorIsShown_data();
    void noPointsWhileNoMotorIsShown();
    void firstRowEditChangesTheDerivedValues();
};

void TestThrustData::showsTheCurveInTheChosenUnits()
{
    EditorHarness editor;
    openMotor(editor);
    editor.controller->graphUnitsChanged(1); // pounds force
    ThrustDataDialog* dialog = showDialog(editor);
    QVERIFY(dialog);
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->parentWidget(), nullptr);
    QCOMPARE(QApplication::activeModalWidget(), dialog);

    QTableWidget* table = dialog->ui.m_DataList;
    QString lbf;
    QString grams;
    QString mm;
    const QStringList titles = {QStringLiteral("Time Sec."),
                                QStringLiteral("Thrust ") + GetForceName(lbf, 1, false),
                                QStringLiteral("Mass ") + GetMassName(grams, 2, false),
                                QStringLiteral("CG ") + GetDimName(mm, 1, false)};
    for (int c = 0; c < 4; ++c) {
        QCOMPARE(table->horizontalHeaderItem(c)->text(), titles.at(c));
        QCOMPARE(dialog->ui.m_AddDataList->horizontalHeaderItem(c)->text(), titles.at(c));
        QVERIFY(dialog->ui.m_AddDataList->item(0, c));
        QVERIFY(dialog->ui.m_AddDataList->item(0, c)->text().isEmpty());
    }
    QCOMPARE(dialog->ui.m_AddDataList->verticalHeaderItem(0)->text(), QStringLiteral("Add"));
    QCOMPARE(dialog->ui.m_AddDataList->rowCount(), 1);

    const QVector<Point> curve = points(*editor.controller->workingEngine());
    QCOMPARE(table->rowCount(), curve.size());
    const int second = curve.indexOf(Point{0.1234, 10, curve.at(1).mass, curve.at(1).cg});
    QVERIFY(second >= 0);
    QCOMPARE(table->item(second, 0)->text(), QStringLiteral("0.123"));
    QCOMPARE(table->item(second, 1)->text(), shownForce(10, 1));
    for (int row = 0; row < curve.size(); ++row) {
        QString text;
        QCOMPARE(table->item(row, 2)->text(), FormatMass(text, curve.at(row).mass, 2, 2, QString(), false));
        QCOMPARE(table->item(row, 3)->text(), FormatDim(text, curve.at(row).cg, 1, 1, QString(), false));
    }
}

void TestThrustData::movingThroughTheTableChangesNothing()
{
    // Every cell is shown rounded; taking a cell the user did not edit back into the motor would
    // change times and thrusts and switch the automatic curves off.
    EditorHarness editor;
    openMotor(editor);
    editor.controller->graphUnitsChanged(1);
    ThrustDataDialog* dialog = showDialog(editor);
    QVERIFY(dialog);
    CEngine& motor = *editor.controller->workingEngine();
    const QVector<Point> before = points(motor);
    QVERIFY(motor.GetAutoCalcMass());
    QVERIFY(motor.GetAutoCalcCG());

    QTableWidget* table = dialog->ui.m_DataList;
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < 4; ++column)
                table->setCurrentCell(row, column);
        }
    }
    // And with the keyboard, the way a user walks through a table.
    table->setFocus();
    table->setCurrentCell(0, 0);
    for (int i = 0; i < 3 * table->rowCount(); ++i)
        QTest::keyClick(table, i % 2 ? Qt::Key_Down : Qt::Key_Right);

    QCOMPARE(points(motor), before);
    QVERIFY(motor.GetAutoCalcMass());
    QVERIFY(motor.GetAutoCalcCG());
    QVERIFY(!modified(editor));
    QCOMPARE(editor.dialogs.calls().size(), 0);
}

void TestThrustData::editedCellIsWrittenBack_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("forceUnit");
    QTest::addColumn<double>("expected"); // the edited field of the point, in storage units
    QTest::addColumn<bool>("autoMass");
    QTest::addColumn<bool>("autoCG");

    QTest::newRow("time") << 0 << "0.65" << 0 << 0.65 << true << true;
    QTest::newRow("thrust in newtons") << 1 << "12.5" << 0 << 12.5 << true << true;
    QTest::newRow("thrust in pounds force") << 1 << "2" << 1 << ConvertForce(2, 1, 0, -1) << true << true;
    QTest::newRow("mass turns the automatic mass curve off") << 2 << "7.5" << 0 << 7.5 << false << true;
    QTest::newRow("cg turns the automatic cg curve off") << 3 << "30" << 0 << 30.0 << true << false;
}

void TestThrustData::editedCellIsWrittenBack()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, forceUnit);
    QFETCH(double, expected);
    QFETCH(bool, autoMass);
    QFETCH(bool, autoCG);

    EditorHarness editor;
    openMotor(editor);
    editor.controller->graphUnitsChanged(forceUnit);
    ThrustDataDialog* dialog = showDialog(editor);
    QVERIFY(dialog);
    CEngine& motor = *editor.controller->workingEngine();
    const QVector<Point> before = points(motor);
    const int row = 2;

    editCell(dialog->ui.m_DataList, row, column, text, 0, 0);

    const QVector<Point> after = points(motor);
    QCOMPARE(after.size(), before.size());
    const Point& p = after.at(row);
    const double values[] = {p.time, p.thrust, p.mass, p.cg};
    QVERIFY2(std::fabs(values[column] - expected) < 1e-9, toString(after));
    // The other points keep their time and thrust exactly.
    for (int i = 0; i < after.size(); ++i) {
        if (i == row)
            continue;
        QCOMPARE(after.at(i).time, before.at(i).time);
        QCOMPARE(after.at(i).thrust, before.at(i).thrust);
    }
    QCOMPARE(motor.GetAutoCalcMass(), autoMass);
    QCOMPARE(motor.GetAutoCalcCG(), autoCG);
    QVERIFY(modified(editor));

    // Moving on writes nothing more.
    const QVector<Point> shown = points(motor);
    dialog->ui.m_DataList->setCurrentCell(row, column);
    dialog->ui.m_DataList->setCurrentCell(1, 1);
    QCOMPARE(points(motor), shown);
}

void TestThrustData::editThatReordersThePointsRefillsTheTable()
{
    // The change signal that hands over the edit is raised again while the table is refilled;
    // the refill must neither take its own cells for edits nor touch replaced ones.
    EditorHarness editor;
    openMotor(editor);
    ThrustDataDialog* dialog = showDialog(editor);
    QVERIFY(dialog);
    QTableWidget* table = dialog->ui.m_DataList;
    CEngine& motor = *editor.controller->workingEngine();
    const int rows = table->rowCount();

    editCell(table, 1, 0, QStringLiteral("2.5"), rows - 1, 3);
    QCOMPARE(table->rowCount(), rows);
    QCOMPARE(motor.GetData().last()->GetTime(), 2.5);
    QCOMPARE(table->item(rows - 1, 0)->text(), QStringLiteral("2.500"));
    for (int i = 1; i < motor.GetData().size(); ++i)
        QVERIFY(motor.GetData().at(i - 1)->GetTime() < motor.GetData().at(i)->GetTime());

    // Text that is no number changes nothing; the next redraw shows the stored value again.
    const QVector<Point> before = points(motor);
    editCell(table, 2, 1, QStringLiteral("lots"), 0, 0);
    QCOMPARE(points(motor), before);
    editor.controller->graphUnitsChanged(0);
    QCOMPARE(table->item(2, 1)->text(), shownForce(before.at(2).thrust, 0));

    // Walking on from a refilled table with the keyboard.
    table->setFocus();
    for (int i = 0; i < rows; ++i)
        QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(points(motor), before);
}

enum CellOutcome { Taken, IgnoredSilently, RefusedWithMessage };

void TestThrustData::editedCellNoMotorCanHoldIsRefused_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("forceUnit");
    QTest::addColumn<int>("massUnit"); // -1: the form's unit stays
    QTest::addColumn<int>("outcome");

    QTest::newRow("negative time") << 0 << "-0.2" << 0 << -1 << int(RefusedWithMessage);
    QTest::newRow("negative thrust") << 1 << "-3" << 0 << -1 << int(RefusedWithMessage);
    QTest::newRow("negative thrust in pounds force") << 1 << "-1" << 1 << -1 << int(RefusedWithMessage);
    QTest::newRow("time that is no number") << 0 << "nan" << 0 << -1 << int(IgnoredSilently);
    QTest::newRow("time beyond every double") << 0 << "1e309" << 0 << -1 << int(IgnoredSilently);
    QTest::newRow("infinite thrust") << 1 << "inf" << 0 << -1 << int(IgnoredSilently);
    QTest::newRow("thrust overflowing in pounds force") << 1 << "1e308" << 1 << -1 << int(IgnoredSilently);
    QTest::newRow("mass overflowing in ounces") << 2 << "1e308" << 0 << 0 << int(IgnoredSilently);
    QTest::newRow("cg of minus infinity") << 3 << "-inf" << 0 << -1 << int(IgnoredSilently);
    QTest::newRow("thrust of zero is taken") << 1 << "0" << 0 << -1 << int(Taken);
}

// Must pass: a cell edited to a value no motor can have stores nothing and shows its last good
// value again; a negative time or thrust is refused with the same box as the entry row's.
void TestThrustData::editedCellNoMotorCanHoldIsRefused()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, forceUnit);
    QFETCH(int, massUnit);
    QFETCH(int, outcome);

    EditorHarness editor;
    openMotor(editor);
    editor.controller->graphUnitsChanged(forceUnit);
    if (massUnit >= 0)
        chooseUnit(editor.ui().massUnits, massUnit);
    ThrustDataDialog* dialog = showDialog(editor);
    QVERIFY(dialog);
    CEngine& motor = *editor.controller->workingEngine();
    const QVector<Point> before = points(motor);
    QTableWidget* table = dialog->ui.m_DataList;
    const int row = 2;
    const QString shown = table->item(row, column)->text();

    typeIntoCell(table, row, column, text, 0, 0);
    if (QTest::currentTestFailed())
        return;

    if (outcome == Taken) {
        QCOMPARE(editor.dialogs.calls().size(), 0);
        QCOMPARE(motor.GetData().at(row)->GetThrust(0), 0.0);
        return;
    }
    QCOMPARE(points(motor), before);
    QCOMPARE(table->item(row, column)->text(), shown);
    QVERIFY(motor.GetAutoCalcMass());
    QVERIFY(!modified(editor));
    if (outcome == IgnoredSilently) {
        QCOMPARE(editor.dialogs.calls().size(), 0);
    } else {
        QCOMPARE(editor.dialogs.calls().size(), 1);
        const DialogCall call = editor.dialogs.last();
        QCOMPARE(call.kind, QStringLiteral("information"));
        QCOMPARE(call.parent.data(), dialog);
        QCOMPARE(call.title, QStringLiteral("Invalid data - Brennix"));
        QCOMPARE(call.text, kNegativeCell);
    }

    // Moving on afterwards takes nothing more; a good value is still taken.
    table->setCurrentCell(row, column);
    table->setCurrentCell(1, 1);
    QCOMPARE(points(motor), before);
    typeIntoCell(table, row, 0, QStringLiteral("0.65"), 0, 0);
    QCOMPARE(motor.GetData().at(row)->GetTime(), 0.65);
}

void TestThrustData::entryRow_data()
{
    QTest::addColumn<bool>("autoMass");
    QTest::addColumn<bool>("autoCG");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("message"); // empty: the point is added
    QTest::addColumn<double>("mass");     // of the added point, in grams; -1: not checked

    const QString missing =
        QStringLiteral("You must specify at leaste Time and Thrust information. New data was not added.");
    QTest::newRow("time and thrust with automatic curves")
        << true << true << QStringList{"0.65", "4", "", ""} << "" << -1.0;
    QTest::newRow("no time") << true << true << QStringList{"", "4", "", ""} << missing << -1.0;
    QTest::newRow("no thrust") << true << true << QStringList{"0.65", "", "", ""} << missing << -1.0;
    QTest::newRow("time is no number") << true << true << QStringList{"soon", "4", "", ""} << missing << -1.0;
    QTest::newRow("hand-made mass needs a mass")
        << false << true << QStringList{"0.65", "4", "", "35"}
        << QStringLiteral("You must specify a propellant mass value.") << -1.0;
    QTest::newRow("hand-made cg needs a cg")
        << true << false << QStringList{"0.65", "4", "3", ""} << QStringLiteral("You must specify a CG value.")
        << -1.0;
    QTest::newRow("hand-made mass keeps the mass given")
        << false << true << QStringList{"0.65", "4", "6.5", ""} << "" << 6.5;
    QTest::newRow("automatic mass ignores a mass given")
        << true << true << QStringList{"0.65", "4", "999", ""} << "" << -1.0;
}

void TestThrustData::entryRow()
{
    QFETCH(bool, autoMass);
    QFETCH(bool, autoCG);
    QFETCH(QStringList, cells);
    QFETCH(QString, message);
    QFETCH(double, mass);

    EditorHarness editor;
    openMotor(editor);
    ThrustDataDialog* dialog = showDialog(editor);
    QVERIFY(dialog);
    // The switches as the user sets them on the form.
    editor.ui().autoCalcMassCurve->setChecked(autoMass);
    editor.ui().autoCalcCGCurve->setChecked(autoCG);
    CEngine& motor = *editor.controller->workingEngine();
    QCOMPARE(motor.GetAutoCalcMass(), autoMass);
    QCOMPARE(motor.GetAutoCalcCG(), autoCG);
    const int count = motor.GetData().size();

    QTableWidget* entry = dialog->ui.m_AddDataList;
    for (int c = 0; c < 4; ++c)
        entry->item(0, c)->setText(cells.at(c));
    // A click on the row's "Add" title.
    clickEntryRowTitle(entry);

    if (message.isEmpty()) {
        QCOMPARE(editor.dialogs.calls().size(), 0);
        QCOMPARE(motor.GetData().size(), count + 1);
        int added = -1;
        for (int i = 0; i < motor.GetData().size(); ++i) {
            if (motor.GetData().at(i)->GetTime() == 0.65)
                added = i;
        }
        QVERIFY(added > 0);
        QCOMPARE(motor.GetData().at(added)->GetThrust(0), 4.0);
        if (mass >= 0)
            QCOMPARE(motor.GetData().at(added)->GetMass(2), mass);
        QCOMPARE(dialog->ui.m_DataList->rowCount(), count + 1);
        QVERIFY(entry->item(0, 0)->text().isEmpty());
    } else {
        QCOMPARE(motor.GetData().size(), count);
        QCOMPARE(editor.dialogs.calls().size(), 1);
        const DialogCall call = editor.dialogs.last();
        QCOMPARE(call.kind, QStringLiteral("critical"));
        QVERIFY(!call.hadParent);
        QCOMPARE(call.title, QStringLiteral("Brennix - Invalid data"));
        QCOMPARE(call.text, message);
        QCOMPARE(call.buttons, int(QMessageBox::Ok));
        // What the user typed stays for a correction.
        QCOMPARE(entry->item(0, 0)->text(), cells.at(0));
    }
}

void TestThrustData::entryRowRefusesValuesNoMotorCanHold_data()
{
    QTest::addColumn<int>("forceUnit");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    const QString missing =
        QStringLiteral("You must specify at leaste Time and Thrust information. New data was not added.");
    QTest::newRow("negative time") << 0 << QStringList{"-0.2", "4", "", ""} << "information" << kInvalidPoint;
    QTest::newRow("negative thrust") << 0 << QStringList{"0.65", "-4", "", ""} << "information" << kInvalidPoint;
    QTest::newRow("time that is no number") << 0 << QStringList{"nan", "4", "", ""} << "critical" << missing;
    QTest::newRow("infinite thrust") << 0 << QStringList{"0.65", "inf", "", ""} << "critical" << missing;
    QTest::newRow("thrust overflowing in pounds force")
        << 1 << QStringList{"0.65", "1e308", "", ""} << "critical" << missing;
}

void TestThrustData::entryRowRefusesValuesNoMotorCanHold()
{
    QFETCH(int, forceUnit);
    QFETCH(QStringList, cells);
    QFETCH(QString, kind);
    QFETCH(QString, message);

    EditorHarness editor;
    openMotor(editor);
    editor.controller->graphUnitsChanged(forceUnit);
    ThrustDataDialog* dialog = showDialog(editor);
    QVERIFY(dialog);
    CEngine& motor = *editor.controller->workingEngine();
    const QVector<Point> before = points(motor);

    QTableWidget* entry = dialog->ui.m_AddDataList;
    for (int c = 0; c < 4; ++c)
        entry->item(0, c)->setText(cells.at(c));
    clickEntryRowTitle(entry);

    QCOMPARE(points(motor), before);
    QCOMPARE(editor.dialogs.calls().size(), 1);
    QCOMPARE(editor.dialogs.last().kind, kind);
    QCOMPARE(editor.dialogs.last().text, message);
    QVERIFY(!modified(editor));
}

void TestThrustData::addedPointNoMotorCanHoldIsRefused_data()
{
    QTest::addColumn<bool>("emptyCurve");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("thrust");
    QTest::addColumn<bool>("added");

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("negative time") << false << -0.5 << 4.0 << false;
    QTest::newRow("negative thrust") << false << 0.5 << -1.0 << false;
    QTest::newRow("infinite time") << false << inf << 4.0 << false;
    QTest::newRow("thrust that is no number") << false << 0.5 << nan << false;
    QTest::newRow("good point") << false << 0.65 << 4.0 << true;
    // The first point of an empty curve makes the whole curve: it is checked the same way.
    QTest::newRow("empty curve, negative time") << true << -0.5 << 4.0 << false;
    QTest::newRow("empty curve, negative thrust") << true << 0.5 << -4.0 << false;
    QTest::newRow("empty curve, infinite thrust") << true << 0.5 << inf << false;
    QTest::newRow("empty curve, good point") << true << 0.5 << 4.0 << true;
}

void TestThrustData::addedPointNoMotorCanHoldIsRefused()
{
    QFETCH(bool, emptyCurve);
    QFETCH(double, time);
    QFETCH(double, thrust);
    QFETCH(bool, added);

    EditorHarness editor;
    openMotor(editor);
    CEngine& motor = *editor.controller->workingEngine();
    if (emptyCurve)
        motor.ClearThrustData();
    const QVector<Point> before = points(motor);

    QCOMPARE(editor.controller->AddNewThrustData(time, thrust, 0.0, 0.0), added);
    if (added) {
        QCOMPARE(editor.dialogs.calls().size(), 0);
        QCOMPARE(motor.GetData().size(), emptyCurve ? 3 : before.size() + 1);
        return;
    }
    QCOMPARE(points(motor), before);
    QCOMPARE(editor.dialogs.calls().size(), 1);
    QCOMPARE(editor.dialogs.last().kind, QStringLiteral("information"));
    QCOMPARE(editor.dialogs.last().title, QStringLiteral("Invalid data - Brennix"));
    QCOMPARE(editor.dialogs.last().text, kInvalidPoint);
}

void TestThrustData::deleteSelectedPoint_data()
{
    QTest::addColumn<int>("row"); // -1: no current row; -2: the last row
    QTest::addColumn<bool>("removed");
    QTest::newRow("no current row") << -1 << false;
    QTest::newRow("first point") << 0 << false;
    QTest::newRow("last point") << -2 << false;
    QTest::newRow("second point") << 1 << true;
    QTest::newRow("last but one") << -3 << true;
}

void TestThrustData::deleteSelectedPoint()
{
    QFETCH(int, row);
    QFETCH(bool, removed);

    EditorHarness editor;
    openMotor(editor);
    ThrustDataDialog* dialog = showDialog(editor);
    QVERIFY(dialog);
    QTableWidget* table = dialog->ui.m_DataList;
    CEngine& motor = *editor.controller->workingEngine();
    const QVector<Point> before = points(motor);
    const int rows = table->rowCount();
    if (row < -1)
        row += rows + 1;
    if (row >= 0)
        table->setCurrentCell(row, 1);
    else
        table->setCurrentItem(nullptr);
    QCOMPARE(table->currentRow(), row);

    QTest::mouseClick(dialog->ui.m_DeleteDataButton, Qt::LeftButton);
    QVector<Point> expected = before;
    if (removed)
        expected.remove(row);
    QCOMPARE(points(motor).size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(points(motor).at(i).time, expected.at(i).time);
        QCOMPARE(points(motor).at(i).thrust, expected.at(i).thrust);
    }
    QCOMPARE(table->rowCount(), expected.size());
    QCOMPARE(modified(editor), removed);
}

enum DialogEnd { HideButton, HideShortcut, EscapeKey, WindowClose };

void TestThrustData::confirmedEditReachesTheMotorHoweverTheDialogCloses_data()
{
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("confirm"); // Return pressed; else the editor is still open
    QTest::addColumn<double>("stored"); // the point's thrust afterwards, in newtons
    QTest::addColumn<QString>("message"); // of the refusal; empty: none

    QTest::newRow("hide button") << int(HideButton) << "12.5" << true << 12.5 << "";
    QTest::newRow("escape") << int(EscapeKey) << "12.5" << true << 12.5 << "";
    QTest::newRow("window close") << int(WindowClose) << "12.5" << true << 12.5 << "";
    QTest::newRow("negative, refused at return, escape")
        << int(EscapeKey) << "-3" << true << 5.0 << kNegativeCell;
    QTest::newRow("no number, ignored at return, window close")
        << int(WindowClose) << "lots" << true << 5.0 << "";
    QTest::newRow("infinite, ignored at return, hide button")
        << int(HideButton) << "inf" << true << 5.0 << "";
    // An editor still open when the dialog closes is taken over as Return would.
    QTest::newRow("open editor, hide button") << int(HideButton) << "12.5" << false << 12.5 << "";
    QTest::newRow("open editor, hide shortcut") << int(HideShortcut) << "12.5" << false << 12.5 << "";
    QTest::newRow("open editor, window close") << int(WindowClose) << "12.5" << false << 12.5 << "";
    QTest::newRow("open negative editor, window close")
        << int(WindowClose) << "-3" << false << 5.0 << kNegativeCell;
    // Escape inside an open editor cancels the edit and leaves the dialog open.
    QTest::newRow("open editor, escape") << int(EscapeKey) << "12.5" << false << 5.0 << "";
}

// Must pass: an edit confirmed in the table reaches the motor, the form's file and the table
// shown next, whichever way the dialog is closed.
void TestThrustData::confirmedEditReachesTheMotorHoweverTheDialogCloses()
{
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(bool, confirm);
    QFETCH(double, stored);
    QFETCH(QString, message);

    EditorHarness editor;
    QString path = editor.motorFile(QStringLiteral("table.eng"), kMotor);
    QVERIFY(editor.controller->FileRead(path));
    QPointer<ThrustDataDialog> dialog = showDialog(editor);
    QVERIFY(dialog);
    CEngine& motor = *editor.controller->workingEngine();
    const int row = 2;
    QCOMPARE(motor.GetData().at(row)->GetThrust(0), 5.0);
    QVector<QPointF> expected = timesAndThrusts(motor);
    expected[row].setY(stored);

    QTableWidget* table = dialog->ui.m_DataList;
    QLineEdit* cellEditor = openCellEditor(table, row, 1);
    QVERIFY(cellEditor);
    cellEditor->selectAll();
    QTest::keyClicks(cellEditor, text);
    if (confirm) {
        QTest::keyClick(cellEditor, Qt::Key_Return);
        // Return stores the value at once; the table shows what the motor holds.
        QTRY_VERIFY(!table->viewport()->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(motor.GetData().at(row)->GetThrust(0), stored);
        QCOMPARE(table->item(row, 1)->text(), shownForce(stored, 0));
    }

    switch (end) {
    case HideButton:
        QTest::mouseClick(dialog->ui.m_HideDialogButton, Qt::LeftButton);
        break;
    case HideShortcut:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        break;
    case EscapeKey:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        if (!confirm) {
            // The first Escape ends the edit, the second the dialog.
            QVERIFY(dialog->isVisible());
            QCOMPARE(table->item(row, 1)->text(), shownForce(stored, 0));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        break;
    case WindowClose:
        dialog->close();
        break;
    }
    QVERIFY(!dialog || !dialog->isVisible());
    // The automatic mass curve follows a new thrust: times and thrusts are compared.
    QCOMPARE(timesAndThrusts(motor), expected);
    QCOMPARE(editor.dialogs.calls().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(editor.dialogs.last().title, QStringLiteral("Invalid data - Brennix"));
        QCOMPARE(editor.dialogs.last().text, message);
    }

    // The table shown next agrees with the motor.
    ThrustDataDialog* again = showDialog(editor);
    QVERIFY(again);
    QCOMPARE(again->ui.m_DataList->item(row, 1)->text(), shownForce(stored, 0));
    QTest::mouseClick(again->ui.m_HideDialogButton, Qt::LeftButton);

    // And a save writes it.
    QVERIFY(editor.controller->FileSave());
    const QList<QByteArray> lines = EditorHarness::readFile(path).split('\n');
    bool written = false;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 2 && fields.at(0).toDouble() == 0.5)
            written = fields.at(1).toDouble() == stored;
    }
    QVERIFY2(written, EditorHarness::readFile(path).constData());
}

void TestThrustData::confirmedTimeEditIsTakenOnce()
{
    // Return takes the edit over and re-sorts the points; moving to another cell afterwards
    // takes nothing more.
    EditorHarness editor;
    openMotor(editor);
    ThrustDataDialog* dialog = showDialog(editor);
    QVERIFY(dialog);
    CEngine& motor = *editor.controller->workingEngine();
    QTableWidget* table = dialog->ui.m_DataList;
    const int rows = table->rowCount();
    const double movedThrust = motor.GetData().at(1)->GetThrust(0);

    QLineEdit* cellEditor = openCellEditor(table, 1, 0);
    QVERIFY(cellEditor);
    cellEditor->selectAll();
    QTest::keyClicks(cellEditor, QStringLiteral("2.5"));
    QTest::keyClick(cellEditor, Qt::Key_Return);
    QTRY_COMPARE(motor.GetData().last()->GetTime(), 2.5);
    QCOMPARE(motor.GetData().last()->GetThrust(0), movedThrust);
    QCOMPARE(motor.GetData().size(), rows);
    QCOMPARE(table->rowCount(), rows);
    QCOMPARE(table->item(rows - 1, 0)->text(), QStringLiteral("2.500"));
    const double secondTime = motor.GetData().at(1)->GetTime();
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("%1").arg(secondTime, 0, 'f', 3));

    const QVector<Point> taken = points(motor);
    table->setCurrentCell(rows - 1, 0);
    QTest::keyClick(table, Qt::Key_Down);
    table->setCurrentCell(0, 3);
    QCOMPARE(points(motor), taken);
    QCOMPARE(editor.dialogs.calls().size(), 0);
}

void TestThrustData::nextValueAfterATimeEditReachesTheEditedPoint_data()
{
    QTest::addColumn<QByteArray>("fixture");
    QTest::addColumn<int>("row");          // whose time is edited
    QTest::addColumn<QString>("time");     // typed into it
    QTest::addColumn<int>("key");          // that ends the time edit
    QTest::addColumn<QPoint>("cell");      // current cell (column, row) after that key and a Tab
                                           // when the key opened no editor
    QTest::addColumn<QString>("value");    // typed there and confirmed with Return
    QTest::addColumn<QVector<QPointF>>("curve"); // times and thrusts afterwards
    QTest::addColumn<int>("cgRow");        // -1, or the row whose CG became the value

    const auto eng = kReorderMotor;
    const QPointF o(0, 0), a(0.1, 30), b(0.5, 28), c(1.1, 25), d(1.2, 10), e(1.3, 5), f(1.5, 0);
    QTest::newRow("later time, Tab")
        << eng << 3 << "1.25" << int(Qt::Key_Tab) << QPoint(1, 4) << "20"
        << QVector<QPointF>{o, a, b, d, {1.25, 20}, e, f} << -1;
    QTest::newRow("later time, Return, Tab")
        << eng << 3 << "1.25" << int(Qt::Key_Return) << QPoint(1, 4) << "20"
        << QVector<QPointF>{o, a, b, d, {1.25, 20}, e, f} << -1;
    // Backwards from the moved point's time: the CG of the point now before it.
    QTest::newRow("later time, Shift+Tab")
        << eng << 3 << "1.25" << int(Qt::Key_Backtab) << QPoint(3, 3) << "40"
        << QVector<QPointF>{o, a, b, d, {1.25, 25}, e, f} << 3;
    QTest::newRow("earlier time, Tab")
        << eng << 4 << "0.3" << int(Qt::Key_Tab) << QPoint(1, 2) << "20"
        << QVector<QPointF>{o, a, {0.3, 20}, b, c, e, f} << -1;
    QTest::newRow("to the last row, Tab")
        << eng << 2 << "2" << int(Qt::Key_Tab) << QPoint(1, 6) << "20"
        << QVector<QPointF>{o, a, c, d, e, f, {2, 20}} << -1;
    QTest::newRow("to the first row, Tab")
        << kReorderMotorWithoutOrigin << 2 << "0.05" << int(Qt::Key_Tab) << QPoint(1, 0) << "20"
        << QVector<QPointF>{{0.05, 20}, a, b, f} << -1;
    // Backwards from the first cell the table goes round to the last, as it always has.
    QTest::newRow("to the first row, Shift+Tab")
        << kReorderMotorWithoutOrigin << 2 << "0.05" << int(Qt::Key_Backtab) << QPoint(3, 3) << "40"
        << QVector<QPointF>{{0.05, 25}, a, b, f} << 3;
    QTest::newRow("order kept, Tab")
        << eng << 3 << "1.15" << int(Qt::Key_Tab) << QPoint(1, 3) << "20"
        << QVector<QPointF>{o, a, b, {1.15, 20}, d, e, f} << -1;
    QTest::newRow("order kept, Shift+Tab")
        << eng << 3 << "1.15" << int(Qt::Key_Backtab) << QPoint(3, 2) << "40"
        << QVector<QPointF>{o, a, b, {1.15, 25}, d, e, f} << 2;
    // Equal times: a point moved later goes before those of its new time, one moved earlier
    // after them; either way the next value reaches the moved point.
    QTest::newRow("later onto an equal time, Tab")
        << eng << 2 << "1.2" << int(Qt::Key_Tab) << QPoint(1, 3) << "20"
        << QVector<QPointF>{o, a, c, {1.2, 20}, d, e, f} << -1;
    QTest::newRow("earlier onto an equal time, Tab")
        << eng << 5 << "1.1" << int(Qt::Key_Tab) << QPoint(1, 4) << "20"
        << QVector<QPointF>{o, a, b, c, {1.1, 20}, d, f} << -1;
    QTest::newRow("earlier onto an equal time, Return, Tab")
        << eng << 5 << "1.1" << int(Qt::Key_Return) << QPoint(1, 4) << "20"
        << QVector<QPointF>{o, a, b, c, {1.1, 20}, d, f} << -1;
}

// Must pass: once a time edit has re-sorted the table, the current cell, the selection and the
// editor Tab opens are on the edited point's new row, so the next value typed reaches the point
// the user is editing, not the one that took its row.
void TestThrustData::nextValueAfterATimeEditReachesTheEditedPoint()
{
    QFETCH(QByteArray, fixture);
    QFETCH(int, row);
    QFETCH(QString, time);
    QFETCH(int, key);
    QFETCH(QPoint, cell);
    QFETCH(QString, value);
    QFETCH(QVector<QPointF>, curve);
    QFETCH(int, cgRow);

    EditorHarness editor;
    const QString name = fixture.startsWith('<') ? QStringLiteral("reorder.vxe") : QStringLiteral("reorder.eng");
    QString path = editor.motorFile(name, fixture);
    QVERIFY(editor.controller->FileRead(path));
    ThrustDataDialog* dialog = showDialog(editor);
    QVERIFY(dialog);
    QTableWidget* table = dialog->ui.m_DataList;
    CEngine& motor = *editor.controller->workingEngine();
    QCOMPARE(table->rowCount(), curve.size());

    QLineEdit* cellEditor = openCellEditor(table, row, 0);
    QVERIFY(cellEditor);
    cellEditor->selectAll();
    QTest::keyClicks(cellEditor, time);
    QTest::keyClick(cellEditor, Qt::Key(key));
    if (key == Qt::Key_Return) {
        // The editor hands its text over once the event loop runs; then Tab walks on from the
        // edited cell.
        QPointer<QLineEdit> open = cellEditor;
        QTRY_VERIFY(!open || !open->isVisible());
        QVERIFY(!openEditorOf(table));
        QCOMPARE(table->currentItem()->text(), QString::number(time.toDouble(), 'f', 3));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // The table shows the new order, and the cell the user is now at is on the point meant.
    for (int i = 0; i < curve.size(); ++i)
        QCOMPARE(table->item(i, 0)->text(), QString::number(curve.at(i).x(), 'f', 3));
    QCOMPARE(QPoint(table->currentColumn(), table->currentRow()), cell);
    QCOMPARE(table->selectedItems(), QList<QTableWidgetItem*>{table->currentItem()});
    if (key != Qt::Key_Return) {
        QVERIFY(openEditorOf(table));
        QCOMPARE(openEditorOf(table)->text(), table->currentItem()->text());
    }

    typeIntoFocus(value);
    QLineEdit* valueEditor = openEditorOf(table);
    QVERIFY(valueEditor);
    QCOMPARE(valueEditor->text(), value);
    QTest::keyClick(valueEditor, Qt::Key_Return);
    QPointer<QLineEdit> open = valueEditor;
    QTRY_VERIFY(!open || !open->isVisible());

    QCOMPARE(timesAndThrusts(motor), curve);
    // A typed CG reaches its one point; the others keep the CG they share.
    const double otherCG = motor.GetData().at(cgRow == 0 ? 1 : 0)->GetCG(1);
    for (int i = 0; i < curve.size(); ++i) {
        QCOMPARE(table->item(i, 0)->text(), QString::number(curve.at(i).x(), 'f', 3));
        QCOMPARE(table->item(i, 1)->text(), shownForce(curve.at(i).y(), 0));
        QCOMPARE(motor.GetData().at(i)->GetCG(1), i == cgRow ? value.toDouble() : otherCG);
    }
    QVERIFY(otherCG != value.toDouble());
    QCOMPARE(editor.dialogs.calls().size(), 0);
}

void TestThrustData::closingTheWindowOnlyHides()
{
    EditorHarness editor;
    openMotor(editor);
    QPointer<ThrustDataDialog> dialog = showDialog(editor);
    QVERIFY(dialog);
    dialog->ui.m_AddDataList->item(0, 0)->setText(QStringLiteral("0.7"));
    dialog->close();
    QVERIFY(!dialog->isVisible());
    QTest::qWait(20);
    QVERIFY(dialog);

    // Shown again: the same dialog with its contents.
    editor.controller->ShowThrustData();
    QCOMPARE(shownDialog(), dialog.data());
    QCOMPARE(dialog->ui.m_AddDataList->item(0, 0)->text(), QStringLiteral("0.7"));
}

void TestThrustData::hideButtonDeletesTheDialogAfterItsClick()
{
    EditorHarness editor(EditorHarness::StartLater);
    {
        ZelConfigFile settings(editor.settingsPath(), QStringLiteral("BrennixSettings"));
        QPoint pos(40, 50);
        QSize size(420, 380);
        settings.WriteScreenMetrics("ThrustDataDialog", pos, size);
        QVERIFY(settings.Save());
    }
    editor.start();
    openMotor(editor);
    QPointer<ThrustDataDialog> first = showDialog(editor);
    QVERIFY(first);
    QCOMPARE(first->pos(), QPoint(40, 50));
    QCOMPARE(first->size(), QSize(420, 380));
    first->move(200, 100);

    QTest::mouseClick(first->ui.m_HideDialogButton, Qt::LeftButton);
    // The click is still being delivered when the button reports it: the dialog goes after.
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(!first);

    // The next use builds a new dialog at the stored place.
    QPointer<ThrustDataDialog> second = showDialog(editor);
    QVERIFY(second);
    QCOMPARE(second->pos(), QPoint(40, 50));
    QCOMPARE(second->size(), QSize(420, 380));
    QCOMPARE(second->ui.m_DataList->rowCount(), editor.controller->workingEngine()->GetData().size());

    // Hidden by the button and left before the event loop ran: the program ends cleanly.
    QTest::mouseClick(second->ui.m_HideDialogButton, Qt::LeftButton);
    editor.stop();
}

void TestThrustData::replacePoint()
{
    EditorHarness editor;
    openMotor(editor);
    ThrustDataDialog* dialog = showDialog(editor);
    QVERIFY(dialog);
    CEngine& motor = *editor.controller->workingEngine();
    const QVector<Point> before = points(motor);

    QVERIFY(!editor.controller->HandleReplaceThrustData(99, 0.3, 4));
    QCOMPARE(editor.dialogs.calls().size(), 0);

    QVERIFY(!editor.controller->HandleReplaceThrustData(2, 0.0, 4));
    QCOMPARE(editor.dialogs.calls().size(), 1);
    DialogCall call = editor.dialogs.last();
    QCOMPARE(call.kind, QStringLiteral("information"));
    QCOMPARE(call.parent.data(), dialog);
    QCOMPARE(call.title, QStringLiteral("Invalid data - Brennix"));
    QCOMPARE(call.text, QStringLiteral("The time and values must be greater than zero."));
    QCOMPARE(points(motor), before);

    QVERIFY(editor.controller->HandleReplaceThrustData(2, 0.6, 7.5));
    QCOMPARE(motor.GetData().at(2)->GetTime(), 0.6);
    QCOMPARE(motor.GetData().at(2)->GetThrust(0), 7.5);

    // The point picked with thrustDataSelected replaces the current row's point.
    editor.dialogs.clear();
    const QVector<Point> picked = points(motor);
    editor.controller->thrustDataSelected(3, 0);
    dialog->ui.m_DataList->setCurrentCell(3, 0);
    editor.controller->thrustDataReplace();
    QCOMPARE(editor.dialogs.calls().size(), 0);
    QCOMPARE(points(motor), picked);

    // After a redraw the picked point is forgotten: there is nothing valid to replace with.
    editor.controller->thrustDataReplace();
    QCOMPARE(editor.dialogs.calls().size(), 1);
    QCOMPARE(editor.dialogs.last().title, QStringLiteral("Invalid data - Brennix"));
}

void TestThrustData::tablesFollowEveryRedraw()
{
    EditorHarness editor;
    openMotor(editor);
    ThrustDataDialog* dialog = showDialog(editor);
    QVERIFY(dialog);
    dialog->close();
    const int rows = dialog->ui.m_DataList->rowCount();

    // A point added on the graph shows in the hidden dialog's table.
    QVERIFY(editor.controller->AddNewThrustData(0.9, 1.0, 0.0, 0.0));
    QCOMPARE(dialog->ui.m_DataList->rowCount(), rows + 1);

    // A change of the mass unit renames the column and shows every mass in it.
    QComboBox* units = editor.ui().massUnits;
    const int ounces = units->findData(0);
    QVERIFY(ounces >= 0);
    // As a pick from the list does it.
    units->setCurrentIndex(ounces);
    emit units->activated(ounces);
    QString name;
    QCOMPARE(dialog->ui.m_DataList->horizontalHeaderItem(2)->text(),
             QStringLiteral("Mass ") + GetMassName(name, 0, false));
    const CEngineDataPoint* first = editor.controller->workingEngine()->GetData().first();
    QString text;
    QCOMPARE(dialog->ui.m_DataList->item(0, 2)->text(), FormatMass(text, first->GetMass(0), 0, 0, QString(), false));
}

// Must pass: the table of a motor without points is empty, not the points of the motor shown
// before it.
void TestThrustData::motorWithoutPointsShowsNoRows()
{
    EditorHarness editor;
    QString path = editor.motorFile(QStringLiteral("curveless.vxe"),
        "<engine-database><engine-list>"
        "<engine mfg=\"Estes\" code=\"C6\" len=\"70\" propWt=\"10.8\" initWt=\"23.1\">"
        "<data><eng-data t=\"0\" f=\"0\"/><eng-data t=\"0.2\" f=\"14\"/>"
        "<eng-data t=\"1.9\" f=\"0\"/></data></engine>"
        "<engine mfg=\"Estes\" code=\"D12\" len=\"70\" propWt=\"21\" initWt=\"42\"/>"
        "</engine-list></engine-database>\n");
    QVERIFY(editor.controller->FileRead(path));
    ThrustDataDialog* dialog = showDialog(editor);
    QVERIFY(dialog);
    QCOMPARE(dialog->ui.m_DataList->rowCount(), 3);

    QTableWidget* list = editor.ui().m_EngineTable;
    list->setCurrentCell(1, 0);
    list->selectRow(1);
    QCOMPARE(editor.controller->workingEngine()->GetCode(), QStringLiteral("D12"));
    QCOMPARE(dialog->ui.m_DataList->rowCount(), 0);

    list->setCurrentCell(0, 0);
    list->selectRow(0);
    QCOMPARE(dialog->ui.m_DataList->rowCount(), 3);
    dialog->close();
}

void TestThrustData::nothingWithoutADialog()
{
    EditorHarness editor;
    openMotor(editor);
    const QVector<Point> before = points(*editor.controller->workingEngine());
    QVERIFY(!editor.controller->LoadThrustDataDialog());
    editor.controller->thrustDataAdd(0);
    editor.controller->thrustDataDelete();
    editor.controller->thrustDataReplace();
    editor.controller->requestHideThrustDataDialog();
    editor.controller->thrustDataValueChanged(nullptr, nullptr);
    QCOMPARE(points(*editor.controller->workingEngine()), before);
    QCOMPARE(editor.dialogs.calls().size(), 0);
    QVERIFY(!shownDialog());
}

enum MotorGone { FileNew, DeleteEveryMotor };

void TestThrustData::noPointsWhileNoMotorIsShown_data()
{
    QTest::addColumn<int>("gone");
    QTest::newRow("file new") << int(FileNew);
    QTest::newRow("deleting every motor") << int(DeleteEveryMotor);
}

// Must pass: with no motor shown the table cannot be opened, and a dialog kept from before takes
// no point into a motor that does not exist.
void TestThrustData::noPointsWhileNoMotorIsShown()
{
    QFETCH(int, gone);

    EditorHarness editor;
    Ui::MainScreen_gui& ui = editor.ui();
    QAction* view = ui.viewTime_ordered_dataAction;
    QVERIFY(!view->isEnabled());
    openMotor(editor);
    QVERIFY(view->isEnabled());
    QPointer<ThrustDataDialog> dialog = showDialog(editor);
    QVERIFY(dialog);
    dialog->close();

    if (gone == FileNew) {
        ui.fileNewAction->trigger();
    } else {
        editor.dialogs.answerButton(QMessageBox::Yes);
        QTest::mouseClick(ui.m_DeleteEngineButton, Qt::LeftButton);
        QCOMPARE(editor.motorRows(), 0);
    }
    QCOMPARE(editor.dialogs.unscripted(), 0);
    QVERIFY(!ui.SetNewGraphLimitsButton->isEnabled());
    QVERIFY(!view->isEnabled());

    // The kept dialog's tables take nothing.
    QVERIFY(dialog);
    QTableWidget* entry = dialog->ui.m_AddDataList;
    QVERIFY(!entry->isEnabled());
    QVERIFY(!dialog->ui.m_DataList->isEnabled());
    QVERIFY(!dialog->ui.m_DeleteDataButton->isEnabled());
    QVERIFY(dialog->ui.m_HideDialogButton->isEnabled());
    entry->item(0, 0)->setText(QStringLiteral("1"));
    entry->item(0, 1)->setText(QStringLiteral("5"));
    dialog->show();
    clickEntryRowTitle(entry);
    QCOMPARE(editor.controller->workingEngine()->GetData().size(), 0);
    QCOMPARE(ui.m_GraphPaperControl->GetPointCount(), 0);
    dialog->close();

    // With a motor shown again, all of it works again. (The deleted motor is not saved.)
    if (gone == DeleteEveryMotor)
        editor.dialogs.answerButton(QMessageBox::No);
    QString path = editor.motorFile(QStringLiteral("next.eng"), kMotor);
    QVERIFY(editor.controller->FileRead(path));
    QVERIFY(view->isEnabled());
    QVERIFY(entry->isEnabled());
    QVERIFY(dialog->ui.m_DataList->isEnabled());
    QVERIFY(dialog->ui.m_DeleteDataButton->isEnabled());
    const int count = editor.controller->workingEngine()->GetData().size();
    dialog->show();
    entry->item(0, 0)->setText(QStringLiteral("0.65"));
    entry->item(0, 1)->setText(QStringLiteral("5"));
    clickEntryRowTitle(entry);
    QCOMPARE(editor.controller->workingEngine()->GetData().size(), count + 1);
    QCOMPARE(editor.dialogs.unscripted(), 0);
    QCOMPARE(editor.dialogs.pending(), 0);
    QCOMPARE(editor.dialogs.count(QStringLiteral("critical")), 0);
}

// The first row, the origin of a RASP curve, edited like any other: the derived values shown
// follow the curve from the origin through the edited point.
void TestThrustData::firstRowEditChangesTheDerivedValues()
{
    EditorHarness editor;
    openMotor(editor);
    ThrustDataDialog* dialog = showDialog(editor);
    QVERIFY(dialog);
    QTableWidget* table = dialog->ui.m_DataList;
    const CEngine& motor = *editor.controller->workingEngine();
    Ui::MainScreen_gui& ui = editor.ui();
    // (0, 0), (0.1234, 10), (0.5, 5), (0.8, 2), (1.0, 0)
    QVERIFY(std::fabs(motor.GetTotalImpulse(0) - 4.6915) < 1e-9);

    // A thrust at time 0 adds no impulse of its own, but the segment after it grows.
    editCell(table, 0, 1, QStringLiteral("5"), 2, 2);
    QCOMPARE(motor.GetData().first()->GetThrust(0), 5.0);
    QVERIFY2(std::fabs(motor.GetTotalImpulse(0) - 5.0) < 1e-9, qPrintable(QString::number(motor.GetTotalImpulse(0))));
    QVERIFY(std::fabs(ui.totImpulseEdit->text().toDouble() - 5.0) < 0.01);
    QVERIFY(std::fabs(ui.avgThrustEdit->text().toDouble() - 5.0) < 0.01);

    // A first point after time 0: the thrust rises to it from the origin.
    editCell(table, 0, 0, QStringLiteral("0.05"), 2, 2);
    QCOMPARE(motor.GetData().first()->GetTime(), 0.05);
    QVERIFY2(std::fabs(motor.GetTotalImpulse(0) - 4.75) < 1e-9, qPrintable(QString::number(motor.GetTotalImpulse(0))));
    QVERIFY(std::fabs(ui.totImpulseEdit->text().toDouble() - 4.75) < 0.01);
    QCOMPARE(editor.dialogs.unscripted(), 0);
}

BRENNIX_EDITOR_TEST_MAIN(TestThrustData)
#include "tst_thrustdata.moc"
