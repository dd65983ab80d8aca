#ifndef UITABLEITEM_H
#define UITABLEITEM_H

// The plain table item the table-cell binder is built on: a default item whose
// virtual destructor lets a table delete a whole binder through it.

#include <QTableWidgetItem>

class QTableWidget;

class UITableItem : public QTableWidgetItem
{
public:
    // The table is accepted for the callers' sake and not used.
    explicit UITableItem(QTableWidget* table);
    ~UITableItem() override;
};

#endif // UITABLEITEM_H
