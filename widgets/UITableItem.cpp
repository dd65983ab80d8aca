/*
 * Builds a default-type table item and ignores the table it is given.
 */
#include "UITableItem.h"

UITableItem::UITableItem(QTableWidget* /*table*/)
    : QTableWidgetItem(QTableWidgetItem::Type)
{
}

UITableItem::~UITableItem() = default;
