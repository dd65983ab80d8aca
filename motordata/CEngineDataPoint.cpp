/*
 * Implements one curve sample, with its four values kept in seconds, newtons, grams and
 * millimetres. Static tables give each value a name, an XML role and a data kind, all at the same
 * index. Methods that switch on the index read, write or point to the value at that index. The
 * shared element-table helpers use the tables for name look-up and XML output. Parse and FormatAs
 * exchange a comma-separated text of the four values.
 */
#include "CEngineDataPoint.h"

#include <QRegExp>
#include <QStringList>

#include "ElementTable.h"
#include "ZelXmlFile.h"
#include "ZelXmlStream.h"
#include "mathlib.h"
#include "unitslib.h"

namespace {

// IsIdentical passes this tolerance to DoubleEquals for every member in its stored unit, so the
// same tolerance applies to seconds, newtons, grams and millimetres.
constexpr double kIdenticalTolerance = 1e-6;

} // namespace

const char* CEngineDataPoint::m_CEngineDataPoint_ElementName = "eng-data";

// The order here must match the index switches in GetElement, ReadElement and GetElementPointer: 0
// is time, 1 thrust, 2 mass, 3 CG.
const char* const CEngineDataPoint::m_CEngineDataPoint_ElementNames[] = {
    "t",
    "f",
    "m",
    "cg",
};

// All four values are attributes, which is why both XML content writers have nothing to write.
const int CEngineDataPoint::m_CEngineDataPoint_ElementType[] = {
    ELEMENT_ATTRIBUTE,
    ELEMENT_ATTRIBUTE,
    ELEMENT_ATTRIBUTE,
    ELEMENT_ATTRIBUTE,
};

// Time is a plain number, while thrust, mass and CG are given the unit family of the value.
const int CEngineDataPoint::m_CEngineDataPoint_ElementDataType[] = {
    DATA_NUMBER,
    DATA_FORCE,
    DATA_MASS,
    DATA_LENGTH,
};

const int CEngineDataPoint::m_CEngineDataPoint_ElementCount = 4;

int CEngineDataPoint::GetElementCount() const
{
    return m_CEngineDataPoint_ElementCount;
}

int CEngineDataPoint::GetElementIndex(const char* name) const
{
    return ElementText::IndexOfName(m_CEngineDataPoint_ElementNames, m_CEngineDataPoint_ElementCount, name);
}

const char* CEngineDataPoint::GetElementName(int index) const
{
    return ElementTableOps::TableEntry<const char*>(m_CEngineDataPoint_ElementNames, m_CEngineDataPoint_ElementCount, index, nullptr);
}

bool CEngineDataPoint::GetElement(int index, QString& text) const
{
    switch (index) {
    case 0: text = ElementText::FormatReal(m_dTime); return true;
    case 1: text = ElementText::FormatReal(m_dThrust); return true;
    case 2: text = ElementText::FormatReal(m_dMass); return true;
    case 3: text = ElementText::FormatReal(m_dCG); return true;
    default: return false;
    }
}

bool CEngineDataPoint::GetElement(const char* name, QString& text) const
{
    return ElementTableOps::GetElementByName(*this, name, text);
}

// SetElement drops ReadElement's result and always returns 0, so a caller that must know whether
// the text was a number calls ReadElement.
unsigned CEngineDataPoint::SetElement(int index, const QString& text)
{
    ReadElement(index, text);
    return 0;
}

bool CEngineDataPoint::ReadElement(int index, const QString& text)
{
    // An index outside 0 to 3 returns false and touches no member.
    switch (index) {
    case 0: return ElementText::ParseReal(text, m_dTime);
    case 1: return ElementText::ParseReal(text, m_dThrust);
    case 2: return ElementText::ParseReal(text, m_dMass);
    case 3: return ElementText::ParseReal(text, m_dCG);
    default: return false;
    }
}

unsigned CEngineDataPoint::SetElement(const char* name, const QString& text)
{
    return ElementTableOps::SetElementByName(*this, name, text);
}

int CEngineDataPoint::GetElementType(int index) const
{
    return ElementTableOps::TableEntry(m_CEngineDataPoint_ElementType, m_CEngineDataPoint_ElementCount, index, 0);
}

int CEngineDataPoint::GetElementDataType(int index) const
{
    return ElementTableOps::TableEntry(m_CEngineDataPoint_ElementDataType, m_CEngineDataPoint_ElementCount, index, 0);
}

void* CEngineDataPoint::GetElementPointer(int index)
{
    switch (index) {
    case 0: return &m_dTime;
    case 1: return &m_dThrust;
    case 2: return &m_dMass;
    case 3: return &m_dCG;
    default: return nullptr;
    }
}

// The lambda hands the shared writer this class's content step, which writes nothing for a point.
unsigned CEngineDataPoint::WriteXML(ZelXmlFile& writer) const
{
    return ElementTableOps::WriteXML(*this, m_CEngineDataPoint_ElementName, writer,
                                     [this](ZelXmlFile& w) { return WriteXMLContent(w); });
}

unsigned CEngineDataPoint::WriteXMLContent(ZelXmlFile&) const
{
    return 0;
}

