#include "CEngine_ParseState.h"

#include "CEngine.h"
#include "CEngine_Data_ParseState.h"
#include "ElementParseOps.h"
#include "ZelXml_FlushUnknownElement.h"

#include <algorithm>
#include <iterator>

namespace {

// The element indices of the values derived from the curve.
const int kDerivedValues[] = {10, 11, 14, 15, 16, 17}; // avgThrust peakThrust Itot burn-time massFrac Isp

bool isDerivedValue(int index)
{
    return std::find(std::begin(kDerivedValues), std::end(kDerivedValues), index) != std::end(kDerivedValues);
}

// Derives the values whose bit is not in held, as the text readers do, and keeps the others as the
// file has them. The curve's masses and CGs are the file's as well: the automatic curves are
// switched off for the calculation, so that it touches no point.
void deriveValuesNotHeld(CEngine& engine, quint32 held)
{
    quint32 all = 0;
    for (const int index : kDerivedValues)
        all |= 1u << index;
    if ((held & all) == all)
        return;
    double stored[std::size(kDerivedValues)];
    for (size_t i = 0; i < std::size(kDerivedValues); ++i)
        stored[i] = *static_cast<double*>(engine.GetElementPointer(kDerivedValues[i]));
    const bool autoMass = engine.GetAutoCalcMass();
    const bool autoCG = engine.GetAutoCalcCG();
    engine.SetAutoCalcMass(false);
    engine.SetAutoCalcCG(false);
    engine.AlternateCalculateThrustData();
    engine.SetAutoCalcMass(autoMass);
    engine.SetAutoCalcCG(autoCG);
    for (size_t i = 0; i < std::size(kDerivedValues); ++i) {
        if (held & (1u << kDerivedValues[i]))
            *static_cast<double*>(engine.GetElementPointer(kDerivedValues[i])) = stored[i];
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
        return new CEngine_Data_ParseState(child, &m_pEngine->GetData(), m_pParseManager);
    return new ZelXml_FlushUnknownElement(child, m_pParseManager);
}

bool CEngine_ParseState::ProcessContent(const QString& name, const QString& text)
{
    if (!m_pEngine)
        return true;
    const QByteArray key = name.toUtf8();
    const int index = m_pEngine->GetElementIndex(key.constData());
    if (isDerivedValue(index))
        m_HeldDerivedValues |= 1u << index;
    return ElementParseOps::ProcessContent(*m_pEngine, m_ElementName, "CEngine", m_pParseManager,
                                           name, text);
}

bool CEngine_ParseState::EndElement(const QString&)
{
    // A motor whose file leaves out a derived value would otherwise show 0 for it, and with burn
    // time and peak 0 an empty thrust graph that takes no edit.
    if (m_pEngine)
        deriveValuesNotHeld(*m_pEngine, m_HeldDerivedValues);
    return true;
}
