#include "UIComboBoxValue.h"

#include <QComboBox>

UIComboBoxValue::UIComboBoxValue(QWidget* parent, const char* name, QComboBox* box, QString* value)
    : UIDataMapBase(parent, name, value)
{
    Init(box);
}

UIComboBoxValue::UIComboBoxValue(QWidget* parent, const char* name, QComboBox* box, double* value)
    : UIDataMapBase(parent, name, value)
{
    Init(box);
}

UIComboBoxValue::UIComboBoxValue(QWidget* parent, const char* name, QComboBox* box, int* value, bool bitFlags)
    : UIDataMapBase(parent, name, value)
    , m_bBitFlags(bitFlags)
{
    Init(box);
}

UIComboBoxValue::UIComboBoxValue(QWidget* parent, const char* name, QComboBox* box, long* value)
    : UIDataMapBase(parent, name, value)
{
    Init(box);
}

void UIComboBoxValue::Init(QComboBox* box)
{
    m_pBox = box;
    if (!box)
        return;
    RememberShown();
    connect(box, QOverload<int>::of(&QComboBox::activated), this, &UIComboBoxValue::selectionChanged);
    if (box->isEditable() && GetDataType() != TypeString)
        addValidator(box);
}

QWidget* UIComboBoxValue::focusWidget() const
{
    return m_pBox.data();
}

void UIComboBoxValue::RememberShown()
{
    m_nShownIndex = m_pBox->currentIndex();
    m_ShownText = m_pBox->currentText();
    NoteVariable();
}

void UIComboBoxValue::insertItem(const QString& text, int value)
{
    if (!m_pBox)
        return;
    m_pBox->addItem(text);
    m_IntValues.append(value);
}

void UIComboBoxValue::insertItem(const QString& text, double value)
{
    if (!m_pBox)
        return;
    m_pBox->addItem(text);
    m_DoubleValues.append(value);
}

void UIComboBoxValue::insertItem(const QString& text, const QString& value)
{
    if (!m_pBox)
        return;
    m_pBox->addItem(text);
    m_TextValues.append(value);
}

void UIComboBoxValue::clear()
{
    if (!m_pBox)
        return;
    m_pBox->clear();
    m_DoubleValues.clear();
    m_IntValues.clear();
    m_LongValues.clear();
    m_TextValues.clear();
    RememberShown();
}

namespace {

template <typename T>
int FirstEqual(const QVector<T>& values, T value)
{
    for (int i = 0; i < values.size(); ++i) {
        if (values.at(i) == value)
            return i;
    }
    return -1;
}

} // namespace

// A listed text selects its item. A text the list does not hold is shown
// as the edit text of an editable box, without renaming any item; a
// non-editable box cannot show it and stays as it was.
bool UIComboBoxValue::ShowString(const QString& value)
{
    int index = m_TextValues.indexOf(value);
    // Items put into the box directly carry their text as their value.
    if (index < 0 && m_TextValues.isEmpty() && !value.isEmpty())
        index = m_pBox->findText(value);
    if (index >= 0 && index < m_pBox->count()) {
        m_pBox->setCurrentIndex(index);
        // An editable box may still hold a text the user typed.
        if (m_pBox->isEditable())
            m_pBox->setEditText(m_pBox->itemText(index));
        return true;
    }
    if (m_pBox->isEditable()) {
        m_pBox->setEditText(value);
        return true;
    }
    return value.isEmpty();
}

bool UIComboBoxValue::Value_to_GUI()
{
    if (!m_pBox)
        return false;
    bool shown = false;
    int index = -1;
    switch (GetDataType()) {
    case TypeString: {
        QString value;
        shown = ShowString(GetUserValue(value));
        break;
    }
    case TypeDouble:
        index = FirstEqual(m_DoubleValues, GetDouble());
        break;
    case TypeInt: {
        const int value = GetInt();
        if (!m_bBitFlags) {
            index = FirstEqual(m_IntValues, value);
            break;
        }
        for (int i = 0; i < m_IntValues.size() && index < 0; ++i) {
            if ((m_IntValues.at(i) & value) != 0)
                index = i;
        }
        if (index < 0)
            index = FirstEqual(m_IntValues, 0);
        break;
    }
    case TypeLong:
        index = FirstEqual(m_LongValues, GetLong());
        break;
    default:
        break;
    }
    if (index >= 0 && index < m_pBox->count()) {
        // setCurrentIndex does not emit activated: nothing is stored back.
        m_pBox->setCurrentIndex(index);
        shown = true;
    }
    RememberShown();
    return shown;
}

bool UIComboBoxValue::GUI_to_Value()
{
    if (!m_pBox)
        return false;
    if (m_pBox->currentIndex() == m_nShownIndex && m_pBox->currentText() == m_ShownText
        && !VariableMovedSinceNoted())
        return true;
    Store();
    return true;
}

void UIComboBoxValue::selectionChanged(int /*index*/)
{
    if (!m_pBox)
        return;
    Store();
    emit valueChanged();
}

void UIComboBoxValue::Store()
{
    const QString text = m_pBox->currentText();
    // Strings and doubles go by the text's item, ints and longs by the
    // current index.
    const int textIndex = m_pBox->findText(text);
    const int current = m_pBox->currentIndex();
    switch (GetDataType()) {
    case TypeString:
        SetString(textIndex >= 0 && textIndex < m_TextValues.size() ? m_TextValues.at(textIndex) : text);
        break;
    case TypeDouble:
        if (textIndex >= 0 && textIndex < m_DoubleValues.size()) {
            SetDouble(m_DoubleValues.at(textIndex));
        } else if (!SetString(text)) {
            // Refused: the box shows its last good text again.
            if (m_pBox->isEditable())
                m_pBox->setEditText(m_ShownText);
            return;
        } else if (textIndex < 0) {
            m_pBox->addItem(text);
        }
        break;
    case TypeInt:
        if (m_IntValues.isEmpty()) {
            SetInt(current);
        } else if (current >= 0 && current < m_IntValues.size()) {
            if (!m_bBitFlags) {
                SetInt(m_IntValues.at(current));
            } else {
                // The other items' flags are cleared first, so that every flag
                // of the chosen item ends up set even where items share one.
                int value = GetInt();
                for (int i = 0; i < m_IntValues.size(); ++i) {
                    if (i != current)
                        value &= ~m_IntValues.at(i);
                }
                SetInt(value | m_IntValues.at(current));
            }
        }
        break;
    case TypeLong:
        if (m_LongValues.isEmpty())
            SetLong(current);
        else if (current >= 0 && current < m_LongValues.size())
            SetLong(m_LongValues.at(current));
        break;
    default:
        break;
    }
    RememberShown();
}
