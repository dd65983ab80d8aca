// The motor database's sort and manufacturer replacement: stored keys, the motors' order and
// identity, the cursor, and one manufacturer for every motor.

#include <QtTest>

#include "CEngine.h"
#include "CEngineDatabase.h"

namespace {

// Builds one motor with only a code, a maker and a burn time, then hands it to AddNewEngine; the
// burn time defaults to 0 and only the burn-time test sets it.
void addMotor(CEngineDatabase& database, const char* code, const char* mfg, double burnTime = 0.0)
{
    CEngine motor;
    motor.SetCode(code);
    motor.SetMfg(mfg);
    motor.SetTimeToBurnout(burnTime);
    database.AddNewEngine(motor);
}

// Reads the codes in the list's current order, so a comparison checks the order the sort left
// behind rather than the order of adding.
QStringList codes(CEngineDatabase& database)
{
    QStringList result;
    for (CEngine* motor : database.GetEngineList())
        result << motor->GetCode();
    return result;
}

QStringList mfgs(CEngineDatabase& database)
{
    QStringList result;
    for (CEngine* motor : database.GetEngineList())
        result << motor->GetMfg();
    return result;
}

// Takes the field index from a fresh CEngine's element table, so the tests pass the same indices
// the database stores instead of fixed numbers.
int key(const char* name)
{
    return CEngine().GetElementIndex(name);
}

} // namespace

class TestEngineDatabaseSort : public QObject
{
    Q_OBJECT

private slots:
    void storesTheKeysAndSorts();
    void refusesWithoutPrimaryKeyButKeepsTheKeys();
    void emptyDatabaseDoesNotSort();
    void keepsMotorObjectsAndCursor();
    void secondaryKeyOnlyBreaksTies();
    void sortsByBurnTime();
    void judgesPairsAndCodesLikeTheSort();
    void replacesEveryManufacturer();
};

void TestEngineDatabaseSort::storesTheKeysAndSorts()
{
    CEngineDatabase database;
    for (const char* code : {"D12", "C6", "1/2A3", "A8"})
        addMotor(database, code, "");
    // Descending by code gives D12, C6, A8, 1/2A3; the fractional class lands last because code
    // preparation turns it into a leading 0.x number, as the 1/4A3 case further down shows.
    QVERIFY(database.SortEngines(key("code"), key("mfg"), false));
    QCOMPARE(database.m_nPrimarySortKey, key("code"));
    QCOMPARE(database.m_nSecondarySortKey, key("mfg"));
    QCOMPARE(database.m_bSortAscending, false);
    QCOMPARE(codes(database), (QStringList{"D12", "C6", "A8", "1/2A3"}));

    // The stored keys are used again, as the sort dialog leaves them.
    database.m_bSortAscending = true;
    // With no arguments the sort reuses the stored keys and flag, so flipping only the flag
    // reverses the order.
    QVERIFY(database.SortEngines());
    QCOMPARE(codes(database), (QStringList{"1/2A3", "A8", "C6", "D12"}));
}

void TestEngineDatabaseSort::refusesWithoutPrimaryKeyButKeepsTheKeys()
{
    CEngineDatabase database;
    addMotor(database, "D12", "");
    addMotor(database, "C6", "");
    // A primary key of -1 makes the sort return false and leave the order alone, yet both keys are
    // still written to the fields.
    QVERIFY(!database.SortEngines(-1, 2, true));
    QCOMPARE(database.m_nPrimarySortKey, -1);
    QCOMPARE(database.m_nSecondarySortKey, 2);
    QCOMPARE(codes(database), (QStringList{"D12", "C6"}));
}

void TestEngineDatabaseSort::emptyDatabaseDoesNotSort()
{
    CEngineDatabase database;
    // An empty list also returns false, even with a valid primary key.
    QVERIFY(!database.SortEngines(key("code"), -1, true));
    QCOMPARE(database.GetEngineCount(), 0);
}

