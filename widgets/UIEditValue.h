#ifndef UIEDITVALUE_H
#define UIEDITVALUE_H

// Binds a QLineEdit to a string, double, int or long variable. Numbers are
// shown in the C locale (doubles with the binder's decimals) and validated
// with a C-locale validator.
//
// The binder remembers the text it last put into the edit or took from it;
// the variable is written only when the edit holds something else, that is
// when the user changed the field. Text that is no number is refused and the
// field shows its last good text again.

#include "UIDataMapBase.h"
#include "UIUnitQuantity.h"

#include <QPointer>

class QLineEdit;

class UIEditValue : public UIDataMapBase
{
    Q_OBJECT

public:
    UIEditValue(QWidget* parent, const char* name, QLineEdit* edit, QString* value);
    UIEditValue(QWidget* parent, const char* name, QLineEdit* edit, double* value);
    UIEditValue(QWidget* parent, const char* name, QLineEdit* edit, int* value);
    UIEditValue(QWidget* parent, const char* name, QLineEdit* edit, long* value);

    bool Value_to_GUI() override;
    bool GUI_to_Value() override;
    QWidget* focusWidget() const override;
    using UIDataMapBase::Value_to_GUI;
    using UIDataMapBase::GUI_to_Value;

    // Records a quantity with its storage and display units and picks the
    // units-library functions for it; the edit's text does not use them.
    virtual void setToUnits(int quantity, int storageUnit, int displayUnit);
    int UnitQuantity() const { return m_nQuantity; }
    int UnitStorage() const { return m_nStorageUnit; }
    int UnitDisplay() const { return m_nDisplayUnit; }

public slots:
    // For a caller that wants every acceptable keystroke stored.
    void editValueChanged(const QString& text);
    // Connected to the edit's editingFinished().
    void editLostFocus();
    void editReturnPressed();

private:
    void Init(QLineEdit* edit, bool numeric);
    bool TakeText(bool writeBack);

    QPointer<QLineEdit> m_pEdit;
    QString m_LastText; // as last shown or taken
    bool m_bShowing = false;
    int m_nQuantity = 0;
    int m_nStorageUnit = 0;
    int m_nDisplayUnit = 0;
    UIUnitQuantity m_Units;
};

#endif // UIEDITVALUE_H
