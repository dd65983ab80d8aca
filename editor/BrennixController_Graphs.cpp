// The three curve graphs of the main window: drawing the working motor's curves into them,
// turning their change notifications into edits of the motor's points, the automatic-curve
// switches and curve units; and the graph-limits and graph-properties dialogs.

#include "BrennixController.h"

#include "CEngine.h"
#include "CEngineDataPoint.h"
#include "CEngineDatabase.h"
#include "DialogSeam.h"
#include "GPoint.h"
#include "GraphPaper.h"
#include "GraphPaperStyle.h"
#include "GraphPropertiesDialog.h"
#include "MainScreen.h"
#include "NewGraphLimitsDialog.h"
#include "ThrustDataDialog.h"
#include "UICheckBoxValue.h"
#include "UIComboBoxValue.h"
#include "UIEditValue.h"
#include "UIStyleButton.h"
#include "UIValueWithUnits.h"
#include "ZelConfigFile.h"
#include "unitslib.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtGlobal>

#include <cmath>
#include <memory>

namespace {

// One axis of a graph: its step (the motor's, or chosen from the range) and, with fixed
// divisions, the range that exactly holds them.
struct AxisScale
{
    double range;
    double step;
};

AxisScale scaleAxis(double range, double storedStep, int divisions, bool fixedDivisions)
{
    AxisScale axis { range, storedStep > 0.0 ? storedStep : GetOptimalGraphStep(range, divisions) };
    // No divisions (or no step) would collapse the axis to nothing: the range then stays.
    if (fixedDivisions && divisions > 0 && axis.step > 0.0)
        axis.range = divisions * axis.step;
    return axis;
}

// Graph titles and labels reach the graph as UTF-8, which it reads.
QByteArray graphText(const QString& text)
{
    return text.toUtf8();
}

enum CurveValue { CurveThrust, CurveMass, CurveCG };

// One line from the first point to itself, then one per pair of consecutive points, so that
// graph point i is curve point i.
void drawCurve(GraphPaper* graph, const QList<CEngineDataPoint*>& points, CurveValue value,
               int unit)
{
    auto valueOf = [value, unit](const CEngineDataPoint* point) {
        switch (value) {
        case CurveMass:
            return point->GetMass(unit);
        case CurveCG:
            return point->GetCG(unit);
        default:
            return point->GetThrust(unit);
        }
    };
    if (points.isEmpty())
        return;
    GPoint previous(points.first()->GetTime(), valueOf(points.first()));
    graph->AddLine(previous, previous);
    for (int i = 1; i < points.size(); ++i) {
        const GPoint current(points.at(i)->GetTime(), valueOf(points.at(i)));
        graph->AddLine(previous, current);
        previous = current;
    }
}

// The value a hand-made mass (what 1) or CG (what 2) curve runs through at time t, in grams or
// millimetres: linear in time between the neighbouring points; before the first point or from
// the last one on, the value of that end point.
double handCurveValueAt(const CEngine& motor, double t, unsigned what)
{
    const QList<CEngineDataPoint*>& points = motor.GetData();
    if (!points.isEmpty() && t >= points.last()->GetTime()) {
        const CEngineDataPoint* last = points.last();
        return what == 1 ? last->GetMass(MASS_GRAMS) : last->GetCG(DIM_MILLIMETERS);
    }
    return motor.Interpolate(t, what);
}

// Whether a colour can be told from the background it is drawn on.
bool standsOut(const QColor& colour, const QColor& background)
{
    const int dr = colour.red() - background.red();
    const int dg = colour.green() - background.green();
    const int db = colour.blue() - background.blue();
    return dr * dr + dg * dg + db * db >= 64 * 64;
}

} // namespace

GraphPaper* BrennixController::thrustGraph() const
{
    if (m_pThrustGraph)
        return m_pThrustGraph;
    return m_pMainWindow ? m_pMainWindow->ui.m_GraphPaperControl : nullptr;
}

void BrennixController::makeCurveColoursVisible()
{
    // The palette gives the curve its highlighted-text colour, which on a light palette is white
    // on a nearly white background: such a default gets the palette's highlight colour. A colour
    // the user stored in the settings is kept as it is.
    if (!m_pThrustGraphStyle || !m_pMainWindow)
        return;
    QStringList stored;
    if (m_pConfigFile)
        stored = m_pConfigFile->keyList(QStringLiteral("GraphPaperStyle"));
    GraphPaperStyle& style = *m_pThrustGraphStyle;
    const QPalette palette = m_pMainWindow->palette();
    QColor curve = palette.color(QPalette::Highlight);
    if (!standsOut(curve, style.rgbBackground))
        curve = palette.color(QPalette::Text);
    const QColor selected = standsOut(QColor(Qt::red), style.rgbBackground) ? QColor(Qt::red)
                                                                            : curve;
    struct Item {
        const char* key;
        QColor* colour;
        QColor visible;
    };
    const Item items[] = {
        { "rgbLine", &style.rgbLine, curve },
        { "rgbPoint", &style.rgbPoint, curve },
        { "rgbSelectedLine", &style.rgbSelectedLine, selected },
        { "rgbSelectedPoint", &style.rgbSelectedPoint, selected },
    };
    for (const Item& item : items) {
        if (!stored.contains(QLatin1String(item.key)) && !standsOut(*item.colour, style.rgbBackground))
            *item.colour = item.visible;
    }
}

