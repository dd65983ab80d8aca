#ifndef UITEXTEDITVALUE_H
#define UITEXTEDITVALUE_H

// Binds a multi-line QTextEdit to a string. The text is plain text both
// ways, so a comment that looks like markup is kept as written.

#include "UIDataMapBase.h"

#include <QPointer>

class QTextEdit;

class UITextEditValue : public UIDataMapBase
{
    Q_OBJECT

public:
    UITextEditValue(QWidget* parent, const char* name, QTextEdit* edit, QString* value);

    bool Value_to_GUI() override;
    bool GUI_to_Value() override;
    QWidget* focusWidget() const override;
    using UIDataMapBase::Value_to_GUI;
    using UIDataMapBase::GUI_to_Value;

private:
    QPointer<QTextEdit> m_pEdit;
    QString m_ShownText; // the edit's plain text as the binder last left it
};

#endif // UITEXTEDITVALUE_H
