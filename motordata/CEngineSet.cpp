/*
 * Models a rocket's motor mount: which motor it holds (code and manufacturer), how many, when the
 * motor ignites and ejects, and where and at what angle it sits, plus run-time values filled in by
 * the motor lookup. The persistent fields are reached by index through the name table,
 * kElementForm and GetElementPointer, which must stay in the same order; the element-table helpers
 * build by-name access and XML writing on top of them. Lengths are held in millimetres and angles
 * in radians, and the accessors convert them. LoadEngineFromDatabase copies the motor into
 * m_Engine, which GetThrust and GetMass then read.
 */
#include "CEngineSet.h"

#include <QCoreApplication>
#include <QVector>

#include <cmath>

#include "CEngineDatabase.h"
#include "ElementTable.h"
#include "ZelXmlFile.h"
#include "ZelXmlStream.h"
#include "mathlib.h"
#include "unitslib.h"

namespace {

// IsIdentical passes this tolerance to DoubleEquals for every real field.
constexpr double kIdenticalTolerance = 1e-6;

constexpr int kDefaultCount = 1;
constexpr double kDefaultOverhang = 12.7; // mm, half an inch
constexpr int kDefaultSerialNo = -1;
constexpr int kDefaultReferenceIndex = -99;
const char* const kDefaultRunText = "0.0";

// These ejection delays have special meanings: AppendEjectionDelay shows them as "ALL" (or "*")
// and "Plugged" instead of seconds.
constexpr double kEjectWithAll = -1.0;
constexpr double kEjectPlugged = -2.0;

// Indices of the run-time doubles that the look-up sets.
constexpr int kExitAreaIndex = 1;
// Slots of m_dMotorValues that LoadEngineFromDatabase writes: the exit area at 1 and the
// propellant mass in kilograms at 8.
constexpr int kPropMassIndex = 8;

enum ValueForm { FormInt, FormText, FormReal };

// The storage form of each element, in the order of the name table and of GetElementPointer's
// cases. GetElement and ReadElement cast the member pointer by this form, so an entry out of order
// would read a member as the wrong type.
const int kElementForm[] = {
    FormInt,  // EngineCount
    FormText, // EngineCode
    FormReal, // IgnitionDelay
    FormText, // EngineMfg
    FormReal, // EngineOverhang
    FormReal, // CasingCG
    FormInt,  // MountSerialNo
    FormReal, // EjectionDelay
    FormReal, // RotateXaboutY
    FormReal, // RotateEngineAxisAboutX
    FormText, // MountDescription
    FormReal, // EngineDia
};

QString textFromUtf8(const char* text)
{
    // A null pointer gives an empty text instead of a failed conversion.
    return text == nullptr ? QString() : QString::fromUtf8(text);
}

// Whole seconds without decimals, anything else with two.
QString secondsText(double seconds)
{
    // For example, 3.0 gives "3" and 2.5 gives "2.50".
    const int decimals = seconds == std::floor(seconds) ? 0 : 2;
    return QString::number(seconds, 'f', decimals).trimmed();
}

} // namespace

const char* CEngineSet::m_CEngineSet_ElementName = "EngineSet";

// A name's position here is its element index in every other table and in GetElementPointer.
const char* const CEngineSet::m_CEngineSet_ElementNames[] = {
    "EngineCount",
    "EngineCode",
    "IgnitionDelay",
    "EngineMfg",
    "EngineOverhang",
    "CasingCG",
    "MountSerialNo",
    "EjectionDelay",
    "RotateXaboutY",
    "RotateEngineAxisAboutX",
    "MountDescription",
    "EngineDia",
};

// MountDescription and EngineDia are marked ELEMENT_NOT_WRITTEN; the other ten are ELEMENT_CHILD.
const int CEngineSet::m_CEngineSet_ElementType[] = {
    ELEMENT_CHILD, ELEMENT_CHILD, ELEMENT_CHILD, ELEMENT_CHILD,
    ELEMENT_CHILD, ELEMENT_CHILD, ELEMENT_CHILD, ELEMENT_CHILD,
    ELEMENT_CHILD, ELEMENT_CHILD, ELEMENT_NOT_WRITTEN, ELEMENT_NOT_WRITTEN,
};

