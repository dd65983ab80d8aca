#ifndef UISTYLEBUTTON_H
#define UISTYLEBUTTON_H

// Binds a style button to a colour or font variable: the button shows the
// variable, and every value the user accepts in the button's editor reaches
// the variable at once.

#include "UIDataMapBase.h"

class StyledButton;

class UIStyleButton : public UIDataMapBase
{
    Q_OBJECT

public:
    // Each form makes the button the matching kind of editor and shows the
    // variable in it.
    UIStyleButton(QWidget* parent, const char* name, StyledButton* button, QColor* value);
    UIStyleButton(QWidget* parent, const char* name, StyledButton* button, QFont* value);
    UIStyleButton(QWidget* parent, const char* name, StyledButton* button, ZelColor* value);
    UIStyleButton(QWidget* parent, const char* name, StyledButton* button, ZelFontSpec* value);
    ~UIStyleButton() override;

    // Both return whether there is a button.
    bool Value_to_GUI() override;
    bool GUI_to_Value() override;
    QWidget* focusWidget() const override;

public slots:
    void valueEdited();

private:
    void attach();

    StyledButton* m_pButton;
};

#endif // UISTYLEBUTTON_H
