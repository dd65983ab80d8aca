// A motor file whose name is as long as its folder allows saves like any other, as RASP and as
// XML: the old file is replaced, or a new one made, with the bytes a short name gets, and
// nothing else is left in the folder. A name longer than the folder allows fails with its cause
// and leaves the folder as it was.

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "CEngineDatabase.h"
#include "MotorFileSave.h"
#include "TestFiles.h"
#include "unitslib.h"

namespace {

// The longest name one folder entry may have here: the file system allows 255 bytes.
const long kNameMax = 255;

const QByteArray kOldFile = ";the file as it was\r\nOLD 18 70 3 0.01 0.02 E \r\n0.1 5\r\n0.5 0\r\n;\r\n";

void addMotor(CEngineDatabase& database, const char* code, double peak)
{
    CEngine motor;
    motor.SetCode(code);
    motor.SetMfg("Estes");
    motor.SetDiameter(18, DIM_MILLIMETERS);
    motor.SetLength(70, DIM_MILLIMETERS);
    motor.SetDelays({3, 5});
    motor.SetPropMass(10.8, MASS_GRAMS);
    motor.SetInitMass(23.1, MASS_GRAMS);
    QList<CEngineDataPoint*> points;
    for (const auto& p : QVector<QPair<double, double>>{{0, 0}, {0.1, peak}, {0.5, 5}, {0.8, 0}}) {
        CEngineDataPoint* point = new CEngineDataPoint();
        point->SetTime(p.first);
        point->SetThrust(p.second, FORCE_NEWTONS);
        points.append(point);
    }
    motor.SetData(points);
    database.AddNewEngine(motor);
}

// Saves the two motors of every test as name; false with the database's last error.
bool saveMotors(const QString& name, QString& error)
{
    CEngineDatabase database;
    addMotor(database, "C6", 10);
    addMotor(database, "D12", 22);
    database.m_DatabaseName = name;
    const bool saved = database.SaveAllEngines();
    error = database.GetLastError();
    return saved;
}

QStringList entries(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

bool allowsUsualNames(const QTemporaryDir& dir)
{
    return ::pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX) == kNameMax;
}

} // namespace

class TestLongNameSave : public QObject
{
    Q_OBJECT

private slots:
    void savesLikeAShortName_data();
    void savesLikeAShortName();
    void tooLongNameFailsWithItsCause_data();
    void tooLongNameFailsWithItsCause();
};

// 250 bytes leave no room for ".XXXXXX"; 125 letters of two bytes and the ending make 254 bytes
// in 129 letters.
void TestLongNameSave::savesLikeAShortName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing");

    for (const QString& ending : {QStringLiteral(".eng"), QStringLiteral(".vxe")}) {
        const QString format = ending == QLatin1String(".eng") ? QStringLiteral("RASP") : QStringLiteral("XML");
        const QList<QPair<QString, QString>> names{
            {QStringLiteral("ordinary name"), QStringLiteral("motors") + ending},
            {QStringLiteral("250 bytes"), QString(246, QLatin1Char('m')) + ending},
            {QStringLiteral("two-byte letters"), QString(125, QChar(0x00e9)) + ending},
        };
        for (const auto& name : names) {
            QTest::addRow("%s, %s, replaced", qPrintable(format), qPrintable(name.first)) << name.second << true;
            QTest::addRow("%s, %s, new", qPrintable(format), qPrintable(name.first)) << name.second << false;
        }
    }
}

void TestLongNameSave::savesLikeAShortName()
{
    QFETCH(QString, name);
    QFETCH(bool, existing);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (!allowsUsualNames(dir))
        QSKIP("The test folder's file system does not allow names of 255 bytes.");
    const QString target = dir.filePath(name);
    if (existing)
        QVERIFY(writeBytes(target, kOldFile));

    QString error;
    QVERIFY2(saveMotors(target, error), qPrintable(error));
    QCOMPARE(entries(dir), QStringList{name});

    QTemporaryDir shortDir;
    const QString shortName = shortDir.filePath(QStringLiteral("short") + name.right(4));
    QVERIFY2(saveMotors(shortName, error), qPrintable(error));
    const QByteArray saved = readBytes(target);
    QVERIFY(saved.contains("D12"));
    QCOMPARE(saved, readBytes(shortName));

    CEngineDatabase back;
    back.m_DatabaseName = target;
    QVERIFY2(back.ReadCurrentFile(false), qPrintable(back.GetLastError()));
    QCOMPARE(back.GetEngineCount(), 2);
}

void TestLongNameSave::tooLongNameFailsWithItsCause_data()
{
    QTest::addColumn<QString>("name");

    for (const QString& ending : {QStringLiteral(".eng"), QStringLiteral(".vxe")}) {
        const char* format = ending == QLatin1String(".eng") ? "RASP" : "XML";
        QTest::addRow("%s, 256 bytes", format) << QString(252, QLatin1Char('m')) + ending;
        QTest::addRow("%s, 256 bytes of two-byte letters", format) << QString(126, QChar(0x00e9)) + ending;
    }
}

void TestLongNameSave::tooLongNameFailsWithItsCause()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (!allowsUsualNames(dir))
        QSKIP("The test folder's file system does not allow names of 255 bytes.");
    const QString other = dir.filePath(QStringLiteral("other.eng"));
    QVERIFY(writeBytes(other, kOldFile));
    const QString target = dir.filePath(name);

    QString error;
    QVERIFY(!saveMotors(target, error));
    QCOMPARE(error, MotorFileSave::WriteError(target, QString::fromLocal8Bit(std::strerror(ENAMETOOLONG))));
    QCOMPARE(entries(dir), QStringList{QStringLiteral("other.eng")});
    QCOMPARE(readBytes(other), kOldFile);
}

QTEST_GUILESS_MAIN(TestLongNameSave)
#include "tst_longnamesave.moc"
