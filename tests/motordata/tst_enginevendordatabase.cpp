// The manufacturer list: name matching through other names, the records the
// manufacturer box is filled from, and a list file that is missing.

#include "CEngineVendorDatabase.h"
#include "MotorTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The first line is the header and counts as record 0. Each later line holds a name, a tab, then
// other names separated by commas.
const QByteArray kTabList("Name\tOther names\n"
                          "Tavrel\tTV,Tavrel Components\n"
                          "Big Rockets\tBR\n"
                          "AeroTech\tAT,ATI,Aerotech Inc\n");

} // namespace

class TestEngineVendorDatabase : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test, so each test writes its list into a fresh directory and
    // sees no file left by another test.
    void init();

    void matchesNamesThroughTheList_data();
    void matchesNamesThroughTheList();
    void laterRecordWinsASharedName();
    void readsManufacturerRecords();
    void commaSeparatedListHoldsOneOtherNamePerField();
    void missingListIsNotCreatedAndReportedOnce();
    void listWithoutNameMatchesOnlyExactly();

private:
    // Writes bytes to EngineVendors.dat in the current directory, truncating any earlier file, and
    // returns the path even if the write failed.
    QString makeList(const QByteArray& bytes);

    // Replacing the pointer in init removes the previous test's directory.
    std::unique_ptr<QTemporaryDir> m_Dir;
};

void TestEngineVendorDatabase::init()
{
    m_Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Dir->isValid());
}

QString TestEngineVendorDatabase::makeList(const QByteArray& bytes)
{
    const QString path = m_Dir->filePath(QStringLiteral("EngineVendors.dat"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

// With exact set, names are compared without case or blanks and the list is not consulted. Without
// it, two names match when one record holds both. " All " as the second name matches anything
// either way, but "All" as the first name does not.
void TestEngineVendorDatabase::matchesNamesThroughTheList_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<bool>("match");

    QTest::newRow("other names of one maker") << "TV" << "tavrel components" << false << true;
    QTest::newRow("two makers") << "TV" << "BR" << false << false;
    QTest::newRow("blanks and case") << "BigRockets" << "big rockets" << false << true;
    QTest::newRow("name and code") << "AeroTech" << "ATI" << false << true;
    QTest::newRow("unknown equal names") << "Acme" << "ACME" << false << false;
    QTest::newRow("unknown equal names, exact") << "Acme" << "ACME" << true << true;
    QTest::newRow("exact ignores the list") << "TV" << "Tavrel" << true << false;
    QTest::newRow("exact ignores blanks") << "Big Rockets" << "bigrockets" << true << true;
    QTest::newRow("all, exact") << "Anything" << " All " << true << true;
    QTest::newRow("all through the list") << "Anything" << " All " << false << true;
    QTest::newRow("all as first name") << "All" << "TV" << false << false;
    QTest::newRow("one unknown") << "TV" << "Nobody" << false << false;
}

void TestEngineVendorDatabase::matchesNamesThroughTheList()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, exact);
    QFETCH(bool, match);

    // The recorder's list must stay empty, so matching against a readable list reports nothing.
    MessageRecorder recorder;
    CEngineVendorDatabase list(makeList(kTabList));
    QCOMPARE(list.namesMatch(a, b, exact), match);
    QVERIFY(recorder.messages.isEmpty());
}

void TestEngineVendorDatabase::laterRecordWinsASharedName()
{
    CEngineVendorDatabase list(makeList("Name\tOther names\n"
                                        "Estes\tES,Centuri\n"
                                        "Centuri\tCEN\n"
                                        "Quest\tQ,\n"));
    // "Centuri" is named by records 1 and 2; the later record keeps it.
    QVERIFY(list.namesMatch(QStringLiteral("centuri"), QStringLiteral("CEN"), false));
    // "Centuri" now belongs to the Centuri record, so it no longer matches Estes' other name "ES".
    QVERIFY(!list.namesMatch(QStringLiteral("Centuri"), QStringLiteral("ES"), false));
    QVERIFY(list.namesMatch(QStringLiteral("Estes"), QStringLiteral("ES"), false));
    // An empty other name stands for its own record.
    QVERIFY(list.namesMatch(QString(), QStringLiteral("Q"), false));
}

