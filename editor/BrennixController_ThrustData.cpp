// The thrust-data dialog: the working motor's data points as a table with an entry row for a
// new point. Every edit goes into the motor, which re-sorts and recalculates; the redraw that
// follows refills the table.

#include "BrennixController.h"

#include "CEngine.h"
#include "CEngineDataPoint.h"
#include "DialogSeam.h"
#include "ScreenFit.h"
#include "ThrustCurveSort.h"
#include "ThrustDataDialog.h"
#include "UIDataMapBase.h"
#include "unitslib.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <cmath>
#include <vector>

namespace {

enum ThrustDataColumn { TimeColumn = 0, ThrustColumn = 1, MassColumn = 2, CGColumn = 3, ColumnCount = 4 };

// The text a cell was filled with. A cell whose text still equals it was not edited, so
// moving through the table never writes a rounded, displayed value back into the motor.
constexpr int ShownTextRole = Qt::UserRole + 1;

QTableWidgetItem* shownItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setData(ShownTextRole, text);
    return item;
}

bool userEdited(const QTableWidgetItem* item)
{
    return item->text() != item->data(ShownTextRole).toString();
}

// The units a column is shown in: force, mass and length unit codes.
struct ColumnUnits
{
    int thrust;
    int mass;
    int cg;
};

// A value of a column, in the column's unit, converted into the motor's storage unit.
double storedValue(int column, double shown, const ColumnUnits& units)
{
    switch (column) {
    case ThrustColumn:
        return ConvertForce(shown, units.thrust, 0, -1);
    case MassColumn:
        return ConvertMass(shown, units.mass, 2, -1);
    case CGColumn:
        return ConvertDim(shown, units.cg, 1, -1);
    default:
        return shown;
    }
}

// Reads an entry-row cell into the storage unit: false when the cell is empty or holds no
// number, or none that stays finite in the storage unit.
bool entryValue(const QTableWidget* table, int column, const ColumnUnits& units, double& value)
{
    const QTableWidgetItem* item = table->item(0, column);
    if (!item || item->text().isEmpty())
        return false;
    bool ok = false;
    value = storedValue(column, item->text().toDouble(&ok), units);
    return ok && std::isfinite(value);
}

// The row each point takes once the point in row `edited` has the time `time`: the motor orders its
// points with the same sort, equal times included.
std::vector<std::size_t> rowsAfterTimeEdit(const QList<CEngineDataPoint*>& points, int edited, double time)
{
    if (edited < 0 || edited >= points.size())
        return {};
    std::vector<ThrustCurveSample> samples;
    samples.reserve(static_cast<std::size_t>(points.size()));
    for (const CEngineDataPoint* point : points)
        samples.push_back({point->GetTime(), 0.0, 0.0, 0.0});
    samples[static_cast<std::size_t>(edited)].t = time;
    return ThrustCurveSort::SortedPositions(samples);
}

// Moves the table's rows to the rows their points went to. The table's own sort does it, so the
// current cell, the selection and an open cell editor move with their rows, as in any sorted
// view: the cell Tab or Return goes to next, and the value typed there, stay on the point the
// user was at. The refill that follows replaces every item, the sort keys set here included.
void moveRowsWithTheirPoints(QTableWidget* table, const std::vector<std::size_t>& rows)
{
    if (static_cast<std::size_t>(table->rowCount()) != rows.size())
        return;
    bool moved = false;
    for (std::size_t row = 0; row < rows.size(); ++row)
        moved = moved || rows[row] != row;
    if (!moved)
        return;
    const QSignalBlocker blockTable(table);
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QTableWidgetItem* item = table->item(row, TimeColumn))
            item->setData(Qt::DisplayRole, static_cast<qulonglong>(rows[static_cast<std::size_t>(row)]));
    }
    table->sortItems(TimeColumn, Qt::AscendingOrder);
}

} // namespace

