/*
 * Loads and saves unit choices in a settings section. Each item's key holds a unit name, which is
 * mapped to and from the code held through the item's member pointer.
 */
#include "UnitPreferenceItem.h"

#include "ZelConfigFile.h"

void LoadUnitPreferences(ZelConfigFile& settings, const QString& section,
                         const UnitPreferenceItem* items, int count)
{
    for (int i = 0; i < count; ++i) {
        const UnitPreferenceItem& item = items[i];
        QString text;
        if (!settings.ReadItem(section, QString::fromLatin1(item.key), QString(), text))
            continue;
        const int code = GetUnitValue(item.nameFn, item.unitCount, text);
        // An item whose key is missing, or whose name gives no code (-1), keeps its current code.
        if (code != -1)
            *item.member = code;
    }
}

void SaveUnitPreferences(ZelConfigFile& settings, const QString& section,
                         const UnitPreferenceItem* items, int count)
{
    for (int i = 0; i < count; ++i) {
        const UnitPreferenceItem& item = items[i];
        QString name;
        item.nameFn(name, *item.member, false);
        // A code outside the quantity's range has no name: store an empty
        // text, which loads back as no change.
        if (name.isNull())
            name = QLatin1String("");
        settings.WriteItem(section, QString::fromLatin1(item.key), name);
    }
}
