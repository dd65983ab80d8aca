/*
 * Sorts motor pointers by one or two element keys. Each motor becomes an Entry, which also holds
 * the code's sort form when the primary key is the code. The entries go through the stable merge
 * sort with entriesInOrder as the predicate, and the list is then rewritten in that order. Keys
 * are compared generically through element pointers and data types. The code and type keys are the
 * exceptions: their indexes are looked up by name once, in the constructor.
 */
#include "CEngineSorter.h"

#include "CEngine.h"
#include "ElementTable.h"

#include <cmath>

namespace {

// A three-way comparison built only from > and ==, so any type with those two operators can use
// it.
template <class T>
int compareValues(const T& a, const T& b)
{
    if (a > b)
        return 1;
    if (a == b)
        return 0;
    // Also the answer when a real is NaN: neither greater nor equal.
    return -1;
}

// Folds any int to -1, 0 or 1 without branching: for 7 it gives 1 - 0 = 1, and for -3 it gives 0 -
// 1 = -1.
int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

CEngineSorter::CEngineSorter(int primaryKey, int secondaryKey, bool ascending)
    : m_nPrimaryKey(primaryKey)
    , m_nSecondaryKey(secondaryKey)
    , m_bAscending(ascending)
    , m_nCodeKey(ElementText::IndexOfName(CEngine::m_CEngine_ElementNames, CEngine::m_CEngine_ElementCount, "code"))
    , m_nTypeKey(ElementText::IndexOfName(CEngine::m_CEngine_ElementNames, CEngine::m_CEngine_ElementCount, "Type"))
{
}

bool CEngineSorter::keysValid() const
{
    const int count = CEngine::m_CEngine_ElementCount;
    // The secondary key may be negative, meaning none, but may not lie past the table; the primary
    // key must be a real index.
    return m_nPrimaryKey >= 0 && m_nPrimaryKey < count && m_nSecondaryKey < count;
}

bool CEngineSorter::Sort(QList<CEngine*>& engines) const
{
    if (engines.isEmpty() || !keysValid())
        return false;

    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(engines.size()));
    for (CEngine* engine : qAsConst(engines))
        entries.push_back(makeEntry(engine));

    MergeSort(entries, [this](const Entry& a, const Entry& b) { return entriesInOrder(a, b); });

    // entries holds exactly engines.size() items in sorted order, so writing them back by index
    // keeps the list's own storage.
    for (int i = 0; i < engines.size(); ++i)
        engines[i] = entries[static_cast<std::size_t>(i)].engine;
    return true;
}

bool CEngineSorter::InSortOrder(CEngine* a, CEngine* b) const
{
    // A null motor is treated as already in order against anything.
    if (a == nullptr || b == nullptr)
        return true;
    return entriesInOrder(makeEntry(a), makeEntry(b));
}

CEngineSorter::Entry CEngineSorter::makeEntry(CEngine* engine) const
{
    Entry entry{engine, QString()};
    // The sort form is made once per motor, not once per comparison.
    if (m_nPrimaryKey == m_nCodeKey && engine != nullptr) {
        entry.sortCode = engine->GetCode();
        PrepEngineCodeForSort(entry.sortCode);
    }
    return entry;
}

bool CEngineSorter::entriesInOrder(const Entry& a, const Entry& b) const
{
    const int primary = (m_nPrimaryKey == m_nCodeKey)
        ? sign(QString::compare(a.sortCode, b.sortCode, Qt::CaseSensitive))
        : compareKey(a.engine, b.engine, m_nPrimaryKey);
    if (primary != 0)
        return m_bAscending ? primary < 0 : primary > 0;

    if (m_nSecondaryKey < 0)
        return true;
    const int secondary = compareKey(a.engine, b.engine, m_nSecondaryKey);
    // The non-strict test answers true for equal entries, so the left one stays first and the sort
    // stays stable.
    return m_bAscending ? secondary <= 0 : secondary >= 0;
}

int CEngineSorter::compareKey(CEngine* a, CEngine* b, int key) const
{
    if (key < 0 || key >= CEngine::m_CEngine_ElementCount)
        return 0;
    // The motor type is an enumeration; its value orders it.
    if (key == m_nTypeKey)
        return compareValues(a->GetType(), b->GetType());
    // All other keys compare the raw members; a null member or a data type that is not compared
    // gives 0, so the motors count as equal.
    return CompareElement(a->GetElementPointer(key), b->GetElementPointer(key), a->GetElementDataType(key));
}

int CEngineSorter::CompareElement(const void* a, const void* b, int dataType)
{
    if (a == nullptr || b == nullptr)
        return 0;
    switch (dataType) {
    case 0: case 1: case 2: case 3: case 5: case 6: case 7: case 8: case 9: case 11: case 12: case 15:
    case DATA_SECONDS: // derived burn time and specific impulse are plain reals as well
        return compareValues(*static_cast<const double*>(a), *static_cast<const double*>(b));
    case DATA_INT:
        return compareValues(*static_cast<const int*>(a), *static_cast<const int*>(b));
    case DATA_TEXT:
        return sign(QString::compare(*static_cast<const QString*>(a), *static_cast<const QString*>(b),
                                     Qt::CaseSensitive));
    default:
        return 0;
    }
}

void CEngineSorter::PrepEngineCodeForSort(QString& code)
{
    QString prefix = QStringLiteral("1.00");
    bool fraction = true;
    if (code.contains(QLatin1String("1/2"), Qt::CaseSensitive))
        prefix = QStringLiteral("0.50");
    else if (code.contains(QLatin1String("1/4"), Qt::CaseSensitive))
        prefix = QStringLiteral("0.25");
    else
        fraction = false;

    // A fractional code starts with its three-character fraction, which the prefix now stands for:
    // "1/2A3-2T" leaves "A3-2T".
    const QString rest = fraction ? code.mid(3) : code;
    const QString classLetter = rest.left(1);
    // Leading zeros up to eight characters make short numbers order by value: "6-5" becomes
    // "000006-5". Longer tails are kept whole.
    const QString tail = rest.mid(1).rightJustified(8, QLatin1Char('0'));
    code = prefix + classLetter + tail;
}

void CEngineSorter::SetMfgNames(QList<CEngine*>& engines, const QString& name)
{
    // An empty name is skipped so that existing manufacturers are not blanked.
    if (name.isEmpty())
        return;
    for (CEngine* engine : qAsConst(engines)) {
        if (engine != nullptr)
            engine->SetMfg(name);
    }
}