void TestEngineVendorDatabase::readsManufacturerRecords()
{
    CEngineVendorDatabase list(makeList(kTabList));
    // The header is record 0, so three makers give a count of 4.
    QVERIFY(list.Open(true));
    QCOMPARE(list.GetRecordCount(), 4u);

    QString name = QStringLiteral("stale");
    QStringList others{QStringLiteral("stale")};
    // Record 0 is refused and the call clears both outputs. 4 is past the last record and -1 is
    // before the first, so both are refused too.
    QVERIFY(!list.GetVendorInfo(0, name, others));
    QVERIFY(name.isEmpty());
    QVERIFY(others.isEmpty());
    QVERIFY(!list.GetVendorInfo(4, name, others));
    QVERIFY(!list.GetVendorInfo(-1, name, others));

    QVERIFY(list.GetVendorInfo(1, name, others));
    QCOMPARE(name, QStringLiteral("Tavrel"));
    QCOMPARE(others, (QStringList{"TV", "Tavrel Components"}));
    QVERIFY(list.GetVendorInfo(3, name, others));
    QCOMPARE(name, QStringLiteral("AeroTech"));
    QCOMPARE(others, (QStringList{"AT", "ATI", "Aerotech Inc"}));
}

void TestEngineVendorDatabase::commaSeparatedListHoldsOneOtherNamePerField()
{
    // Here every comma ends a field, so the second field "TV" is the only other name and "Tavrel
    // Components" in the third field is not matched.
    CEngineVendorDatabase list(makeList("Name,Other names\nTavrel,TV,Tavrel Components\n"));
    QString name;
    QStringList others;
    QVERIFY(list.GetVendorInfo(1, name, others));
    QCOMPARE(others, QStringList{"TV"});
    QVERIFY(list.namesMatch(QStringLiteral("TV"), QStringLiteral("Tavrel"), false));
    QVERIFY(!list.namesMatch(QStringLiteral("Tavrel Components"), QStringLiteral("Tavrel"), false));
}

void TestEngineVendorDatabase::missingListIsNotCreatedAndReportedOnce()
{
    MessageRecorder recorder;
    const QString path = m_Dir->filePath(QStringLiteral("EngineVendors.dat"));
    CEngineVendorDatabase list(path);

    // The editor then offers its built-in names.
    QVERIFY(!list.Open(true));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(recorder.messages.size(), 1);
    QVERIFY(recorder.texts().first().startsWith(QStringLiteral("Unable to open database file: \"%1\"").arg(path)));

    // With no list, names never match without exact, not even identical ones or "all", while an
    // exact match still works and no further message appears.
    QVERIFY(!list.namesMatch(QStringLiteral("TV"), QStringLiteral("TV"), false));
    QVERIFY(!list.namesMatch(QStringLiteral("TV"), QStringLiteral("all"), false));
    QVERIFY(list.namesMatch(QStringLiteral("TV"), QStringLiteral("tv"), true));
    QCOMPARE(recorder.messages.size(), 1);
    QVERIFY(!QFileInfo::exists(path));

    // Not even once more after the file appears: the list gave up.
    makeList(kTabList);
    QVERIFY(!list.namesMatch(QStringLiteral("TV"), QStringLiteral("Tavrel"), false));
    QCOMPARE(recorder.messages.size(), 1);
}

void TestEngineVendorDatabase::listWithoutNameMatchesOnlyExactly()
{
    MessageRecorder recorder;
    // A list made with no file name behaves like a missing file. The first match without exact
    // fails and reports once, the second fails silently, and one failed open attempt is counted.
    CEngineVendorDatabase list;
    QVERIFY(list.namesMatch(QStringLiteral("Estes"), QStringLiteral("ESTES"), true));
    QVERIFY(!list.namesMatch(QStringLiteral("Estes"), QStringLiteral("ESTES"), false));
    QVERIFY(!list.namesMatch(QStringLiteral("Estes"), QStringLiteral("ESTES"), false));
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(list.FailedOpenAttempts(), 1u);
}

QTEST_GUILESS_MAIN(TestEngineVendorDatabase)
#include "tst_enginevendordatabase.moc"
