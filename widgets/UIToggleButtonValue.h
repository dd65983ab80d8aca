#ifndef UITOGGLEBUTTONVALUE_H
#define UITOGGLEBUTTONVALUE_H

// Binds a checkable push or tool button to a bool: every toggle the button
// makes is stored at once, and a real change is reported.

#include "UIDataMapBase.h"

class QPushButton;
class QToolButton;

class UIToggleButtonValue : public UIDataMapBase
{
    Q_OBJECT

public:
    UIToggleButtonValue(QWidget* parent, const char* name, QPushButton* button, bool* value);
    UIToggleButtonValue(QWidget* parent, const char* name, QToolButton* button, bool* value);
    ~UIToggleButtonValue() override;

    // Both do nothing and return true: the button is the record of the value.
    bool Value_to_GUI() override;
    bool GUI_to_Value() override;

public slots:
    // Stores on; emits valueChanged() when the variable was not on already.
    void toggled(bool on);

private:
    QPushButton* m_pPushButton = nullptr;
    QToolButton* m_pToolButton = nullptr;
};

#endif // UITOGGLEBUTTONVALUE_H
