// The motor list and the motor form: filling the list, moving motors between the database and
// the working motor as the selection changes, the binders of the form, the manufacturer box,
// adding and deleting motors and the form's enabled state.

#include "BrennixController.h"

#include "CEngine.h"
#include "CEngineDatabase.h"
#include "CEngine_Preferences.h"
#include "DialogSeam.h"
#include "GraphPaper.h"
#include "MainScreen.h"
#include "UICheckBoxValue.h"
#include "UIComboBoxValue.h"
#include "UIEditValue.h"
#include "UITextEditValue.h"
#include "UIValueWithUnits.h"
#include "mathlib_numeric.h"
#include "unitslib.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace {

// The stored delay that marks a plugged motor, and how the form shows it.
const QString kPluggedDelay = QString::number(CEngine::PluggedDelay);
const QString kPluggedText = QStringLiteral("P");

// Shows a stored delays text: every delay of exactly 1000 s reads "P".
QString delaysForDisplay(const QString& stored)
{
    QStringList parts = stored.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (QString& part : parts) {
        if (part.trimmed() == kPluggedDelay)
            part = kPluggedText;
    }
    return parts.join(QLatin1Char(','));
}

// The words a user may type for a plugged motor; each stands for the stored delay 1000.
bool isPluggedWord(const QString& part)
{
    static const char* const words[] = { "Plugged", "P", "None", "N" };
    for (const char* word : words) {
        if (part.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The delays the user may type: whole seconds from 0 up to, not including, the delay that
// marks a plugged motor. A larger number would be stored as a plugged delay, and saved and
// shown as one, while the field showed the number.
bool isTypedDelay(const QString& part)
{
    bool ok = false;
    const int delay = part.toInt(&ok, 10);
    return ok && delay >= 0 && delay < CEngine::PluggedDelay;
}

// Whether a typed delays text is a list of delays as the motor reads it: delays or plugged
// words separated by commas. Anything else (RASP's "3-5", "3 5", "3.5", a negative delay, an
// empty part, "3P") would reach the motor as other delays than meant, each part that is no
// number as a delay of 0. A blank text means no delays at all.
bool isDelayList(const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return true;
    for (const QString& part : typed.split(QLatin1Char(','), Qt::KeepEmptyParts)) {
        if (!isPluggedWord(part.trimmed()) && !isTypedDelay(part))
            return false;
    }
    return true;
}

// A typed list of delays as the motor stores it: each plugged word becomes the delay 1000.
QString delaysForStorage(const QString& typed)
{
    QStringList parts = typed.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (QString& part : parts) {
        if (isPluggedWord(part.trimmed()))
            part = kPluggedDelay;
    }
    return parts.join(QLatin1Char(','));
}

} // namespace

void* BrennixController::engineElement(const char* name) const
{
    if (!m_pCurrentEngine)
        return nullptr;
    return m_pCurrentEngine->GetElementPointer(m_pCurrentEngine->GetElementIndex(name));
}

template <typename Binder>
Binder* BrennixController::addMainBinder(Binder* binder, const char* name)
{
    binder->setObjectName(QString::fromLatin1(name));
    m_MainBinders.append(binder);
    return binder;
}

UIValueWithUnits* BrennixController::addUnitsBinder(const char* name, QLabel* label,
    QLineEdit* edit, QComboBox* units, const char* element, int quantity, double max,
    int* displayUnits, const QString& suffix)
{
    auto* binder = addMainBinder(new UIValueWithUnits(nullptr, name), name);
    if (!suffix.isEmpty())
        binder->SetUnitNameSuffix(suffix);
    binder->ConnectUI(label, edit, units, nullptr);
    auto* value = static_cast<double*>(engineElement(element));
    switch (quantity) {
    case UnitsMass:
        binder->ConnectMass(value, 0.0, max, displayUnits);
        break;
    case UnitsForce:
        binder->ConnectForce(value, 0.0, max, displayUnits);
        break;
    default:
        binder->ConnectDimension(value, 0.0, max, displayUnits);
        break;
    }
    // The field already shows the motor's value again; the user, who may be looking elsewhere,
    // is told why the number typed is gone.
    connect(binder, &UIValueWithUnits::numberRefused, this,
            [this, label, edit, units](const QString& typed) {
                tellNumberRefused(label, edit, units, typed);
            });
    return binder;
}

QString BrennixController::fieldName(const QLabel* label)
{
    // "&Initial mass:" names the initial mass.
    QString field = label ? label->text() : QString();
    field.remove(QLatin1Char('&'));
    if (field.endsWith(QLatin1Char(':')))
        field.chop(1);
    return field.trimmed();
}

QString BrennixController::shownValue(const QLineEdit* edit, const QComboBox* units)
{
    const QString value = edit ? edit->text() : QString();
    if (units && !units->currentText().isEmpty())
        return QStringLiteral("%1 %2").arg(value, units->currentText());
    return value;
}

void BrennixController::tellNumberRefused(const QLabel* label, const QLineEdit* edit,
                                          const QComboBox* units, const QString& typed)
{
    DialogSeam::information(m_pMainWindow, tr("Invalid data - Brennix"),
                            tr("%1 \"%2\" was not taken: the number is too large or too small "
                               "to be held. The engine keeps %3.")
                                .arg(fieldName(label), typed, shownValue(edit, units)),
                            QMessageBox::Ok);
}

bool BrennixController::ConnectDataValidators()
{
    if (!m_pMainWindow || !m_pCurrentEngine)
        return true;
    makeCurveColoursVisible();
    Ui::MainScreen_gui& ui = m_pMainWindow->ui;
    CEngine_Preferences& units = *m_pEnginePreferences;

    auto* mfg = addMainBinder(new UIComboBoxValue(nullptr, "EngineMfg", ui.engMfgCombo,
        static_cast<QString*>(engineElement("mfg"))), "EngineMfg");
    loadManufacturerCombo(mfg);

    // The motor keeps its type as an enumerated attribute whose has-value flag counts in the
    // unsaved-changes test: the box edits a plain copy that reaches the motor only when the
    // user chose another type.
    auto* type = addMainBinder(new UIComboBoxValue(nullptr, "EngineType", ui.engTypeCombo,
        &m_nEngineTypeProxy, false), "EngineType");
    type->insertItem(tr("Unspecified"), 1);
    type->insertItem(tr("Single use"), 2);
    type->insertItem(tr("Reloadable"), 3);
    type->insertItem(tr("Hybrid"), 4);

    addMainBinder(new UIEditValue(nullptr, "EngineCode", ui.engCodeEdit,
        static_cast<QString*>(engineElement("code"))), "EngineCode");
    auto* delays = addMainBinder(new UIEditValue(nullptr, "EngineDelays", ui.ejectionEdit,
        &m_DelaysText), "EngineDelays");
    // Text that is no list of delays is refused as soon as the field is left, as the number
    // fields refuse text that is no number.
    connect(delays, &UIDataMapBase::valueChanged, this, [this]() { refuseBadDelays(); });

    addUnitsBinder("EngingDiameter", ui.diameterLabel, ui.diameterEdit, ui.diameterUnits, "dia",
        UnitsDimension, 4000.0, &units.m_nDiameterUnits);
    UIValueWithUnits* length = addUnitsBinder("EngineLength", ui.lengthLabel, ui.lengthEdit,
        ui.lengthUnits, "len", UnitsDimension, 8000.0, &units.m_nLengthUnits);
    connect(length, &UIDataMapBase::valueChanged, this,
        static_cast<void (BrennixController::*)()>(&BrennixController::autoCalcCGChanged));
    // The mass fraction, the specific impulse and the automatic mass curve follow the masses
    // as soon as a mass field is left.
    UIValueWithUnits* initialMass = addUnitsBinder("EngineInitWt", ui.initWtLabel,
        ui.initWtEdit, ui.initWtUnits, "initWt", UnitsMass, 4000.0, &units.m_nInitMassUnits);
    UIValueWithUnits* propellantMass = addUnitsBinder("EnginePropWt", ui.propWtLabel,
        ui.propWtEdit, ui.propWtUnits, "propWt", UnitsMass, 9000.0, &units.m_nPropMassUnits);
    for (UIValueWithUnits* mass : { initialMass, propellantMass })
        connect(mass, &UIDataMapBase::valueChanged, this, [this]() { deriveAfterMassChange(); });
    addUnitsBinder("ThroatD", ui.engThroatDiaLabel, ui.engThroatDiaEdit, ui.engThroatDiaUnits,
        "throatDia", UnitsDimension, 8000.0, &units.m_nThroatDiaUnits);
    addUnitsBinder("ExitD", ui.engExitDiaLabel, ui.engExitDiaEdit, ui.engExitDiaUnits, "exitDia",
        UnitsDimension, 8000.0, &units.m_nExitDiaUnits);

    addMainBinder(new UITextEditValue(nullptr, "EngineComments", ui.commentsEdit,
        static_cast<QString*>(engineElement("comments"))), "EngineComments");

    m_DerivedBinders.clear();
    m_DerivedBinders << addUnitsBinder("EngineAvgThrust", ui.avgThrustLabel, ui.avgThrustEdit,
        ui.avgThrustUnits, "avgThrust", UnitsForce, 4000.0, &units.m_nAvgThrustUnits);
    m_DerivedBinders << addUnitsBinder("EnginePeakThrust", ui.peakThrustLabel,
        ui.peakThrustEdit, ui.peakThrustUnits, "peakThrust", UnitsForce, 4000.0,
        &units.m_nPeakThrustUnits);
    // Force units with the suffix read as impulse units (N-S, Lbf.-S).
    m_DerivedBinders << addUnitsBinder("EngineTotalImulse", ui.totImpulseLabel,
        ui.totImpulseEdit, ui.totalImpulseUnits, "Itot", UnitsForce, 4000.0,
        &units.m_nTotalImpulseUnits, QStringLiteral("-S"));

    m_DerivedBinders << addMainBinder(new UIEditValue(nullptr, "EngineBurnTime",
        ui.burnTimeEdit, static_cast<double*>(engineElement("burn-time"))), "EngineBurnTime");
    m_DerivedBinders << addMainBinder(new UIEditValue(nullptr, "EngineMassFraction",
        ui.massFractionEdit, static_cast<double*>(engineElement("massFrac"))),
        "EngineMassFraction");
    m_DerivedBinders << addMainBinder(new UIEditValue(nullptr, "EngineISP", ui.ispEdit,
        static_cast<double*>(engineElement("Isp"))), "EngineISP");

    m_pAutoMassBinder = addMainBinder(new UICheckBoxValue(nullptr, "advAutoCalcMassCurve",
        ui.autoCalcMassCurve, static_cast<bool*>(engineElement("auto-calc-mass"))),
        "advAutoCalcMassCurve");
    connect(m_pAutoMassBinder, &UIDataMapBase::valueChanged, this,
        &BrennixController::autoCalcMassChanged);

    auto* massUnits = addMainBinder(new UIComboBoxValue(nullptr, "massUnits", ui.massUnits,
        &m_nMassCurveUnits, false), "massUnits");
    fillUnitBox(massUnits, UnitsMass);
    m_pMassUnitsBinder = massUnits;
    connect(massUnits, &UIDataMapBase::valueChanged, this,
        &BrennixController::massCurveUnitsChanged);

    m_pAutoCGBinder = addMainBinder(new UICheckBoxValue(nullptr, "advAutoCalcCGCurve",
        ui.autoCalcCGCurve, static_cast<bool*>(engineElement("auto-calc-cg"))),
        "advAutoCalcCGCurve");
    connect(m_pAutoCGBinder, &UIDataMapBase::valueChanged, this,
        static_cast<void (BrennixController::*)()>(&BrennixController::autoCalcCGChanged));

    auto* cgUnits = addMainBinder(new UIComboBoxValue(nullptr, "cgUnits", ui.cgUnits,
        &m_nCGCurveUnits, false), "cgUnits");
    fillUnitBox(cgUnits, UnitsDimension);
    m_pCGUnitsBinder = cgUnits;
    connect(cgUnits, &UIDataMapBase::valueChanged, this, &BrennixController::cgCurveUnitsChanged);
    return true;
}

void BrennixController::fillUnitBox(UIComboBoxValue* box, int quantity)
{
    // Each item's value is the unit code, so centimetres is 6 wherever it stands in the box.
    QVector<int> codes;
    QString (*name)(int) = nullptr;
    switch (quantity) {
    case UnitsMass:
        codes = { 0, 1, 2, 3 };
        name = [](int code) { QString text; return GetMassName(text, code, true); };
        break;
    case UnitsForce:
        codes = { 0, 1 };
        name = [](int code) { QString text; return GetForceName(text, code, true); };
        break;
    default:
        codes = { 0, 1, 2, 6 };
        name = [](int code) { QString text; return GetDimName(text, code, true); };
        break;
    }
    auto* widget = qobject_cast<QComboBox*>(box->focusWidget());
    for (int code : codes) {
        box->insertItem(name(code), code);
        // The widget carries the code too, for whoever reads the box without its binder.
        if (widget)
            widget->setItemData(widget->count() - 1, code);
    }
}

bool BrennixController::loadManufacturerCombo(UIComboBoxValue* binder)
{
    if (!binder)
        return false;
    binder->clear();
    if (m_VendorDatabase.Open(true)) {
        const int count = static_cast<int>(m_VendorDatabase.GetRecordCount());
        for (int n = 1; n < count; ++n) {
            QString name;
            QStringList others;
            if (!m_VendorDatabase.GetVendorInfo(n, name, others))
                continue;
            name = name.trimmed();
            binder->insertItem(name, name);
            for (const QString& other : others) {
                const QString alias = other.trimmed();
                binder->insertItem(QStringLiteral("   [%1] %2").arg(alias, name), alias);
            }
        }
        m_VendorDatabase.Close();
        return true;
    }

    // The record database has already told the user why the list could not be opened.
    static const char* const builtIn[] = {
        QT_TR_NOOP("AeroTech"), QT_TR_NOOP("Animal Motor Works"), QT_TR_NOOP("Tavrel"),
        QT_TR_NOOP("Centuri"), QT_TR_NOOP("Cesaroni"), QT_TR_NOOP("Ellis Mountain"),
        QT_TR_NOOP("Estes"), QT_TR_NOOP("Flight Systems"), QT_TR_NOOP("HyperTek"),
        QT_TR_NOOP("Kosdon"), QT_TR_NOOP("Kosdon by AeroTech"), QT_TR_NOOP("Public Missiles"),
        QT_TR_NOOP("Propulsion Polymers"), QT_TR_NOOP("Quest"), QT_TR_NOOP("RATT Works"),
        QT_TR_NOOP("Rocket Vision"), QT_TR_NOOP("West Coast"),
    };
    if (QComboBox* box = qobject_cast<QComboBox*>(binder->focusWidget())) {
        for (const char* name : builtIn)
            box->addItem(tr(name));
    }
    return false;
}

void BrennixController::DefineEngineSelectorColumns()
{
    if (!m_pMainWindow)
        return;
    QTableWidget* table = m_pMainWindow->ui.m_EngineTable;
    m_EngineListTitles = QStringList() << tr("Code");
    table->setColumnCount(1);
    table->setHorizontalHeaderLabels(m_EngineListTitles);
    table->setRowCount(0);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // A code is edited in the form; a cell edited in place would change only the list.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void BrennixController::LoadEngineSelectorList()
{
    if (!m_pMainWindow)
        return;
    QTableWidget* table = m_pMainWindow->ui.m_EngineTable;
    m_bLoadingList = true;
    QList<CEngine*> none;
    QList<CEngine*>& motors = m_pEngineDatabase ? m_pEngineDatabase->GetEngineList() : none;
    table->setRowCount(motors.size());
    for (int row = 0; row < motors.size(); ++row)
        UpdateEngineSelectorColumns(row, motors.at(row));
    m_bEngineShown = false;
    m_bLoadingList = false;
}

void BrennixController::UpdateEngineSelectorColumns(int row, CEngine* motor)
{
    if (!m_pMainWindow || !motor)
        return;
    const QString code = motor->GetCode();
    m_pMainWindow->ui.m_EngineTable->setItem(row, 0,
        new QTableWidgetItem(code.isEmpty() ? tr("<New>") : code));
}

void BrennixController::UpdateCurrentEngineSelectorColumns()
{
    if (m_pEngineDatabase && m_pCurrentEngine)
        UpdateEngineSelectorColumns(m_pEngineDatabase->GetCurrentEngineIndex(), m_pCurrentEngine);
}

bool BrennixController::SelectEngineByDatabaseIndex(int row)
{
    if (!m_pMainWindow)
        return false;
    QTableWidget* table = m_pMainWindow->ui.m_EngineTable;
    if (row < 0 || row >= table->rowCount())
        return false;
    // The selection signal shows the motor when the selection moves. Only when it does not
    // (the row was selected already) is the motor shown here, so that the form is written back
    // and reloaded once, not twice.
    m_bSelectionShown = false;
    table->setCurrentCell(row, 0);
    table->selectRow(row);
    if (!m_bSelectionShown && table->currentRow() == row && !m_bLoadingList)
        showSelectedEngine();
    return true;
}

void BrennixController::currentEngineChanged()
{
    showSelectedEngine();
}

void BrennixController::currentEngineChanged(int, int)
{
    showSelectedEngine();
}

void BrennixController::HandleEngineSelectionChange()
{
    showSelectedEngine();
}

void BrennixController::showSelectedEngine()
{
    if (m_bLoadingList)
        return;
    m_bSelectionShown = true;
    if (m_bEngineShown) {
        GUI_To_Engine();
        m_bEngineShown = false;
    }
    if (m_pEngineDatabase && m_pMainWindow && m_pCurrentEngine) {
        const int row = m_pMainWindow->ui.m_EngineTable->currentRow();
        // No row is current while the list is empty; there is then nothing to show.
        if (row < 0 || !m_pEngineDatabase->GetEngine(static_cast<unsigned long>(row),
                                                     *m_pCurrentEngine))
            return;
        Engine_To_GUI();
        m_bEngineShown = true;
        SetUIFeedback();
    }
}

void BrennixController::Engine_To_GUI()
{
    if (!m_pCurrentEngine)
        return;
    m_nEngineTypeProxy = static_cast<int>(m_pCurrentEngine->GetType());
    // The delays field shows "P" for a plugged delay. The delays binder shows this text and
    // hands it back only when the user edited the field.
    QString delays;
    m_pCurrentEngine->GetElement("delays", delays);
    m_ShownDelaysText = delaysForDisplay(delays);
    m_DelaysText = m_ShownDelaysText;
    m_TakenDelaysText = m_ShownDelaysText;
    m_dShownPropMass = m_pCurrentEngine->GetPropMass(2);
    m_dShownInitMass = m_pCurrentEngine->GetInitMass(2);
    m_dShownLength = m_pCurrentEngine->GetLength(DIM_MILLIMETERS);
    UIDataMapBase::Value_to_GUI(m_MainBinders);

    HandleThrustDataChange(true);
}

void BrennixController::GUI_To_Engine()
{
    if (!m_pCurrentEngine)
        return;
    UIDataMapBase::GUI_to_Value(m_MainBinders);

    // Only what the user changed reaches the motor: an untouched type box keeps the motor's own
    // type (and its has-value flag), an untouched delays field its delays.
    if (m_nEngineTypeProxy != static_cast<int>(m_pCurrentEngine->GetType()))
        m_pCurrentEngine->SetType(static_cast<unsigned>(m_nEngineTypeProxy));
    refuseBadDelays();
    if (m_DelaysText != m_ShownDelaysText) {
        const QString stored = delaysForStorage(m_DelaysText);
        if (stored.trimmed().isEmpty())
            m_pCurrentEngine->ClearDelays(); // an emptied field means no delays, not a delay of 0
        else
            m_pCurrentEngine->SetElement("delays", stored);
        // The field keeps what was typed; the same text is not written again.
        m_ShownDelaysText = m_DelaysText;
    }
    // A mass or length still being typed has reached the motor only now.
    deriveAfterMassChange();

    if (m_pEngineDatabase) {
        m_pEngineDatabase->RedefineCurrentEngine(*m_pCurrentEngine);
        keepTemporaryLimitsOutOfComparison();
    }
}

bool BrennixController::refuseBadDelays()
{
    if (m_DelaysText == m_ShownDelaysText || isDelayList(m_DelaysText)) {
        // Taken: the motor gets these delays with the next write-back of the form.
        m_TakenDelaysText = m_DelaysText;
        return false;
    }
    // Nothing is stored; the field shows the delays it last took again (a good text typed
    // before, not yet written back, is kept), and the user, who may not be looking at the
    // field, is told why. The field is put back before the box opens: the box takes the focus,
    // and the field left once more must find nothing left to refuse.
    const QString refused = m_DelaysText;
    m_DelaysText = m_TakenDelaysText;
    for (UIDataMapBase* binder : qAsConst(m_MainBinders)) {
        if (binder->objectName() == QLatin1String("EngineDelays"))
            binder->Value_to_GUI();
    }
    DialogSeam::information(m_pMainWindow, tr("Invalid data - Brennix"),
                            tr("The ejection delays \"%1\" were not taken. Type the delays in "
                               "whole seconds from 0 to %2, separated by commas (3,5,7), with P "
                               "for a plugged motor.")
                                .arg(refused, QString::number(CEngine::PluggedDelay - 1)),
                            QMessageBox::Ok);
    return true;
}

bool BrennixController::deriveAfterMassChange()
{
    if (!m_pCurrentEngine)
        return false;
    const double propellant = m_pCurrentEngine->GetPropMass(2);
    const double initial = m_pCurrentEngine->GetInitMass(2);
    const double length = m_pCurrentEngine->GetLength(DIM_MILLIMETERS);
    // A motor whose masses stay keeps its values as they are: those a file stored may differ
    // from what this program would derive.
    const bool massesMoved = !DoubleEquals(propellant, m_dShownPropMass, 1e-6)
        || !DoubleEquals(initial, m_dShownInitMass, 1e-6);
    const bool lengthMoved = !DoubleEquals(length, m_dShownLength, 1e-6);
    m_dShownPropMass = propellant;
    m_dShownInitMass = initial;
    m_dShownLength = length;
    if (massesMoved) {
        // This also puts an automatic CG curve at half the length.
        m_pCurrentEngine->CalculateThrustData();
        // The derived fields show, and so will write back, the new values rather than the old.
        UIDataMapBase::Value_to_GUI(m_DerivedBinders);
    } else if (lengthMoved && m_pCurrentEngine->GetAutoCalcCG()) {
        m_pCurrentEngine->calculateCrudeCG();
    } else {
        return false;
    }
    HandleThrustDataChange(true);
    return true;
}

void BrennixController::keepTemporaryLimitsOutOfComparison()
{
    // The graph limits a user sets live in the motor while the file is edited but no format
    // saves them: the reference copy follows them, so that they never count as a change.
    if (!m_pEngineDatabase || !m_pReferenceDatabase)
        return;
    const int row = m_pEngineDatabase->GetCurrentEngineIndex();
    QList<CEngine*>& working = m_pEngineDatabase->GetEngineList();
    QList<CEngine*>& reference = m_pReferenceDatabase->GetEngineList();
    if (row < 0 || row >= working.size() || row >= reference.size())
        return;
    reference.at(row)->SetTempBurnTime(working.at(row)->GetTempBurnTime());
    reference.at(row)->SetTempPeakThrust(working.at(row)->GetTempPeakThrust(0), 0);
}

void BrennixController::engineCodeChanged(const QString& code)
{
    if (!m_bEngineShown || code.isEmpty() || !m_pMainWindow)
        return;
    QTableWidget* table = m_pMainWindow->ui.m_EngineTable;
    const int row = table->currentRow();
    if (row < 0)
        return;
    QTableWidgetItem* item = table->item(row, 0);
    if (item)
        item->setData(Qt::DisplayRole, code);
    else
        table->setItem(row, 0, new QTableWidgetItem(code));
}

bool BrennixController::HandleAddNewEngine()
{
    const bool wasShown = m_bEngineShown;
    if (m_bEngineShown)
        GUI_To_Engine();
    m_bEngineShown = false;
    m_bLoadingList = true;

    if (!m_pEngineDatabase)
        m_pEngineDatabase = new CEngineDatabase();

    double burnTime = 0.0;
    double peakThrust = 0.0;
    if (runLimitsDialog(tr("Brennix - New Engine Time and Thrust"), burnTime, peakThrust,
                        true)) {
        m_pCurrentEngine->Clear();
        m_DelaysText.clear();
        m_pEngineDatabase->AddNewEngine(*m_pCurrentEngine);
        m_pEngineDatabase->GetLastEngine(*m_pCurrentEngine);
        LoadEngineSelectorList();
        // Rebuilding the list ends its loading state; the selection below must still not load
        // the motor from the database, which has no points yet.
        m_bLoadingList = true;
        m_pCurrentEngine->AddThrustData(0.0, 0.0, 0.0, 0.0);
        m_pCurrentEngine->AddThrustData(burnTime, 0.0, 0.0, 0.0);
        m_dGraphBurnTime = burnTime;
        m_dGraphPeak = peakThrust;
        SelectEngineByDatabaseIndex(m_pEngineDatabase->GetCurrentEngineIndex());
        m_bEngineShown = true;
        m_pCurrentEngine->SetTempBurnTime(burnTime);
        m_pCurrentEngine->SetTempPeakThrust(peakThrust, 0);
        SetUIFeedback();
        Engine_To_GUI();
    } else {
        // Nothing was added: the motor shown before is still the database's current one.
        m_bEngineShown = wasShown;
    }

    m_bLoadingList = false;
    return true;
}

bool BrennixController::HandleDeleteEngine()
{
    if (!m_bEngineShown)
        return true;
    if (DialogSeam::question(nullptr, tr("Delete engine? - Brennix"),
                             tr("Really delete the selected engine?"),
                             QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return true;

    m_bLoadingList = true;
    if (m_pEngineDatabase && m_pEngineDatabase->DeleteCurrentEngine()) {
        LoadEngineSelectorList();
        m_bLoadingList = true;
        if (m_pEngineDatabase->GetEngineCount() > 0) {
            m_pEngineDatabase->GetCurrentEngine(*m_pCurrentEngine);
            SelectEngineByDatabaseIndex(m_pEngineDatabase->GetCurrentEngineIndex());
            m_bEngineShown = true;
            Engine_To_GUI();
        } else {
            m_pCurrentEngine->Clear();
            m_DelaysText.clear();
            m_bEngineShown = false;
            LoadEngineSelectorList();
            m_bLoadingList = true;
            Engine_To_GUI();
            HandleThrustDataChange(true);
        }
        SetUIFeedback();
    }
    m_bLoadingList = false;
    return true;
}

void BrennixController::SetUIFeedback()
{
    if (m_pMainWindow) {
        Ui::MainScreen_gui& ui = m_pMainWindow->ui;
        const bool editable = motorEditable();
        ui.m_AddEngineButton->setEnabled(true);
        ui.m_DeleteEngineButton->setEnabled(editable);
        ui.engMfgCombo->setEnabled(editable);
        QWidget* const form[] = {
            ui.engCodeEdit, ui.diameterEdit, ui.lengthEdit, ui.ejectionEdit, ui.propWtEdit,
            ui.initWtEdit, ui.commentsEdit, ui.SetNewGraphLimitsButton, ui.autoCalcCGCurve,
            ui.autoCalcMassCurve, ui.m_cgCurveGraph, ui.m_massCurveGraph,
            ui.m_GraphPaperControl,
        };
        for (QWidget* widget : form)
            widget->setEnabled(editable);
        // The table of a motor's points, like its graph, needs a motor to show.
        ui.viewTime_ordered_dataAction->setEnabled(editable);
    }
    SetThrustDataDialogUIFeedback();
}

bool BrennixController::motorEditable() const
{
    return m_pEngineDatabase && m_bEngineShown;
}
