/*
 * Binds a StyledButton to one of four colour or font variable types. attach hides the binder,
 * shows the variable on the button, and connects the button's changed signal to valueEdited.
 * valueEdited copies the button's value into the variable, then emits valueChanged. Both transfer
 * directions switch on the data type. Any other type moves nothing but still returns true.
 */
#include "UIStyleButton.h"

#include "StyledButton.h"

UIStyleButton::UIStyleButton(QWidget* parent, const char* name, StyledButton* button, QColor* value)
    : UIDataMapBase(parent, name, value)
    , m_pButton(button)
{
    attach();
}

UIStyleButton::UIStyleButton(QWidget* parent, const char* name, StyledButton* button, QFont* value)
    : UIDataMapBase(parent, name, value)
    , m_pButton(button)
{
    attach();
}

UIStyleButton::UIStyleButton(QWidget* parent, const char* name, StyledButton* button, ZelColor* value)
    : UIDataMapBase(parent, name, value)
    , m_pButton(button)
{
    attach();
}

UIStyleButton::UIStyleButton(QWidget* parent, const char* name, StyledButton* button,
                             ZelFontSpec* value)
    : UIDataMapBase(parent, name, value)
    , m_pButton(button)
{
    attach();
}

UIStyleButton::~UIStyleButton() = default;

// The button takes its kind from the variable's type, whatever kind the form
// built it as.
void UIStyleButton::attach()
{
    // The binder is a widget only for its signals: a parent shown later must
    // not show it.
    setVisible(false);
    if (!m_pButton)
        return;
    // The value is shown before the connection is made, so anything the button emits while taking
    // it reaches no slot of this binder.
    Value_to_GUI();
    connect(m_pButton, &StyledButton::changed, this, &UIStyleButton::valueEdited);
}

bool UIStyleButton::Value_to_GUI()
{
    if (!m_pButton)
        return false;
    // Each case uses the button call matching the bound type, so a colour binder never sets the
    // button's font.
    switch (GetDataType()) {
    case TypeColor: m_pButton->setColor(GetColor()); break;
    case TypeFont: m_pButton->setFont(GetFont()); break;
    case TypeSvgColor: m_pButton->setSvgColor(GetSvgColor()); break;
    case TypeSvgFont: m_pButton->setSvgFont(GetSvgFont()); break;
    default: break;
    }
    return true;
}

bool UIStyleButton::GUI_to_Value()
{
    if (!m_pButton)
        return false;
    switch (GetDataType()) {
    case TypeColor: SetColor(m_pButton->color()); break;
    case TypeFont: SetFont(m_pButton->font()); break;
    case TypeSvgColor: SetSvgColor(m_pButton->svgcolor()); break;
    case TypeSvgFont: SetSvgFont(m_pButton->svgfont()); break;
    default: break;
    }
    return true;
}

QWidget* UIStyleButton::focusWidget() const
{
    return m_pButton;
}

void UIStyleButton::valueEdited()
{
    // The variable is written before the signal, so listeners read the new value.
    GUI_to_Value();
    emit valueChanged();
}
