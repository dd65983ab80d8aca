#ifndef ZELCONFIGFILESECTION_H
#define ZELCONFIGFILESECTION_H

// One named section of a settings file (ZelConfigFile): value texts by key.

#include <QHash>
#include <QString>
#include <QStringList>

class ZelConfigFileSection
{
public:
    // The name is read as UTF-8; a null name gives "UnknownSection".
    explicit ZelConfigFileSection(const char* name);
    virtual ~ZelConfigFileSection();

    const QString& name() const { return m_Name; }
    bool IsCalled(const QString& name) const { return name == m_Name; }
    // Stores the value, replacing an earlier one; always true.
    bool AddValue(const QString& key, const QString& value);
    // True and out = the value when the key exists; otherwise out is untouched.
    bool FindValue(const QString& key, QString& out) const;
    void Clear();
    QStringList keyList() const;
    const QHash<QString, QString>& values() const { return m_Values; }

private:
    QString m_Name;
    QHash<QString, QString> m_Values;
};

#endif // ZELCONFIGFILESECTION_H