const int CEngineSet::m_CEngineSet_ElementDataType[] = {
    DATA_INT,    DATA_TEXT,  DATA_NUMBER, DATA_TEXT,
    DATA_LENGTH, DATA_LENGTH, DATA_INT,   DATA_NUMBER,
    DATA_ANGLE,  DATA_ANGLE, DATA_TEXT,   DATA_LENGTH,
};

// This must equal the length of each element table and of kElementForm, because every bounds check
// uses it.
const int CEngineSet::m_CEngineSet_ElementCount = 12;

CEngineSet::CEngineSet()
    : m_nCount(kDefaultCount)
    , m_dIgniteAt(0.0)
    , m_dOverhang(kDefaultOverhang)
    , m_dCGCasing(0.0)
    , m_nMountSerialNo(kDefaultSerialNo)
    , m_dEjectAt(0.0)
    , m_dRotateXaboutY(0.0)
    , m_dRotateEngineAxisAboutX(0.0)
    , m_dMotorDia(0.0)
    , m_pReference(nullptr)
    , m_nReferenceIndex(kDefaultReferenceIndex)
    , m_RunText(QString::fromLatin1(kDefaultRunText))
    , m_dRunValue{0.0, 0.0}
    , m_nFlags(0)
    , m_bRunFlag(false)
    , m_dMotorValues{}
    , m_dMoreValues{}
{
    // Clear sets the serial number to -1 and resets the run-time members; it leaves the mount
    // description and motor diameter as the initialisers set them.
    Clear();
}

CEngineSet::~CEngineSet() = default;

// ---------------------------------------------------------------------------------------------
// Element-table interface

int CEngineSet::GetElementCount() const
{
    return m_CEngineSet_ElementCount;
}

int CEngineSet::GetElementIndex(const char* name) const
{
    return ElementText::IndexOfName(m_CEngineSet_ElementNames, m_CEngineSet_ElementCount, name);
}

const char* CEngineSet::GetElementName(int index) const
{
    return ElementTableOps::TableEntry<const char*>(m_CEngineSet_ElementNames, m_CEngineSet_ElementCount, index, nullptr);
}

bool CEngineSet::GetElement(int index, QString& text) const
{
    if (index < 0 || index >= m_CEngineSet_ElementCount)
        return false;
    // GetElementPointer is non-const, so the cast is needed; the member is only read here.
    const void* member = const_cast<CEngineSet*>(this)->GetElementPointer(index);
    switch (kElementForm[index]) {
    case FormInt:
        text = ElementText::FormatInt(*static_cast<const int*>(member));
        return true;
    case FormText: {
        const QString& value = *static_cast<const QString*>(member);
        // An empty text element counts as absent: the method returns false and leaves text
        // unchanged.
        if (value.isEmpty())
            return false;
        text = value;
        return true;
    }
    case FormReal:
        text = ElementText::FormatReal(*static_cast<const double*>(member));
        return true;
    }
    return false;
}

bool CEngineSet::GetElement(const char* name, QString& text) const
{
    return ElementTableOps::GetElementByName(*this, name, text);
}

unsigned CEngineSet::SetElement(int index, const QString& text)
{
    // The result of ReadElement is dropped, so an index out of range or a text that does not parse
    // still returns 0.
    ReadElement(index, text);
    return 0;
}

bool CEngineSet::ReadElement(int index, const QString& text)
{
    if (index < 0 || index >= m_CEngineSet_ElementCount)
        return false;
    void* member = GetElementPointer(index);
    switch (kElementForm[index]) {
    case FormInt:
        return ElementText::ParseInt(text, *static_cast<int*>(member));
    case FormText:
        *static_cast<QString*>(member) = text;
        return true;
    case FormReal:
        return ElementText::ParseReal(text, *static_cast<double*>(member));
    }
    return false;
}

