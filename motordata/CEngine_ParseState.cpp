#include "CEngine_ParseState.h"

#include "CEngine.h"
#include "CEngine_Data_ParseState.h"
#include "ElementParseOps.h"
#include "ZelXml_FlushUnknownElement.h"

#include <iterator>

namespace {

// Table index of the ejection delays.
const int kDelaysIndex = 7;

// The values derived from the curve and the masses, by element name.
const char* const kDerivedValues[] = {"avgThrust", "peakThrust", "Itot", "burn-time", "massFrac", "Isp"};
constexpr int kDerivedCount = int(std::size(kDerivedValues));

// The bit of a derived value's element name, 0 for any other element.
quint32 derivedValueBit(const QString& name)
{
    for (int i = 0; i < kDerivedCount; ++i) {
        if (name == QLatin1String(kDerivedValues[i]))
            return 1u << i;
    }
    return 0;
}

// Derives the values whose bit is not in held, as the text readers do, and keeps the others as the
// file has them. The curve's masses and CGs are the file's as well, unless the points held none
// and the motor's automatic switch is on: then that curve is made as the text readers make it.
// Otherwise the automatic curves are switched off for the calculation, so that it touches no point.
void deriveValuesNotHeld(CEngine& engine, quint32 held, const CurvePointsHeld& curveHeld)
{
    const bool autoMass = engine.GetAutoCalcMass();
    const bool autoCG = engine.GetAutoCalcCG();
    const bool makeMass = autoMass && !curveHeld.mass;
    const bool makeCG = autoCG && !curveHeld.cg;
    if (held == (1u << kDerivedCount) - 1 && !makeMass && !makeCG)
        return;
    double* values[kDerivedCount];
    double stored[kDerivedCount];
    for (int i = 0; i < kDerivedCount; ++i) {
        values[i] = static_cast<double*>(engine.GetElementPointer(engine.GetElementIndex(kDerivedValues[i])));
        stored[i] = *values[i];
    }
    engine.SetAutoCalcMass(makeMass);
    engine.SetAutoCalcCG(makeCG);
    engine.AlternateCalculateThrustData();
    engine.SetAutoCalcMass(autoMass);
    engine.SetAutoCalcCG(autoCG);
    for (int i = 0; i < kDerivedCount; ++i) {
        if (held & (1u << i))
            *values[i] = stored[i];
    }
}

} // namespace

CEngine_ParseState::CEngine_ParseState(const QString& elementName, CEngine* engine,
                                       ZelXml_ParseManager_Base* manager)
    : ZelXml_ParseState_Base(elementName, manager)
    , m_pEngine(engine)
{
}

bool CEngine_ParseState::CanHandleElement(const QString& child)
{
    return m_pEngine && ElementParseOps::CanHandleElement(*m_pEngine, child);
}

ZelXml_ParseState_Base* CEngine_ParseState::GetNextState(const QString& child)
{
    if (m_pEngine && child == QLatin1String(CEngine::m_CEngine_ElementNames[30]))
        return new CEngine_Data_ParseState(child, &m_pEngine->GetData(), m_pParseManager, &m_CurveHeld);
    return new ZelXml_FlushUnknownElement(child, m_pParseManager);
}

bool CEngine_ParseState::ProcessContent(const QString& name, const QString& text)
{
    if (!m_pEngine)
        return true;
    // An empty delay list is what the writer means by leaving the attribute out.
    if (text.isEmpty() && name == QLatin1String(CEngine::m_CEngine_ElementNames[kDelaysIndex])) {
        m_pEngine->ClearDelays();
        return true;
    }
    m_HeldDerivedValues |= derivedValueBit(name);
    return ElementParseOps::ProcessContent(*m_pEngine, m_ElementName, "CEngine", m_pParseManager,
                                           name, text, &CEngine::HoldsDefault);
}

bool CEngine_ParseState::EndElement(const QString&)
{
    // A motor whose file leaves out a derived value would otherwise show 0 for it, and with burn
    // time and peak 0 an empty thrust graph that takes no edit. A curve written without masses or
    // CGs (as other programs write one) would show and save zeros under a ticked automatic switch.
    if (m_pEngine)
        deriveValuesNotHeld(*m_pEngine, m_HeldDerivedValues, m_CurveHeld);
    return true;
}
