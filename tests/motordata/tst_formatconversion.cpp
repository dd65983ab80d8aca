#include "CEngineDatabase.h"
#include "MotorTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// A user converts a RASP file to the XML format and back: nothing that RASP carries may be
// lost or changed on the way.
class tst_FormatConversion : public QObject
{
    Q_OBJECT

private slots:
    void raspThroughXmlGivesTheSameRaspBytes_data();
    void raspThroughXmlGivesTheSameRaspBytes();
};

static bool readInto(CEngineDatabase& db, const QString& path)
{
    db.m_DatabaseName = path;
    return db.ReadCurrentFile(false) && db.GetLastError().isEmpty();
}

static bool saveAs(CEngineDatabase& db, const QString& path)
{
    db.m_DatabaseName = path;
    return db.SaveAllEngines();
}

void tst_FormatConversion::raspThroughXmlGivesTheSameRaspBytes_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("several motors, comments, plugged delays") << "mixed_motors.eng";
    QTest::newRow("long curve, long numbers") << "long_curve_motors.eng";
}

void tst_FormatConversion::raspThroughXmlGivesTheSameRaspBytes()
{
    QFETCH(QString, fixture);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    CEngineDatabase original;
    QVERIFY2(readInto(original, QStringLiteral(BRENNIX_TEST_DATA "/") + fixture), qPrintable(original.GetLastError()));
    QVERIFY(original.GetEngineCount() > 0);
    const QString direct = dir.filePath(QStringLiteral("direct.eng"));
    QVERIFY2(saveAs(original, direct), qPrintable(original.GetLastError()));

    const QString xml = dir.filePath(QStringLiteral("converted.vxe"));
    QVERIFY2(saveAs(original, xml), qPrintable(original.GetLastError()));
    CEngineDatabase fromXml;
    QVERIFY2(readInto(fromXml, xml), qPrintable(fromXml.GetLastError()));
    QCOMPARE(fromXml.GetEngineCount(), original.GetEngineCount());

    const QString back = dir.filePath(QStringLiteral("back.eng"));
    QVERIFY2(saveAs(fromXml, back), qPrintable(fromXml.GetLastError()));
    QCOMPARE(readBytes(back), readBytes(direct));
}

QTEST_GUILESS_MAIN(tst_FormatConversion)
#include "tst_formatconversion.moc"
