/*
 * Holds one section's value texts in a hash keyed by item name; the settings file owns the
 * sections.
 */
#include "ZelConfigFileSection.h"

ZelConfigFileSection::ZelConfigFileSection(const char* name)
    : m_Name(name ? QString::fromUtf8(name) : QStringLiteral("UnknownSection"))
{
}

ZelConfigFileSection::~ZelConfigFileSection() = default;

bool ZelConfigFileSection::AddValue(const QString& key, const QString& value)
{
    // A repeated key keeps only its last value.
    m_Values.insert(key, value);
    return true;
}

bool ZelConfigFileSection::FindValue(const QString& key, QString& out) const
{
    const auto it = m_Values.constFind(key);
    if (it == m_Values.constEnd())
        return false;
    out = it.value();
    return true;
}

void ZelConfigFileSection::Clear()
{
    m_Values.clear();
}

// The keys come in hash order, which can differ from file order.
QStringList ZelConfigFileSection::keyList() const
{
    return m_Values.keys();
}
