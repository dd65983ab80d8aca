#include "UIValueWithUnits.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Slider positions are ints; a bound typed far out must not overflow one.
int ToSliderInt(double value)
{
    if (!(value > 0.0))
        return 0;
    if (value >= double(INT_MAX / 2))
        return INT_MAX / 2;
    return int(value);
}

// Whether a text is written as a decimal number, as the field's validator reads one: a sign,
// digits with a point, an exponent. Such a text that is no finite double (1e400, 1e-400) looks
// like a number to the user; "", "-", "." or "1e" plainly are not finished.
bool WrittenAsNumber(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    return number.match(text.trimmed()).hasMatch();
}

// Restores a flag on every way out of a scope.
class FlagGuard
{
public:
    explicit FlagGuard(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = m_old; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

} // namespace

UIValueWithUnits::UIValueWithUnits(QWidget* parent, const char* name)
    : UIDataMapBase(parent, name)
{
}

// ---- connecting

bool UIValueWithUnits::ConnectUI(QLabel* label, QLineEdit* edit, QComboBox* units, QWidget* slider)
{
    m_pLabel = label;
    m_pEdit = edit;
    m_pUnits = units;
    if (slider) {
        const QString name = slider->objectName();
        QAbstractSlider* driven = qobject_cast<QAbstractSlider*>(slider);
        if (driven && name.contains(QLatin1String("slider"), Qt::CaseInsensitive)) {
            m_pSlider = driven;
            m_pSlider->setFocusPolicy(Qt::StrongFocus);
        } else if (driven && name.contains(QLatin1String("dial"), Qt::CaseInsensitive)) {
            m_pDial = driven;
        }
    }
    if (m_pEdit) {
        connect(m_pEdit, &QLineEdit::textChanged, this, &UIValueWithUnits::editValueChanged);
        connect(m_pEdit, &QLineEdit::editingFinished, this, &UIValueWithUnits::editLostFocus);
        m_pEdit->installEventFilter(this);
    }
    if (m_pUnits)
        connect(m_pUnits, QOverload<int>::of(&QComboBox::activated), this,
                &UIValueWithUnits::unitsComboBoxChanged);
    if (m_pSlider) {
        connect(m_pSlider, &QAbstractSlider::sliderMoved, this, &UIValueWithUnits::sliderMoved);
        connect(m_pSlider, &QAbstractSlider::valueChanged, this, &UIValueWithUnits::sliderChanged);
    }
    if (m_pDial)
        connect(m_pDial, &QAbstractSlider::valueChanged, this, &UIValueWithUnits::sliderChanged);
    return true;
}

bool UIValueWithUnits::SetType(int quantity)
{
    m_nQuantity = quantity;
    m_Units.offered.clear();
    // A plain number keeps whatever conversion and records it had.
    if (quantity == UIUnitQuantity::PlainNumber)
        return true;
    UIUnitQuantity units;
    if (!UIUnitQuantity::Lookup(quantity, units))
        return false;
    m_Units = units;
    return true;
}

bool UIValueWithUnits::ConnectCommon(int storageUnit, int* displayUnit)
{
    m_nStorageUnit = storageUnit;
    m_pDisplayUnit = displayUnit ? displayUnit : &m_nOwnDisplayUnit;
    ConvertBoundsToDisplay();
    FillUnitsBox();
    SetupSlider();
    Value_to_GUI();
    return true;
}

bool UIValueWithUnits::ConnectUserValue(int quantity, double* value, int storageUnit, int* displayUnit)
{
    if (!SetType(quantity))
        return false;
    MapData(value ? value : &m_dOwnValue);
    ConnectCommon(storageUnit, displayUnit);
    if (m_pEdit)
        addValidator(m_pEdit.data());
    return true;
}

bool UIValueWithUnits::ConnectUserValue(int quantity, double* value, int storageUnit, double min, double max,
                                        int* displayUnit)
{
    m_dStorageMin = std::min(min, max);
    m_dStorageMax = std::max(min, max);
    return ConnectUserValue(quantity, value, storageUnit, displayUnit);
}

bool UIValueWithUnits::ConnectUserValue(int quantity, ZelCoordinate* value, int storageUnit, int* displayUnit)
{
    if (!SetType(quantity))
        return false;
    if (value)
        MapData(value);
    else
        MapData(&m_dOwnValue);
    if (!displayUnit)
        m_nOwnDisplayUnit = storageUnit;
    return ConnectCommon(storageUnit, displayUnit);
}

bool UIValueWithUnits::ConnectUserValue(int quantity, ZelCoordinate* value, int storageUnit, double min,
                                        double max, int* displayUnit)
{
    m_dStorageMin = std::min(min, max);
    m_dStorageMax = std::max(min, max);
    return ConnectUserValue(quantity, value, storageUnit, displayUnit);
}

bool UIValueWithUnits::ConnectDimension(double* value, double min, double max, int* displayUnit)
{
    return ConnectUserValue(UIUnitQuantity::Dimension, value, DIM_MILLIMETERS, min, max, displayUnit);
}

bool UIValueWithUnits::ConnectFineDimension(double* value, double min, double max, int* displayUnit)
{
    return ConnectUserValue(UIUnitQuantity::FineDimension, value, DIM_MILLIMETERS, min, max, displayUnit);
}

bool UIValueWithUnits::ConnectMass(double* value, double min, double max, int* displayUnit)
{
    return ConnectUserValue(UIUnitQuantity::Mass, value, MASS_GRAMS, min, max, displayUnit);
}

bool UIValueWithUnits::ConnectForce(double* value, double min, double max, int* displayUnit)
{
    return ConnectUserValue(UIUnitQuantity::Force, value, FORCE_NEWTONS, min, max, displayUnit);
}

bool UIValueWithUnits::ConnectVelocity(double* value, double min, double max, int* displayUnit)
{
    return ConnectUserValue(UIUnitQuantity::Velocity, value, VELOCITY_METERS_PER_SEC, min, max, displayUnit);
}

bool UIValueWithUnits::ConnectAcceleration(double* value, double min, double max, int* displayUnit)
{
    return ConnectUserValue(UIUnitQuantity::Acceleration, value, DIM_METERS, min, max, displayUnit);
}

bool UIValueWithUnits::ConnectPressure(double* value, double min, double max, int* displayUnit)
{
    return ConnectUserValue(UIUnitQuantity::Pressure, value, PRESSURE_MM_HG, min, max, displayUnit);
}

bool UIValueWithUnits::ConnectTemperature(double* value, double min, double max, int* displayUnit)
{
    return ConnectUserValue(UIUnitQuantity::Temperature, value, TEMPERATURE_CELSIUS, min, max, displayUnit);
}

bool UIValueWithUnits::ConnectAngle(double* value, double min, double max, int* displayUnit)
{
    return ConnectUserValue(UIUnitQuantity::Angle, value, ANGLE_RADIANS, min, max, displayUnit);
}

bool UIValueWithUnits::ConnectAltitude(double* value, double min, double max, int* displayUnit)
{
    return ConnectUserValue(UIUnitQuantity::Altitude, value, DIM_METERS, min, max, displayUnit);
}

bool UIValueWithUnits::ConnectSvgCoordinate(ZelCoordinate* value, double /*min*/, double /*max*/)
{
    // Choosing a unit changes the coordinate's own unit code.
    int* unit = value ? reinterpret_cast<int*>(&value->m_nUnits) : nullptr;
    return ConnectUserValue(UIUnitQuantity::SvgCoordinate, value, ZelCoordinate::UnitUser, 0.0, 1000000.0,
                            unit);
}

bool UIValueWithUnits::ConnectShapeParam(double* value, int* shapeType)
{
    return ConnectUserValue(UIUnitQuantity::ShapeParameter, value, 0, 0.0, 0.0, shapeType);
}

bool UIValueWithUnits::ConnectLevel(double* value)
{
    return ConnectUserValue(UIUnitQuantity::Level, value, 0, 0.0, 0.0, nullptr);
}

// ---- settings

void UIValueWithUnits::SetUnitNamePrefix(const QString& prefix)
{
    m_UnitNamePrefix = prefix;
    m_bPrefixSet = true;
}

void UIValueWithUnits::SetUnitNameSuffix(const QString& suffix)
{
    m_UnitNameSuffix = suffix;
    m_bSuffixSet = true;
}

void UIValueWithUnits::SetDefaultDisplayUnits(int unit)
{
    m_nOwnDisplayUnit = unit;
}

void UIValueWithUnits::SetCurrentDisplayUnits(int unit)
{
    if (m_pUnits) {
        const int index = IndexOfUnit(unit);
        if (index < 0)
            return;
        m_pUnits->setCurrentIndex(index);
        unitsComboBoxChanged(index);
        return;
    }
    for (int i = 0; i < m_Units.offered.size(); ++i) {
        if (m_Units.offered.at(i) == unit)
            unitsComboBoxChanged(i);
    }
}

void UIValueWithUnits::SetLockSliderRange(bool lock)
{
    m_bLockRange = lock;
}

int UIValueWithUnits::DisplayUnits() const
{
    return m_pDisplayUnit ? *m_pDisplayUnit : m_nOwnDisplayUnit;
}

const UnitInterface* UIValueWithUnits::CurrentRecord() const
{
    // A unit without a record of its own (the gee of the acceleration) is
    // never looked up past the end of the table.
    return m_Units.Record(DisplayUnits());
}

int UIValueWithUnits::DisplayDecimals() const
{
    if (overrideDecimals())
        return GetDecimals();
    if (const UnitInterface* record = CurrentRecord())
        return record->decimals;
    return 4;
}

QString& UIValueWithUnits::GetUnitName(QString& text, int unit, bool longName) const
{
    text.clear();
    if (!m_Units.names)
        return text;
    QString name;
    m_Units.names(name, unit, longName);
    if (m_bPrefixSet && m_bSuffixSet)
        text = QStringLiteral("%1%2%3").arg(m_UnitNamePrefix, name, m_UnitNameSuffix);
    else if (m_bPrefixSet)
        text = QStringLiteral("%1%2").arg(m_UnitNamePrefix, name);
    else if (m_bSuffixSet)
        text = QStringLiteral("%1%2").arg(name, m_UnitNameSuffix);
    else
        text = name;
    return text;
}

double UIValueWithUnits::ConvertUnits(double value, int from, int to, int decimals) const
{
    return m_Units.convert ? m_Units.convert(value, from, to, decimals) : value;
}

double UIValueWithUnits::FromStorage(double value) const
{
    return ConvertUnits(value, m_nStorageUnit, DisplayUnits(), -1);
}

double UIValueWithUnits::ToStorage(double value) const
{
    return ConvertUnits(value, DisplayUnits(), m_nStorageUnit, -1);
}

void UIValueWithUnits::ConvertBoundsToDisplay()
{
    m_nBoundsUnit = DisplayUnits();
    m_dDisplayMin = FromStorage(m_dStorageMin);
    m_dDisplayMax = FromStorage(m_dStorageMax);
}

void UIValueWithUnits::FillUnitsBox()
{
    // The box comes empty; each unit carries its code as item data, since
    // the codes are not the item indices (centimetres is 6, the fourth item).
    if (!m_pUnits || !m_Units.names)
        return;
    QString name;
    for (int unit : qAsConst(m_Units.offered))
        m_pUnits->addItem(GetUnitName(name, unit, false), unit);
    const int index = IndexOfUnit(DisplayUnits());
    if (index >= 0)
        m_pUnits->setCurrentIndex(index);
}

int UIValueWithUnits::UnitAtIndex(int index) const
{
    if (m_pUnits) {
        if (index < 0 || index >= m_pUnits->count())
            return -1;
        bool ok = false;
        const int unit = m_pUnits->itemData(index).toInt(&ok);
        return ok && m_Units.offered.contains(unit) ? unit : -1;
    }
    return index >= 0 && index < m_Units.offered.size() ? m_Units.offered.at(index) : -1;
}

int UIValueWithUnits::IndexOfUnit(int unit) const
{
    if (m_pUnits)
        return m_Units.offered.contains(unit) ? m_pUnits->findData(unit) : -1;
    return m_Units.offered.indexOf(unit);
}

// ---- range rule

bool UIValueWithUnits::constrainDisplayValue(double& v) const
{
    if (!m_bLockRange || !std::isfinite(v))
        return false;
    const double lo = m_dDisplayMin;
    const double hi = m_dDisplayMax;
    if (v >= lo && v <= hi)
        return false;
    const double period = hi - lo;
    if (m_nQuantity == UIUnitQuantity::Angle && m_pDial && period > 0.0) {
        // Around the dial, whatever the bounds: 370 between 0 and 360 is 10.
        double wrapped = lo + std::fmod(v - lo, period);
        if (wrapped < lo)
            wrapped += period;
        v = wrapped;
        return true;
    }
    v = v > hi ? hi : lo;
    return true;
}

// ---- showing and taking back

QString UIValueWithUnits::FormatShown(double value) const
{
    return QString::number(value, 'f', DisplayDecimals());
}

void UIValueWithUnits::ShowText(const QString& text)
{
    if (!m_pEdit)
        return;
    m_pEdit->setText(text);
    m_ShownText = m_pEdit->text();
}

bool UIValueWithUnits::ParseNumber(const QString& text, double& value) const
{
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

// Converts a number in display units and stores it; false (nothing stored)
// when the stored value would be no finite number, as 1e308 inches is no
// number of millimetres.
bool UIValueWithUnits::StoreShown(double value)
{
    const double stored = ToStorage(value);
    if (!std::isfinite(stored))
        return false;
    m_dShownValue = value;
    SetDouble(stored);
    NoteVariable();
    return true;
}

bool UIValueWithUnits::Value_to_GUI()
{
    const int index = m_pUnits ? IndexOfUnit(DisplayUnits()) : -1;
    // Another binder of the same preference may have changed the unit.
    if (m_pDisplayUnit && DisplayUnits() != m_nBoundsUnit) {
        ConvertBoundsToDisplay();
        SetupSlider();
    }
    m_dShownValue = FromStorage(GetDouble());
    constrainDisplayValue(m_dShownValue);
    ShowText(FormatShown(m_dShownValue));
    PositionSlider();
    if (index >= 0 && m_pUnits->currentIndex() != index)
        m_pUnits->setCurrentIndex(index);
    NoteVariable();
    return true;
}

bool UIValueWithUnits::GUI_to_Value()
{
    if (!m_pEdit)
        return true;
    const QString text = m_pEdit->text();
    // A field the user left as the binder showed it is not written back:
    // its text is rounded to the display decimals.
    if (text == m_ShownText && !VariableMovedSinceNoted())
        return true;
    double value = 0.0;
    if (!ParseNumber(text, value) || !StoreShown(value)) {
        RefuseText(text);
        return false;
    }
    m_ShownText = text;
    return true;
}

// The field shows the variable again before anyone is told: a message box takes the focus, and
// the field it leaves must hold nothing left to refuse.
void UIValueWithUnits::RefuseText(const QString& text)
{
    Value_to_GUI();
    if (WrittenAsNumber(text))
        emit numberRefused(text);
}

void UIValueWithUnits::TakeTypedValue()
{
    if (!m_pEdit)
        return;
    const QString text = m_pEdit->text();
    if (text == m_ShownText)
        return;
    double value = 0.0;
    if (!ParseNumber(text, value)) {
        RefuseText(text);
        return;
    }
    const bool clamped = constrainDisplayValue(value);
    if (!std::isfinite(ToStorage(value))) {
        RefuseText(text);
        return;
    }
    if (clamped)
        ShowText(FormatShown(value));
    else
        m_ShownText = text;
    // Compared in the storage unit: a tolerance in the display unit would swallow a real
    // correction typed in a coarse unit (kilograms, pounds) and leave the field showing a number
    // the variable does not hold. Only the rounding of the conversion itself is allowed for.
    const double stored = GetDouble();
    const double typed = ToStorage(value);
    if (typed == stored || std::fabs(typed - stored) <= 1e-12 * std::fabs(stored))
        return;
    StoreShown(value);
    PositionSlider();
    emit valueChanged();
}

bool UIValueWithUnits::eventFilter(QObject* watched, QEvent* event)
{
    // The edit reports leaving it (editingFinished) only for a text its validator accepts: an
    // unfinished or out-of-range text would stay shown while the variable keeps its value.
    // Such a text is dealt with here, before the edit sees the event; the edit then finds the
    // variable's text and finishes as usual. A popup (the edit's own context menu) is no leaving.
    bool leaving = false;
    if (event->type() == QEvent::FocusOut) {
        leaving = static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        leaving = key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    // An edit being destroyed (which loses the focus on the way) is a line edit no longer.
    const QLineEdit* edit = leaving ? qobject_cast<const QLineEdit*>(watched) : nullptr;
    if (edit && edit == m_pEdit && !edit->hasAcceptableInput())
        TakeTypedValue();
    return UIDataMapBase::eventFilter(watched, event);
}

void UIValueWithUnits::editLostFocus()
{
    TakeTypedValue();
}

void UIValueWithUnits::editReturnPressed()
{
    TakeTypedValue();
}

void UIValueWithUnits::editValueChanged(const QString& /*text*/)
{
}

void UIValueWithUnits::updateDisplay()
{
    Value_to_GUI();
}

bool UIValueWithUnits::SetValue(double value)
{
    m_dStorageMin = std::min(m_dStorageMin, value);
    m_dStorageMax = std::max(m_dStorageMax, value);
    ConvertBoundsToDisplay();
    SetDouble(value);
    Value_to_GUI();
    return true;
}

void UIValueWithUnits::SendChangeNotification()
{
    if (StoreShown(m_dShownValue))
        emit valueChanged();
}

void UIValueWithUnits::setTextValue(const QString& text)
{
    m_TextValue = text;
    ShowText(text);
}

// ---- unit change

void UIValueWithUnits::unitsComboBoxChanged(int index)
{
    const int newUnit = UnitAtIndex(index);
    if (newUnit < 0 || !m_pDisplayUnit)
        return;
    const int oldUnit = DisplayUnits();
    if (newUnit == oldUnit)
        return;
    // An edit still pending in the old unit is taken first, so that the new
    // unit shows what the user typed.
    TakeTypedValue();

    FlagGuard updating(m_bUpdating);
    *m_pDisplayUnit = newUnit;
    // Converted from the stored value, not from the rounded text: switching
    // units back and forth never drifts.
    ConvertBoundsToDisplay();
    m_dShownValue = FromStorage(GetDouble());
    constrainDisplayValue(m_dShownValue);
    ShowText(FormatShown(m_dShownValue));
    SetupSlider();
    PositionSlider();
    emit unitsChanged();
}

// ---- slider or dial

QAbstractSlider* UIValueWithUnits::DrivenSlider() const
{
    return m_pSlider ? m_pSlider.data() : m_pDial.data();
}

double UIValueWithUnits::SliderOrigin() const
{
    const UnitInterface* record = CurrentRecord();
    if (record && record->sliderMax != 0.0)
        return record->sliderMin;
    return m_dDisplayMin;
}

// The change of value per slider position. Without a record the thousand
// positions span the display bounds; a record step of 0 leaves the slider
// without meaning, and then it moves no value.
double UIValueWithUnits::SliderStep() const
{
    if (const UnitInterface* record = CurrentRecord())
        return record->sliderStep;
    return (m_dDisplayMax - m_dDisplayMin) / 1000.0;
}

void UIValueWithUnits::SetupSlider()
{
    QAbstractSlider* slider = DrivenSlider();
    if (!slider)
        return;
    FlagGuard updating(m_bUpdating);
    const UnitInterface* record = CurrentRecord();
    if (!record) {
        slider->setRange(0, 1000);
        return;
    }
    double lo = m_dDisplayMin;
    double hi = m_dDisplayMax;
    if (record->sliderMax != 0.0) {
        lo = record->sliderMin;
        hi = record->sliderMax;
    }
    if (record->sliderStep == 0.0)
        slider->setRange(0, 100);
    else
        slider->setRange(0, ToSliderInt((hi - lo) / record->sliderStep + 0.5));
    slider->setPageStep(record->pageStep);
}

void UIValueWithUnits::PositionSlider()
{
    QAbstractSlider* slider = DrivenSlider();
    if (!slider)
        return;
    FlagGuard updating(m_bUpdating);
    if (!m_bLockRange) {
        if (m_dShownValue < m_dDisplayMin) {
            m_dDisplayMin = m_dShownValue;
            m_dStorageMin = ToStorage(m_dShownValue);
            SetupSlider();
        } else if (m_dShownValue > m_dDisplayMax) {
            m_dDisplayMax = m_dShownValue;
            m_dStorageMax = ToStorage(m_dShownValue);
            SetupSlider();
        }
    } else if (m_nQuantity == UIUnitQuantity::Angle && m_pDial) {
        constrainDisplayValue(m_dShownValue);
    }
    const double step = SliderStep();
    const int position = step > 0.0 ? ToSliderInt((m_dShownValue - SliderOrigin()) / step + 0.5) : 0;
    slider->setValue(position);
    m_nLastSliderPosition = slider->value();
}

void UIValueWithUnits::sliderChanged(int position)
{
    MoveToSliderPosition(position);
}

void UIValueWithUnits::sliderMoved(int position)
{
    MoveToSliderPosition(position);
}

void UIValueWithUnits::MoveToSliderPosition(int position)
{
    if (position == m_nLastSliderPosition)
        return;
    m_nLastSliderPosition = position;
    if (m_bUpdating)
        return;
    const double step = SliderStep();
    if (!(step > 0.0))
        return;
    const double value = position * step + SliderOrigin();
    if (!StoreShown(value))
        return;
    ShowText(FormatShown(value));
    emit valueChanged();
}

// ---- backup

void UIValueWithUnits::backupUserData()
{
    // The unit goes with the first copy of the value, as the value does.
    const bool first = !backupDone();
    UIDataMapBase::backupUserData();
    if (first)
        m_nBackupDisplayUnit = DisplayUnits();
}

void UIValueWithUnits::restoreUserData()
{
    UIDataMapBase::restoreUserData();
    if (backupDone() && m_pDisplayUnit && m_nBackupDisplayUnit >= 0)
        *m_pDisplayUnit = m_nBackupDisplayUnit;
}