unsigned CEngineSet::SetElement(const char* name, const QString& text)
{
    return ElementTableOps::SetElementByName(*this, name, text);
}

int CEngineSet::GetElementType(int index) const
{
    return ElementTableOps::TableEntry(m_CEngineSet_ElementType, m_CEngineSet_ElementCount, index, 0);
}

int CEngineSet::GetElementDataType(int index) const
{
    return ElementTableOps::TableEntry(m_CEngineSet_ElementDataType, m_CEngineSet_ElementCount, index, 0);
}

// The case numbers are the element indexes. An out-of-range index gives null, which GetElement and
// ReadElement never use because they check bounds first.
void* CEngineSet::GetElementPointer(int index)
{
    switch (index) {
    case 0: return &m_nCount;
    case 1: return &m_Code;
    case 2: return &m_dIgniteAt;
    case 3: return &m_Mfg;
    case 4: return &m_dOverhang;
    case 5: return &m_dCGCasing;
    case 6: return &m_nMountSerialNo;
    case 7: return &m_dEjectAt;
    case 8: return &m_dRotateXaboutY;
    case 9: return &m_dRotateEngineAxisAboutX;
    case 10: return &m_MountDescription;
    case 11: return &m_dMotorDia;
    default: return nullptr;
    }
}

unsigned CEngineSet::WriteXML(ZelXmlFile& writer) const
{
    return ElementTableOps::WriteXML(*this, m_CEngineSet_ElementName, writer,
                                     [this](ZelXmlFile& w) { return WriteXMLContent(w); });
}

unsigned CEngineSet::WriteXMLContent(ZelXmlFile&) const
{
    // The embedded motor is looked up again on reading; it is not written.
    return 0;
}

unsigned CEngineSet::WriteXMLStream(ZelXmlStream& writer) const
{
    return ElementTableOps::WriteXML(*this, m_CEngineSet_ElementName, writer,
                                     [this](ZelXmlStream& w) { return WriteXMLContentStream(w); });
}

// Like WriteXMLContent, this writes no content.
unsigned CEngineSet::WriteXMLContentStream(ZelXmlStream&) const
{
    return 0;
}

bool CEngineSet::HasAttributesForOutput() const
{
    return ElementTableOps::HasAttributesForOutput(*this);
}

bool CEngineSet::HasNonAttributesForOutput() const
{
    return ElementTableOps::HasNonAttributesForOutput(*this);
}

int CEngineSet::GetContentIndex() const
{
    return ElementTableOps::GetContentIndex(*this);
}

// Unlike Clear, this sets the serial number to 0, clears the description and diameter, and keeps
// the run-time members.
void CEngineSet::ClearMembers(bool)
{
    m_nCount = kDefaultCount;
    m_Code.clear();
    m_dIgniteAt = 0.0;
    m_Mfg.clear();
    m_dOverhang = kDefaultOverhang;
    m_dCGCasing = 0.0;
    m_nMountSerialNo = 0;
    m_dEjectAt = 0.0;
    m_dRotateXaboutY = 0.0;
    m_dRotateEngineAxisAboutX = 0.0;
    m_MountDescription.clear();
    m_dMotorDia = 0.0;
}

// A null target gets a new set, which the caller then owns; cloning onto itself returns at once.
// Only persistent fields are copied: m_Engine, the run-time members and the flags keep the
// target's values.
CEngineSet* CEngineSet::Clone(CEngineSet* target) const
{
    if (!target)
        target = new CEngineSet;
    if (target == this)
        return target;
    target->m_nCount = m_nCount;
    target->m_Code = m_Code;
    target->m_dIgniteAt = m_dIgniteAt;
    target->m_Mfg = m_Mfg;
    target->m_dOverhang = m_dOverhang;
    target->m_dCGCasing = m_dCGCasing;
    target->m_nMountSerialNo = m_nMountSerialNo;
    target->m_dEjectAt = m_dEjectAt;
    target->m_dRotateXaboutY = m_dRotateXaboutY;
    target->m_dRotateEngineAxisAboutX = m_dRotateEngineAxisAboutX;
    target->m_MountDescription = m_MountDescription;
    target->m_dMotorDia = m_dMotorDia;
    return target;
}