bool BrennixController::ShowThrustData()
{
    if (m_pThrustDataDialog) {
        m_pThrustDataDialog->show();
        m_pThrustDataDialog->raise();
        return true;
    }

    m_pThrustDataDialog = new ThrustDataDialog(nullptr, nullptr, false, Qt::WindowFlags());
    m_pThrustDataDialog->setModal(true);
    if (m_ThrustDataDialogSize.width() > 0 && m_ThrustDataDialogSize.height() > 0) {
        m_pThrustDataDialog->move(m_ThrustDataDialogPos);
        m_pThrustDataDialog->resize(m_ThrustDataDialogSize);
    }
    FitToScreen(m_pThrustDataDialog);
    m_pThrustDataDialog->show();

    Ui::ThrustDataDialog_gui& ui = m_pThrustDataDialog->ui;
    m_ThrustDataRowTitles = QStringList() << tr("Add");
    ui.m_AddDataList->setVerticalHeaderLabels(m_ThrustDataRowTitles);

    connect(ui.m_DataList, &QTableWidget::currentItemChanged, this,
            &BrennixController::thrustDataValueChanged);
    // A cell's editor hands its text to the table on Return, or when it loses the focus or the
    // dialog closes: the edit reaches the motor then, not only once another cell becomes
    // current. The refills block this signal, and a cell taken over no longer counts as edited,
    // so the change of cell that may follow takes nothing twice.
    connect(ui.m_DataList, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { thrustDataValueChanged(item, nullptr); });
    connect(ui.m_AddDataList->verticalHeader(), &QHeaderView::sectionClicked, this,
            &BrennixController::thrustDataAdd);
    connect(ui.m_DeleteDataButton, &QAbstractButton::clicked, this,
            &BrennixController::thrustDataDelete);
    connect(ui.m_HideDialogButton, &QAbstractButton::clicked, this,
            &BrennixController::requestHideThrustDataDialog);

    LoadThrustDataDialog();
    return true;
}

bool BrennixController::LoadThrustDataDialog()
{
    if (!m_pThrustDataDialog)
        return false;
    if (!m_pCurrentEngine || m_pCurrentEngine->GetData().isEmpty()) {
        // No rows, rather than the points of the motor shown before, which an edit would
        // then seem to change.
        const QSignalBlocker blockTable(m_pThrustDataDialog->ui.m_DataList);
        m_pThrustDataDialog->ui.m_DataList->setRowCount(0);
        return true;
    }

    m_dEditTime = 0.0;
    m_dEditThrust = 0.0;
    m_dEditMass = 0.0;
    m_dEditCG = 0.0;
    UIDataMapBase::Value_to_GUI(m_ThrustDataBinders);

    Ui::ThrustDataDialog_gui& ui = m_pThrustDataDialog->ui;
    QTableWidget* table = ui.m_DataList;
    // Refilling replaces the items the table's change signal would hand over; it must not
    // reach thrustDataValueChanged, whose cells would then be deleted ones.
    const QSignalBlocker blockTable(table);
    const QSignalBlocker blockEntry(ui.m_AddDataList);

    QString unit;
    QStringList titles;
    titles << tr("Time Sec.");
    titles << QStringLiteral("%1 %2").arg(tr("Thrust"), GetForceName(unit, m_nThrustGraphUnits, false));
    titles << QStringLiteral("%1 %2").arg(tr("Mass"), GetMassName(unit, m_nMassCurveUnits, false));
    titles << QStringLiteral("%1 %2").arg(tr("CG"), GetDimName(unit, m_nCGCurveUnits, false));
    table->setHorizontalHeaderLabels(titles);
    ui.m_AddDataList->setHorizontalHeaderLabels(titles);

    const QList<CEngineDataPoint*>& points = m_pCurrentEngine->GetData();
    table->setRowCount(points.size());
    for (int column = 0; column < ColumnCount; ++column)
        ui.m_AddDataList->setItem(0, column, new QTableWidgetItem());

    SetThrustDataDialogUIFeedback();

    for (int row = 0; row < points.size(); ++row) {
        const CEngineDataPoint* point = points.at(row);
        QString text;
        table->setItem(row, TimeColumn, shownItem(QStringLiteral("%1").arg(point->GetTime(), 0, 'f', 3)));
        FormatForce(text, point->GetThrust(m_nThrustGraphUnits), m_nThrustGraphUnits, m_nThrustGraphUnits,
                    QString(), false);
        table->setItem(row, ThrustColumn, shownItem(text));
        FormatMass(text, point->GetMass(m_nMassCurveUnits), m_nMassCurveUnits, m_nMassCurveUnits, QString(),
                   false);
        table->setItem(row, MassColumn, shownItem(text));
        FormatDim(text, point->GetCG(m_nCGCurveUnits), m_nCGCurveUnits, m_nCGCurveUnits, QString(), false);
        table->setItem(row, CGColumn, shownItem(text));
    }
    return true;
}

