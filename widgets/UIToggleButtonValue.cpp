/*
 * Binds a checkable push or tool button to a bool through the button's toggled signal, which each
 * constructor connects when it is given a button. The slot writes each new state straight into the
 * variable, so the two transfer methods have nothing left to do.
 */
#include "UIToggleButtonValue.h"

#include <QPushButton>
#include <QToolButton>

UIToggleButtonValue::UIToggleButtonValue(QWidget* parent, const char* name, QPushButton* button,
                                         bool* value)
    : UIDataMapBase(parent, name, value)
    , m_pPushButton(button)
{
    // Hidden, so that a parent shown later does not show the binder.
    setVisible(false);
    // With a null button nothing is connected, so no toggle reaches the variable through this
    // binder.
    if (button)
        connect(button, &QAbstractButton::toggled, this, &UIToggleButtonValue::toggled);
}

UIToggleButtonValue::UIToggleButtonValue(QWidget* parent, const char* name, QToolButton* button,
                                         bool* value)
    : UIDataMapBase(parent, name, value)
    , m_pToolButton(button)
{
    setVisible(false);
    if (button)
        connect(button, &QAbstractButton::toggled, this, &UIToggleButtonValue::toggled);
}

UIToggleButtonValue::~UIToggleButtonValue() = default;

bool UIToggleButtonValue::Value_to_GUI()
{
    return true;
}

bool UIToggleButtonValue::GUI_to_Value()
{
    return true;
}

void UIToggleButtonValue::toggled(bool on)
{
    // Read before SetBool, since afterwards the variable already equals on and no change could be
    // seen.
    const bool was = GetBool();
    SetBool(on);
    if (on != was)
        emit valueChanged();
}