void BrennixController::HandleThrustDataChange(bool refresh)
{
    if (!m_pCurrentEngine || !m_pMainWindow)
        return;
    CEngine& motor = *m_pCurrentEngine;
    GraphPaper* graph = thrustGraph();

    const double peak = qMax(motor.GetPeakThrust(0), motor.GetTempPeakThrust(0));
    m_dGraphBurnTime = motor.GetTimeToBurnout();
    const double timeRange = qMax(m_dGraphBurnTime, motor.GetTempBurnTime());
    m_dGraphPeak = peak;
    const double thrustRange = ConvertForce(peak, 0, m_nThrustGraphUnits, -1);

    // The automatic CG curve is recomputed where its inputs change (a curve edit, the length,
    // the switch), not on every redraw: showing a motor from a file must not rewrite it.
    graph->ClearObjects();
    graph->SetStyle(*m_pThrustGraphStyle);
    graph->SetUniformScale(false);
    QString manufacturer;
    motor.GetLongMfgName(manufacturer);
    graph->SetTitle(graphText(tr("Thrust curve for %1 %2").arg(manufacturer, motor.GetCode())));
    graph->SetLabelX(graphText(tr("Seconds")));
    QString unitName;
    graph->SetLabelY(graphText(GetForceName(unitName, m_nThrustGraphUnits, true)));

    const AxisScale time = scaleAxis(timeRange, motor.GetTimeStepSize(), motor.GetTimeDivisions(),
                                     motor.GetTimeFixedDivisions());
    const AxisScale thrust = scaleAxis(thrustRange, motor.GetThrustStepSize(),
                                       motor.GetThrustDivisions(), motor.GetThrustFixedDivisions());
    graph->SetWorld(0.0, 0.0, time.range, thrust.range);
    graph->SetViewAll();
    graph->SetGridSize(time.step, thrust.step);
    graph->ShowGridValuesX(true);
    graph->ShowGridValuesY(true);
    drawCurve(graph, motor.GetData(), CurveThrust, m_nThrustGraphUnits);

    LoadThrustDataDialog();
    LoadAdvancedData();
    if (refresh)
        graph->RefreshGraph(true);
}

void BrennixController::LoadAdvancedData()
{
    if (!m_pCurrentEngine || !m_pMainWindow)
        return;
    CEngine& motor = *m_pCurrentEngine;
    Ui::MainScreen_gui& ui = m_pMainWindow->ui;
    const AxisScale time = scaleAxis(qMax(motor.GetTimeToBurnout(), motor.GetTempBurnTime()),
                                     motor.GetTimeStepSize(), motor.GetTimeDivisions(),
                                     motor.GetTimeFixedDivisions());
    QString manufacturer;
    motor.GetLongMfgName(manufacturer);
    QString unitName;

    GraphPaper* mass = ui.m_massCurveGraph;
    mass->ClearObjects();
    mass->SetUniformScale(false);
    mass->SetTitle(graphText(tr("Propellant mass curve for %1 %2").arg(manufacturer,
                                                                        motor.GetCode())));
    mass->SetLabelX(graphText(tr("Seconds")));
    mass->SetLabelY(graphText(GetMassName(unitName, m_nMassCurveUnits, true)));
    mass->SetShowEndPoints(!motor.GetAutoCalcMass());
    const AxisScale massAxis = scaleAxis(motor.GetPropMass(m_nMassCurveUnits),
        motor.GetMassStepSize(), motor.GetMassDivisions(), motor.GetMassFixedDivisions());
    mass->SetGridSize(time.step, massAxis.step);
    mass->SetWorld(0.0, 0.0, time.range, massAxis.range);
    mass->SetViewAll();
    mass->ShowGridValuesX(true);
    mass->ShowGridValuesY(true);
    drawCurve(mass, motor.GetData(), CurveMass, m_nMassCurveUnits);
    mass->SetStyle(*m_pThrustGraphStyle);
    mass->RefreshGraph(true);

    GraphPaper* cg = ui.m_cgCurveGraph;
    cg->ClearObjects();
    cg->SetUniformScale(false);
    cg->SetTitle(graphText(tr("CG location curve for %1 %2").arg(manufacturer, motor.GetCode())));
    cg->SetLabelX(graphText(tr("Seconds")));
    cg->SetLabelY(graphText(GetDimName(unitName, m_nCGCurveUnits, true)));
    cg->SetShowEndPoints(!motor.GetAutoCalcCG());
    const AxisScale cgAxis = scaleAxis(motor.GetLength(m_nCGCurveUnits), motor.GetCGStepSize(),
                                       motor.GetCGDivisions(), motor.GetCGFixedDivisions());
    cg->SetGridSize(time.step, cgAxis.step);
    cg->SetWorld(0.0, 0.0, time.range, cgAxis.range);
    cg->SetViewAll();
    cg->ShowGridValuesX(true);
    cg->ShowGridValuesY(true);
    drawCurve(cg, motor.GetData(), CurveCG, m_nCGCurveUnits);
    cg->SetStyle(*m_pThrustGraphStyle);
    cg->RefreshGraph(true);
}