void BrennixController::thrustDataValueChanged(QTableWidgetItem* current, QTableWidgetItem* previous)
{
    // The redraw below refills the table; a change signal raised meanwhile is not an edit.
    static bool s_bTakingOver = false;
    if (s_bTakingOver || !m_pThrustDataDialog || !m_pCurrentEngine)
        return;

    QTableWidgetItem* cell = previous ? previous : current;
    if (!cell || cell->tableWidget() != m_pThrustDataDialog->ui.m_DataList || !userEdited(cell))
        return;
    const int row = cell->row();
    const int column = cell->column();
    if (row < 0 || column < 0 || column >= ColumnCount)
        return;
    bool ok = false;
    const double typed = cell->text().toDouble(&ok);
    const double value = storedValue(column, typed,
        ColumnUnits{m_nThrustGraphUnits, m_nMassCurveUnits, m_nCGCurveUnits});
    // Text that is no number, or no finite number once in the stored unit, is ignored; the cell
    // shows the value it holds again.
    if (!ok || !std::isfinite(value)) {
        cell->setText(cell->data(ShownTextRole).toString());
        return;
    }
    // No point lies before the start or pushes backwards; refused as the entry row and the
    // graph refuse it.
    if (value < 0.0 && (column == TimeColumn || column == ThrustColumn)) {
        cell->setText(cell->data(ShownTextRole).toString());
        DialogSeam::information(m_pThrustDataDialog, tr("Invalid data - Brennix"),
                                tr("The time value and the thrust value must not be negative."));
        return;
    }

    s_bTakingOver = true;
    GUI_To_Engine();
    const auto index = static_cast<unsigned long>(row);
    switch (column) {
    case TimeColumn: {
        const std::vector<std::size_t> rows = rowsAfterTimeEdit(m_pCurrentEngine->GetData(), row, value);
        if (m_pCurrentEngine->ReplaceTimeData(index, value))
            moveRowsWithTheirPoints(m_pThrustDataDialog->ui.m_DataList, rows);
        break;
    }
    case ThrustColumn:
        m_pCurrentEngine->ReplaceThrustData(index, value);
        break;
    case MassColumn:
        m_pCurrentEngine->ReplaceMassData(index, value);
        break;
    case CGColumn:
        m_pCurrentEngine->ReplaceCGData(index, value);
        break;
    default:
        break;
    }
    // Redraws, and refills the table: cell is gone after this.
    Engine_To_GUI();
    s_bTakingOver = false;
}

void BrennixController::thrustDataAdd(int /*section*/)
{
    if (!m_pThrustDataDialog || !m_pCurrentEngine)
        return;
    const QTableWidget* entry = m_pThrustDataDialog->ui.m_AddDataList;
    double time = 0.0;
    double thrust = 0.0;
    double mass = 0.0;
    double cg = 0.0;
    const ColumnUnits units{m_nThrustGraphUnits, m_nMassCurveUnits, m_nCGCurveUnits};
    const bool haveTime = entryValue(entry, TimeColumn, units, time);
    const bool haveThrust = entryValue(entry, ThrustColumn, units, thrust);
    const bool haveMass = entryValue(entry, MassColumn, units, mass);
    const bool haveCG = entryValue(entry, CGColumn, units, cg);

    QString message;
    if (!haveTime || !haveThrust) {
        message = tr("You must specify at leaste Time and Thrust information. New data was not added.");
    } else {
        const bool autoMass = m_pCurrentEngine->GetAutoCalcMass();
        const bool autoCG = m_pCurrentEngine->GetAutoCalcCG();
        if (!autoMass && !haveMass) {
            message = tr("You must specify a propellant mass value.");
        } else if (!autoCG && !haveCG) {
            message = tr("You must specify a CG value.");
        } else {
            if (autoMass)
                mass = 0.0;
            if (autoCG)
                cg = 0.0;
            AddNewThrustData(time, thrust, mass, cg);
            return;
        }
    }
    DialogSeam::critical(nullptr, tr("Brennix - Invalid data"), message, QMessageBox::Ok);
}