void TestEngineDatabaseSort::keepsMotorObjectsAndCursor()
{
    CEngineDatabase database;
    for (const char* code : {"D12", "C6", "A8"})
        addMotor(database, code, "");
    const QList<CEngine*> before = database.GetEngineList();
    CEngine out;
    // Reading index 1 puts the cursor there; the sort must not move it, so the next read after the
    // sort returns index 2 of the new order, D12.
    QVERIFY(database.GetEngine(1, out));

    QVERIFY(database.SortEngines(key("code"), -1, true));
    // The same motor pointers come back reordered, so the sort moves existing objects and makes no
    // copies.
    QCOMPARE(database.GetEngineList(), (QList<CEngine*>{before[2], before[1], before[0]}));
    QCOMPARE(database.GetCurrentEngineIndex(), 1);
    QVERIFY(database.GetNextEngine(out));
    QCOMPARE(out.GetCode(), QString("D12"));
}

void TestEngineDatabaseSort::secondaryKeyOnlyBreaksTies()
{
    CEngineDatabase database;
    addMotor(database, "A8", "Zeta");
    addMotor(database, "B4", "Alpha");
    addMotor(database, "A8", "Alpha");
    // The two A8 motors tie on code, and the maker puts Alpha before Zeta; B4/Alpha still comes
    // last, so the maker is consulted only when the codes are equal.
    QVERIFY(database.SortEngines(key("code"), key("mfg"), true));
    QCOMPARE(codes(database), (QStringList{"A8", "A8", "B4"}));
    QCOMPARE(mfgs(database), (QStringList{"Alpha", "Zeta", "Alpha"}));
}

void TestEngineDatabaseSort::sortsByBurnTime()
{
    CEngineDatabase database;
    addMotor(database, "A", "", 1.5);
    addMotor(database, "B", "", 0.25);
    addMotor(database, "C", "", 10.0);
    // Burn time is compared as a number: 0.25 < 1.5 < 10.0 gives B, A, C, and descending gives the
    // reverse.
    QVERIFY(database.SortEngines(key("burn-time"), -1, true));
    QCOMPARE(codes(database), (QStringList{"B", "A", "C"}));
    QVERIFY(database.SortEngines(key("burn-time"), -1, false));
    QCOMPARE(codes(database), (QStringList{"C", "A", "B"}));
}

void TestEngineDatabaseSort::judgesPairsAndCodesLikeTheSort()
{
    CEngineDatabase database;
    database.m_nPrimarySortKey = key("code");
    CEngine c12;
    c12.SetCode("C12");
    CEngine c6;
    c6.SetCode("C6");
    // inSortOrder reads the primary key stored on the database, so it must be set first; C6
    // precedes C12 because the number after the letter is zero-padded, as 1/4A3 becoming
    // 0.25A00000003 shows.
    QVERIFY(database.inSortOrder(&c6, &c12));
    QVERIFY(!database.inSortOrder(&c12, &c6));

    QString code = "1/4A3";
    CEngineDatabase::prepEngineCodeForSort(code);
    QCOMPARE(code, QString("0.25A00000003"));
    double low = 1.0;
    double high = 2.0;
    QCOMPARE(CEngineDatabase::compareElement(&low, &high, 6), -1);
    QCOMPARE(CEngineDatabase::compareElement(&low, &high, 16), 0);
}

void TestEngineDatabaseSort::replacesEveryManufacturer()
{
    CEngineDatabase database;
    addMotor(database, "C6", "Estes");
    addMotor(database, "D12", "");
    const QString name = QString::fromUtf8("Société");
    // Every motor takes the new maker, whether it had one or was empty, and non-ASCII text is
    // kept.
    database.setMfgNamesTo(name);
    QCOMPARE(mfgs(database), (QStringList{name, name}));
    // An empty string and a null string both leave the makers as they were.
    database.setMfgNamesTo(QString(""));
    database.setMfgNamesTo(QString());
    QCOMPARE(mfgs(database), (QStringList{name, name}));
}

QTEST_GUILESS_MAIN(TestEngineDatabaseSort)
#include "tst_enginedatabasesort.moc"
