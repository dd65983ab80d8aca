#include "UITableCheckBoxValue.h"

#include <QTableWidget>

UITableCheckBoxValue::UITableCheckBoxValue(QTableWidget* table, const QString& /*text*/, bool* value)
    : UIDataMapBase(table, nullptr, value)
{
    // Hidden, so that showing the table does not put the binder over the cells.
    setVisible(false);
}

UITableCheckBoxValue::~UITableCheckBoxValue() = default;

bool UITableCheckBoxValue::Value_to_GUI()
{
    return true;
}

bool UITableCheckBoxValue::GUI_to_Value()
{
    return true;
}

int UITableCheckBoxValue::rtti() const
{
    return RTTI;
}