void BrennixController::thrustDataDelete()
{
    if (!m_pThrustDataDialog || !m_pCurrentEngine)
        return;
    const int row = m_pThrustDataDialog->ui.m_DataList->currentRow();
    const int count = m_pCurrentEngine->GetData().size();
    // The first and the last point stay: they are the curve's ends.
    if (row <= 0 || row >= count - 1)
        return;
    GUI_To_Engine();
    m_pCurrentEngine->RemoveThrustData(static_cast<unsigned long>(row));
    Engine_To_GUI();
}

void BrennixController::SetThrustDataDialogUIFeedback()
{
    if (!m_pThrustDataDialog)
        return;
    // The tables edit the shown motor: with none shown they take nothing, as the form does not.
    const bool editable = motorEditable();
    Ui::ThrustDataDialog_gui& ui = m_pThrustDataDialog->ui;
    for (QWidget* widget : {static_cast<QWidget*>(ui.m_DataList), static_cast<QWidget*>(ui.m_AddDataList),
                            static_cast<QWidget*>(ui.m_DeleteDataButton)})
        widget->setEnabled(editable);
}

void BrennixController::requestHideThrustDataDialog()
{
    HideThrustData(false);
}

void BrennixController::HideThrustData(bool closing)
{
    qDeleteAll(m_ThrustDataBinders);
    m_ThrustDataBinders.clear();
    if (!m_pThrustDataDialog)
        return;

    // Hiding the dialog ends a cell editor still open, which hands its text to the table: that
    // edit is taken over only while the dialog is still this controller's.
    if (!closing)
        m_pThrustDataDialog->close();
    ThrustDataDialog* dialog = m_pThrustDataDialog;
    m_pThrustDataDialog = nullptr;
    // The hide button's click is still being delivered: the dialog goes once it has returned,
    // and reports nothing more to the controller meanwhile.
    Ui::ThrustDataDialog_gui& ui = dialog->ui;
    for (QObject* sender : {static_cast<QObject*>(ui.m_DataList),
                            static_cast<QObject*>(ui.m_AddDataList->verticalHeader()),
                            static_cast<QObject*>(ui.m_DeleteDataButton),
                            static_cast<QObject*>(ui.m_HideDialogButton)})
        disconnect(sender, nullptr, this, nullptr);
    dialog->deleteLater();
}

void BrennixController::thrustDataSelected(int row, int /*column*/)
{
    if (!m_pCurrentEngine || row < 0 || row >= m_pCurrentEngine->GetData().size())
        return;
    const CEngineDataPoint* point = m_pCurrentEngine->GetData().at(row);
    m_dEditTime = point->GetTime();
    m_dEditThrust = point->GetThrust(0);
    m_dEditMass = point->GetMass(2);
    m_dEditCG = point->GetCG(1);
    UIDataMapBase::Value_to_GUI(m_ThrustDataBinders);
}

void BrennixController::thrustDataReplace()
{
    if (!m_pThrustDataDialog)
        return;
    UIDataMapBase::GUI_to_Value(m_ThrustDataBinders);
    const int row = m_pThrustDataDialog->ui.m_DataList->currentRow();
    if (row < 0)
        return;
    HandleReplaceThrustData(static_cast<unsigned long>(row), m_dEditTime, m_dEditThrust);
}

bool BrennixController::HandleReplaceThrustData(unsigned long index, double time, double thrust)
{
    if (!m_pCurrentEngine || index >= static_cast<unsigned long>(m_pCurrentEngine->GetData().size()))
        return false;
    if (time <= 0.0 || thrust <= 0.0) {
        DialogSeam::information(m_pThrustDataDialog, tr("Invalid data - Brennix"),
                                tr("The time and values must be greater than zero."));
        return false;
    }
    GUI_To_Engine();
    const bool replaced = m_pCurrentEngine->ReplaceThrustData(index, time, thrust);
    Engine_To_GUI();
    return replaced;
}