unsigned CEngineDataPoint::WriteXMLStream(ZelXmlStream& writer) const
{
    return ElementTableOps::WriteXML(*this, m_CEngineDataPoint_ElementName, writer,
                                     [this](ZelXmlStream& w) { return WriteXMLContentStream(w); });
}

unsigned CEngineDataPoint::WriteXMLContentStream(ZelXmlStream&) const
{
    return 0;
}

bool CEngineDataPoint::HasAttributesForOutput() const
{
    return ElementTableOps::HasAttributesForOutput(*this);
}

bool CEngineDataPoint::HasNonAttributesForOutput() const
{
    return ElementTableOps::HasNonAttributesForOutput(*this);
}

int CEngineDataPoint::GetContentIndex() const
{
    return ElementTableOps::GetContentIndex(*this);
}

// The flag is ignored because a point has only the four numbers to reset.
void CEngineDataPoint::ClearMembers(bool)
{
    m_dTime = 0.0;
    m_dThrust = 0.0;
    m_dMass = 0.0;
    m_dCG = 0.0;
}

CEngineDataPoint* CEngineDataPoint::Clone(CEngineDataPoint* target) const
{
    // With a null target the caller owns the new point; otherwise the given point is overwritten
    // and returned.
    if (target == nullptr)
        target = new CEngineDataPoint;
    target->m_dTime = m_dTime;
    target->m_dThrust = m_dThrust;
    target->m_dMass = m_dMass;
    target->m_dCG = m_dCG;
    return target;
}

bool CEngineDataPoint::IsIdentical(const CEngineDataPoint& other) const
{
    return DoubleEquals(m_dTime, other.m_dTime, kIdenticalTolerance)
        && DoubleEquals(m_dThrust, other.m_dThrust, kIdenticalTolerance)
        && DoubleEquals(m_dMass, other.m_dMass, kIdenticalTolerance)
        && DoubleEquals(m_dCG, other.m_dCG, kIdenticalTolerance);
}

double CEngineDataPoint::GetTime() const
{
    return m_dTime;
}

double CEngineDataPoint::SetTime(double seconds)
{
    m_dTime = seconds;
    return m_dTime;
}

double CEngineDataPoint::GetThrust(int forceUnits) const
{
    // Stored newtons are converted to the requested unit on every call, and the setter below
    // converts back.
    return ConvertForce(m_dThrust, FORCE_NEWTONS, forceUnits, -1);
}

double CEngineDataPoint::SetThrust(double value, int forceUnits)
{
    m_dThrust = ConvertForce(value, forceUnits, FORCE_NEWTONS, -1);
    return m_dThrust;
}

double CEngineDataPoint::GetMass(int massUnits) const
{
    return ConvertMass(m_dMass, MASS_GRAMS, massUnits, -1);
}

double CEngineDataPoint::SetMass(double value, int massUnits)
{
    m_dMass = ConvertMass(value, massUnits, MASS_GRAMS, -1);
    return m_dMass;
}

double CEngineDataPoint::GetCG(int dimUnits) const
{
    return ConvertDim(m_dCG, DIM_MILLIMETERS, dimUnits, -1);
}

double CEngineDataPoint::SetCG(double value, int dimUnits)
{
    m_dCG = ConvertDim(value, dimUnits, DIM_MILLIMETERS, -1);
    return m_dCG;
}

bool CEngineDataPoint::Parse(const QString& text)
{
    // The minus sign is a separator too: "0,-5" reads as 0, 0, 5.
    static const QRegExp separators(QStringLiteral("[,\\-\\|]"));
    // KeepEmptyParts keeps field positions: "1,,3" gives an empty second part, so thrust reads 0
    // and mass reads 3.
    const QStringList parts = text.split(separators, Qt::KeepEmptyParts);

    // All four values are zeroed first, so fields missing from a short text end as 0. For example,
    // "1.5,20" sets time 1.5 and thrust 20 and leaves mass and CG at 0.
    double* const values[] = {&m_dTime, &m_dThrust, &m_dMass, &m_dCG};
    for (double* value : values)
        *value = 0.0;

    bool ok = false;
    // Parts after the fourth are ignored.
    const int count = qMin(parts.size(), 4);
    for (int i = 0; i < count; ++i) {
        const double read = parts.at(i).toDouble(&ok);
        *values[i] = ok ? read : 0.0;
    }
    // ok holds only the last converted part: "x,20" returns true with time 0. Empty text yields
    // one empty part and returns false.
    return ok;
}

bool CEngineDataPoint::FormatAs(QString& text, bool append) const
{
    // Without append the text is cleared first; with it the four values follow what the text
    // already held.
    if (!append)
        text.clear();
    FmtDouble(text, m_dTime, 2, true);
    text.append(QLatin1Char(','));
    FmtDouble(text, m_dThrust, 3, true);
    text.append(QLatin1Char(','));
    FmtDouble(text, m_dMass, 3, true);
    text.append(QLatin1Char(','));
    FmtDouble(text, m_dCG, 3, true);
    return true;
}

// There is nothing to release, since a point holds only four doubles.
void CEngineDataPoint::Cleanup_CEngineDataPoint_Resources()
{
}
