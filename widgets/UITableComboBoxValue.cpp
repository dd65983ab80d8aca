/*
 * Keeps a table combo box's item texts next to their int or double values as parallel lists. The
 * binder is a hidden child of the table. insertItem appends a text and, optionally, a value.
 */
#include "UITableComboBoxValue.h"

#include <QTableWidget>

// The binder is a widget only for its signals: hidden, so that showing the
// table does not put it over the cells.
UITableComboBoxValue::UITableComboBoxValue(QTableWidget* table, int* value)
    : UIDataMapBase(table, nullptr, value)
{
    setVisible(false);
}

UITableComboBoxValue::UITableComboBoxValue(QTableWidget* table, double* value)
    : UIDataMapBase(table, nullptr, value)
{
    setVisible(false);
}

UITableComboBoxValue::UITableComboBoxValue(QTableWidget* table, QString* value)
    : UIDataMapBase(table, nullptr, value)
{
    setVisible(false);
}

UITableComboBoxValue::~UITableComboBoxValue() = default;

bool UITableComboBoxValue::Value_to_GUI()
{
    return false;
}

bool UITableComboBoxValue::GUI_to_Value()
{
    return false;
}

void UITableComboBoxValue::insertItem(const QString& text, int value)
{
    m_ItemTexts.append(text);
    // A text's index matches its value's index only when every item was inserted with the same
    // kind of value.
    m_IntValues.append(value);
}

void UITableComboBoxValue::insertItem(const QString& text, double value)
{
    m_ItemTexts.append(text);
    m_DoubleValues.append(value);
}

void UITableComboBoxValue::insertItem(const QString& text)
{
    // Text-only items add no value, so they leave both value lists shorter than the text list.
    m_ItemTexts.append(text);
}

int UITableComboBoxValue::rtti() const
{
    return RTTI;
}

void UITableComboBoxValue::clearComboBox()
{
    // All three lists are emptied together, so a refill starts with their indices aligned.
    m_ItemTexts.clear();
    m_IntValues.clear();
    m_DoubleValues.clear();
}

void UITableComboBoxValue::initComboBox()
{
}

void UITableComboBoxValue::cellChanged(int /*row*/, int /*column*/)
{
}
