#ifndef UIDATAMAPBASE_H
#define UIDATAMAPBASE_H

// The common base of every binder: one widget (or a small group of widgets)
// tied to one program variable that lives elsewhere. A binder shows the
// variable in its widget (Value_to_GUI), takes the widget's content back
// (GUI_to_Value), keeps a backup copy to restore on Cancel, and emits
// valueChanged() when the user changed the value through the widget. The same
// operations exist as static functions over a list of binders, which is how a
// whole form is driven at once.
//
// The binder is a QWidget only for its meta-object: it is never shown.

#include "ZelColor.h"
#include "ZelCoordinate.h"
#include "ZelFontSpec.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QValidator;

class UIDataMapBase : public QWidget
{
    Q_OBJECT

public:
    // The type of the bound variable, as GetDataType() reports it.
    enum DataType {
        TypeNone = 0,
        TypeString = 1,
        TypeDouble = 2,
        TypeInt = 3,
        TypeLong = 4,
        TypeBool = 5,
        TypeColor = 6,
        TypeFont = 7,
        TypeSvgColor = 8,
        TypeSvgFont = 9,
        TypeSvgCoordinate = 10
    };

    // Display options in the state mask.
    enum StateBits : unsigned int {
        BlankIfZero = 0x01,
        BlankIfDisabled = 0x02,
        Disabled = 0x04,
        BackupDone = 0x08,
        WholeNumbersOnly = 0x10,
        OverrideDecimals = 0x100
    };

    // The name is accepted for the callers' sake and not kept: a binder reaches
    // its widgets through the pointers it is given, never by name.
    UIDataMapBase(QWidget* parent, const char* name);
    UIDataMapBase(QWidget* parent, const char* name, QString* value);
    UIDataMapBase(QWidget* parent, const char* name, double* value);
    UIDataMapBase(QWidget* parent, const char* name, int* value);
    UIDataMapBase(QWidget* parent, const char* name, long* value);
    UIDataMapBase(QWidget* parent, const char* name, bool* value);
    UIDataMapBase(QWidget* parent, const char* name, QColor* value);
    UIDataMapBase(QWidget* parent, const char* name, QFont* value);
    UIDataMapBase(QWidget* parent, const char* name, ZelColor* value);
    UIDataMapBase(QWidget* parent, const char* name, ZelFontSpec* value);
    UIDataMapBase(QWidget* parent, const char* name, ZelCoordinate* value);
    ~UIDataMapBase() override;

    UIDataMapBase(const UIDataMapBase&) = delete;
    UIDataMapBase& operator=(const UIDataMapBase&) = delete;

    // Rebinds to another variable; the backup and the state mask stay.
    void MapData(QString* value);
    void MapData(double* value);
    void MapData(int* value);
    void MapData(long* value);
    void MapData(bool* value);
    void MapData(QColor* value);
    void MapData(QFont* value);
    void MapData(ZelCoordinate* value);

    int GetDataType() const { return m_nDataType; }
    // The bound variable, untyped; null for a binder without one.
    void* GetValuePointer() const { return m_pValue; }
    int GetDecimals() const { return m_nDecimals; }
    // Also sets overrideDecimals.
    void SetDecimals(int decimals);

    // State mask.
    virtual unsigned int stateMask() const;
    virtual bool displayBlankIfZero() const;
    virtual bool displayBlankIfDisabled() const;
    virtual bool disabled() const;
    virtual bool backupDone() const;
    virtual bool wholeNumbersOnly() const;
    virtual bool overrideDecimals() const;
    virtual void setStateMask(unsigned int mask);
    virtual void setStateMaskBits(unsigned int bits);
    virtual void clearStateMaskBits(unsigned int bits);
    virtual void setDisplayBlankIfZero(bool on);
    virtual void setDisplayBlankIfDisabled(bool on);
    virtual void setDisabled(bool on);
    virtual void setBackupDone(bool on);
    virtual void setWholeNumbersOnly(bool on);
    virtual void setOverrideDecimals(bool on);

    // Widget side; the base binds no widget and does nothing.
    virtual bool Value_to_GUI();
    virtual bool GUI_to_Value();
    // The binder's main widget, for a caller that wants to focus the field.
    virtual QWidget* focusWidget() const;

    // Typed setters: each writes only when the variable has its type and
    // returns whether it wrote. SetString parses for the numeric and bool
    // types and refuses text that is not a number, leaving the variable as it
    // was.
    virtual bool SetString(const QString& text);
    virtual bool SetDouble(double value);
    virtual bool SetInt(int value);
    virtual bool SetLong(long value);
    virtual bool SetBool(bool value);
    virtual bool SetFont(const QFont& value);
    virtual bool SetColor(const QColor& value);
    virtual bool SetSvgColor(const ZelColor& value);
    virtual bool SetSvgFont(const ZelFontSpec& value);
    virtual bool SetSvgCoordinate(const ZelCoordinate& value);

    // Typed getters: the variable for its own type, else 0, false or a
    // default value.
    double GetDouble() const;
    long GetLong() const;
    int GetInt() const;
    bool GetBool() const;
    QColor GetColor() const;
    QFont GetFont() const;
    ZelColor GetSvgColor() const;
    ZelFontSpec GetSvgFont() const;
    ZelCoordinate GetSvgCoordinate() const;

    // The variable as text (doubles in fixed notation with the binder's
    // decimals); types without a text form leave out as it was.
    QString& GetUserValue(QString& out) const;

    // Validators use the C locale, as the texts the binders write do.
    void createValidator();
    void addValidator(QLineEdit* edit);
    void addValidator(QComboBox* box);
    QValidator* validator() const { return m_pValidator; }

    // Backup: the first copy stays until setBackupDone(false).
    virtual void backupUserData();
    virtual void restoreUserData();
    virtual bool userDataHasChanged();

    // The same over a list of binders, in list order.
    static bool GUI_to_Value(QList<UIDataMapBase*>& list);
    static bool Value_to_GUI(QList<UIDataMapBase*>& list);
    static bool backupUserData(QList<UIDataMapBase*>& list);
    static bool restoreUserData(QList<UIDataMapBase*>& list);
    static bool userDataHasChanged(QList<UIDataMapBase*>& list);
    // The focus widget of the first binder of variable that has one; false
    // (and *widget untouched) when no binder of it has a widget to hand out.
    static bool lookupUserData(QList<UIDataMapBase*>& list, void* variable, QWidget** widget);

signals:
    void valueChanged();

protected:
    // A binder notes its variable whenever it has brought variable and widget
    // into agreement (showing, storing, restoring). A field the user left
    // alone is then written back only when someone else has changed the
    // variable since: a caller that empties a transient variable after each
    // write-back gets it filled again, and an untouched field never writes
    // its rounded text over the value it shows.
    void NoteVariable();
    bool VariableMovedSinceNoted() const;

private:
    void StayHidden();
    void Bind(int type, void* value);
    void FreeBackup();

    int m_nDataType = TypeNone;
    void* m_pValue = nullptr;
    void* m_pBackup = nullptr; // owned; of type m_nBackupType
    int m_nBackupType = TypeNone;
    int m_nDecimals = 2;
    unsigned int m_nStateMask = 0;
    QValidator* m_pValidator = nullptr; // owned, no Qt parent
    int m_nNotedType = TypeNone;        // TypeNone: nothing noted
    QString m_NotedText;
    double m_dNotedNumber = 0.0;
    long m_nNotedInteger = 0;
};

#endif // UIDATAMAPBASE_H
