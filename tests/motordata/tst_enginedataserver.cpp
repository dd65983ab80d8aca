// The filtered motor view: diameter, manufacturer, type and code filters, and the lists of
// manufacturers and codes it offers.

#include <QtTest>

#include <QTemporaryDir>

#include "CEngine.h"
#include "CEngineDataServer.h"
#include "CEngineDatabase.h"
#include "CVXDatabase.h"
#include "MotorTestSupport.h"

namespace {

// Fills a small motor database in init and drives CEngineDataServer over it, checking which motors
// engines() lists and what manufacturerList() and codeList() offer. addMotor builds one CEngine
// and hands it to AddNewEngine, and codes() turns the server's current list into codes so
// expectations compare in list order. A server whose type filter was never set lists no motors, so
// each test sets one before it checks any listing. The last argument of every setter chooses
// whether the list is rebuilt at once; settersRefreshOnlyWhenAsked shows that false leaves it
// alone until refresh().
void addMotor(CEngineDatabase& database, const char* code, const char* mfg, double diameter, unsigned type)
{
    CEngine motor;
    motor.SetCode(code);
    motor.SetMfg(mfg);
    motor.SetDiameter(diameter, 1);
    motor.SetType(type);
    database.AddNewEngine(motor);
}

QStringList codes(const CEngineDataServer& server)
{
    QStringList result;
    for (CEngine* motor : server.engines())
        result << motor->GetCode();
    return result;
}

} // namespace

class TestEngineDataServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void withoutDatabaseListsNothing();
    void typeFilterStartsAtUnspecified();
    void diameterFilter_data();
    void diameterFilter();
    void codeSearchInUpperCase_data();
    void codeSearchInUpperCase();
    void manufacturerListHoldsEveryMotorsMaker();
    void addManufacturerIgnoresCaseAndBlanks();
    void manufacturerFilterWithoutNamedListComparesNames_data();
    void manufacturerFilterWithoutNamedListComparesNames();
    void manufacturerFilterLooksUpOtherNames();
    void settersRefreshOnlyWhenAsked();

private:
    CEngineDatabase m_Database;
};

void TestEngineDataServer::init()
{
    // QtTest calls init before every test function, and codeSearchInUpperCase adds a fifth motor
    // to the shared member database, so the database is emptied first.
    m_Database.ClearEngineData();
    addMotor(m_Database, "C6-5", "Tavrel", 18, 2);
    addMotor(m_Database, "D12-3", "Big Rockets", 24, 2);
    addMotor(m_Database, "G80-7T", "TV", 29, 3);
    // "bigrockets" differs from "Big Rockets" only in case and a blank, and the manufacturer tests
    // expect both to count as one maker.
    addMotor(m_Database, "E9-4", "bigrockets", 24, 2);
}

void TestEngineDataServer::withoutDatabaseListsNothing()
{
    CEngineDataServer server;
    // With no database the filters are still accepted, and every list stays empty, even of the
    // "all" entry codeList gives once a database is attached.
    server.setTypeFilter(0, true);
    QVERIFY(server.engines().isEmpty());
    QVERIFY(server.manufacturerList().isEmpty());
    QVERIFY(server.codeList().isEmpty());
}

void TestEngineDataServer::typeFilterStartsAtUnspecified()
{
    CEngineDataServer server(&m_Database);
    // Before any type filter is set, refresh yields no motors, yet codeList already holds "all".
    server.refresh();
    QVERIFY(server.engines().isEmpty());
    QCOMPARE(server.codeList(), QStringList{"all"});

    // Type 0 lets every type through: all four motors, types 2, 2, 3 and 2, come back in the order
    // they were added.
    server.setTypeFilter(0, true);
    QCOMPARE(codes(server), (QStringList{"C6-5", "D12-3", "G80-7T", "E9-4"}));
    // codeList is "all" followed by the listed motors' codes in list order.
    QCOMPARE(server.codeList(), (QStringList{"all", "C6-5", "D12-3", "G80-7T", "E9-4"}));

    // Type 3 keeps G80-7T, the only motor added with type 3.
    server.setTypeFilter(3, true);
    QCOMPARE(codes(server), QStringList{"G80-7T"});
}

