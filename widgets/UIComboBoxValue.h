#ifndef UICOMBOBOXVALUE_H
#define UICOMBOBOXVALUE_H

// Binds a QComboBox whose items stand for values to a string, double, int or
// long variable; an int may also be a set of bit flags, one item per flag.
// Item i stands for element i of the value list of the binder's type, as
// long as every item was added through insertItem.
//
// A choice the user makes in the box is stored at once; the form's
// write-back stores only when the box no longer shows what the binder last
// put there. An editable box keeps a text that no item lists.

#include "UIDataMapBase.h"

#include <QPointer>
#include <QStringList>
#include <QVector>

class QComboBox;

class UIComboBoxValue : public UIDataMapBase
{
    Q_OBJECT

public:
    UIComboBoxValue(QWidget* parent, const char* name, QComboBox* box, QString* value);
    UIComboBoxValue(QWidget* parent, const char* name, QComboBox* box, double* value);
    UIComboBoxValue(QWidget* parent, const char* name, QComboBox* box, int* value, bool bitFlags = false);
    UIComboBoxValue(QWidget* parent, const char* name, QComboBox* box, long* value);

    bool Value_to_GUI() override;
    bool GUI_to_Value() override;
    QWidget* focusWidget() const override;
    using UIDataMapBase::Value_to_GUI;
    using UIDataMapBase::GUI_to_Value;

    // Append an item and its value.
    virtual void insertItem(const QString& text, int value);
    virtual void insertItem(const QString& text, double value);
    virtual void insertItem(const QString& text, const QString& value);
    // Empties the box and every value list.
    virtual void clear();

    bool bitFlags() const { return m_bBitFlags; }

public slots:
    // A choice made by the user (the box's activated signal).
    virtual void selectionChanged(int index);

private:
    void Init(QComboBox* box);
    bool ShowString(const QString& value);
    void Store();
    void RememberShown();

    QPointer<QComboBox> m_pBox;
    QVector<double> m_DoubleValues;
    QVector<int> m_IntValues;
    QVector<long> m_LongValues;
    QStringList m_TextValues;
    bool m_bBitFlags = false;
    // The box as the binder last left it.
    int m_nShownIndex = -1;
    QString m_ShownText;
};

#endif // UICOMBOBOXVALUE_H
