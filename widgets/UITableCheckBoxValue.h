#ifndef UITABLECHECKBOXVALUE_H
#define UITABLECHECKBOXVALUE_H

// A table-cell binder for a yes/no cell; it moves no value between cell and
// variable.

#include "UIDataMapBase.h"

class QTableWidget;

class UITableCheckBoxValue : public UIDataMapBase
{
    Q_OBJECT

public:
    static constexpr int RTTI = 1002;

    // The table becomes the binder's parent; the text is not used.
    UITableCheckBoxValue(QTableWidget* table, const QString& text, bool* value);
    ~UITableCheckBoxValue() override;

    // Both do nothing and return true.
    bool Value_to_GUI() override;
    bool GUI_to_Value() override;
    virtual int rtti() const;
};

#endif // UITABLECHECKBOXVALUE_H