void TestEngineDataServer::diameterFilter_data()
{
    QTest::addColumn<double>("diameter");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("expected");

    const QStringList all{"C6-5", "D12-3", "G80-7T", "E9-4"};
    // Mode 1 keeps diameters up to and including the value: 18 and 24 pass, 29 does not.
    QTest::newRow("at most 24") << 24.0 << 1 << QStringList{"C6-5", "D12-3", "E9-4"};
    QTest::newRow("equal 24") << 24.0 << 0 << QStringList{"D12-3", "E9-4"};
    QTest::newRow("equal 20") << 20.0 << 0 << QStringList();
    QTest::newRow("any") << 24.0 << 2 << all;
    // A zero diameter switches the filter off whatever the mode.
    QTest::newRow("no diameter") << 0.0 << 0 << all;
    // Mode 5, none of 0, 1 or 2, passes every motor.
    QTest::newRow("unknown mode") << 24.0 << 5 << all;
}

void TestEngineDataServer::diameterFilter()
{
    QFETCH(double, diameter);
    QFETCH(int, mode);
    QFETCH(QStringList, expected);

    CEngineDataServer server(&m_Database);
    // The type filter is set without rebuilding; the true passed to setDiaFilter then builds the
    // list with both filters.
    server.setTypeFilter(0, false);
    server.setDiaFilter(diameter, mode, true);
    QCOMPARE(codes(server), expected);
}

void TestEngineDataServer::codeSearchInUpperCase_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");

    // An empty search passes every motor, including the lower-case "e9-4x" this test adds.
    QTest::newRow("empty passes all") << "" << QStringList{"C6-5", "D12-3", "G80-7T", "E9-4", "e9-4x"};
    // The search text is upper-cased but the codes are not: "e9" finds E9-4 and misses "e9-4x".
    QTest::newRow("lower case searched in upper case") << "e9" << QStringList{"E9-4"};
    // The search matches anywhere inside the code, not only at its start.
    QTest::newRow("inside the code") << "-7" << QStringList{"G80-7T"};
    QTest::newRow("no such code") << "H" << QStringList();
}

void TestEngineDataServer::codeSearchInUpperCase()
{
    QFETCH(QString, search);
    QFETCH(QStringList, expected);

    // The extra motor lasts only for this test, because init clears the database before the next
    // one.
    addMotor(m_Database, "e9-4x", "Tavrel", 24, 2);
    CEngineDataServer server(&m_Database);
    server.setTypeFilter(0, false);
    server.setSearchCodeFilter(search, true, true);
    QCOMPARE(codes(server), expected);
}

void TestEngineDataServer::manufacturerListHoldsEveryMotorsMaker()
{
    CEngineDataServer server(&m_Database);
    server.setTypeFilter(3, false);
    // Type 3 and diameter 29 narrow the list to G80-7T, yet manufacturerList still names the
    // makers of every motor in the database.
    server.setDiaFilter(29, 0, true);
    QCOMPARE(codes(server), QStringList{"G80-7T"});
    // Filtered-out motors count; "bigrockets" is the same name as "Big Rockets".
    QCOMPARE(server.manufacturerList(), (QStringList{"All", "Tavrel", "Big Rockets", "TV"}));
}

void TestEngineDataServer::addManufacturerIgnoresCaseAndBlanks()
{
    CEngineDataServer server;
    // Without a database the list holds only the added names, with no "All" entry; a name equal to
    // an earlier one once case and blanks are ignored is dropped, keeping the first spelling,
    // while the hyphen makes "Big-Rockets" a new name.
    server.addManufacturer("bigrockets");
    server.addManufacturer("Big Rockets");
    server.addManufacturer(" BIG ROCKETS ");
    server.addManufacturer("Big-Rockets");
    QCOMPARE(server.manufacturerList(), (QStringList{"bigrockets", "Big-Rockets"}));
}

