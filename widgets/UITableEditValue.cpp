#include "UITableEditValue.h"

#include "mathlib_numeric.h"

#include <QLineEdit>

#include <cmath>

UITableEditValue::UITableEditValue(QTableWidget* table, double* value, QWidget* parent, QLineEdit* edit)
    : UIDataMapBase(parent, nullptr, value)
    , UITableItem(table)
    , m_pEdit(edit)
{
    connectEdit();
}

UITableEditValue::UITableEditValue(QTableWidget* table, int* value, QWidget* parent, QLineEdit* edit)
    : UIDataMapBase(parent, nullptr, value)
    , UITableItem(table)
    , m_pEdit(edit)
{
    connectEdit();
}

UITableEditValue::UITableEditValue(QTableWidget* table, QString* value, QWidget* parent, QLineEdit* edit)
    : UIDataMapBase(parent, nullptr, value)
    , UITableItem(table)
    , m_pEdit(edit)
{
    connectEdit();
}

UITableEditValue::~UITableEditValue() = default;

void UITableEditValue::connectEdit()
{
    // The binder is a widget only for its signals: a parent shown later must
    // not show it over the table.
    setVisible(false);
    if (m_pEdit)
        connect(m_pEdit, &QLineEdit::editingFinished, this, &UITableEditValue::GUI_to_Value);
}

bool UITableEditValue::disabled() const
{
    return (stateMask() & Disabled) != 0;
}

void UITableEditValue::setToUnits(int quantity, int storageUnit, int displayUnit)
{
    m_nQuantity = quantity;
    m_nStorageUnit = storageUnit;
    m_nDisplayUnit = displayUnit;
    UIUnitQuantity::Lookup(quantity, m_Units);
}

double UITableEditValue::ConvertUnits(double value, int from, int to, int decimals) const
{
    return m_Units.convert ? m_Units.convert(value, from, to, decimals) : value;
}

int UITableEditValue::DisplayDecimals() const
{
    const UnitInterface* record = m_Units.Record(m_nDisplayUnit);
    return record ? record->decimals : 3;
}

bool UITableEditValue::Value_to_GUI()
{
    QString text;
    GetUserValue(text);
    if (displayBlankIfDisabled() && disabled()) {
        text.clear();
    } else if (GetDataType() == TypeDouble && m_nQuantity != UIUnitQuantity::PlainNumber) {
        const double shown = ConvertUnits(GetDouble(), m_nStorageUnit, m_nDisplayUnit, -1);
        if (displayBlankIfZero() && DoubleEquals(shown, 0.0, 1e-6))
            text.clear();
        else
            text = QString::number(shown, 'f', wholeNumbersOnly() ? 0 : GetDecimals());
    }
    showText(text);
    return true;
}

// The item carries the text as well as the edit: the sort key and the table
// read the item.
void UITableEditValue::showText(const QString& text)
{
    m_Text = text;
    if (m_pEdit) {
        m_pEdit->setText(text);
        // What the edit holds now: it may cut a text to its maximum length.
        m_Text = m_pEdit->text();
    }
    setText(m_Text);
}

bool UITableEditValue::GUI_to_Value()
{
    if (disabled() || !m_pEdit)
        return true;
    const QString text = m_pEdit->text();
    // Text the binder put there itself is no input: taking it back would
    // replace the variable by its rounded display.
    if (text == m_Text)
        return true;
    if (store(text))
        showText(text);
    else
        m_pEdit->setText(m_Text);
    return true;
}

// An empty cell stands for zero (it is how blank-if-zero shows it) or the
// empty text; any other text must be a number for a number variable.
bool UITableEditValue::store(const QString& text)
{
    const bool converted = GetDataType() == TypeDouble && m_nQuantity != UIUnitQuantity::PlainNumber;
    if (text.isEmpty()) {
        switch (GetDataType()) {
        case TypeString: return SetString(QString());
        case TypeInt: return SetInt(0);
        case TypeDouble:
            return SetDouble(converted ? ConvertUnits(0.0, m_nDisplayUnit, m_nStorageUnit, -1) : 0.0);
        default: return false;
        }
    }
    if (!converted)
        return SetString(text);
    bool ok = false;
    const double typed = text.toDouble(&ok);
    if (!ok || !std::isfinite(typed))
        return false;
    const double stored = ConvertUnits(typed, m_nDisplayUnit, m_nStorageUnit, -1);
    if (!std::isfinite(stored))
        return false;
    return SetDouble(stored);
}

QString UITableEditValue::key() const
{
    setupSortKey();
    return m_SortKey;
}

void UITableEditValue::setupSortKey() const
{
    const QString text = QTableWidgetItem::data(Qt::DisplayRole).toString();
    switch (GetDataType()) {
    case TypeInt:
    case TypeLong:
    case TypeBool:
        m_SortKey = (QStringLiteral("0000000000") + text).right(10);
        break;
    case TypeDouble:
        m_SortKey = (QStringLiteral("00000000000000000000") + text.trimmed()).right(20);
        break;
    default:
        m_SortKey = text;
        break;
    }
}
