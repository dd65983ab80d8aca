/*
 * Base of the binders that tie one widget to one program variable, held as an untyped pointer plus
 * a type code set by Bind. The typed setters and getters check that code before casting: a setter
 * for the wrong type changes nothing and returns false, and a getter returns zero or a default
 * value. Besides the variable, a binder keeps two snapshots. One is a heap copy made by
 * backupUserData, used for cancel (restoreUserData) and for the change test. The other is a noted
 * value that subclasses refresh whenever widget and variable agree, so a later write-back can see
 * that the program moved the variable. The static list overloads apply one of these operations to
 * every binder of a form.
 */
#include "UIDataMapBase.h"

#include "mathlib_numeric.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>
#include <QLocale>

#include <cmath>
#include <cstring>
#include <type_traits>

namespace {

// Calls visit with a null pointer of the variable type that a data type code
// stands for; false for type 0 and unknown codes.
template <typename Visitor>
bool VisitDataType(int type, Visitor&& visit)
{
    // Backup, restore and compare reach a variable type only through this switch. A type code
    // without a case here makes those operations do nothing for it.
    switch (type) {
    case UIDataMapBase::TypeString: visit(static_cast<QString*>(nullptr)); return true;
    case UIDataMapBase::TypeDouble: visit(static_cast<double*>(nullptr)); return true;
    case UIDataMapBase::TypeInt: visit(static_cast<int*>(nullptr)); return true;
    case UIDataMapBase::TypeLong: visit(static_cast<long*>(nullptr)); return true;
    case UIDataMapBase::TypeBool: visit(static_cast<bool*>(nullptr)); return true;
    case UIDataMapBase::TypeColor: visit(static_cast<QColor*>(nullptr)); return true;
    case UIDataMapBase::TypeFont: visit(static_cast<QFont*>(nullptr)); return true;
    case UIDataMapBase::TypeSvgColor: visit(static_cast<ZelColor*>(nullptr)); return true;
    case UIDataMapBase::TypeSvgFont: visit(static_cast<ZelFontSpec*>(nullptr)); return true;
    case UIDataMapBase::TypeSvgCoordinate: visit(static_cast<ZelCoordinate*>(nullptr)); return true;
    default: return false;
    }
}

// This turns the null-pointer tag back into the variable type inside the generic lambdas below.
template <typename Tag>
using VariableOf = std::remove_pointer_t<Tag>;

// Whether a variable has moved away from its backup copy.
template <typename T>
bool Differs(const T& value, const T& copy)
{
    return value != copy;
}

bool Differs(const double& value, const double& copy)
{
    // Doubles are compared through DoubleEquals with a tolerance of 1e-6 instead of exactly, so a
    // tiny numeric difference does not count as a change.
    return !DoubleEquals(value, copy, 1e-6);
}

bool Differs(const ZelFontSpec& value, const ZelFontSpec& copy)
{
    // These two types are compared through operator== negated, so they need only an equality
    // operator.
    return !(value == copy);
}

bool Differs(const ZelCoordinate& value, const ZelCoordinate& copy)
{
    return !(value == copy);
}

// The C locale that every binder text is written in; group separators are
// refused because QString's parsers do not read them.
QLocale ValidatorLocale()
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

// Every constructor ignores the name argument. This one binds no variable; MapData can bind one
// later.
UIDataMapBase::UIDataMapBase(QWidget* parent, const char* /*name*/)
    : QWidget(parent)
{
    StayHidden();
}

UIDataMapBase::UIDataMapBase(QWidget* parent, const char* /*name*/, QString* value)
    : QWidget(parent)
{
    StayHidden();
    Bind(TypeString, value);
}

UIDataMapBase::UIDataMapBase(QWidget* parent, const char* /*name*/, double* value)
    : QWidget(parent)
{
    StayHidden();
    Bind(TypeDouble, value);
}

UIDataMapBase::UIDataMapBase(QWidget* parent, const char* /*name*/, int* value)
    : QWidget(parent)
{
    StayHidden();
    Bind(TypeInt, value);
}

UIDataMapBase::UIDataMapBase(QWidget* parent, const char* /*name*/, long* value)
    : QWidget(parent)
{
    StayHidden();
    Bind(TypeLong, value);
}

UIDataMapBase::UIDataMapBase(QWidget* parent, const char* /*name*/, bool* value)
    : QWidget(parent)
{
    StayHidden();
    Bind(TypeBool, value);
}

UIDataMapBase::UIDataMapBase(QWidget* parent, const char* /*name*/, QColor* value)
    : QWidget(parent)
{
    StayHidden();
    Bind(TypeColor, value);
}

UIDataMapBase::UIDataMapBase(QWidget* parent, const char* /*name*/, QFont* value)
    : QWidget(parent)
{
    StayHidden();
    Bind(TypeFont, value);
}

UIDataMapBase::UIDataMapBase(QWidget* parent, const char* /*name*/, ZelColor* value)
    : QWidget(parent)
{
    StayHidden();
    Bind(TypeSvgColor, value);
}

UIDataMapBase::UIDataMapBase(QWidget* parent, const char* /*name*/, ZelFontSpec* value)
    : QWidget(parent)
{
    StayHidden();
    Bind(TypeSvgFont, value);
}

UIDataMapBase::UIDataMapBase(QWidget* parent, const char* /*name*/, ZelCoordinate* value)
    : QWidget(parent)
{
    StayHidden();
    Bind(TypeSvgCoordinate, value);
}

UIDataMapBase::~UIDataMapBase()
{
    // Never touches the variable or the widgets: they may already be gone.
    FreeBackup();
    // The validator is created without a parent, so the binder owns it and frees it here.
    delete m_pValidator;
}

// The binder is a widget only for its meta-object: given a window as its
// parent, it must not be shown with it, where it would lie over the window's
// top-left corner and take the clicks meant for the fields there.
void UIDataMapBase::StayHidden()
{
    setVisible(false);
}

void UIDataMapBase::Bind(int type, void* value)
{
    m_nDataType = type;
    // Rebinding leaves the backup and the noted value alone. The later type checks against
    // m_nBackupType and m_nNotedType keep them from being applied to a variable of another type.
    m_pValue = value;
}

void UIDataMapBase::MapData(QString* value) { Bind(TypeString, value); }
void UIDataMapBase::MapData(double* value) { Bind(TypeDouble, value); }
void UIDataMapBase::MapData(int* value) { Bind(TypeInt, value); }
void UIDataMapBase::MapData(long* value) { Bind(TypeLong, value); }
void UIDataMapBase::MapData(bool* value) { Bind(TypeBool, value); }
void UIDataMapBase::MapData(QColor* value) { Bind(TypeColor, value); }
void UIDataMapBase::MapData(QFont* value) { Bind(TypeFont, value); }
void UIDataMapBase::MapData(ZelCoordinate* value) { Bind(TypeSvgCoordinate, value); }

void UIDataMapBase::SetDecimals(int decimals)
{
    m_nDecimals = decimals;
    // Storing a count also sets the OverrideDecimals bit in the state mask. m_nDecimals is the
    // precision that GetUserValue formats doubles with.
    setOverrideDecimals(true);
}

// ---- state mask

unsigned int UIDataMapBase::stateMask() const { return m_nStateMask; }
bool UIDataMapBase::displayBlankIfZero() const { return (m_nStateMask & BlankIfZero) != 0; }
bool UIDataMapBase::displayBlankIfDisabled() const { return (m_nStateMask & BlankIfDisabled) != 0; }
bool UIDataMapBase::disabled() const { return (m_nStateMask & Disabled) != 0; }
bool UIDataMapBase::backupDone() const { return (m_nStateMask & BackupDone) != 0; }
bool UIDataMapBase::wholeNumbersOnly() const { return (m_nStateMask & WholeNumbersOnly) != 0; }
bool UIDataMapBase::overrideDecimals() const { return (m_nStateMask & OverrideDecimals) != 0; }

void UIDataMapBase::setStateMask(unsigned int mask) { m_nStateMask = mask; }
void UIDataMapBase::setStateMaskBits(unsigned int bits) { m_nStateMask |= bits; }
void UIDataMapBase::clearStateMaskBits(unsigned int bits) { m_nStateMask &= ~bits; }

namespace {
void SetOrClear(UIDataMapBase& binder, unsigned int bit, bool on)
{
    // Only the given bit is changed; the other bits of the mask keep their state.
    if (on)
        binder.setStateMaskBits(bit);
    else
        binder.clearStateMaskBits(bit);
}
} // namespace

void UIDataMapBase::setDisplayBlankIfZero(bool on) { SetOrClear(*this, BlankIfZero, on); }
void UIDataMapBase::setDisplayBlankIfDisabled(bool on) { SetOrClear(*this, BlankIfDisabled, on); }
void UIDataMapBase::setDisabled(bool on) { SetOrClear(*this, Disabled, on); }
void UIDataMapBase::setBackupDone(bool on) { SetOrClear(*this, BackupDone, on); }
void UIDataMapBase::setWholeNumbersOnly(bool on) { SetOrClear(*this, WholeNumbersOnly, on); }
void UIDataMapBase::setOverrideDecimals(bool on) { SetOrClear(*this, OverrideDecimals, on); }

// ---- widget side

bool UIDataMapBase::Value_to_GUI()
{
    // The base binder has no widget, so it shows nothing and reports false. Subclasses override
    // this method and GUI_to_Value.
    return false;
}

bool UIDataMapBase::GUI_to_Value()
{
    return false;
}

QWidget* UIDataMapBase::focusWidget() const
{
    return nullptr;
}

// ---- typed setters

bool UIDataMapBase::SetString(const QString& text)
{
    if (!m_pValue)
        return false;
    bool ok = false;
    switch (m_nDataType) {
    case TypeString:
        *static_cast<QString*>(m_pValue) = text;
        return true;
    case TypeDouble: {
        const double value = text.toDouble(&ok);
        // "nan" and "inf" parse, but are no value a field can hold.
        if (!ok || !std::isfinite(value))
            return false;
        *static_cast<double*>(m_pValue) = value;
        return true;
    }
    case TypeInt: {
        // The text is read in base 10, so "0x10" is refused. A number outside the int range also
        // fails and leaves the variable unchanged.
        const int value = text.toInt(&ok, 10);
        if (ok)
            *static_cast<int*>(m_pValue) = value;
        return ok;
    }
    case TypeLong: {
        const long value = text.toLong(&ok, 10);
        if (ok)
            *static_cast<long*>(m_pValue) = value;
        return ok;
    }
    case TypeBool: {
        // A bool is read as an integer: "2" stores true and "0" stores false, while "true" fails
        // to parse.
        const int value = text.toInt(&ok, 10);
        if (ok)
            *static_cast<bool*>(m_pValue) = value != 0;
        return ok;
    }
    default:
        return false;
    }
}

bool UIDataMapBase::SetDouble(double value)
{
    if (!m_pValue)
        return false;
    if (m_nDataType == TypeDouble) {
        *static_cast<double*>(m_pValue) = value;
        return true;
    }
    if (m_nDataType == TypeSvgCoordinate) {
        // The number changes; the coordinate keeps its unit.
        static_cast<ZelCoordinate*>(m_pValue)->SetValueOnly(value);
        return true;
    }
    return false;
}

namespace {
template <typename T>
bool Assign(int type, int wanted, void* variable, const T& value)
{
    // A value is written only when the binder holds exactly this type. For example, SetInt on a
    // long binder returns false and stores nothing.
    if (type != wanted || !variable)
        return false;
    *static_cast<T*>(variable) = value;
    return true;
}
} // namespace

bool UIDataMapBase::SetInt(int value) { return Assign(m_nDataType, TypeInt, m_pValue, value); }
bool UIDataMapBase::SetLong(long value) { return Assign(m_nDataType, TypeLong, m_pValue, value); }
bool UIDataMapBase::SetBool(bool value) { return Assign(m_nDataType, TypeBool, m_pValue, value); }
bool UIDataMapBase::SetFont(const QFont& value) { return Assign(m_nDataType, TypeFont, m_pValue, value); }
bool UIDataMapBase::SetColor(const QColor& value) { return Assign(m_nDataType, TypeColor, m_pValue, value); }

bool UIDataMapBase::SetSvgColor(const ZelColor& value)
{
    return Assign(m_nDataType, TypeSvgColor, m_pValue, value);
}

bool UIDataMapBase::SetSvgFont(const ZelFontSpec& value)
{
    return Assign(m_nDataType, TypeSvgFont, m_pValue, value);
}

bool UIDataMapBase::SetSvgCoordinate(const ZelCoordinate& value)
{
    return Assign(m_nDataType, TypeSvgCoordinate, m_pValue, value);
}

// ---- typed getters

double UIDataMapBase::GetDouble() const
{
    if (!m_pValue)
        return 0.0;
    if (m_nDataType == TypeDouble)
        return *static_cast<const double*>(m_pValue);
    if (m_nDataType == TypeSvgCoordinate)
        return static_cast<const ZelCoordinate*>(m_pValue)->GetValue();
    return 0.0;
}

long UIDataMapBase::GetLong() const
{
    return m_pValue && m_nDataType == TypeLong ? *static_cast<const long*>(m_pValue) : 0;
}

int UIDataMapBase::GetInt() const
{
    return m_pValue && m_nDataType == TypeInt ? *static_cast<const int*>(m_pValue) : 0;
}

bool UIDataMapBase::GetBool() const
{
    return m_pValue && m_nDataType == TypeBool ? *static_cast<const bool*>(m_pValue) : false;
}

namespace {
// A copy of the variable for its own type, else of one default value made on
// first use and kept for the rest of the run.
template <typename T>
T CopyOrDefault(int type, int wanted, const void* variable)
{
    if (type == wanted && variable)
        return *static_cast<const T*>(variable);
    static const T defaultValue;
    return defaultValue;
}
} // namespace

QColor UIDataMapBase::GetColor() const { return CopyOrDefault<QColor>(m_nDataType, TypeColor, m_pValue); }
QFont UIDataMapBase::GetFont() const { return CopyOrDefault<QFont>(m_nDataType, TypeFont, m_pValue); }

ZelColor UIDataMapBase::GetSvgColor() const
{
    return CopyOrDefault<ZelColor>(m_nDataType, TypeSvgColor, m_pValue);
}

ZelFontSpec UIDataMapBase::GetSvgFont() const
{
    return CopyOrDefault<ZelFontSpec>(m_nDataType, TypeSvgFont, m_pValue);
}

ZelCoordinate UIDataMapBase::GetSvgCoordinate() const
{
    return CopyOrDefault<ZelCoordinate>(m_nDataType, TypeSvgCoordinate, m_pValue);
}

QString& UIDataMapBase::GetUserValue(QString& out) const
{
    // out is returned unchanged when no variable is bound, and also for colour, font and other
    // types that have no text form here.
    if (!m_pValue)
        return out;
    switch (m_nDataType) {
    case TypeString:
        out = *static_cast<const QString*>(m_pValue);
        break;
    case TypeDouble:
        // With a field width of 0, the fill character is never used. For example, 2.5 with
        // m_nDecimals = 3 becomes "2.500".
        out = QStringLiteral("%1").arg(*static_cast<const double*>(m_pValue), 0, 'f', m_nDecimals, QLatin1Char(' '));
        break;
    case TypeInt:
        out = QStringLiteral("%1").arg(*static_cast<const int*>(m_pValue), 0, 10);
        break;
    case TypeLong:
        out = QStringLiteral("%1").arg(*static_cast<const long*>(m_pValue), 0, 10);
        break;
    case TypeBool:
        // A bool is written as "1" or "0", which is the form SetString reads back.
        out = *static_cast<const bool*>(m_pValue) ? QStringLiteral("1") : QStringLiteral("0");
        break;
    default:
        break;
    }
    return out;
}

// ---- validators

void UIDataMapBase::createValidator()
{
    QValidator* created = nullptr;
    // Only the number types get a validator. For any other type the method returns early and keeps
    // the validator it already had.
    if (m_nDataType == TypeInt || m_nDataType == TypeLong)
        created = new QIntValidator(nullptr);
    else if (m_nDataType == TypeDouble)
        created = new QDoubleValidator(nullptr);
    if (!created)
        return;
    created->setLocale(ValidatorLocale());
    // A widget holds its validator through a guarded pointer, so replacing
    // one that is installed leaves that widget without a stale pointer.
    delete m_pValidator;
    m_pValidator = created;
}

void UIDataMapBase::addValidator(QLineEdit* edit)
{
    createValidator();
    if (edit && m_pValidator)
        edit->setValidator(m_pValidator);
}

void UIDataMapBase::addValidator(QComboBox* box)
{
    createValidator();
    if (box && m_pValidator)
        box->setValidator(m_pValidator);
}

// ---- backup

void UIDataMapBase::FreeBackup()
{
    if (!m_pBackup)
        return;
    // The copy is deleted as the type it was made for, recorded in m_nBackupType. The right
    // destructor therefore runs even if the binder has been rebound since.
    VisitDataType(m_nBackupType, [this](auto tag) {
        delete static_cast<VariableOf<decltype(tag)>*>(m_pBackup);
    });
    m_pBackup = nullptr;
    m_nBackupType = TypeNone;
}

void UIDataMapBase::backupUserData()
{
    // Once a backup is done, later calls keep the first copy until setBackupDone(false). The copy
    // therefore holds the value from when the form first backed up.
    if (backupDone())
        return;
    setBackupDone(true);
    // A copy left from before setBackupDone(false) is replaced.
    FreeBackup();
    // Without a variable, the flag is still set but no copy exists. restoreUserData and
    // userDataHasChanged then do nothing and report no change.
    if (!m_pValue)
        return;
    VisitDataType(m_nDataType, [this](auto tag) {
        using T = VariableOf<decltype(tag)>;
        m_pBackup = new T(*static_cast<const T*>(m_pValue));
        // The type is recorded only inside the visitor, so an unknown type code leaves
        // m_nBackupType as TypeNone from FreeBackup.
        m_nBackupType = m_nDataType;
    });
}

void UIDataMapBase::restoreUserData()
{
    // A copy of another type (the binder was rebound since) is not written
    // into a variable that cannot hold it.
    if (!backupDone() || !m_pBackup || !m_pValue || m_nBackupType != m_nDataType)
        return;
    VisitDataType(m_nDataType, [this](auto tag) {
        using T = VariableOf<decltype(tag)>;
        *static_cast<T*>(m_pValue) = *static_cast<const T*>(m_pBackup);
    });
    // The restored value is the binder's own doing: an untouched field must
    // not write the cancelled entry over it.
    NoteVariable();
}

bool UIDataMapBase::userDataHasChanged()
{
    if (!backupDone() || m_nDataType == TypeNone || !m_pBackup || !m_pValue
        || m_nBackupType != m_nDataType)
        return false;
    bool changed = false;
    VisitDataType(m_nDataType, [this, &changed](auto tag) {
        using T = VariableOf<decltype(tag)>;
        // The Differs overload is chosen by T: doubles use the tolerance, and the other types use
        // their inequality or equality operator.
        changed = Differs(*static_cast<const T*>(m_pValue), *static_cast<const T*>(m_pBackup));
    });
    return changed;
}

// ---- the variable as last brought into agreement with the widget

void UIDataMapBase::NoteVariable()
{
    // Colours, fonts, ZelColor and ZelFontSpec have no case here and are noted as TypeNone. For
    // them VariableMovedSinceNoted always reports false.
    m_nNotedType = m_pValue ? m_nDataType : TypeNone;
    switch (m_nNotedType) {
    case TypeString:
        m_NotedText = *static_cast<const QString*>(m_pValue);
        break;
    case TypeDouble:
    case TypeSvgCoordinate:
        m_dNotedNumber = GetDouble();
        break;
    case TypeInt:
        m_nNotedInteger = GetInt();
        break;
    case TypeLong:
        // Long and bool values share the integer slot with int, which is safe because only one
        // type is noted at a time.
        m_nNotedInteger = GetLong();
        break;
    case TypeBool:
        m_nNotedInteger = GetBool() ? 1 : 0;
        break;
    default:
        m_nNotedType = TypeNone;
        break;
    }
}

bool UIDataMapBase::VariableMovedSinceNoted() const
{
    if (m_nNotedType == TypeNone || !m_pValue)
        return false;
    // A binder rebound to another type since its last note counts as moved, so the next write-back
    // stores.
    if (m_nNotedType != m_nDataType)
        return true;
    switch (m_nDataType) {
    case TypeString:
        return *static_cast<const QString*>(m_pValue) != m_NotedText;
    case TypeDouble:
    case TypeSvgCoordinate: {
        // Bit for bit: any change at all, and a NaN equals itself.
        const double value = GetDouble();
        return std::memcmp(&value, &m_dNotedNumber, sizeof value) != 0;
    }
    case TypeInt:
        return GetInt() != m_nNotedInteger;
    case TypeLong:
        return GetLong() != m_nNotedInteger;
    case TypeBool:
        return (GetBool() ? 1 : 0) != m_nNotedInteger;
    default:
        return false;
    }
}

// ---- list operations. Each walks a copy, so a binder added meanwhile is
// not visited.

bool UIDataMapBase::GUI_to_Value(QList<UIDataMapBase*>& list)
{
    const QList<UIDataMapBase*> binders = list;
    for (UIDataMapBase* binder : binders)
        binder->GUI_to_Value();
    return true;
}

bool UIDataMapBase::Value_to_GUI(QList<UIDataMapBase*>& list)
{
    const QList<UIDataMapBase*> binders = list;
    for (UIDataMapBase* binder : binders)
        binder->Value_to_GUI();
    return true;
}

bool UIDataMapBase::backupUserData(QList<UIDataMapBase*>& list)
{
    const QList<UIDataMapBase*> binders = list;
    for (UIDataMapBase* binder : binders)
        binder->backupUserData();
    return true;
}

bool UIDataMapBase::restoreUserData(QList<UIDataMapBase*>& list)
{
    const QList<UIDataMapBase*> binders = list;
    for (UIDataMapBase* binder : binders)
        binder->restoreUserData();
    return true;
}

bool UIDataMapBase::userDataHasChanged(QList<UIDataMapBase*>& list)
{
    const QList<UIDataMapBase*> binders = list;
    for (UIDataMapBase* binder : binders) {
        // The loop stops at the first binder that reports a change; binders after it are not
        // checked.
        if (binder->userDataHasChanged())
            return true;
    }
    return false;
}

bool UIDataMapBase::lookupUserData(QList<UIDataMapBase*>& list, void* variable, QWidget** widget)
{
    if (!variable)
        return false;
    const QList<UIDataMapBase*> binders = list;
    for (UIDataMapBase* binder : binders) {
        // Binders are matched by the variable's address. The first match that has a focus widget
        // wins, and a match whose focusWidget() is null, as in the base class, is skipped.
        if (binder->m_pValue != variable)
            continue;
        QWidget* found = binder->focusWidget();
        if (!found)
            continue;
        // widget may be null when the caller only wants to know whether a visible binder exists
        // for the variable.
        if (widget)
            *widget = found;
        return true;
    }
    return false;
}
