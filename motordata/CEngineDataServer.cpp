/*
 * Keeps a database it does not own and four filters. Each setter stores its filter and, when
 * asked, calls refresh. refresh rebuilds the motor, code and manufacturer lists in one pass over
 * the database's motors. A motor is kept only when all four checks pass, while every motor's
 * manufacturer is collected, passing or not. The lists stay empty until the first refresh, and
 * setters called with refresh false leave them stale.
 */
#include "CEngineDataServer.h"

#include "CEngine.h"
#include "CEngineDatabase.h"

namespace {

QString comparableName(const QString& name)
{
    // Folds case and drops blanks: "Ab C" and "abc" give the same key.
    QString result = name.toLower();
    result.remove(QLatin1Char(' '));
    return result;
}

} // namespace

CEngineDataServer::CEngineDataServer() = default;

CEngineDataServer::CEngineDataServer(CEngineDatabase* database)
    : m_pDatabase(database)
{
}

void CEngineDataServer::setDiaFilter(double diameter, int mode, bool refresh)
{
    m_dDiameterFilter = diameter;
    m_nDiameterMode = mode;
    if (refresh)
        this->refresh();
}

void CEngineDataServer::setMfgFilter(const QString& name, bool exact, bool refresh)
{
    m_MfgFilter = name;
    m_bExactMfgMatch = exact;
    if (refresh)
        this->refresh();
}

void CEngineDataServer::setTypeFilter(int type, bool refresh)
{
    m_nTypeFilter = type;
    if (refresh)
        this->refresh();
}

void CEngineDataServer::setSearchCodeFilter(const QString& text, bool /*flag*/, bool refresh)
{
    m_CodeSearch = text;
    if (refresh)
        this->refresh();
}

void CEngineDataServer::refresh()
{
    // Cleared before the null check, so without a database every list ends empty, without even
    // "All".
    m_Engines.clear();
    m_MfgList.clear();
    m_CodeList.clear();
    if (m_pDatabase == nullptr)
        return;

    m_MfgList << QStringLiteral("All");
    m_CodeList << QStringLiteral("all");
    const QList<CEngine*>& engines = m_pDatabase->GetEngineList();
    for (CEngine* engine : engines) {
        // The checks stop at the first that fails; addManufacturer runs for every motor
        // regardless.
        if (diameterPasses(engine) && manufacturerPasses(engine) && typePasses(engine) && codePasses(engine)) {
            m_CodeList << engine->GetCode();
            m_Engines << engine;
        }
        addManufacturer(engine->GetMfg());
    }
}

void CEngineDataServer::addManufacturer(const QString& name)
{
    const QString wanted = comparableName(name);
    // The first spelling met is kept. A name folding to "all" is never added, because "All" is
    // already listed.
    for (const QString& known : qAsConst(m_MfgList)) {
        if (comparableName(known) == wanted)
            return;
    }
    m_MfgList << name;
}

bool CEngineDataServer::diameterPasses(CEngine* engine) const
{
    // Mode any, a zero diameter, or a mode outside the enum (by the last return) lets every motor
    // through.
    if (m_nDiameterMode == DiameterAny || m_dDiameterFilter == 0.0)
        return true;
    const double diameter = engine->GetDiameter(1);
    if (m_nDiameterMode == DiameterEqual)
        return diameter == m_dDiameterFilter;
    // Written as "not greater", so a NaN diameter passes. DiameterEqual compares exactly: 28.999
    // fails a filter of 29.
    if (m_nDiameterMode == DiameterAtMost)
        return !(diameter > m_dDiameterFilter);
    return true;
}

bool CEngineDataServer::manufacturerPasses(CEngine* engine) const
{
    if (m_MfgFilter.isEmpty())
        return true;
    // Without a named manufacturer list there are no other names to look up, and trying to open
    // it would only report a file that was never named: the names are then compared themselves.
    const bool exact = m_bExactMfgMatch || !m_pDatabase->hasVendorDB();
    return m_pDatabase->isManufacturedBy(engine, m_MfgFilter, exact);
}

bool CEngineDataServer::typePasses(CEngine* engine) const
{
    // A new server's filter is 1, so only that type passes until the filter is set.
    return m_nTypeFilter == 0 || static_cast<unsigned>(m_nTypeFilter) == engine->GetType();
}

bool CEngineDataServer::codePasses(CEngine* engine) const
{
    // An empty search passes every code. The search is upper-cased but compared case-sensitively:
    // "c6" finds "C6-5", but never a code stored in lower case.
    return engine->GetCode().contains(m_CodeSearch.toUpper(), Qt::CaseSensitive);
}