void BrennixController::HandleGraphPaperEvents(int code)
{
    GraphPaper* graph = thrustGraph();
    if (!graph || !m_pCurrentEngine)
        return;
    const GPoint cursor = graph->m_CursorPoint;
    switch (code) {
    case 0:
        m_dCursorTime = cursor.x;
        m_dCursorThrust = ConvertForce(cursor.y, m_nThrustGraphUnits, 0, -1);
        break;
    case 7: {
        // The release position is where the user dragged the point to.
        m_dCursorTime = cursor.x;
        m_dCursorThrust = ConvertForce(cursor.y, m_nThrustGraphUnits, 0, -1);
        const int index = graph->m_nCursorPointIndex;
        graph->SetRestoreLastSelectedPoint(cursor.x, cursor.y);
        if (index <= 0) {
            // The first point never moves: the graph shows the curve again, without the drag.
            HandleThrustDataChange(true);
            return;
        }
        GUI_To_Engine();
        m_pCurrentEngine->ReplaceThrustData(static_cast<unsigned long>(index), m_dCursorTime,
                                            m_dCursorThrust);
        Engine_To_GUI();
        break;
    }
    case 8: {
        const int index = graph->GetEditMode() == 1 ? graph->m_nCursorPointIndex
                                                    : graph->m_nSelectedPointIndex;
        // The first and the last point cannot be deleted.
        if (index <= 0 || index >= m_pCurrentEngine->GetData().size() - 1)
            return;
        GUI_To_Engine();
        m_pCurrentEngine->RemoveThrustData(static_cast<unsigned long>(index));
        Engine_To_GUI();
        break;
    }
    case 13:
        // The position of the last move or release, which the double click was made at.
        m_dCursorTime = cursor.x;
        m_dCursorThrust = ConvertForce(cursor.y, m_nThrustGraphUnits, 0, -1);
        if (HaveUsableRange(true)) {
            graph->SetRestoreLastSelectedPoint(cursor.x, cursor.y);
            // A hand-made mass or CG curve runs on through the new point; an automatic one is
            // worked out by the motor.
            const CEngine& motor = *m_pCurrentEngine;
            const double mass = motor.GetAutoCalcMass()
                ? 0.0 : handCurveValueAt(motor, m_dCursorTime, 1);
            const double cg = motor.GetAutoCalcCG()
                ? 0.0 : handCurveValueAt(motor, m_dCursorTime, 2);
            AddNewThrustData(m_dCursorTime, m_dCursorThrust, mass, cg);
        }
        break;
    default:
        break;
    }
}

bool BrennixController::HaveUsableRange(bool warn)
{
    if (m_dGraphBurnTime <= 0.0 && m_dGraphPeak <= 0.0 && warn) {
        DialogSeam::warning(m_pMainWindow, tr("Brennix"),
            tr("The thrust curve graph currently has no burn time or peak thrust range "
               "specified.\n Change Engine burn time and Peak thrust and then push the \"Set "
               "new graph limits\" button."));
        return false;
    }
    return true;
}

bool BrennixController::AddNewThrustData(double time, double thrust, double mass, double cg)
{
    if (!m_pCurrentEngine)
        return false;
    // No motor has a point before its start, a negative thrust or a value that is no finite
    // number, not even as the first point of an empty curve.
    const bool possible = std::isfinite(time) && std::isfinite(thrust) && std::isfinite(mass)
        && std::isfinite(cg) && time >= 0.0 && thrust >= 0.0;
    const double burnTime = m_pCurrentEngine->GetTimeToBurnout();
    if (possible && m_pCurrentEngine->GetData().isEmpty()) {
        GUI_To_Engine();
        const bool added = m_pCurrentEngine->InitThrustData(time, thrust,
            burnTime > 0.0 ? burnTime : m_pCurrentEngine->GetTempBurnTime());
        Engine_To_GUI();
        return added;
    }
    if (!possible || time <= 0.0) {
        DialogSeam::information(m_pThrustDataDialog, tr("Invalid data - Brennix"),
            tr("The time value must be greater than zero and the thrust value must not be "
               "negative."));
        return false;
    }
    GUI_To_Engine();
    const bool added = m_pCurrentEngine->AddThrustData(time, thrust, mass, cg);
    Engine_To_GUI();
    return added;
}

