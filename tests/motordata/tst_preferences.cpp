/*
 * Checks how the motor unit preferences move through a ZelConfigFile. LoadPreferences turns unit
 * names stored under the "CEngine" section into the integer unit codes held in public fields.
 * SavePreferences writes those codes back as their short names. Most tests work on an in-memory
 * settings object and never call Load or Save. The last test saves CEngineDataPoint_Preferences to
 * a real file and loads it into a fresh object, so the values can only arrive through the disk.
 */
#include "CEngineDataPoint_Preferences.h"
#include "CEngine_Preferences.h"
#include "ZelConfigFile.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_Preferences : public QObject
{
    Q_OBJECT

private slots:
    void missingSectionKeepsDefaults();
    void readsShortOrLongUnitNames_data();
    void readsShortOrLongUnitNames();
    void savesDefaultsAsShortNames();
    void outOfRangeCodeSavesEmptyAndLoadsAsNoChange();
    void curveColumnsRoundTripThroughSettingsFile();
};

void tst_Preferences::missingSectionKeepsDefaults()
{
    // The item goes into section "Other", so the "CEngine" section that the loader reads stays
    // absent.
    ZelConfigFile settings(QStringLiteral("unused.dat"), QStringLiteral("BrennixSettings"));
    settings.WriteItem(QStringLiteral("Other"), QStringLiteral("Diameter_Units"), QStringLiteral("In."));
    CEngine_Preferences prefs;
    // A missing section is no failure: LoadPreferences still returns true, and every code keeps
    // the value the constructor gave it, as the comparisons below list.
    QVERIFY(prefs.LoadPreferences(settings));
    QCOMPARE(prefs.m_nDiameterUnits, 1);
    QCOMPARE(prefs.m_nLengthUnits, 1);
    QCOMPARE(prefs.m_nInitMassUnits, 2);
    QCOMPARE(prefs.m_nPropMassUnits, 2);
    QCOMPARE(prefs.m_nAvgThrustUnits, 0);
    QCOMPARE(prefs.m_nTotalImpulseUnits, 0);
    QCOMPARE(prefs.m_nEmptyMassUnits, 2);
}

void tst_Preferences::readsShortOrLongUnitNames_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    // Diameter takes length names. The short form "In." and the long form "Inches" both give code
    // 0, while a spelling that matches neither, such as "inch", leaves the default of 1.
    QTest::newRow("short length name") << "Diameter_Units" << "In." << 0;
    QTest::newRow("long length name") << "Diameter_Units" << "Inches" << 0;
    QTest::newRow("unknown name keeps default") << "Diameter_Units" << "inch" << 1;
    // Total impulse is read through the force names, so "Lbf." gives 1, as it would for a thrust
    // field.
    QTest::newRow("impulse through force names") << "TotalImpulse_Units" << "Lbf." << 1;
    QTest::newRow("mass") << "EmptyMass_Units" << "kg" << 3;
    // An empty value is not a name, so the default of 2 stays.
    QTest::newRow("empty text keeps default") << "PropMass_Units" << "" << 2;
}

void tst_Preferences::readsShortOrLongUnitNames()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, expected);

    ZelConfigFile settings(QStringLiteral("unused.dat"), QStringLiteral("BrennixSettings"));
    settings.WriteItem(QStringLiteral("CEngine"), key, text);
    CEngine_Preferences prefs;
    prefs.LoadPreferences(settings);

    // Maps each key that a data row may write to the field it loads, so one test body can check
    // whichever field the row touched.
    const QHash<QString, int> values = {
        { "Diameter_Units", prefs.m_nDiameterUnits },
        { "TotalImpulse_Units", prefs.m_nTotalImpulseUnits },
        { "EmptyMass_Units", prefs.m_nEmptyMassUnits },
        { "PropMass_Units", prefs.m_nPropMassUnits },
    };
    QCOMPARE(values.value(key), expected);
}

void tst_Preferences::savesDefaultsAsShortNames()
{
    ZelConfigFile settings(QStringLiteral("unused.dat"), QStringLiteral("BrennixSettings"));
    CEngine_Preferences prefs;
    // A fresh object saves its defaults. Length code 1 comes out as "mm", mass code 2 as "g" and
    // force code 0 as "N", and total impulse uses the force name too.
    QVERIFY(prefs.SavePreferences(settings));

    const QStringList expected = {
        "Diameter_Units=mm", "Length_Units=mm", "InitMass_Units=g", "PropMass_Units=g",
        "AvgThrust_Units=N", "PeakThrust_Units=N", "ThroatDia_Units=mm", "ExitDia_Units=mm",
        "TotalImpulse_Units=N", "TempPeakThrust_Units=N", "EmptyMass_Units=g",
    };
    QStringList stored;
    for (const QString& key : settings.keyList(QStringLiteral("CEngine"))) {
        QString value;
        settings.ReadItem(QStringLiteral("CEngine"), key, QString(), value);
        stored << key + '=' + value;
    }
    // The settings file keeps no item order.
    stored.sort();
    QStringList sortedExpected = expected;
    sortedExpected.sort();
    QCOMPARE(stored, sortedExpected);
}

void tst_Preferences::outOfRangeCodeSavesEmptyAndLoadsAsNoChange()
{
    ZelConfigFile settings(QStringLiteral("unused.dat"), QStringLiteral("BrennixSettings"));
    CEngine_Preferences saved;
    // 42 lies outside the length names. The save still writes the key, with an empty value, which
    // the ReadItem check shows by replacing the starting text.
    saved.m_nLengthUnits = 42;
    saved.SavePreferences(settings);

    QString value = QStringLiteral("not read");
    QVERIFY(settings.ReadItem(QStringLiteral("CEngine"), QStringLiteral("Length_Units"), QString(), value));
    QCOMPARE(value, QString());

    CEngine_Preferences loaded;
    // The starting value of 3 shows that loading an empty value leaves the field unchanged.
    loaded.m_nLengthUnits = 3;
    loaded.LoadPreferences(settings);
    QCOMPARE(loaded.m_nLengthUnits, 3);
}

void tst_Preferences::curveColumnsRoundTripThroughSettingsFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("BrennixSettings.dat"));

    {
        // The inner block ends this object before the second one opens the same path, so the
        // values can reach the reader only through the saved file.
        ZelConfigFile settings(path, QStringLiteral("BrennixSettings"));
        CEngineDataPoint_Preferences prefs;
        prefs.m_nThrustUnits = 1;
        prefs.m_nMassUnits = 0;
        prefs.m_nCGUnits = 6;
        prefs.SavePreferences(settings);
        QVERIFY(settings.Save());
    }

    ZelConfigFile settings(path, QStringLiteral("BrennixSettings"));
    QVERIFY(settings.Load());
    CEngineDataPoint_Preferences prefs;
    prefs.LoadPreferences(settings);
    QCOMPARE(prefs.m_nThrustUnits, 1);
    QCOMPARE(prefs.m_nMassUnits, 0);
    QCOMPARE(prefs.m_nCGUnits, 6);
}

QTEST_GUILESS_MAIN(tst_Preferences)
#include "tst_preferences.moc"