bool CEngineSet::IsIdentical(const CEngineSet& other) const
{
    // Reals are compared within the tolerance and ints and texts exactly; neither m_Engine nor the
    // run-time members take part.
    return m_nCount == other.m_nCount && m_Code == other.m_Code
        && DoubleEquals(m_dIgniteAt, other.m_dIgniteAt, kIdenticalTolerance)
        && m_Mfg == other.m_Mfg
        && DoubleEquals(m_dOverhang, other.m_dOverhang, kIdenticalTolerance)
        && DoubleEquals(m_dCGCasing, other.m_dCGCasing, kIdenticalTolerance)
        && m_nMountSerialNo == other.m_nMountSerialNo
        && DoubleEquals(m_dEjectAt, other.m_dEjectAt, kIdenticalTolerance)
        && DoubleEquals(m_dRotateXaboutY, other.m_dRotateXaboutY, kIdenticalTolerance)
        && DoubleEquals(m_dRotateEngineAxisAboutX, other.m_dRotateEngineAxisAboutX,
                        kIdenticalTolerance)
        && m_MountDescription == other.m_MountDescription
        && DoubleEquals(m_dMotorDia, other.m_dMotorDia, kIdenticalTolerance);
}

// ---------------------------------------------------------------------------------------------
// Accessors

int CEngineSet::GetCount() const { return m_nCount; }
void CEngineSet::SetCount(int count) { m_nCount = count; }
QString CEngineSet::GetCode() const { return m_Code; }
void CEngineSet::SetCode(const QString& code) { m_Code = code; }
void CEngineSet::SetCode(const char* code) { m_Code = textFromUtf8(code); }
double CEngineSet::GetIgniteAt() const { return m_dIgniteAt; }
void CEngineSet::SetIgniteAt(double seconds) { m_dIgniteAt = seconds; }
QString CEngineSet::GetMfg() const { return m_Mfg; }
void CEngineSet::SetMfg(const QString& mfg) { m_Mfg = mfg; }
void CEngineSet::SetMfg(const char* mfg) { m_Mfg = textFromUtf8(mfg); }

// Stored in millimetres, so the default 12.7 reads back as 0.5 when asked for in inches.
double CEngineSet::GetOverhang(int dimUnits) const
{
    return ConvertDim(m_dOverhang, DIM_MILLIMETERS, dimUnits, -1);
}

void CEngineSet::SetOverhang(double value, int dimUnits)
{
    m_dOverhang = ConvertDim(value, dimUnits, DIM_MILLIMETERS, -1);
}

double CEngineSet::GetCGCasing(int dimUnits) const
{
    return ConvertDim(m_dCGCasing, DIM_MILLIMETERS, dimUnits, -1);
}

void CEngineSet::SetCGCasing(double value, int dimUnits)
{
    m_dCGCasing = ConvertDim(value, dimUnits, DIM_MILLIMETERS, -1);
}

int CEngineSet::GetMountSerialNo() const { return m_nMountSerialNo; }
void CEngineSet::SetMountSerialNo(int serialNo) { m_nMountSerialNo = serialNo; }
double CEngineSet::GetEjectAt() const { return m_dEjectAt; }
void CEngineSet::SetEjectAt(double seconds) { m_dEjectAt = seconds; }

// Stored in radians and converted to the asked units on each call.
double CEngineSet::GetRotateXaboutY(int angleUnits) const
{
    return ConvertAngle(m_dRotateXaboutY, ANGLE_RADIANS, angleUnits, -1);
}

