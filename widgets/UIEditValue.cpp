/*
 * Binds a line edit to a string or number variable by remembering in m_LastText the text last
 * shown in the edit or taken from it. Value_to_GUI fills the edit from the variable and notes both
 * sides. On editingFinished, editLostFocus stores changed text and emits valueChanged.
 * GUI_to_Value, the form's write-back, also stores when the variable was changed elsewhere since
 * it was noted. Text that SetString refuses is replaced by m_LastText.
 */
#include "UIEditValue.h"

#include <QLineEdit>
#include <QValidator>
#include <QtDebug>

UIEditValue::UIEditValue(QWidget* parent, const char* name, QLineEdit* edit, QString* value)
    : UIDataMapBase(parent, name, value)
{
    Init(edit, false);
}

UIEditValue::UIEditValue(QWidget* parent, const char* name, QLineEdit* edit, double* value)
    : UIDataMapBase(parent, name, value)
{
    Init(edit, true);
}

UIEditValue::UIEditValue(QWidget* parent, const char* name, QLineEdit* edit, int* value)
    : UIDataMapBase(parent, name, value)
{
    Init(edit, true);
}

UIEditValue::UIEditValue(QWidget* parent, const char* name, QLineEdit* edit, long* value)
    : UIDataMapBase(parent, name, value)
{
    Init(edit, true);
}

void UIEditValue::Init(QLineEdit* edit, bool numeric)
{
    m_pEdit = edit;
    if (!edit)
        return;
    // Starting from the edit's current text means a field the user never touches is not stored on
    // its first editingFinished.
    m_LastText = edit->text();
    connect(edit, &QLineEdit::editingFinished, this, &UIEditValue::editLostFocus);
    if (numeric)
        addValidator(edit);
}

QWidget* UIEditValue::focusWidget() const
{
    return m_pEdit.data();
}

bool UIEditValue::Value_to_GUI()
{
    if (!m_pEdit)
        return false;
    QString text;
    GetUserValue(text);
    // The flag brackets setText so editValueChanged, if a caller connected it to the edit's text
    // changes, ignores this change made by the binder.
    m_bShowing = true;
    m_pEdit->setText(text);
    m_bShowing = false;
    // What the edit holds now (it may cut a text to its maximum length).
    m_LastText = m_pEdit->text();
    NoteVariable();
    return true;
}

// Stores the edit's text when the user changed it (or, for the form's
// write-back, when the variable was changed elsewhere since); false when the
// text was refused.
bool UIEditValue::TakeText(bool writeBack)
{
    const QString text = m_pEdit->text();
    // For example, if the edit shows "1.50" and the user leaves it alone, nothing is stored unless
    // this is a write-back and the variable has moved since it was noted.
    if (text == m_LastText && !(writeBack && VariableMovedSinceNoted()))
        return true;
    if (!SetString(text)) {
        // A refused text puts back the last good text, and the false result lets the form's
        // write-back report it.
        m_pEdit->setText(m_LastText);
        return false;
    }
    m_LastText = text;
    NoteVariable();
    return true;
}

bool UIEditValue::GUI_to_Value()
{
    if (!m_pEdit)
        return false;
    return TakeText(true);
}

void UIEditValue::editLostFocus()
{
    if (!m_pEdit)
        return;
    const QString before = m_LastText;
    // TakeText also returns true when nothing changed, so comparing with the text from before the
    // call keeps an untouched field from emitting.
    if (TakeText(false) && m_pEdit->text() != before)
        emit valueChanged();
}

void UIEditValue::editReturnPressed()
{
    qDebug("UIEditValue: editReturnPressed QT_NO_VALIDATOR NOT defined.");
    editLostFocus();
}

void UIEditValue::editValueChanged(const QString& text)
{
    if (!m_pEdit || m_bShowing || text == m_LastText)
        return;
    const int position = m_pEdit->cursorPosition();
    if (QValidator* check = validator()) {
        QString candidate = text;
        int at = position;
        // Validation runs on copies, so the validator cannot alter the edit, and text that is only
        // Intermediate goes no further.
        if (check->validate(candidate, at) != QValidator::Acceptable)
            return;
    }
    m_pEdit->setCursorPosition(position);
    // Half-typed text is left alone while the user types.
    if (!SetString(text))
        return;
    m_LastText = text;
    NoteVariable();
    emit valueChanged();
}

void UIEditValue::setToUnits(int quantity, int storageUnit, int displayUnit)
{
    m_nQuantity = quantity;
    m_nStorageUnit = storageUnit;
    m_nDisplayUnit = displayUnit;
    UIUnitQuantity units;
    // If the lookup fails, the quantity and units are still recorded, but m_Units keeps its
    // earlier functions.
    if (UIUnitQuantity::Lookup(quantity, units))
        m_Units = units;
}