void BrennixController::massGraphPaperEvent(int code)
{
    if (!m_pMainWindow)
        return;
    GraphPaper* graph = m_pMainWindow->ui.m_massCurveGraph;
    const GPoint cursor = graph->m_CursorPoint;
    // A flat curve (no propellant) still follows the cursor; a drag takes the position the
    // point was released at.
    if (code == 0 || code == 7) {
        m_dMassCursorTime = cursor.x;
        m_dMassCursorMass = ConvertMass(cursor.y, m_nMassCurveUnits, 2, -1);
    }
    // A drag the motor does not take (No to the question) leaves the curve as it was: the graph
    // shows it again, without the drag's rubber band.
    if (code == 7
        && !(graph->m_nCursorPointIndex >= 0
             && ModifyMassData(graph->m_nCursorPointIndex, m_dMassCursorMass)))
        LoadAdvancedData();
}

void BrennixController::cgGraphPaperEvent(int code)
{
    if (!m_pMainWindow)
        return;
    GraphPaper* graph = m_pMainWindow->ui.m_cgCurveGraph;
    const GPoint cursor = graph->m_CursorPoint;
    if (code == 0 || code == 7) {
        m_dCGCursorTime = cursor.x;
        m_dCGCursorCG = ConvertDim(cursor.y, m_nCGCurveUnits, 1, -1);
    }
    if (code == 7
        && !(graph->m_nCursorPointIndex >= 0
             && ModifyCGData(graph->m_nCursorPointIndex, m_dCGCursorCG)))
        LoadAdvancedData();
}

