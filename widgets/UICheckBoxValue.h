#ifndef UICHECKBOXVALUE_H
#define UICHECKBOXVALUE_H

// Binds a QCheckBox to a bool, to an int used as a switch, or to one bit (or
// bits) of an int. A toggle by the user is stored at once; showing the
// variable toggles the box without storing anything back.

#include "UIDataMapBase.h"

#include <QPointer>

class QCheckBox;

class UICheckBoxValue : public UIDataMapBase
{
    Q_OBJECT

public:
    UICheckBoxValue(QWidget* parent, const char* name, QCheckBox* box, bool* value);
    UICheckBoxValue(QWidget* parent, const char* name, QCheckBox* box, int* value, int bit);
    UICheckBoxValue(QWidget* parent, const char* name, QCheckBox* box, int* value);

    bool Value_to_GUI() override;
    bool GUI_to_Value() override;
    QWidget* focusWidget() const override;
    using UIDataMapBase::Value_to_GUI;
    using UIDataMapBase::GUI_to_Value;

    bool bitMode() const { return m_bBitMode; }
    int bit() const { return m_nBit; }

public slots:
    // Connected to the box's toggled(bool).
    virtual void checkChanged(bool on);

private:
    void Init(QCheckBox* box);
    bool WantedState() const;
    bool Disagrees(bool on) const;
    void Store(bool on);

    QPointer<QCheckBox> m_pBox;
    bool m_bBitMode = false;
    int m_nBit = 0;
    bool m_bShownState = false; // the box's state as the binder last left it
};

#endif // UICHECKBOXVALUE_H
