/*
 * Holds one motor: its identity, sizes, masses, ejection delays, graph-axis settings and an owned,
 * time-ordered list of curve points, along with values derived from that curve. Four parallel
 * 37-entry tables (names, XML kinds, data types, text forms) line up with the cases of
 * GetElementPointer; text reading, text writing and XML output walk the members through them. Most
 * curve edits sort the points by time and then recalculate impulse, peak and average thrust, Isp
 * and mass fraction, which also rewrites each point's mass and CG when the auto-calc flags are on.
 * Ignite switches GetMass from the initial mass to values taken over the burn, and
 * RASPWriteProblems with ExceedsRASPLimitations tell what a RASP file cannot carry.
 */
#include "CEngine.h"
#include "ZelErrorCodes.h"

#include <QCoreApplication>
#include <QRegExp>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ElementTable.h"
#include "ThrustCurveSort.h"
#include "ZelXmlFile.h"
#include "ZelXmlStream.h"
#include "mathlib.h"
#include "unitslib.h"

namespace {

// IsIdentical allows this tolerance between two real members. Texts, integers, flags and delays
// must match exactly.
constexpr double kIdenticalTolerance = 1e-6;
// Turns impulse per kilogram of propellant (N·s/kg) into specific impulse in seconds.
constexpr double kStandardGravity = 9.80665;
// The RASP layout carries at most this many points.
constexpr int kRaspMaxPoints = 64;

// How an element's member is held, for its text form.
enum ValueForm { FormText, FormType, FormReal, FormDelays, FormBool, FormInt, FormCollection };

// Indexed like the element names. GetElement, ReadElement and HoldsDefault use it to choose how to
// treat the member that GetElementPointer returns. A member added to one table must go at the same
// place in all four tables and in GetElementPointer.
const int kElementForm[] = {
    FormText,       // mfg
    FormText,       // code
    FormType,       // Type
    FormReal,       // dia
    FormReal,       // len
    FormReal,       // initWt
    FormReal,       // propWt
    FormDelays,     // delays
    FormBool,       // auto-calc-mass
    FormBool,       // auto-calc-cg
    FormReal,       // avgThrust
    FormReal,       // peakThrust
    FormReal,       // throatDia
    FormReal,       // exitDia
    FormReal,       // Itot
    FormReal,       // burn-time
    FormReal,       // massFrac
    FormReal,       // Isp
    FormInt,        // tDiv
    FormReal,       // tStep
    FormBool,       // tFix
    FormInt,        // FDiv
    FormReal,       // FStep
    FormBool,       // FFix
    FormInt,        // mDiv
    FormReal,       // mStep
    FormBool,       // mFix
    FormInt,        // cgDiv
    FormReal,       // cgStep
    FormBool,       // cgFix
    FormCollection, // data
    FormText,       // comments
    FormBool,       // ignited
    FormReal,       // TempBurnTime
    FormReal,       // TempPeakThrust
    FormReal,       // ewt
    FormText,       // fileSpec
};

// A null pointer gives an empty text rather than reaching QString::fromUtf8.
QString textFromUtf8(const char* text)
{
    return text == nullptr ? QString() : QString::fromUtf8(text);
}

// Uses the "QObject" context, which is the one the QT_TRANSLATE_NOOP markers in Validate name, so
// those strings find their translations.
QString translated(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

const char* CEngine::m_CEngine_ElementName = "engine";

// Element names in index order. The position of a name is its member's case number in
// GetElementPointer.
const char* const CEngine::m_CEngine_ElementNames[] = {
    "mfg", "code", "Type", "dia", "len", "initWt", "propWt", "delays",
    "auto-calc-mass", "auto-calc-cg", "avgThrust", "peakThrust", "throatDia", "exitDia",
    "Itot", "burn-time", "massFrac", "Isp",
    "tDiv", "tStep", "tFix", "FDiv", "FStep", "FFix",
    "mDiv", "mStep", "mFix", "cgDiv", "cgStep", "cgFix",
    "data", "comments", "ignited", "TempBurnTime", "TempPeakThrust", "ewt", "fileSpec",
};

// Every scalar is an attribute. The curve is the one collection and the comments the one child
// element. The last five members, ignited to fileSpec, are marked ELEMENT_NOT_WRITTEN.
const int CEngine::m_CEngine_ElementType[] = {
    ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE,       // mfg code Type dia
    ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE,       // len initWt propWt delays
    ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE,       // auto x2, avg, peak
    ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE,       // throat exit Itot burn-time
    ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE,                                             // massFrac Isp
    ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE,                          // time axis
    ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE,                          // thrust axis
    ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE,                          // mass axis
    ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE, ELEMENT_ATTRIBUTE,                          // CG axis
    ELEMENT_COLLECTION,                                                               // data
    ELEMENT_CHILD,                                                                    // comments
    ELEMENT_NOT_WRITTEN, ELEMENT_NOT_WRITTEN, ELEMENT_NOT_WRITTEN,                    // ignited TempBurnTime TempPeakThrust
    ELEMENT_NOT_WRITTEN, ELEMENT_NOT_WRITTEN,                                         // ewt fileSpec
};

const int CEngine::m_CEngine_ElementDataType[] = {
    DATA_TEXT,    // mfg
    DATA_TEXT,    // code
    DATA_OTHER,   // Type
    DATA_LENGTH,  // dia
    DATA_LENGTH,  // len
    DATA_MASS,    // initWt
    DATA_MASS,    // propWt
    DATA_OTHER,   // delays
    DATA_OTHER,   // auto-calc-mass
    DATA_OTHER,   // auto-calc-cg
    DATA_FORCE,   // avgThrust
    DATA_FORCE,   // peakThrust
    DATA_LENGTH,  // throatDia
    DATA_LENGTH,  // exitDia
    DATA_FORCE,   // Itot
    DATA_SECONDS, // burn-time
    DATA_NUMBER,  // massFrac
    DATA_SECONDS, // Isp
    DATA_INT,     // tDiv
    DATA_NUMBER,  // tStep
    DATA_OTHER,   // tFix
    DATA_INT,     // FDiv
    DATA_NUMBER,  // FStep
    DATA_OTHER,   // FFix
    DATA_INT,     // mDiv
    DATA_NUMBER,  // mStep
    DATA_OTHER,   // mFix
    DATA_INT,     // cgDiv
    DATA_NUMBER,  // cgStep
    DATA_OTHER,   // cgFix
    DATA_OTHER,   // data
    DATA_TEXT,    // comments
    DATA_OTHER,   // ignited
    DATA_NUMBER,  // TempBurnTime
    DATA_FORCE,   // TempPeakThrust
    DATA_MASS,    // ewt
    DATA_TEXT,    // fileSpec
};

const int CEngine::m_CEngine_ElementCount = 37;

// These asserts stop the build if any table's length drifts from the count of 37.
static_assert(sizeof(CEngine::m_CEngine_ElementNames) / sizeof(const char*) == 37, "motor element names");
static_assert(sizeof(CEngine::m_CEngine_ElementType) / sizeof(int) == 37, "motor element kinds");
static_assert(sizeof(CEngine::m_CEngine_ElementDataType) / sizeof(int) == 37, "motor element data types");
static_assert(sizeof(kElementForm) / sizeof(int) == 37, "motor element forms");

// ---------------------------------------------------------------------------------------------
// Construction, copying, comparison

CEngine::CEngine()
{
    // The members start unset, so Clear gives each one its default and sets the type's
    // always-present flag.
    Clear();
}

CEngine::CEngine(const CEngine& other)
{
    // Clear gives every member, the type's always-present flag included, a value before copyFrom
    // overwrites the copied ones.
    Clear();
    copyFrom(other);
}

CEngine::~CEngine()
{
    // Frees the owned curve points. Delays are a plain value list.
    Cleanup_CEngine_Resources();
}

CEngine& CEngine::operator=(const CEngine& other)
{
    // Copying a motor onto itself would delete the curve it is about to copy.
    if (this != &other)
        copyFrom(other);
    return *this;
}

// With no target, a new motor is allocated and handed to the caller, who then owns it. Cloning
// onto itself returns the motor unchanged.
CEngine* CEngine::Clone(CEngine* target) const
{
    if (target == nullptr)
        target = new CEngine();
    if (target != this)
        target->copyFrom(*this);
    return target;
}

// A deep copy: each point is cloned, so the two motors never share point objects. A self copy is
// kept out by operator= and Clone.
void CEngine::copyFrom(const CEngine& other)
{
    m_Mfg = other.m_Mfg;
    m_Code = other.m_Code;
    // Only the ZelBaseEnumAttribute part of the type is assigned, as in SetType.
    m_Type.ZelBaseEnumAttribute::operator=(other.m_Type);
    m_dDiameter = other.m_dDiameter;
    m_dLength = other.m_dLength;
    m_dInitMass = other.m_dInitMass;
    m_dPropMass = other.m_dPropMass;
    m_Delays = other.m_Delays;
    m_bAutoCalcMass = other.m_bAutoCalcMass;
    m_bAutoCalcCG = other.m_bAutoCalcCG;
    m_dAvgThrust = other.m_dAvgThrust;
    m_dPeakThrust = other.m_dPeakThrust;
    m_dThroatDia = other.m_dThroatDia;
    m_dExitDia = other.m_dExitDia;
    m_dTotalImpulse = other.m_dTotalImpulse;
    m_dBurnTime = other.m_dBurnTime;
    m_dMassFraction = other.m_dMassFraction;
    m_dIsp = other.m_dIsp;
    m_nTimeDivisions = other.m_nTimeDivisions;
    m_dTimeStepSize = other.m_dTimeStepSize;
    m_bTimeFixedDivisions = other.m_bTimeFixedDivisions;
    m_nThrustDivisions = other.m_nThrustDivisions;
    m_dThrustStepSize = other.m_dThrustStepSize;
    m_bThrustFixedDivisions = other.m_bThrustFixedDivisions;
    m_nMassDivisions = other.m_nMassDivisions;
    m_dMassStepSize = other.m_dMassStepSize;
    m_bMassFixedDivisions = other.m_bMassFixedDivisions;
    m_nCGDivisions = other.m_nCGDivisions;
    m_dCGStepSize = other.m_dCGStepSize;
    m_bCGFixedDivisions = other.m_bCGFixedDivisions;

    // The old points are freed before the clones are added, so none of them leaks.
    deletePoints();
    m_Data.reserve(other.m_Data.size());
    for (const CEngineDataPoint* point : other.m_Data)
        m_Data.append(point->Clone(nullptr));

    m_Comments = other.m_Comments;
    m_bIgnited = other.m_bIgnited;
    m_dTempBurnTime = other.m_dTempBurnTime;
    m_dTempPeakThrust = other.m_dTempPeakThrust;
    m_dEmptyMass = other.m_dEmptyMass;
    m_FileSpec = other.m_FileSpec;
}

// Reals compare within kIdenticalTolerance. The point count and order must match, and the points
// are compared pairwise by their own IsIdentical.
bool CEngine::IsIdentical(const CEngine& other) const
{
    auto same = [](double a, double b) { return DoubleEquals(a, b, kIdenticalTolerance); };

    if (m_Mfg != other.m_Mfg || m_Code != other.m_Code || m_Comments != other.m_Comments
        || m_FileSpec != other.m_FileSpec)
        return false;
    if (!m_Type.IsIdentical(static_cast<const ZelBaseEnumAttribute&>(other.m_Type)))
        return false;
    if (!same(m_dDiameter, other.m_dDiameter) || !same(m_dLength, other.m_dLength)
        || !same(m_dInitMass, other.m_dInitMass) || !same(m_dPropMass, other.m_dPropMass)
        || !same(m_dAvgThrust, other.m_dAvgThrust) || !same(m_dPeakThrust, other.m_dPeakThrust)
        || !same(m_dThroatDia, other.m_dThroatDia) || !same(m_dExitDia, other.m_dExitDia)
        || !same(m_dTotalImpulse, other.m_dTotalImpulse) || !same(m_dBurnTime, other.m_dBurnTime)
        || !same(m_dMassFraction, other.m_dMassFraction) || !same(m_dIsp, other.m_dIsp)
        || !same(m_dTimeStepSize, other.m_dTimeStepSize) || !same(m_dThrustStepSize, other.m_dThrustStepSize)
        || !same(m_dMassStepSize, other.m_dMassStepSize) || !same(m_dCGStepSize, other.m_dCGStepSize)
        || !same(m_dTempBurnTime, other.m_dTempBurnTime) || !same(m_dTempPeakThrust, other.m_dTempPeakThrust)
        || !same(m_dEmptyMass, other.m_dEmptyMass))
        return false;
    if (m_nTimeDivisions != other.m_nTimeDivisions || m_nThrustDivisions != other.m_nThrustDivisions
        || m_nMassDivisions != other.m_nMassDivisions || m_nCGDivisions != other.m_nCGDivisions)
        return false;
    if (m_bAutoCalcMass != other.m_bAutoCalcMass || m_bAutoCalcCG != other.m_bAutoCalcCG
        || m_bTimeFixedDivisions != other.m_bTimeFixedDivisions
        || m_bThrustFixedDivisions != other.m_bThrustFixedDivisions
        || m_bMassFixedDivisions != other.m_bMassFixedDivisions
        || m_bCGFixedDivisions != other.m_bCGFixedDivisions || m_bIgnited != other.m_bIgnited)
        return false;
    if (m_Delays != other.m_Delays)
        return false;
    if (m_Data.size() != other.m_Data.size())
        return false;
    for (int i = 0; i < m_Data.size(); ++i) {
        if (!m_Data.at(i)->IsIdentical(*other.m_Data.at(i)))
            return false;
    }
    return true;
}

void CEngine::Clear()
{
    m_Type.SetAlwaysPresent(true);
    ClearMembers(true);
}

// Sets every member to the value a fresh motor has. HoldsDefault and HoldsGraphSettings compare
// against a freshly built motor, so changing a value here changes what they count as default.
void CEngine::ClearMembers(bool)
{
    m_Mfg.clear();
    m_Code.clear();
    // Back to value 1 without the has-value flag; the always-present flag stays.
    const bool alwaysPresent = m_Type.IsAlwaysPresent();
    m_Type = CEngine_type();
    m_Type.SetAlwaysPresent(alwaysPresent);
    m_dDiameter = 0.0;
    m_dLength = 0.0;
    m_dInitMass = 0.0;
    m_dPropMass = 0.0;
    m_Delays.clear();
    m_bAutoCalcMass = true;
    m_bAutoCalcCG = true;
    m_dAvgThrust = 0.0;
    m_dPeakThrust = 0.0;
    m_dThroatDia = 0.0;
    m_dExitDia = 0.0;
    m_dTotalImpulse = 0.0;
    m_dBurnTime = 0.0;
    m_dMassFraction = 0.0;
    m_dIsp = 0.0;
    // A step size of -1 with 10 fixed divisions is each graph axis's cleared state.
    m_nTimeDivisions = 10;
    m_dTimeStepSize = -1.0;
    m_bTimeFixedDivisions = true;
    m_nThrustDivisions = 10;
    m_dThrustStepSize = -1.0;
    m_bThrustFixedDivisions = true;
    m_nMassDivisions = 10;
    m_dMassStepSize = -1.0;
    m_bMassFixedDivisions = true;
    m_nCGDivisions = 10;
    m_dCGStepSize = -1.0;
    m_bCGFixedDivisions = true;
    deletePoints();
    m_Comments.clear();
    m_bIgnited = false;
    m_dTempBurnTime = 0.0;
    m_dTempPeakThrust = 0.0;
    m_dEmptyMass = 0.0;
    m_FileSpec.clear();
}

// m_Data owns its points: each one is deleted before the list empties.
void CEngine::deletePoints()
{
    qDeleteAll(m_Data);
    m_Data.clear();
}

void CEngine::ClearDelays()
{
    m_Delays.clear();
}

void CEngine::ClearData()
{
    deletePoints();
}

void CEngine::ClearThrustData()
{
    deletePoints();
}

// Called by the destructor.
void CEngine::Cleanup_CEngine_Resources()
{
    ClearDelays();
    ClearData();
}

// Any delay at or above PluggedDelay marks a plugged configuration. An empty list gives false.
bool CEngine::hasPluggedConfiguration() const
{
    for (int delay : m_Delays) {
        if (delay >= PluggedDelay)
            return true;
    }
    return false;
}

void CEngine::Reload()
{
    // Only the ignition flag changes. GetMass and GetMassBurnRate read it.
    m_bIgnited = false;
}

void CEngine::Ignite()
{
    m_bIgnited = true;
}

// ---------------------------------------------------------------------------------------------
// Element-table interface

int CEngine::GetElementCount() const
{
    return m_CEngine_ElementCount;
}

int CEngine::GetElementIndex(const char* name) const
{
    return ElementText::IndexOfName(m_CEngine_ElementNames, m_CEngine_ElementCount, name);
}

const char* CEngine::GetElementName(int index) const
{
    return ElementTableOps::TableEntry<const char*>(m_CEngine_ElementNames, m_CEngine_ElementCount, index, nullptr);
}

// Returns false when the member has nothing to write: an empty text, a type without a set value,
// no delays, the curve, or an index out of range. Reals, flags and integers always give text.
bool CEngine::GetElement(int index, QString& text) const
{
    if (index < 0 || index >= m_CEngine_ElementCount)
        return false;
    // GetElementPointer is non-const. The member is only read here.
    const void* member = const_cast<CEngine*>(this)->GetElementPointer(index);
    switch (kElementForm[index]) {
    case FormText: {
        const QString& value = *static_cast<const QString*>(member);
        if (value.isEmpty())
            return false;
        text = value;
        return true;
    }
    case FormType:
        if (!m_Type.HasValueSet())
            return false;
        // FormatAs returns 0 when it succeeds.
        return m_Type.FormatAs(text) == 0;
    case FormReal:
        text = ElementText::FormatReal(*static_cast<const double*>(member));
        return true;
    case FormDelays: {
        if (m_Delays.isEmpty())
            return false;
        QStringList parts;
        parts.reserve(m_Delays.size());
        // Example: delays 3, 5 and 7 give the text "3,5,7".
        for (int delay : m_Delays)
            parts.append(QString("%1").arg(delay));
        text = parts.join(QLatin1Char(','));
        return true;
    }
    case FormBool:
        text = ElementText::FormatBool(*static_cast<const bool*>(member));
        return true;
    case FormInt:
        text = ElementText::FormatInt(*static_cast<const int*>(member));
        return true;
    default:
        return false;
    }
}

bool CEngine::GetElement(const char* name, QString& text) const
{
    return ElementTableOps::GetElementByName(*this, name, text);
}

// Returns 0 whether or not the text parsed. ReadElement tells the outcome.
unsigned CEngine::SetElement(int index, const QString& text)
{
    ReadElement(index, text);
    return 0;
}

bool CEngine::ReadElement(int index, const QString& text)
{
    if (index < 0 || index >= m_CEngine_ElementCount)
        return false;
    void* member = GetElementPointer(index);
    switch (kElementForm[index]) {
    case FormText:
        *static_cast<QString*>(member) = text;
        return true;
    case FormType:
        // Parse returns 0 when it knows the keyword. Otherwise its code turns into false here.
        return m_Type.Parse(text) == 0;
    case FormReal:
        return ElementText::ParseReal(text, *static_cast<double*>(member));
    // Example: "3,,7" stores 3, 0 and 7, then returns false because the empty part did not
    // convert.
    case FormDelays: {
        // Parts that are no number read as 0, so an empty text gives the one delay 0.
        m_Delays.clear();
        bool converted = true;
        const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
        for (const QString& part : parts) {
            bool ok = false;
            m_Delays.append(part.toInt(&ok, 10));
            converted = converted && ok;
        }
        return converted;
    }
    // converted tells whether the text was a recognised flag. The member is written either way.
    case FormBool: {
        bool converted = false;
        *static_cast<bool*>(member) = ElementText::ParseBool(text, &converted);
        return converted;
    }
    case FormInt:
        return ElementText::ParseInt(text, *static_cast<int*>(member));
    default:
        // The curve is no text.
        return false;
    }
}

// Compares the member at index with the same member of a freshly built motor. The curve counts as
// default only when it is empty, and an index out of range gives false.
bool CEngine::HoldsDefault(int index) const
{
    if (index < 0 || index >= m_CEngine_ElementCount)
        return false;
    // A fresh motor supplies the defaults, so ClearMembers stays the one place where they are set.
    const CEngine defaults;
    const void* member = const_cast<CEngine*>(this)->GetElementPointer(index);
    const void* initial = const_cast<CEngine&>(defaults).GetElementPointer(index);
    switch (kElementForm[index]) {
    case FormText:
        return *static_cast<const QString*>(member) == *static_cast<const QString*>(initial);
    case FormType:
        return m_Type.IsIdentical(static_cast<const ZelBaseEnumAttribute&>(defaults.m_Type));
    case FormReal:
        // Exactly, as read: any other value is something the file says.
        return *static_cast<const double*>(member) == *static_cast<const double*>(initial);
    case FormDelays:
        return m_Delays == defaults.m_Delays;
    case FormBool:
        return *static_cast<const bool*>(member) == *static_cast<const bool*>(initial);
    case FormInt:
        return *static_cast<const int*>(member) == *static_cast<const int*>(initial);
    case FormCollection:
        return m_Data.isEmpty();
    default:
        return false;
    }
}

unsigned CEngine::SetElement(const char* name, const QString& text)
{
    return ElementTableOps::SetElementByName(*this, name, text);
}

int CEngine::GetElementType(int index) const
{
    return ElementTableOps::TableEntry(m_CEngine_ElementType, m_CEngine_ElementCount, index, 0);
}

int CEngine::GetElementDataType(int index) const
{
    return ElementTableOps::TableEntry(m_CEngine_ElementDataType, m_CEngine_ElementCount, index, 0);
}

// Case numbers follow the order of the element tables. An index outside them gives nullptr, which
// each caller in this file rules out with its own range check first.
void* CEngine::GetElementPointer(int index)
{
    switch (index) {
    case 0: return &m_Mfg;
    case 1: return &m_Code;
    case 2: return &m_Type;
    case 3: return &m_dDiameter;
    case 4: return &m_dLength;
    case 5: return &m_dInitMass;
    case 6: return &m_dPropMass;
    case 7: return &m_Delays;
    case 8: return &m_bAutoCalcMass;
    case 9: return &m_bAutoCalcCG;
    case 10: return &m_dAvgThrust;
    case 11: return &m_dPeakThrust;
    case 12: return &m_dThroatDia;
    case 13: return &m_dExitDia;
    case 14: return &m_dTotalImpulse;
    case 15: return &m_dBurnTime;
    case 16: return &m_dMassFraction;
    case 17: return &m_dIsp;
    case 18: return &m_nTimeDivisions;
    case 19: return &m_dTimeStepSize;
    case 20: return &m_bTimeFixedDivisions;
    case 21: return &m_nThrustDivisions;
    case 22: return &m_dThrustStepSize;
    case 23: return &m_bThrustFixedDivisions;
    case 24: return &m_nMassDivisions;
    case 25: return &m_dMassStepSize;
    case 26: return &m_bMassFixedDivisions;
    case 27: return &m_nCGDivisions;
    case 28: return &m_dCGStepSize;
    case 29: return &m_bCGFixedDivisions;
    case 30: return &m_Data;
    case 31: return &m_Comments;
    case 32: return &m_bIgnited;
    case 33: return &m_dTempBurnTime;
    case 34: return &m_dTempPeakThrust;
    case 35: return &m_dEmptyMass;
    case 36: return &m_FileSpec;
    default: return nullptr;
    }
}

// The lambda writes the curve, the one member with no text form. The attributes and the comments
// are left to ElementTableOps.
unsigned CEngine::WriteXML(ZelXmlFile& writer) const
{
    return ElementTableOps::WriteXML(*this, m_CEngine_ElementName, writer,
                                     [this](ZelXmlFile& w) { return WriteXMLContent(w); });
}

// Wraps the points in a "data" element, index 30 of the names. The returned code is the last
// point's, and 0 when there are no points.
unsigned CEngine::WriteXMLContent(ZelXmlFile& writer) const
{
    const QString name = QString::fromLatin1(m_CEngine_ElementNames[30]);
    writer.WriteElementStart(name, 1);
    unsigned result = 0;
    for (const CEngineDataPoint* point : m_Data)
        result = point->WriteXML(writer);
    writer.WriteElementEnd(name, 1);
    return result;
}

unsigned CEngine::WriteXMLStream(ZelXmlStream& writer) const
{
    return ElementTableOps::WriteXML(*this, m_CEngine_ElementName, writer,
                                     [this](ZelXmlStream& w) { return WriteXMLContentStream(w); });
}

// Same as WriteXMLContent, for the stream writer.
unsigned CEngine::WriteXMLContentStream(ZelXmlStream& writer) const
{
    const QString name = QString::fromLatin1(m_CEngine_ElementNames[30]);
    writer.WriteElementStart(name, 1);
    unsigned result = 0;
    for (const CEngineDataPoint* point : m_Data)
        result = point->WriteXMLStream(writer);
    writer.WriteElementEnd(name, 1);
    return result;
}

bool CEngine::HasAttributesForOutput() const
{
    return ElementTableOps::HasAttributesForOutput(*this);
}

bool CEngine::HasNonAttributesForOutput() const
{
    return ElementTableOps::HasNonAttributesForOutput(*this);
}

int CEngine::GetContentIndex() const
{
    return ElementTableOps::GetContentIndex(*this);
}

// ---------------------------------------------------------------------------------------------
// Accessors

QString CEngine::GetMfg() const { return m_Mfg; }
void CEngine::SetMfg(const QString& mfg) { m_Mfg = mfg; }
// A null pointer leaves an empty manufacturer, as the other char-pointer setters do for their
// texts.
void CEngine::SetMfg(const char* mfg) { m_Mfg = textFromUtf8(mfg); }
QString CEngine::GetCode() const { return m_Code; }
void CEngine::SetCode(const QString& code) { m_Code = code; }
void CEngine::SetCode(const char* code) { m_Code = textFromUtf8(code); }

unsigned CEngine::GetType() const
{
    return m_Type.GetValue();
}

void CEngine::SetType(const CEngine_type& type)
{
    m_Type.ZelBaseEnumAttribute::operator=(type);
}

// Returns the code from SetValue, so an unsupported value is reported to the caller.
unsigned CEngine::SetType(unsigned value)
{
    return m_Type.SetValue(value);
}

// A null keyword is refused with EnumValueNotSupported and leaves the type unchanged.
unsigned CEngine::SetType(const char* keyword)
{
    if (keyword == nullptr)
        return ZelErrorCode::EnumValueNotSupported;
    return m_Type.Parse(QString::fromUtf8(keyword));
}

// Lengths are stored in millimeters, and getters and setters convert to or from the caller's unit.
// The setters return the stored millimeter value, not the value in the caller's unit.
double CEngine::GetDiameter(int dimUnits) const { return ConvertDim(m_dDiameter, DIM_MILLIMETERS, dimUnits, -1); }
double CEngine::SetDiameter(double value, int dimUnits)
{
    m_dDiameter = ConvertDim(value, dimUnits, DIM_MILLIMETERS, -1);
    return m_dDiameter;
}
double CEngine::GetLength(int dimUnits) const { return ConvertDim(m_dLength, DIM_MILLIMETERS, dimUnits, -1); }
double CEngine::SetLength(double value, int dimUnits)
{
    m_dLength = ConvertDim(value, dimUnits, DIM_MILLIMETERS, -1);
    return m_dLength;
}
// Masses are stored in grams. The setters return grams.
double CEngine::GetInitMass(int massUnits) const { return ConvertMass(m_dInitMass, MASS_GRAMS, massUnits, -1); }
double CEngine::SetInitMass(double value, int massUnits)
{
    m_dInitMass = ConvertMass(value, massUnits, MASS_GRAMS, -1);
    return m_dInitMass;
}
double CEngine::GetPropMass(int massUnits) const { return ConvertMass(m_dPropMass, MASS_GRAMS, massUnits, -1); }
double CEngine::SetPropMass(double value, int massUnits)
{
    m_dPropMass = ConvertMass(value, massUnits, MASS_GRAMS, -1);
    return m_dPropMass;
}

void CEngine::SetDelays(const QVector<int>& delays) { m_Delays = delays; }
// Returns a reference, so callers can edit the delays in place.
QVector<int>& CEngine::GetDelays() { return m_Delays; }

bool CEngine::GetAutoCalcMass() const { return m_bAutoCalcMass; }
void CEngine::SetAutoCalcMass(bool on) { m_bAutoCalcMass = on; }
bool CEngine::GetAutoCalcCG() const { return m_bAutoCalcCG; }
void CEngine::SetAutoCalcCG(bool on) { m_bAutoCalcCG = on; }

// Forces are stored in newtons. The setters return newtons.
double CEngine::GetAvgThrust(int forceUnits) const { return ConvertForce(m_dAvgThrust, FORCE_NEWTONS, forceUnits, -1); }
double CEngine::SetAvgThrust(double value, int forceUnits)
{
    m_dAvgThrust = ConvertForce(value, forceUnits, FORCE_NEWTONS, -1);
    return m_dAvgThrust;
}
double CEngine::GetPeakThrust(int forceUnits) const { return ConvertForce(m_dPeakThrust, FORCE_NEWTONS, forceUnits, -1); }
double CEngine::SetPeakThrust(double value, int forceUnits)
{
    m_dPeakThrust = ConvertForce(value, forceUnits, FORCE_NEWTONS, -1);
    return m_dPeakThrust;
}
double CEngine::GetThroatDia(int dimUnits) const { return ConvertDim(m_dThroatDia, DIM_MILLIMETERS, dimUnits, -1); }
double CEngine::SetThroatDia(double value, int dimUnits)
{
    m_dThroatDia = ConvertDim(value, dimUnits, DIM_MILLIMETERS, -1);
    return m_dThroatDia;
}
double CEngine::GetExitDia(int dimUnits) const { return ConvertDim(m_dExitDia, DIM_MILLIMETERS, dimUnits, -1); }
double CEngine::SetExitDia(double value, int dimUnits)
{
    m_dExitDia = ConvertDim(value, dimUnits, DIM_MILLIMETERS, -1);
    return m_dExitDia;
}
// Total impulse passes through the force conversion and is stored in newton seconds, the unit
// AlternateCalculateThrustData produces.
double CEngine::GetTotalImpulse(int forceUnits) const
{
    return ConvertForce(m_dTotalImpulse, FORCE_NEWTONS, forceUnits, -1);
}
double CEngine::SetTotalImpulse(double value, int forceUnits)
{
    m_dTotalImpulse = ConvertForce(value, forceUnits, FORCE_NEWTONS, -1);
    return m_dTotalImpulse;
}

// Burn time and Isp (seconds) and mass fraction (percent) are stored as given, with no conversion.
double CEngine::GetTimeToBurnout() const { return m_dBurnTime; }
double CEngine::SetTimeToBurnout(double seconds) { m_dBurnTime = seconds; return m_dBurnTime; }
double CEngine::GetMassFraction() const { return m_dMassFraction; }
double CEngine::SetMassFraction(double percent) { m_dMassFraction = percent; return m_dMassFraction; }
double CEngine::GetSpecificImpulse() const { return m_dIsp; }
double CEngine::SetSpecificImpulse(double seconds) { m_dIsp = seconds; return m_dIsp; }

// Graph axis settings. HoldsGraphSettings reports any of them that differ from the values of a
// fresh motor.
int CEngine::GetTimeDivisions() const { return m_nTimeDivisions; }
void CEngine::SetTimeDivisions(int divisions) { m_nTimeDivisions = divisions; }
double CEngine::GetTimeStepSize() const { return m_dTimeStepSize; }
double CEngine::SetTimeStepSize(double step) { m_dTimeStepSize = step; return m_dTimeStepSize; }
bool CEngine::GetTimeFixedDivisions() const { return m_bTimeFixedDivisions; }
void CEngine::SetTimeFixedDivisions(bool fixed) { m_bTimeFixedDivisions = fixed; }
int CEngine::GetThrustDivisions() const { return m_nThrustDivisions; }
void CEngine::SetThrustDivisions(int divisions) { m_nThrustDivisions = divisions; }
double CEngine::GetThrustStepSize() const { return m_dThrustStepSize; }
double CEngine::SetThrustStepSize(double step) { m_dThrustStepSize = step; return m_dThrustStepSize; }
bool CEngine::GetThrustFixedDivisions() const { return m_bThrustFixedDivisions; }
void CEngine::SetThrustFixedDivisions(bool fixed) { m_bThrustFixedDivisions = fixed; }
int CEngine::GetMassDivisions() const { return m_nMassDivisions; }
void CEngine::SetMassDivisions(int divisions) { m_nMassDivisions = divisions; }
double CEngine::GetMassStepSize() const { return m_dMassStepSize; }
double CEngine::SetMassStepSize(double step) { m_dMassStepSize = step; return m_dMassStepSize; }
bool CEngine::GetMassFixedDivisions() const { return m_bMassFixedDivisions; }
void CEngine::SetMassFixedDivisions(bool fixed) { m_bMassFixedDivisions = fixed; }
int CEngine::GetCGDivisions() const { return m_nCGDivisions; }
void CEngine::SetCGDivisions(int divisions) { m_nCGDivisions = divisions; }
double CEngine::GetCGStepSize() const { return m_dCGStepSize; }
double CEngine::SetCGStepSize(double step) { m_dCGStepSize = step; return m_dCGStepSize; }
bool CEngine::GetCGFixedDivisions() const { return m_bCGFixedDivisions; }
void CEngine::SetCGFixedDivisions(bool fixed) { m_bCGFixedDivisions = fixed; }

// The motor takes ownership of every point in data. The list is neither sorted nor recalculated
// here. Example: old points p1 and p2 with new points p2 and p3 frees only p1.
void CEngine::SetData(QList<CEngineDataPoint*>& data)
{
    if (&data == &m_Data)
        return;
    // Points that the new list also holds stay alive: they are taken over, not freed.
    const QSet<CEngineDataPoint*> kept(data.begin(), data.end());
    for (CEngineDataPoint* point : qAsConst(m_Data)) {
        if (!kept.contains(point))
            delete point;
    }
    m_Data = data;
}

// Points edited through this reference are not re-sorted and their derived values are not
// recalculated.
QList<CEngineDataPoint*>& CEngine::GetData() { return m_Data; }

QString CEngine::GetComments() const { return m_Comments; }
void CEngine::SetComments(const QString& comments) { m_Comments = comments; }
void CEngine::SetComments(const char* comments) { m_Comments = textFromUtf8(comments); }
bool CEngine::GetIgnited() const { return m_bIgnited; }
void CEngine::SetIgnited(bool ignited) { m_bIgnited = ignited; }
double CEngine::GetTempBurnTime() const { return m_dTempBurnTime; }
double CEngine::SetTempBurnTime(double seconds) { m_dTempBurnTime = seconds; return m_dTempBurnTime; }
double CEngine::GetTempPeakThrust(int forceUnits) const
{
    return ConvertForce(m_dTempPeakThrust, FORCE_NEWTONS, forceUnits, -1);
}
double CEngine::SetTempPeakThrust(double value, int forceUnits)
{
    m_dTempPeakThrust = ConvertForce(value, forceUnits, FORCE_NEWTONS, -1);
    return m_dTempPeakThrust;
}
double CEngine::GetEmptyMass(int massUnits) const { return ConvertMass(m_dEmptyMass, MASS_GRAMS, massUnits, -1); }
double CEngine::SetEmptyMass(double value, int massUnits)
{
    m_dEmptyMass = ConvertMass(value, massUnits, MASS_GRAMS, -1);
    return m_dEmptyMass;
}
QString CEngine::GetFileSpec() const { return m_FileSpec; }
void CEngine::SetFileSpec(const QString& fileSpec) { m_FileSpec = fileSpec; }
void CEngine::SetFileSpec(const char* fileSpec) { m_FileSpec = textFromUtf8(fileSpec); }

// ---------------------------------------------------------------------------------------------
// Point access and curve editing

CEngineDataPoint* CEngine::GetData(unsigned long n) const
{
    // n is unsigned, so only the upper bound needs a check. The returned point stays owned by the
    // motor.
    if (n >= static_cast<unsigned long>(m_Data.size()))
        return nullptr;
    return m_Data.at(static_cast<int>(n));
}

// Thrust is given in newtons. A null output pointer is skipped.
bool CEngine::GetData(unsigned long n, double* t, double* f) const
{
    const CEngineDataPoint* point = GetData(n);
    if (point == nullptr)
        return false;
    if (t != nullptr)
        *t = point->GetTime();
    if (f != nullptr)
        *f = point->GetThrust(FORCE_NEWTONS);
    return true;
}

// Mass is given in grams and CG in millimeters, along with time and thrust.
bool CEngine::GetData(unsigned long n, double* t, double* f, double* m, double* cg) const
{
    const CEngineDataPoint* point = GetData(n);
    if (point == nullptr)
        return false;
    if (t != nullptr)
        *t = point->GetTime();
    if (f != nullptr)
        *f = point->GetThrust(FORCE_NEWTONS);
    if (m != nullptr)
        *m = point->GetMass(MASS_GRAMS);
    if (cg != nullptr)
        *cg = point->GetCG(DIM_MILLIMETERS);
    return true;
}

// Seeds an empty curve with the origin, a point (t1, f1) and zero thrust at tEnd. A curve that
// already holds points is left alone and gives false. Each AddThrustData sorts and recalculates,
// so the derived values are current after the third point.
bool CEngine::InitThrustData(double t1, double f1, double tEnd)
{
    if (!m_Data.isEmpty())
        return false;
    AddThrustData(0.0, 0.0, 0.0, 0.0);
    AddThrustData(t1, f1, 0.0, 0.0);
    AddThrustData(tEnd, 0.0, 0.0, 0.0);
    return true;
}

// Sorting moves values between point objects, not the objects themselves. Example: with points at
// 0 and 2 s, adding 1 s leaves the new object last but holding the 2 s values, while the object at
// index 1 now holds 1 s.
bool CEngine::AddThrustData(double t, double f, double m, double cg)
{
    CEngineDataPoint* point = new CEngineDataPoint;
    point->SetTime(t);
    point->SetThrust(f, FORCE_NEWTONS);
    point->SetMass(m, MASS_GRAMS);
    point->SetCG(cg, DIM_MILLIMETERS);
    m_Data.append(point);
    SortThrustData(true);
    return true;
}

bool CEngine::RemoveThrustData(unsigned long n)
{
    if (n >= static_cast<unsigned long>(m_Data.size()))
        return false;
    // takeAt removes the point from the list, and it is freed at once.
    delete m_Data.takeAt(static_cast<int>(n));
    SortThrustData(true);
    CalculateThrustData();
    return true;
}

// A changed time may break the order, so the curve is sorted and recalculated. The object at index
// n may then hold another sample's values.
bool CEngine::ModifyTimeData(unsigned long n, double t)
{
    CEngineDataPoint* point = GetData(n);
    if (point == nullptr)
        return false;
    point->SetTime(t);
    SortThrustData(true);
    return true;
}

// Changing thrust alone keeps the time order, so only the recalculation runs.
bool CEngine::ModifyThrustData(unsigned long n, double f)
{
    CEngineDataPoint* point = GetData(n);
    if (point == nullptr)
        return false;
    point->SetThrust(f, FORCE_NEWTONS);
    CalculateThrustData();
    return true;
}

bool CEngine::ModifyThrustData(unsigned long n, double t, double f)
{
    CEngineDataPoint* point = GetData(n);
    if (point == nullptr)
        return false;
    point->SetTime(t);
    point->SetThrust(f, FORCE_NEWTONS);
    SortThrustData(true);
    return true;
}

bool CEngine::ModifyMassData(unsigned long n, double m)
{
    CEngineDataPoint* point = GetData(n);
    if (point == nullptr)
        return false;
    // A hand-made value must survive the next calculation.
    SetAutoCalcMass(false);
    point->SetMass(m, MASS_GRAMS);
    return true;
}

// Turning off auto CG keeps calculateCrudeCG from overwriting the value entered by hand.
bool CEngine::ModifyCGData(unsigned long n, double cg)
{
    CEngineDataPoint* point = GetData(n);
    if (point == nullptr)
        return false;
    SetAutoCalcCG(false);
    point->SetCG(cg, DIM_MILLIMETERS);
    return true;
}

// A negative or NaN time or thrust is refused, because the negated >= tests are true for NaN. The
// time is not checked against its neighbours, since the sort reorders the curve afterwards.
bool CEngine::ReplaceThrustData(unsigned long n, double t, double f)
{
    if (!(t >= 0.0) || !(f >= 0.0) || n >= static_cast<unsigned long>(m_Data.size()))
        return false;
    ModifyThrustData(n, t, f);
    return SortThrustData(true);
}

// Unlike the two-value ReplaceThrustData, these forwards pass any value through unchecked.
bool CEngine::ReplaceTimeData(unsigned long n, double t)
{
    return ModifyTimeData(n, t);
}

bool CEngine::ReplaceThrustData(unsigned long n, double f)
{
    return ModifyThrustData(n, f);
}

bool CEngine::ReplaceMassData(unsigned long n, double m)
{
    return ModifyMassData(n, m);
}

bool CEngine::ReplaceCGData(unsigned long n, double cg)
{
    return ModifyCGData(n, cg);
}

// The sort is skipped with fewer than two points or when the points are already in order. Copies
// of the four values are sorted and written back into the same objects by index. Returns true, or
// the recalculation's result.
bool CEngine::SortThrustData(bool recalculate)
{
    const int n = m_Data.size();
    if (n >= 2 && !inTimeOrder()) {
        std::vector<ThrustCurveSample> samples;
        samples.reserve(static_cast<size_t>(n));
        for (const CEngineDataPoint* point : qAsConst(m_Data))
            samples.push_back({point->m_dTime, point->m_dThrust, point->m_dMass, point->m_dCG});
        ThrustCurveSort::Sort(samples);
        // The point objects stay where they are; only their values move.
        for (int i = 0; i < n; ++i) {
            const ThrustCurveSample& s = samples[static_cast<size_t>(i)];
            CEngineDataPoint* point = m_Data.at(i);
            point->m_dTime = s.t;
            point->m_dThrust = s.f;
            point->m_dMass = s.m;
            point->m_dCG = s.cg;
        }
    }
    if (recalculate)
        return CalculateThrustData();
    return true;
}

// True when no time falls below the largest non-NaN time seen before it.
bool CEngine::inTimeOrder() const
{
    // The exchange sort swaps only where a later time is strictly smaller than an earlier one;
    // NaN times compare false both ways and never cause a swap.
    bool haveMax = false;
    double maxTime = 0.0;
    for (const CEngineDataPoint* point : m_Data) {
        const double t = point->m_dTime;
        if (std::isnan(t))
            continue;
        // Example: times 0, NaN, 1, 0.5 give false, since 0.5 < 1. Times 0, NaN, 1 give true.
        if (haveMax && t < maxTime)
            return false;
        if (!haveMax || t > maxTime) {
            maxTime = t;
            haveMax = true;
        }
    }
    return true;
}

// Moves the end of the curve to t, assuming time order, and does not recalculate. When t is at or
// after the last time, only the last point moves. Otherwise the first point later than t becomes
// the end, with time t and thrust 0, and every point after it is freed. Example: times 0, 1, 2, 3
// with t = 1.5 turn the point at 2 into (1.5, 0) and free the point at 3.
bool CEngine::SetNewBurntime(double t)
{
    if (m_Data.isEmpty())
        return false;
    CEngineDataPoint* last = m_Data.last();
    if (t >= last->GetTime()) {
        last->SetTime(t);
        return true;
    }
    for (int i = 0; i < m_Data.size(); ++i) {
        CEngineDataPoint* point = m_Data.at(i);
        if (point->GetTime() > t) {
            point->SetTime(t);
            point->SetThrust(0.0, FORCE_NEWTONS);
            while (m_Data.size() > i + 1)
                delete m_Data.takeLast();
            break;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Derived values

bool CEngine::CalculateThrustData()
{
    AlternateCalculateThrustData();
    return true;
}

bool CEngine::AlternateCalculateThrustData()
{
    // Masses are read once before the curve is walked. The mass curve written below is in grams.
    const double propGrams = GetPropMass(MASS_GRAMS);
    const double propKg = GetPropMass(MASS_KILOGRAMS);
    const double initGrams = GetInitMass(MASS_GRAMS);
    double impulse = 0.0;

    if (m_Data.isEmpty()) {
        m_dBurnTime = 0.0;
        m_dPeakThrust = 0.0;
        m_dAvgThrust = 0.0;
        m_dTotalImpulse = 0.0;
    } else {
        const int n = m_Data.size();
        // Burn time is the last point's time, so the points must already be in time order.
        m_dBurnTime = m_Data.last()->m_dTime;

        // Peak starts at 0, so a curve with no positive thrust gives a peak of 0.
        double peak = 0.0;
        for (const CEngineDataPoint* point : qAsConst(m_Data)) {
            const double thrust = point->m_dThrust;
            if (thrust > peak)
                peak = thrust;
        }
        m_dPeakThrust = peak;

        // The thrust rises from 0 N at ignition, time 0, to the first point: the sum runs from
        // the origin through every point. A curve that begins at the origin adds nothing on
        // that first step; one that begins later (an XML file or a table edit may make one)
        // keeps its first segment. A curve that begins before time 0 starts at its own first
        // time, so that no step runs backwards in time.
        std::vector<double> partialSums;
        if (m_bAutoCalcMass)
            partialSums.reserve(static_cast<size_t>(n));
        double previousTime = std::min(0.0, m_Data.first()->m_dTime);
        double previousThrust = 0.0;
        for (int k = 0; k < n; ++k) {
            const CEngineDataPoint* point = m_Data.at(k);
            const double t = point->m_dTime;
            const double f = point->m_dThrust;
            const double dt = t - previousTime;
            const double fp = previousThrust;
            // Each step adds the trapezoid between the previous and the current point. When either
            // thrust is 0 it is a triangle of height |f - fp|. Example: (0,0), (1,10), (2,10),
            // (3,0) add 0, 5, 10 and 5, for 20 N·s.
            if (fp != 0.0 && f != 0.0) {
                if (fp < f)
                    impulse = fp * dt + ((f - fp) * dt * 0.5 + impulse);
                else if (fp > f)
                    impulse = dt * f + ((fp - f) * dt * 0.5 + impulse);
                else
                    impulse = fp * dt + impulse;
            } else {
                impulse = dt * std::fabs(f - fp) * 0.5 + impulse;
            }
            if (m_bAutoCalcMass)
                partialSums.push_back(impulse);
            previousTime = t;
            previousThrust = f;
        }
        m_dTotalImpulse = impulse;

        if (m_bAutoCalcMass) {
            // The propellant left follows the impulse still to come. Without any impulse nothing
            // burns, so every point keeps the full propellant mass.
            for (int k = 0; k < n; ++k) {
                // Each point gets the propellant still left: propellant × (1 − impulse so far /
                // total). Example with the curve above and 100 g of propellant: partial sums 0, 5,
                // 15 and 20 give 100, 75, 25 and 0 g. GetMass adds the empty mass to these values.
                const double mass = impulse != 0.0
                    ? partialSums[static_cast<size_t>(k)] / impulse * -propGrams + propGrams
                    : propGrams;
                m_Data.at(k)->m_dMass = mass;
            }
        }
        // Example: 20 N·s over 3 s gives 6.67 N.
        m_dAvgThrust = m_dBurnTime > 0.0 ? impulse / m_dBurnTime : 0.0;
    }

    // Runs with an empty curve too, when it changes nothing.
    if (m_bAutoCalcCG)
        calculateCrudeCG();
    // Example: 20 N·s with 0.1 kg of propellant gives 200 N·s/kg, or about 20.4 s. An empty curve
    // or zero propellant gives 0.
    m_dIsp = propKg != 0.0 ? impulse / propKg / kStandardGravity : 0.0;
    // Example: 100 g of propellant in a motor of 250 g initial mass gives 40 %.
    m_dMassFraction = initGrams != 0.0 ? propGrams / initGrams * 100.0 : 0.0;
    return true;
}

void CEngine::calculateCrudeCG()
{
    // Every point gets half the motor length in millimeters, whatever the stage of the burn.
    const double cg = GetLength(DIM_MILLIMETERS) * 0.5;
    for (CEngineDataPoint* point : qAsConst(m_Data))
        point->m_dCG = cg;
}

// Splits at every single blank, tab, CR or LF, keeping empty parts, and hands each part to
// CEngineDataPoint::Parse. Whether an empty part from two separators in a row is accepted is up to
// Parse. The first refused part clears the whole curve and returns 2, and success returns 0
// without sorting or recalculating.
unsigned CEngine::ParseTimeData(const QString& text)
{
    ClearThrustData();
    // Static, so the pattern is built once.
    static const QRegExp whitespace(QStringLiteral("[ \\t\\r\\n]"));
    const QStringList parts = text.split(whitespace, Qt::KeepEmptyParts);
    for (const QString& part : parts) {
        CEngineDataPoint* point = new CEngineDataPoint;
        if (!point->Parse(part)) {
            delete point;
            ClearThrustData();
            return 2;
        }
        m_Data.append(point);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Evaluation over time

double CEngine::Interpolate(double t, unsigned what) const
{
    if (what > 2)
        return 0.0;
    auto valueOf = [what](const CEngineDataPoint* point) {
        switch (what) {
        case 0: return point->m_dThrust;
        case 1: return point->m_dMass;
        default: return point->m_dCG;
        }
    };
    for (int k = 0; k < m_Data.size(); ++k) {
        const CEngineDataPoint* next = m_Data.at(k);
        const double tn = next->m_dTime;
        if (tn > t) {
            // Before the first point the curve holds its first value.
            if (k == 0)
                return valueOf(next);
            const CEngineDataPoint* previous = m_Data.at(k - 1);
            const double tp = previous->m_dTime;
            const double vp = valueOf(previous);
            const double vn = valueOf(next);
            return (vn - vp) / (tn - tp) * (t - tp) + vp;
        }
    }
    return 0.0;
}

double CEngine::GetThrust(double t) const
{
    return Interpolate(t, 0);
}

// Returns kilograms. Before ignition it gives the initial mass, and after the burn time the empty
// mass. In between it gives the empty mass plus the propellant left. Example: 100 g of propellant,
// a 3 s burn and t = 1.5 s with no mass curve leave 50 g.
double CEngine::GetMass(double t) const
{
    if (!m_bIgnited)
        return GetInitMass(MASS_KILOGRAMS);
    if (t > m_dBurnTime)
        return GetEmptyMass(MASS_KILOGRAMS);

    const double propGrams = GetPropMass(MASS_GRAMS);
    double propLeft = 0.0;
    // A first point with zero mass is taken as a curve without mass values, so the linear fall
    // over the burn time is used instead.
    if (m_Data.isEmpty() || m_Data.first()->GetMass(MASS_GRAMS) == 0.0) {
        // A curve without burn time has burnt nothing yet.
        propLeft = m_dBurnTime > 0.0 ? propGrams - t / m_dBurnTime * propGrams : propGrams;
    } else {
        propLeft = Interpolate(t, 1);
    }
    // Both parts are in grams, and the sum is converted to kilograms.
    return ConvertMass(GetEmptyMass(MASS_GRAMS) + propLeft, MASS_GRAMS, MASS_KILOGRAMS, -1);
}

double CEngine::GetMassBurnRate(double t) const
{
    if (!m_bIgnited || t > m_dBurnTime)
        return 0.0;
    // Without burn time there is no rate to spread the propellant over.
    if (!(m_dBurnTime > 0.0))
        return 0.0;
    // A constant rate: all the propellant spread over the burn time, whatever the curve's shape.
    // Example: 0.1 kg over 4 s gives 0.025 kg/s.
    return GetPropMass(MASS_KILOGRAMS) / m_dBurnTime;
}

// Refines the trapezoid rule over [a, b], doubling the samples each round. It stops when two
// rounds differ by less than 0.001, when from round 7 on both this estimate and the last are 0, or
// after round 23.
double CEngine::GetThrustIntegral(double a, double b) const
{
    // Starts far from any real value, so the first round never stops the loop.
    double previous = -1e30;
    double s = 0.0;
    for (int n = 1; n <= 23; ++n) {
        s = TrapRule(a, b, s, n);
        if (std::fabs(s - previous) < 0.001)
            return s;
        if (n > 6 && s == 0.0 && previous == 0.0)
            return s;
        previous = s;
    }
    return s;
}

// Round 1 is the plain trapezoid on the end points. Round n ≥ 2 adds the 2^(n-2) midpoints of the
// current intervals and averages them with the old estimate in s, so rounds must run in order from
// 1. Example: a = 0, b = 2 samples t = 1 in round 2, and t = 0.5 and 1.5 in round 3.
double CEngine::TrapRule(double a, double b, double& s, int n) const
{
    if (n <= 1) {
        s = 0.5 * (b - a) * (GetThrust(a) + GetThrust(b));
        return s;
    }
    const long count = 1L << (n - 2);
    const double spacing = (b - a) / static_cast<double>(count);
    double x = a + 0.5 * spacing;
    double sum = 0.0;
    for (long k = 0; k < count; ++k, x += spacing)
        sum += GetThrust(x);
    s = 0.5 * (s + (b - a) * sum / static_cast<double>(count));
    return s;
}

// ---------------------------------------------------------------------------------------------
// Validation, RASP limits, manufacturer codes, look-up

bool CEngine::Validate(QString& messages) const
{
    QString collected;
    auto fail = [&collected](const char* message) {
        collected += translated(message);
        collected += QLatin1Char('\n');
    };
    // A value that is no finite number (files may hold "nan" or "inf") is no size or mass:
    // NaN compares false with everything and would pass a plain "not above zero" test.
    auto positive = [](double value) { return std::isfinite(value) && value > 0.0; };

    if (m_Code.isEmpty())
        fail(QT_TRANSLATE_NOOP("QObject", "The engine code must not be blank."));
    if (!positive(m_dDiameter))
        fail(QT_TRANSLATE_NOOP("QObject", "The engine diameter must be greater than zero."));
    if (!positive(m_dLength))
        fail(QT_TRANSLATE_NOOP("QObject", "The engine length must be greater than zero."));
    if (m_Delays.isEmpty())
        fail(QT_TRANSLATE_NOOP("QObject", "At least one ejection delay must be specified."));
    if (!positive(m_dPropMass))
        fail(QT_TRANSLATE_NOOP("QObject", "The propellant mass must be greater than zero."));
    if (!positive(m_dInitMass))
        fail(QT_TRANSLATE_NOOP("QObject", "The initial engine mass must be greater than zero."));
    if (m_dInitMass < m_dPropMass)
        fail(QT_TRANSLATE_NOOP("QObject", "Prop. mass (kg) cannot exceed Init. mass (kg)."));
    if (m_Mfg.isEmpty())
        fail(QT_TRANSLATE_NOOP("QObject", "The engine manufacturer must not be blank."));
    // Three points is the smallest curve this check accepts.
    if (m_Data.size() < 3)
        fail(QT_TRANSLATE_NOOP("QObject", "At least three thrust/time entries must be specified."));

    if (collected.isEmpty())
        return true;
    messages = collected;
    return false;
}

// RASPWriteProblems checks texts, numbers and the curve's shape separately.
bool CEngine::ExceedsRASPLimitations() const
{
    // RASP stores no mass or CG curve, no nozzle and no motor type.
    if (!m_bAutoCalcMass || !m_bAutoCalcCG)
        return true;
    if (m_Data.size() > kRaspMaxPoints)
        return true;
    if (m_dThroatDia != 0.0 || m_dExitDia != 0.0)
        return true;
    if (m_Type.GetValue() != CEngine_type::Unspecified)
        return true;

    return false;
}

namespace {

// Uses the "CEngine" context, which the QT_TRANSLATE_NOOP markers in RASPWriteProblems name.
QString raspTr(const char* text)
{
    return QCoreApplication::translate("CEngine", text);
}

// The first character of text that a RASP file cannot carry: files are Latin-1, and the line
// reader ends a line at a zero byte. -1 when there is none.
int firstUnwritableCharacter(const QString& text)
{
    // Latin-1 holds code points up to 0xff. Any UTF-16 unit above that, surrogates included, is
    // refused. Example: "é" passes and "€" does not.
    for (int i = 0; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        if (c == 0 || c > 0xff)
            return i;
    }
    return -1;
}

// "the code holds ..." for a character that a RASP file cannot carry, or an empty text.
QString unwritableTextProblem(const QString& text, const char* whichHoldsNul, const char* whichHoldsOther)
{
    const int at = firstUnwritableCharacter(text);
    if (at < 0)
        return QString();
    if (text.at(at).unicode() == 0)
        return raspTr(whichHoldsNul);
    // A surrogate pair is shown whole.
    const int length = (text.at(at).isHighSurrogate() && at + 1 < text.size()) ? 2 : 1;
    return raspTr(whichHoldsOther).arg(text.mid(at, length));
}

// blankCounts makes a plain space count as well. Tabs, CR and LF always count.
bool holdsBlankOrLineBreak(const QString& text, bool blankCounts)
{
    for (const QChar c : text) {
        if ((blankCounts && c == QLatin1Char(' ')) || c == QLatin1Char('\t') || c == QLatin1Char('\r')
            || c == QLatin1Char('\n'))
            return true;
    }
    return false;
}

} // namespace

// The RASP reader splits the header at blanks and TABs, takes a line starting with ";" for a
// comment, ends a curve at its first zero thrust, drops a first "0 0" pair as the origin it puts
// in itself and reads "-" as the separator of delays; the file is Latin-1 text. A motor that
// meets any of these is not written back as it was.
QStringList CEngine::RASPWriteProblems() const
{
    QStringList problems;
    if (holdsBlankOrLineBreak(m_Code, true))
        problems << raspTr(QT_TRANSLATE_NOOP("CEngine", "the code holds a blank, a tab or a line break"));
    if (m_Code.startsWith(QLatin1Char(';')))
        problems << raspTr(QT_TRANSLATE_NOOP("CEngine", "the code starts with \";\", which marks a comment line"));
    const QString codeText = unwritableTextProblem(m_Code,
        QT_TRANSLATE_NOOP("CEngine", "the code holds a NUL character"),
        QT_TRANSLATE_NOOP("CEngine", "the code holds \"%1\", a character outside Latin-1"));
    if (!codeText.isEmpty())
        problems << codeText;
    if (holdsBlankOrLineBreak(m_Mfg, false))
        problems << raspTr(QT_TRANSLATE_NOOP("CEngine", "the manufacturer holds a tab or a line break"));
    const QString mfgText = unwritableTextProblem(m_Mfg,
        QT_TRANSLATE_NOOP("CEngine", "the manufacturer holds a NUL character"),
        QT_TRANSLATE_NOOP("CEngine", "the manufacturer holds \"%1\", a character outside Latin-1"));
    if (!mfgText.isEmpty())
        problems << mfgText;
    const QString commentText = unwritableTextProblem(m_Comments,
        QT_TRANSLATE_NOOP("CEngine", "the comments hold a NUL character"),
        QT_TRANSLATE_NOOP("CEngine", "the comments hold \"%1\", a character outside Latin-1"));
    if (!commentText.isEmpty())
        problems << commentText;

    if (!std::isfinite(m_dDiameter))
        problems << raspTr(QT_TRANSLATE_NOOP("CEngine", "the diameter is not a finite number"));
    if (!std::isfinite(m_dLength))
        problems << raspTr(QT_TRANSLATE_NOOP("CEngine", "the length is not a finite number"));
    if (!std::isfinite(m_dPropMass))
        problems << raspTr(QT_TRANSLATE_NOOP("CEngine", "the propellant mass is not a finite number"));
    if (!std::isfinite(m_dInitMass))
        problems << raspTr(QT_TRANSLATE_NOOP("CEngine", "the initial mass is not a finite number"));
    // Only the first negative delay is reported.
    for (const int delay : m_Delays) {
        if (delay < 0) {
            problems << raspTr(QT_TRANSLATE_NOOP("CEngine", "a delay is negative (\"-\" separates RASP delays)"));
            break;
        }
    }

    const int count = m_Data.size();
    bool finite = true;
    bool negativeTime = false;
    // Both tests run over all points, and each problem is reported once.
    for (const CEngineDataPoint* point : m_Data) {
        finite = finite && std::isfinite(point->m_dTime) && std::isfinite(point->m_dThrust);
        negativeTime = negativeTime || point->m_dTime < 0.0;
    }
    if (!finite)
        problems << raspTr(QT_TRANSLATE_NOOP("CEngine", "a time or thrust of the curve is not a finite number"));
    // The reader puts the origin back in front of the curve; a point before it in time would
    // then stand after it.
    if (negativeTime)
        problems << raspTr(QT_TRANSLATE_NOOP("CEngine", "a point of the curve has a negative time"));

    const auto isOrigin = [this](int i) {
        return m_Data.at(i)->m_dTime == 0.0 && m_Data.at(i)->m_dThrust == 0.0;
    };
    // The writer leaves out a first (0, 0), which the reader puts back.
    const int first = (count > 0 && isOrigin(0)) ? 1 : 0;
    if (count - first == 0) {
        problems << raspTr(QT_TRANSLATE_NOOP("CEngine", "it has no thrust curve (no points, or only the origin)"));
        return problems;
    }
    // count - first is at least 1 here, so index 1 exists.
    if (first == 1 && isOrigin(1))
        problems << raspTr(QT_TRANSLATE_NOOP("CEngine", "the origin (0, 0) is repeated"));
    // Only the first zero thrust before the last point is reported, by its 1-based number.
    // Example: (0,0), (1,10), (2,0), (3,5), (4,0) reports point 3 at 2 s.
    for (int i = first; i < count - 1; ++i) {
        if (i == 1 && first == 1 && isOrigin(1))
            continue; // named above
        if (m_Data.at(i)->m_dThrust == 0.0) {
            problems << raspTr(QT_TRANSLATE_NOOP("CEngine", "point %1 (at %2 s) has a thrust of 0 before the last point, where RASP ends the curve"))
                            .arg(i + 1)
                            .arg(m_Data.at(i)->m_dTime);
            break;
        }
    }
    if (m_Data.last()->m_dThrust != 0.0)
        problems << raspTr(QT_TRANSLATE_NOOP("CEngine", "the last point's thrust is not 0, which RASP needs to end the curve"));
    return problems;
}

// Looks for an underscore anywhere in the manufacturer. An empty manufacturer gives false.
bool CEngine::RASPChangesManufacturer() const
{
    return m_Mfg.contains(QLatin1Char('_'));
}

// Compares the twelve graph-axis members with a freshly built motor. Steps compare exactly, so
// only -1 matches the cleared step.
bool CEngine::HoldsGraphSettings() const
{
    const CEngine fresh;
    return m_nTimeDivisions != fresh.m_nTimeDivisions || m_dTimeStepSize != fresh.m_dTimeStepSize
        || m_bTimeFixedDivisions != fresh.m_bTimeFixedDivisions
        || m_nThrustDivisions != fresh.m_nThrustDivisions || m_dThrustStepSize != fresh.m_dThrustStepSize
        || m_bThrustFixedDivisions != fresh.m_bThrustFixedDivisions
        || m_nMassDivisions != fresh.m_nMassDivisions || m_dMassStepSize != fresh.m_dMassStepSize
        || m_bMassFixedDivisions != fresh.m_bMassFixedDivisions
        || m_nCGDivisions != fresh.m_nCGDivisions || m_dCGStepSize != fresh.m_dCGStepSize
        || m_bCGFixedDivisions != fresh.m_bCGFixedDivisions;
}

// Maps a manufacturer code, matched exactly and with case, to its full name. Any other
// manufacturer, including the empty one, is returned as it stands. Example: "a" stays "a".
void CEngine::GetLongMfgName(QString& name) const
{
    struct Maker {
        const char* code;
        const char* name;
    };
    static const Maker makers[] = {
        {"E", "Estes"},       {"F", "FSI"},         {"A", "Aerotech"},       {"A-WL", "Aerotech"},
        {"A-M", "Aerotech"},  {"A-MWL", "Aerotech"}, {"V", "Vulcan"},         {"V-TR2", "Vulcan"},
        {"P", "Tavrel"},      {"EM", "Ellis Mountain"}, {"Q", "Quest"},       {"QU", "Quest"},
    };
    name = m_Mfg;
    for (const Maker& maker : makers) {
        if (m_Mfg == QLatin1String(maker.code)) {
            name = QString::fromLatin1(maker.name);
            return;
        }
    }
}

// Compares both sides uppercased, with the argument read as Latin-1. A null or empty code matches
// only a motor without a code.
bool CEngine::IsCode(const char* code) const
{
    if (code == nullptr || *code == '\0')
        return m_Code.isEmpty();
    return QString::fromLatin1(code).toUpper() == m_Code.toUpper();
}

// Both diameters are in millimeters and compared exactly, with no tolerance.
bool CEngine::DiameterMatch(double diameter) const
{
    // A 14 mm request also accepts 13 mm motors.
    return diameter == m_dDiameter || (diameter == 14.0 && m_dDiameter == 13.0);
}
