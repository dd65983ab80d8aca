#include "UITextEditValue.h"

#include <QTextEdit>

UITextEditValue::UITextEditValue(QWidget* parent, const char* name, QTextEdit* edit, QString* value)
    : UIDataMapBase(parent, name, value)
    , m_pEdit(edit)
{
    if (edit)
        m_ShownText = edit->toPlainText();
    NoteVariable();
}

QWidget* UITextEditValue::focusWidget() const
{
    return m_pEdit.data();
}

bool UITextEditValue::Value_to_GUI()
{
    if (!m_pEdit)
        return false;
    QString text;
    GetUserValue(text);
    m_pEdit->setPlainText(text);
    // The document may give line ends back differently; what it gives now
    // is what an untouched edit will give at write-back.
    m_ShownText = m_pEdit->toPlainText();
    NoteVariable();
    return true;
}

bool UITextEditValue::GUI_to_Value()
{
    if (!m_pEdit)
        return false;
    const QString text = m_pEdit->toPlainText();
    if (text == m_ShownText && !VariableMovedSinceNoted())
        return true;
    SetString(text);
    m_ShownText = text;
    NoteVariable();
    return true;
}