bool BrennixController::ModifyMassData(int index, double mass)
{
    if (!m_pCurrentEngine || index < 0)
        return false;
    if (m_pCurrentEngine->GetAutoCalcMass()) {
        if (DialogSeam::question(nullptr, tr("Modify mass data? - Brennix"),
                tr("You have attempted to change the propellant mass / time curve for the %1 "
                   "engine.\nAutomatic calculation of the mass / time curve will be turned "
                   "off.\nIs this your intent?").arg(m_pCurrentEngine->GetCode()),
                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return false;
        m_pCurrentEngine->SetAutoCalcMass(false);
        if (m_pAutoMassBinder)
            m_pAutoMassBinder->Value_to_GUI();
    }
    if (!m_pCurrentEngine->ReplaceMassData(static_cast<unsigned long>(index), mass))
        return false;
    GUI_To_Engine();
    HandleThrustDataChange(true);
    return true;
}

bool BrennixController::ModifyCGData(int index, double cg)
{
    if (!m_pCurrentEngine || index < 0)
        return false;
    if (m_pCurrentEngine->GetAutoCalcCG()) {
        if (DialogSeam::question(nullptr, tr("Modify CG data? - Brennix"),
                tr("You have attempted to change the CG / time curve for the %1 engine.\n"
                   "Automatic calculation of the CG / time curve will be turned off.\nIs this "
                   "your intent?").arg(m_pCurrentEngine->GetCode()),
                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return false;
        m_pCurrentEngine->SetAutoCalcCG(false);
        if (m_pAutoCGBinder)
            m_pAutoCGBinder->Value_to_GUI();
    }
    if (!m_pCurrentEngine->ReplaceCGData(static_cast<unsigned long>(index), cg))
        return false;
    GUI_To_Engine();
    HandleThrustDataChange(true);
    return true;
}

bool BrennixController::ModifyThrustData(int index, double time, double thrust)
{
    if (!m_pCurrentEngine || index < 0)
        return false;
    GUI_To_Engine();
    const bool replaced = m_pCurrentEngine->ReplaceThrustData(static_cast<unsigned long>(index),
                                                              time, thrust);
    Engine_To_GUI();
    return replaced;
}

bool BrennixController::DeleteThrustData(int index)
{
    if (!m_pCurrentEngine || index < 0)
        return false;
    GUI_To_Engine();
    const bool removed = m_pCurrentEngine->RemoveThrustData(static_cast<unsigned long>(index));
    Engine_To_GUI();
    return removed;
}

void BrennixController::autoCalcMassChanged()
{
    // Ticking the switch asks for the automatic curve now, not at the next curve edit.
    if (m_pCurrentEngine && m_pCurrentEngine->GetAutoCalcMass())
        m_pCurrentEngine->CalculateThrustData();
    HandleThrustDataChange(true);
}

void BrennixController::autoCalcCGChanged()
{
    if (m_pCurrentEngine && m_pCurrentEngine->GetAutoCalcCG())
        m_pCurrentEngine->calculateCrudeCG();
    HandleThrustDataChange(true);
}

void BrennixController::massCurveUnitsChanged()
{
    HandleThrustDataChange(true);
}

void BrennixController::cgCurveUnitsChanged()
{
    HandleThrustDataChange(true);
}

void BrennixController::graphUnitsChanged(int unit)
{
    m_nThrustGraphUnits = unit;
    HandleThrustDataChange(true);
}

void BrennixController::SetGraphPaperAddMode()
{
    HandleGraphPaperModeChange(0);
}

void BrennixController::SetGraphPaperDeleteMode()
{
    HandleGraphPaperModeChange(1);
}

void BrennixController::HandleGraphPaperModeChange(int mode)
{
    GUI_To_Engine();
    if (GraphPaper* graph = thrustGraph())
        graph->SetEditMode(mode);
}

void BrennixController::SetNewtonsPerDivision(int)
{
    GUI_To_Engine();
    HandleThrustDataChange(true);
}

void BrennixController::SetTimePerDivision(int)
{
    GUI_To_Engine();
    HandleThrustDataChange(true);
}

void BrennixController::TrackFrameSize(QSize size)
{
    m_MainFrameSize = size;
}

// Graph limits ----------------------------------------------------------------------------

bool BrennixController::QueryTimeAndThrustLimits(const QString& title, double& time,
                                                 double& thrust)
{
    return runLimitsDialog(title, time, thrust, false);
}

bool BrennixController::runLimitsDialog(const QString& title, double& time, double& thrust,
                                        bool newMotor)
{
    auto* dialog = new NewGraphLimitsDialog(m_pMainWindow, "GraphLimits", true);
    dialog->setObjectName(QStringLiteral("GraphLimits"));
    Ui::NewGraphLimitsDialog_gui& ui = dialog->ui;
    connect(ui.okButton, &QAbstractButton::clicked, this, &BrennixController::acceptNewGraphLimits);
    connect(ui.cancelButtom, &QAbstractButton::clicked, dialog, &QDialog::reject);
    connect(this, &BrennixController::closeNewGraphLimitsDialog, dialog, &QDialog::accept);
    dialog->setWindowTitle(title);

    // The binders store what is typed as soon as a field is left; they edit copies, so that only
    // OK takes the values (and the unit) and Cancel, Escape or closing the window takes nothing.
    double dialogTime = time;
    double dialogThrust = thrust;
    int dialogThrustUnits = m_nLimitsThrustUnits;
    m_pLimitsTimeBinder = new UIEditValue(nullptr, "NewTime", ui.newBurnTimeEdit, &dialogTime);
    m_pLimitsTimeBinder->setObjectName(QStringLiteral("NewTime"));
    m_pLimitsThrustBinder = new UIValueWithUnits(nullptr, "NewThrust");
    m_pLimitsThrustBinder->setObjectName(QStringLiteral("NewThrust"));
    m_pLimitsThrustBinder->ConnectUI(ui.newPeakThrustLabel, ui.newPeakThrustEdit,
                                     ui.newPeakThrustUnits, nullptr);
    m_pLimitsThrustBinder->ConnectForce(&dialogThrust, 0.0, 3000.0, &dialogThrustUnits);
    // The field shows the limit again; the user is told why the number typed is gone.
    connect(m_pLimitsThrustBinder, &UIValueWithUnits::numberRefused, dialog,
            [this, &ui](const QString& typed) {
                tellDialogFieldRefused(fieldName(ui.newPeakThrustLabel), ui.newPeakThrustEdit,
                                       ui.newPeakThrustUnits, typed);
            });
    m_pLimitsTimeBinder->Value_to_GUI();
    m_pLimitsThrustBinder->Value_to_GUI();

    m_bLimitsForNewMotor = newMotor;
    const int result = DialogSeam::current().exec(dialog);
    m_bLimitsForNewMotor = false;

    delete m_pLimitsTimeBinder;
    m_pLimitsTimeBinder = nullptr;
    delete m_pLimitsThrustBinder;
    m_pLimitsThrustBinder = nullptr;
    delete dialog;
    if (result != QDialog::Accepted)
        return false;
    time = dialogTime;
    thrust = dialogThrust;
    m_nLimitsThrustUnits = dialogThrustUnits;
    return true;
}

void BrennixController::acceptNewGraphLimits()
{
    // A text a field does not take is refused in sight: the field shows its limit again and the
    // dialog stays open, instead of closing on a limit other than the one shown. The time field
    // keeps such a text until now; the thrust field tells a number it refuses itself.
    auto* timeEdit = m_pLimitsTimeBinder
        ? qobject_cast<QLineEdit*>(m_pLimitsTimeBinder->focusWidget()) : nullptr;
    const QString typedTime = timeEdit ? timeEdit->text() : QString();
    const bool timeTaken = !m_pLimitsTimeBinder || m_pLimitsTimeBinder->GUI_to_Value();
    const bool thrustTaken = !m_pLimitsThrustBinder || m_pLimitsThrustBinder->GUI_to_Value();
    // A new motor ends at its burn time: at 0 or before, its two points would both lie at 0 s,
    // a curve no motor file can hold. The graph limits alone may be 0 (the curve's own range).
    if (m_bLimitsForNewMotor && m_pLimitsTimeBinder && !(m_pLimitsTimeBinder->GetDouble() > 0.0)) {
        DialogSeam::warning(timeEdit ? timeEdit->window() : nullptr, tr("Brennix"),
                            tr("The burn time of a new engine must be greater than zero."));
        return; // the dialog stays open for a correction
    }
    if (!timeTaken) {
        if (auto* dialog = qobject_cast<NewGraphLimitsDialog*>(timeEdit ? timeEdit->window() : nullptr))
            tellDialogFieldRefused(fieldName(dialog->ui.newBurnTimeLabel), timeEdit, nullptr,
                                   typedTime);
        return;
    }
    if (!thrustTaken)
        return;
    emit closeNewGraphLimitsDialog();
}

void BrennixController::tellDialogFieldRefused(const QString& field, const QLineEdit* edit,
                                               const QComboBox* units, const QString& typed)
{
    DialogSeam::information(edit ? edit->window() : m_pMainWindow, tr("Invalid data - Brennix"),
                            tr("%1 \"%2\" was not taken. It stays %3.")
                                .arg(field, typed, shownValue(edit, units)),
                            QMessageBox::Ok);
}

void BrennixController::setGraphLimits()
{
    if (!QueryTimeAndThrustLimits(tr("Brennix - Set Graph Limits"), m_dGraphBurnTime,
                                  m_dGraphPeak))
        return;
    GUI_To_Engine();
    if (m_pCurrentEngine) {
        m_pCurrentEngine->SetTempBurnTime(m_dGraphBurnTime);
        m_pCurrentEngine->SetTempPeakThrust(m_dGraphPeak, 0);
    }
    HandleThrustDataChange(true);
}

// Graph properties ------------------------------------------------------------------------

namespace {

struct AxisWidgets
{
    const char* autoName;
    const char* divisionsName;
    const char* stepName;
    const char* fixedName;
    QCheckBox* automatic;
    QLineEdit* divisions;
    QLineEdit* step;
    QCheckBox* fixed;
};

} // namespace

void BrennixController::readAxisSettings()
{
    const CEngine& motor = *m_pCurrentEngine;
    const double steps[] = { motor.GetTimeStepSize(), motor.GetThrustStepSize(),
                             motor.GetMassStepSize(), motor.GetCGStepSize() };
    const int divisions[] = { motor.GetTimeDivisions(), motor.GetThrustDivisions(),
                              motor.GetMassDivisions(), motor.GetCGDivisions() };
    const bool fixed[] = { motor.GetTimeFixedDivisions(), motor.GetThrustFixedDivisions(),
                           motor.GetMassFixedDivisions(), motor.GetCGFixedDivisions() };
    for (int axis = 0; axis < AxisCount; ++axis) {
        m_DialogAxes[axis].automatic = steps[axis] < 0.0;
        m_DialogAxes[axis].divisions = divisions[axis];
        m_DialogAxes[axis].step = steps[axis];
        m_DialogAxes[axis].fixed = fixed[axis];
    }
    m_nDialogThrustUnits = m_nThrustGraphUnits;
    m_nDialogMassUnits = m_nMassCurveUnits;
    m_nDialogCGUnits = m_nCGCurveUnits;
}

bool BrennixController::takeAxisSettings()
{
    CEngine& motor = *m_pCurrentEngine;
    bool motorChanged = false;
    for (int axis = 0; axis < AxisCount; ++axis) {
        GraphAxisSettings& chosen = m_DialogAxes[axis];
        if (chosen.automatic)
            chosen.step = -1.0;
        double step = 0.0;
        int divisions = 0;
        bool fixed = false;
        switch (axis) {
        case AxisTime:
            step = motor.GetTimeStepSize();
            divisions = motor.GetTimeDivisions();
            fixed = motor.GetTimeFixedDivisions();
            motor.SetTimeStepSize(chosen.step);
            motor.SetTimeDivisions(chosen.divisions);
            motor.SetTimeFixedDivisions(chosen.fixed);
            break;
        case AxisThrust:
            step = motor.GetThrustStepSize();
            divisions = motor.GetThrustDivisions();
            fixed = motor.GetThrustFixedDivisions();
            motor.SetThrustStepSize(chosen.step);
            motor.SetThrustDivisions(chosen.divisions);
            motor.SetThrustFixedDivisions(chosen.fixed);
            break;
        case AxisMass:
            step = motor.GetMassStepSize();
            divisions = motor.GetMassDivisions();
            fixed = motor.GetMassFixedDivisions();
            motor.SetMassStepSize(chosen.step);
            motor.SetMassDivisions(chosen.divisions);
            motor.SetMassFixedDivisions(chosen.fixed);
            break;
        default:
            step = motor.GetCGStepSize();
            divisions = motor.GetCGDivisions();
            fixed = motor.GetCGFixedDivisions();
            motor.SetCGStepSize(chosen.step);
            motor.SetCGDivisions(chosen.divisions);
            motor.SetCGFixedDivisions(chosen.fixed);
            break;
        }
        if (step != chosen.step || divisions != chosen.divisions || fixed != chosen.fixed)
            motorChanged = true;
    }
    return motorChanged;
}

void BrennixController::setGraphDisplayProperties()
{
    if (!m_pCurrentEngine || !m_pMainWindow || !m_pThrustGraphStyle)
        return;
    readAxisSettings();

    auto* dialog = new GraphPropertiesDialog(m_pMainWindow, "GraphProperties", true);
    dialog->setObjectName(QStringLiteral("GraphProperties"));
    m_pGraphPropertiesDialog = dialog;
    Ui::GraphPropertiesDialog_gui& ui = dialog->ui;
    connect(ui.cancelButton, &QAbstractButton::clicked, dialog, &QDialog::reject);
    connect(ui.OKButton, &QAbstractButton::clicked, this, &BrennixController::acceptGraphProperties);
    connect(this, &BrennixController::closeGraphPropertiesDialog, dialog, &QDialog::accept);

    GraphPaper* sample = ui._sampleGraph;
    sample->m_Style = *m_pThrustGraphStyle;
    GraphPaperStyle& style = sample->m_Style;

    QList<UIDataMapBase*>& binders = m_GraphPropertiesBinders;
    auto add = [&binders](UIDataMapBase* binder, const char* name) {
        if (name)
            binder->setObjectName(QString::fromLatin1(name));
        binders.append(binder);
        return binder;
    };
    const AxisWidgets axes[AxisCount] = {
        { "timeAutoStep", "timeDivisions", "timeStep", "timeFixedDiv", ui.timeAutoStepCheck,
          ui.timeDivisionsEdit, ui.timeStepEdit, ui.timeFixedDivisions },
        { "thrustAutoStep", "thrustDivisions", "trustStep", "thrustFixedDiv",
          ui.thrustAutoStepCheck, ui.thrustDivisionsEdit, ui.thrustStepEdit,
          ui.thrustFixedDivisions },
        { "massAutoStep", "massDivisions", "massStep", "massFixedDiv", ui.massAutoStepCheck,
          ui.massDivisionsEdit, ui.massStepEdit, ui.massFixedDivisions },
        { "cgAutoStep", "cgDivisions", "cgStep", "cgFixedDiv", ui.cgAutoStepCheck,
          ui.cgDivisionsEdit, ui.cgStepEdit, ui.cgFixedDivisions },
    };
    struct UnitBox {
        const char* name;
        QComboBox* box;
        int* unit;
        int quantity;
    };
    const UnitBox unitBoxes[AxisCount] = {
        { nullptr, nullptr, nullptr, 0 },
        { "thrustUnits", ui.thrustUnits, &m_nDialogThrustUnits, UnitsForce },
        { "massUnits", ui.massUnits, &m_nDialogMassUnits, UnitsMass },
        { "cgUnits", ui.cgUnits, &m_nDialogCGUnits, UnitsDimension },
    };
    for (int axis = 0; axis < AxisCount; ++axis) {
        const UnitBox& units = unitBoxes[axis];
        if (units.box) {
            auto* box = new UIComboBoxValue(nullptr, units.name, units.box, units.unit, false);
            fillUnitBox(box, units.quantity);
            add(box, units.name);
        }
        const AxisWidgets& widgets = axes[axis];
        GraphAxisSettings& values = m_DialogAxes[axis];
        add(new UICheckBoxValue(nullptr, widgets.autoName, widgets.automatic, &values.automatic),
            widgets.autoName);
        add(new UIEditValue(nullptr, widgets.divisionsName, widgets.divisions, &values.divisions),
            widgets.divisionsName);
        add(new UIEditValue(nullptr, widgets.stepName, widgets.step, &values.step),
            widgets.stepName);
        add(new UICheckBoxValue(nullptr, widgets.fixedName, widgets.fixed, &values.fixed),
            widgets.fixedName);
    }

    // The selected-line colour has no button: it keeps the colour the style has.
    StyledButton* const styleButtons[] = {
        ui._fontGridLabelButton, ui._rgbGridLabelButton, ui._rgbBackgroundButton,
        ui._rgbGridButton, ui._rgbPointButton, ui._rgbLineButton, ui._rgbSelectedPointButton,
    };
    add(new UIStyleButton(nullptr, nullptr, ui._fontGridLabelButton, &style.fontGridLabel),
        nullptr);
    add(new UIStyleButton(nullptr, nullptr, ui._rgbGridLabelButton, &style.rgbGridLabel), nullptr);
    add(new UIStyleButton(nullptr, nullptr, ui._rgbBackgroundButton, &style.rgbBackground),
        nullptr);
    add(new UIStyleButton(nullptr, nullptr, ui._rgbGridButton, &style.rgbGrid), nullptr);
    add(new UIStyleButton(nullptr, nullptr, ui._rgbPointButton, &style.rgbPoint), nullptr);
    add(new UIStyleButton(nullptr, nullptr, ui._rgbLineButton, &style.rgbLine), nullptr);
    add(new UIStyleButton(nullptr, nullptr, ui._rgbSelectedPointButton, &style.rgbSelectedPoint),
        nullptr);
    for (StyledButton* button : styleButtons)
        connect(button, &StyledButton::changed, this, &BrennixController::graphStyleChanged);

    UIDataMapBase::Value_to_GUI(binders);
    sample->CreateSample();
    const int result = DialogSeam::current().exec(dialog);

    if (result == QDialog::Accepted) {
        const bool motorChanged = takeAxisSettings();
        const bool unitsChanged = m_nDialogThrustUnits != m_nThrustGraphUnits
            || m_nDialogMassUnits != m_nMassCurveUnits || m_nDialogCGUnits != m_nCGCurveUnits;
        m_nThrustGraphUnits = m_nDialogThrustUnits;
        m_nMassCurveUnits = m_nDialogMassUnits;
        m_nCGCurveUnits = m_nDialogCGUnits;
        const bool styleChanged = style != *m_pThrustGraphStyle;
        *m_pThrustGraphStyle = style;
        if (m_pConfigFile)
            m_pThrustGraphStyle->SavePreferences(*m_pConfigFile);
        // The axis settings belong to the motor and are saved with it: they reach the database
        // now, so that they count as a change of the file.
        if (motorChanged && m_bEngineShown)
            GUI_To_Engine();
        if (motorChanged || unitsChanged || styleChanged) {
            // The form's curve-unit boxes show the controller's units.
            if (m_pMassUnitsBinder)
                m_pMassUnitsBinder->Value_to_GUI();
            if (m_pCGUnitsBinder)
                m_pCGUnitsBinder->Value_to_GUI();
            HandleThrustDataChange(true);
        }
    }

    qDeleteAll(binders);
    binders.clear();
    delete dialog;
    m_pGraphPropertiesDialog = nullptr;
}

void BrennixController::acceptGraphProperties()
{
    // A text a step or divisions field does not take is refused in sight, as in the graph-limits
    // dialog: the field shows its value again, a box over the dialog names the text, and the
    // dialog stays open instead of closing on a value other than the one shown.
    bool allTaken = true;
    for (UIDataMapBase* binder : qAsConst(m_GraphPropertiesBinders)) {
        auto* edit = qobject_cast<QLineEdit*>(binder->focusWidget());
        const QString typed = edit ? edit->text() : QString();
        if (binder->GUI_to_Value() || !edit)
            continue;
        allTaken = false;
        if (m_pGraphPropertiesDialog) {
            // The field may be on the page not shown.
            QTabWidget* pages = m_pGraphPropertiesDialog->ui.graphSettings;
            for (QWidget* widget = edit; widget; widget = widget->parentWidget()) {
                if (pages->indexOf(widget) >= 0) {
                    pages->setCurrentWidget(widget);
                    break;
                }
            }
        }
        tellDialogFieldRefused(graphPropertiesFieldName(edit), edit, nullptr, typed);
    }
    if (allTaken)
        emit closeGraphPropertiesDialog();
}

QString BrennixController::graphPropertiesFieldName(const QLineEdit* edit) const
{
    // Every axis has the same labels: the axis group names the field too ("Time axis (X):
    // Graph step size").
    if (!m_pGraphPropertiesDialog)
        return QString();
    const Ui::GraphPropertiesDialog_gui& ui = m_pGraphPropertiesDialog->ui;
    const struct {
        const QGroupBox* group;
        const QLabel* label;
        const QLineEdit* edit;
    } fields[] = {
        { ui.timeGroup, ui.timeStepLabel, ui.timeStepEdit },
        { ui.timeGroup, ui.timeDivisionsLabel, ui.timeDivisionsEdit },
        { ui.thrustGroup, ui.thrustStepLabel, ui.thrustStepEdit },
        { ui.thrustGroup, ui.thrustDivisionsLabel, ui.thrustDivisionsEdit },
        { ui.massGroup, ui.massStepLabel, ui.massStepEdit },
        { ui.massGroup, ui.massDivisionsLabel, ui.massDivisionsEdit },
        { ui.cgGroup, ui.cgStepLabel, ui.cgStepEdit },
        { ui.cgGroup, ui.cgDivisionsLabel, ui.cgDivisionsEdit },
    };
    for (const auto& field : fields) {
        if (field.edit == edit) {
            QString group = field.group->title();
            group.remove(QLatin1Char('&'));
            return QStringLiteral("%1: %2").arg(group.trimmed(), fieldName(field.label));
        }
    }
    return QString();
}

void BrennixController::graphStyleChanged()
{
    // Only the style is previewed: a step or divisions field keeps its text for OK, which takes
    // it or refuses it in sight (taken here, a text it does not take would go back unseen).
    for (UIDataMapBase* binder : qAsConst(m_GraphPropertiesBinders)) {
        if (!qobject_cast<QLineEdit*>(binder->focusWidget()))
            binder->GUI_to_Value();
    }
    if (m_pGraphPropertiesDialog)
        m_pGraphPropertiesDialog->ui._sampleGraph->RefreshGraph(true);
    if (GraphPaper* graph = thrustGraph())
        graph->RefreshGraph(true);
}