void CEngineSet::SetRotateXaboutY(double value, int angleUnits)
{
    m_dRotateXaboutY = ConvertAngle(value, angleUnits, ANGLE_RADIANS, -1);
}

double CEngineSet::GetRotageEngineAxisAboutX(int angleUnits) const
{
    return ConvertAngle(m_dRotateEngineAxisAboutX, ANGLE_RADIANS, angleUnits, -1);
}

void CEngineSet::SetRotageEngineAxisAboutX(double value, int angleUnits)
{
    m_dRotateEngineAxisAboutX = ConvertAngle(value, angleUnits, ANGLE_RADIANS, -1);
}

QString CEngineSet::GetMountDescription() const { return m_MountDescription; }
void CEngineSet::SetMountDescription(const QString& description) { m_MountDescription = description; }
void CEngineSet::SetMountDescription(const char* description) { m_MountDescription = textFromUtf8(description); }

double CEngineSet::GetMotorDia(int dimUnits) const
{
    return ConvertDim(m_dMotorDia, DIM_MILLIMETERS, dimUnits, -1);
}

void CEngineSet::SetMotorDia(double value, int dimUnits)
{
    m_dMotorDia = ConvertDim(value, dimUnits, DIM_MILLIMETERS, -1);
}

// ---------------------------------------------------------------------------------------------
// Mount operations

bool CEngineSet::IsEmpty() const
{
    // Only the code decides emptiness; a manufacturer without a code still counts as an empty
    // mount.
    return m_Code.isEmpty();
}

bool CEngineSet::HasEngine() const
{
    return !IsEmpty();
}

// The mount description, motor diameter and m_Engine are left as they are.
void CEngineSet::Clear()
{
    m_nCount = kDefaultCount;
    m_Code.clear();
    m_Mfg.clear();
    m_dIgniteAt = 0.0;
    m_dOverhang = kDefaultOverhang;
    m_dCGCasing = 0.0;
    m_nMountSerialNo = kDefaultSerialNo;
    m_dEjectAt = 0.0;
    m_dRotateXaboutY = 0.0;
    m_dRotateEngineAxisAboutX = 0.0;
    resetRunTimeMembers();
}

void CEngineSet::resetRunTimeMembers()
{
    // The two value arrays, m_dMotorValues and m_dMoreValues, are not reset here.
    m_pReference = nullptr;
    m_nReferenceIndex = kDefaultReferenceIndex;
    m_RunText = QString::fromLatin1(kDefaultRunText);
    m_dRunValue[0] = 0.0;
    m_dRunValue[1] = 0.0;
    m_nFlags = 0;
    m_bRunFlag = false;
}

CEngineSet& CEngineSet::operator=(const CEngineSet& other)
{
    if (this == &other)
        return *this;
    // Clone copies the persistent fields; the count, motor and run-time members are then set apart
    // from it.
    other.Clone(this);
    // An assigned mount holds one motor, whatever the source held.
    m_nCount = kDefaultCount;
    // With the looked-up motor copied, thrust and mass answer as the source's do, without a new
    // lookup.
    m_Engine = other.m_Engine;
    copyRunTimeMembers(other);
    return *this;
}

void CEngineSet::copyRunTimeMembers(const CEngineSet& other)
{
    // The flags word belongs to this mount and is not taken over.
    m_pReference = other.m_pReference;
    m_nReferenceIndex = other.m_nReferenceIndex;
    m_RunText = other.m_RunText;
    m_dRunValue[0] = other.m_dRunValue[0];
    m_dRunValue[1] = other.m_dRunValue[1];
    m_bRunFlag = other.m_bRunFlag;
    for (int i = 0; i < 10; ++i)
        m_dMotorValues[i] = other.m_dMotorValues[i];
    for (int i = 0; i < 7; ++i)
        m_dMoreValues[i] = other.m_dMoreValues[i];
}

