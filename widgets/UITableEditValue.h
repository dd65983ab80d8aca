#ifndef UITABLEEDITVALUE_H
#define UITABLEEDITVALUE_H

// A table cell that is its own binder: the item shows the variable, converted
// from its storage unit into the unit the user reads, and a line edit takes
// typed text back. It honours the blank-if-zero, blank-if-disabled, disabled
// and whole-numbers options of the state mask and gives a sort key built from
// the cell's text.
//
// A table given the binder as an item deletes it through the item's virtual
// destructor, which destroys the whole binder.

#include "UIDataMapBase.h"
#include "UITableItem.h"
#include "UIUnitQuantity.h"

#include <QPointer>
#include <QString>

class QLineEdit;
class QTableWidget;

class UITableEditValue : public UIDataMapBase, public UITableItem
{
    Q_OBJECT

public:
    // The table is not used; the binder part gets parent. The edit's
    // editingFinished() takes its text back.
    UITableEditValue(QTableWidget* table, double* value, QWidget* parent, QLineEdit* edit);
    UITableEditValue(QTableWidget* table, int* value, QWidget* parent, QLineEdit* edit);
    UITableEditValue(QTableWidget* table, QString* value, QWidget* parent, QLineEdit* edit);
    ~UITableEditValue() override;

    bool disabled() const override;
    // Shows the variable in the edit and in the item. Returns true.
    bool Value_to_GUI() override;

    // The quantity picks conversion, unit names and unit records; a quantity
    // the binder does not know changes only the three numbers.
    virtual void setToUnits(int quantity, int storageUnit, int displayUnit);
    // Zero-padded text of the cell, so that numbers compare as text.
    virtual QString key() const;

    // value unchanged without a conversion.
    double ConvertUnits(double value, int from, int to, int decimals) const;
    // The display unit's decimals, or 3 without a record for it.
    int DisplayDecimals() const;

    int quantity() const { return m_nQuantity; }
    int storageUnit() const { return m_nStorageUnit; }
    int displayUnit() const { return m_nDisplayUnit; }

public slots:
    // Takes the edit's text when the user changed it since it was shown.
    // Text that is no number is refused and the last good text shown again.
    // Returns true.
    bool GUI_to_Value() override;

private:
    void connectEdit();
    void showText(const QString& text);
    bool store(const QString& text);
    void setupSortKey() const;

    QPointer<QLineEdit> m_pEdit;
    // The text last shown in the cell or taken from it: what the variable
    // holds as far as the cell knows.
    QString m_Text;
    // Conversion, unit names and unit records of the quantity.
    UIUnitQuantity m_Units;
    int m_nQuantity = 2;
    int m_nStorageUnit = -1;
    int m_nDisplayUnit = -1;
    mutable QString m_SortKey;
};

#endif // UITABLEEDITVALUE_H