void TestEngineDataServer::manufacturerFilterWithoutNamedListComparesNames_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QStringList>("expected");

    // Without exact matching, case and blanks are ignored, so "BIG rockets" selects both "Big
    // Rockets" and "bigrockets".
    QTest::newRow("same name, other case and blanks") << "BIG rockets" << false << QStringList{"D12-3", "E9-4"};
    // Even exact matching ignores case: "tavrel" still finds the "Tavrel" motor.
    QTest::newRow("exact") << "tavrel" << true << QStringList{"C6-5"};
    // "All" means no manufacturer filter.
    QTest::newRow("all") << "All" << false << QStringList{"C6-5", "D12-3", "G80-7T", "E9-4"};
    // An unknown maker matches no motor.
    QTest::newRow("unknown name") << "Acme" << false << QStringList();
}

void TestEngineDataServer::manufacturerFilterWithoutNamedListComparesNames()
{
    QFETCH(QString, filter);
    QFETCH(bool, exact);
    QFETCH(QStringList, expected);

    // The recorder gathers messages raised during the test; comparing names without a vendor table
    // must raise none.
    MessageRecorder recorder;
    CEngineDataServer server(&m_Database);
    server.setTypeFilter(0, false);
    server.setMfgFilter(filter, exact, true);
    QCOMPARE(codes(server), expected);
    QCOMPARE(recorder.messages.size(), 0);
}

void TestEngineDataServer::manufacturerFilterLooksUpOtherNames()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fileName = dir.filePath("EngineVendors.dat");
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A tab-separated vendor table: a header row, then each name with its comma-separated other
    // names.
    file.write("Name\tOther names\nTavrel\tTV,Tavrel Components\nBig Rockets\tBR\n");
    file.close();

    MessageRecorder recorder;
    CEngineDatabase database;
    addMotor(database, "C6-5", "Tavrel", 18, 2);
    addMotor(database, "G80-7T", "TV", 29, 2);
    addMotor(database, "D12-3", "Big Rockets", 24, 2);
    // Once the table is loaded, the manufacturer filter can map another name to the maker it
    // belongs to.
    database.setVendorDB(fileName);

    CEngineDataServer server(&database);
    server.setTypeFilter(0, false);
    // "tavrel components" is another name of Tavrel, so the filter selects both Tavrel's motor and
    // that of "TV", a further name of the same maker.
    server.setMfgFilter("tavrel components", false, true);
    QCOMPARE(codes(server), (QStringList{"C6-5", "G80-7T"}));
    // With exact matching "TV" selects only the motor whose maker is spelled "TV", not the other
    // Tavrel motor.
    server.setMfgFilter("TV", true, true);
    QCOMPARE(codes(server), QStringList{"G80-7T"});
    QCOMPARE(recorder.messages.size(), 0);
}

void TestEngineDataServer::settersRefreshOnlyWhenAsked()
{
    CEngineDataServer server(&m_Database);
    server.setTypeFilter(0, false);
    // Every setter here passes false, so the list stays empty until refresh() applies all four
    // filters together.
    server.setDiaFilter(18, 0, false);
    server.setMfgFilter("Tavrel", true, false);
    server.setSearchCodeFilter("C6", false, false);
    QVERIFY(server.engines().isEmpty());
    server.refresh();
    QCOMPARE(codes(server), QStringList{"C6-5"});
    // Diameter 24 together with the kept Tavrel and "C6" filters leaves nothing, which shows that
    // the earlier filters survive a later setter.
    server.setDiaFilter(24, 0, true);
    QVERIFY(server.engines().isEmpty());
}

QTEST_GUILESS_MAIN(TestEngineDataServer)
#include "tst_enginedataserver.moc"