bool CEngineSet::LoadEngineFromDatabase(CEngineDatabase* database)
{
    // The exit area is zeroed first, so it is 0 on every path that finds no motor.
    m_dMotorValues[kExitAreaIndex] = 0.0;
    if (IsEmpty()) {
        // An empty mount has no motor: nothing of an earlier one may give it thrust or mass.
        m_Engine.Clear();
        m_dMotorValues[kPropMassIndex] = 0.0;
        return true;
    }

    // FindEngine takes 8-bit texts in the local encoding; holding them in locals keeps their data
    // valid through the call.
    const QByteArray code = m_Code.toLocal8Bit();
    const QByteArray mfg = m_Mfg.toLocal8Bit();
    if (!database || !database->FindEngine(code.constData(), mfg.constData(), m_Engine)) {
        // The motor of an earlier look-up must not stand in for the one not found.
        m_Engine.Clear();
        m_dMotorValues[kPropMassIndex] = 0.0;
        return false;
    }

    // The exit area is computed from the motor's exit diameter in millimetres; the propellant mass
    // is taken in kilograms.
    m_dMotorValues[kExitAreaIndex] = CircleArea(m_Engine.GetExitDia(DIM_MILLIMETERS));
    m_dMotorValues[kPropMassIndex] = m_Engine.GetPropMass(MASS_KILOGRAMS);
    return true;
}

void CEngineSet::AppendEjectionDelay(QString& text, bool shortForm) const
{
    // Exact comparison works because the special delays are stored as these exact values.
    if (m_dEjectAt == kEjectWithAll)
        text += shortForm ? QStringLiteral("*") : QStringLiteral("ALL");
    else if (m_dEjectAt == kEjectPlugged)
        text += QStringLiteral("Plugged");
    else
        text += secondsText(m_dEjectAt);
}

// For code "C6" with an ejection delay of 5 and ignition at 0.5, without the manufacturer, this
// appends "C6-5-0.50".
void CEngineSet::AppendDesc(QString& text, bool withMfg) const
{
    if (IsEmpty()) {
        // An empty mount reads as such; it has no ejection charge to describe.
        text += QCoreApplication::translate("CEngineSet", "empty");
        return;
    }
    if (withMfg) {
        text += m_Mfg;
        text += QLatin1Char(' ');
    }
    text += m_Code;
    text += QLatin1Char('-');
    AppendEjectionDelay(text, true);
    // An ignition delay is appended only when it is positive.
    if (m_dIgniteAt > 0.0) {
        text += QLatin1Char('-');
        text += secondsText(m_dIgniteAt);
    }
}

double CEngineSet::GetThrust(double t) const
{
    // The no-thrust flag overrides the pulse curve as well.
    if (m_nFlags & FlagNoThrust)
        return 0.0;

    const double x = t - m_dIgniteAt;
    if (m_nFlags & FlagPulseCurve) {
        // A 3 ms trapezoid holding half the motor's total impulse.
        const double k = 250.0 * m_Engine.GetTotalImpulse(FORCE_NEWTONS);
        double times[] = {0.0, 0.001, 0.002, 0.003, 1e200};
        double thrusts[] = {0.0, k, k, 0.0, 0.0};
        double thrust = 0.0;
        LinInterp(times, thrusts, 5, x, thrust);
        return thrust;
    }
    // With ignition at 1.5 s, t = 2.0 reads the motor's curve at 0.5 s; up to and including
    // ignition the thrust is 0.
    if (x > 0.0)
        return m_Engine.Interpolate(x, 0);
    return 0.0;
}

double CEngineSet::GetMass(double t) const
{
    const double x = t - m_dIgniteAt;
    // Up to and including ignition (and for a NaN time, which fails the test), the answer is the
    // full initial mass in kilograms.
    if (!(x > 0.0))
        return m_Engine.GetInitMass(MASS_KILOGRAMS);
    // Before ignition of the motor itself, past burn-out and during the burn the motor's own
    // mass over its burn time answers.
    return m_Engine.GetMass(x);
}

void CEngineSet::Cleanup_CEngineSet_Resources()
{
}
