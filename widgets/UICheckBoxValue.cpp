#include "UICheckBoxValue.h"

#include <QCheckBox>

UICheckBoxValue::UICheckBoxValue(QWidget* parent, const char* name, QCheckBox* box, bool* value)
    : UIDataMapBase(parent, name, value)
{
    Init(box);
}

UICheckBoxValue::UICheckBoxValue(QWidget* parent, const char* name, QCheckBox* box, int* value, int bit)
    : UIDataMapBase(parent, name, value)
    , m_bBitMode(true)
    , m_nBit(bit)
{
    Init(box);
}

UICheckBoxValue::UICheckBoxValue(QWidget* parent, const char* name, QCheckBox* box, int* value)
    : UIDataMapBase(parent, name, value)
{
    Init(box);
}

void UICheckBoxValue::Init(QCheckBox* box)
{
    m_pBox = box;
    if (!box)
        return;
    m_bShownState = box->isChecked();
    NoteVariable();
    connect(box, &QCheckBox::toggled, this, &UICheckBoxValue::checkChanged);
}

QWidget* UICheckBoxValue::focusWidget() const
{
    return m_pBox.data();
}

// Any int other than 0 counts as on, for a plain int as for a bit.
bool UICheckBoxValue::WantedState() const
{
    if (GetDataType() == TypeBool)
        return GetBool();
    if (GetDataType() != TypeInt)
        return false;
    const int value = GetInt();
    return m_bBitMode ? (value & m_nBit) != 0 : value != 0;
}

bool UICheckBoxValue::Disagrees(bool on) const
{
    if (GetDataType() != TypeBool && GetDataType() != TypeInt)
        return false;
    return on != WantedState();
}

void UICheckBoxValue::Store(bool on)
{
    if (GetDataType() == TypeBool) {
        SetBool(on);
    } else if (GetDataType() == TypeInt) {
        const int value = GetInt();
        if (m_bBitMode)
            SetInt(on ? (value | m_nBit) : (value & ~m_nBit));
        else
            SetInt(on ? 1 : 0);
    }
}

bool UICheckBoxValue::Value_to_GUI()
{
    if (!m_pBox)
        return true;
    // toggle() emits toggled; checkChanged then finds the variable agreeing
    // and stores nothing.
    if (m_pBox->isChecked() != WantedState())
        m_pBox->toggle();
    m_bShownState = m_pBox->isChecked();
    NoteVariable();
    return true;
}

bool UICheckBoxValue::GUI_to_Value()
{
    if (!m_pBox)
        return true;
    const bool on = m_pBox->isChecked();
    // A box the user left as shown is not written back: a plain int of 2
    // shows as on and must not become 1.
    if (on == m_bShownState && !VariableMovedSinceNoted())
        return true;
    Store(on);
    m_bShownState = on;
    NoteVariable();
    return true;
}

void UICheckBoxValue::checkChanged(bool on)
{
    if (m_pBox)
        on = m_pBox->isChecked();
    if (Disagrees(on)) {
        Store(on);
        m_bShownState = on;
        NoteVariable();
        emit valueChanged();
    }
}
