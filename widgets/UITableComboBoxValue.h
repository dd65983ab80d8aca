#ifndef UITABLECOMBOBOXVALUE_H
#define UITABLECOMBOBOXVALUE_H

// A table-cell binder for a choice among listed values. It keeps the texts
// and values of the choice; it moves no value between cell and variable.

#include "UIDataMapBase.h"

#include <QStringList>
#include <QVector>

class QTableWidget;

class UITableComboBoxValue : public UIDataMapBase
{
    Q_OBJECT

public:
    static constexpr int RTTI = 1003;

    // The table becomes the binder's parent.
    UITableComboBoxValue(QTableWidget* table, int* value);
    UITableComboBoxValue(QTableWidget* table, double* value);
    UITableComboBoxValue(QTableWidget* table, QString* value);
    ~UITableComboBoxValue() override;

    // Both do nothing and return false.
    bool Value_to_GUI() override;
    bool GUI_to_Value() override;

    virtual void insertItem(const QString& text, int value);
    virtual void insertItem(const QString& text, double value);
    virtual void insertItem(const QString& text);
    virtual int rtti() const;

    void clearComboBox();
    void initComboBox();

    const QStringList& itemTexts() const { return m_ItemTexts; }
    const QVector<int>& intValues() const { return m_IntValues; }
    const QVector<double>& doubleValues() const { return m_DoubleValues; }

signals:
    void selectionChanged(int row, int column);

public slots:
    void cellChanged(int row, int column);

private:
    QStringList m_ItemTexts;
    QVector<int> m_IntValues;
    QVector<double> m_DoubleValues;
};

#endif // UITABLECOMBOBOXVALUE_H
