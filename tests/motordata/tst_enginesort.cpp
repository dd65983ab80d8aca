// Ordering motors by element keys: the sort form of codes, comparisons by data type, the primary
// and secondary key, and the cost of the sort.

#include <QtTest>

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "CEngine.h"
#include "CEngineSorter.h"

namespace {

// Owns the motors of one test; the list holds the same pointers in their current order.
struct MotorList
{
    // Tests CEngineSorter, which reorders a list of CEngine pointers by a primary element index
    // and an optional secondary one, -1 meaning none, ascending or descending. Sort returns false
    // and leaves the list as it was for a bad key or an empty list. As the primary key a code
    // compares through its PrepEngineCodeForSort form, while CompareElement compares other values
    // by a data-type code. MergeSort is checked on its own for stability, its number of predicate
    // calls and a predicate that contradicts itself. MotorList owns the motors, so a sort only
    // ever reorders pointers.
    std::vector<std::unique_ptr<CEngine>> owned;
    // Holds the same objects as owned, in whatever order the last Sort left them.
    QList<CEngine*> list;

    CEngine* add(const char* code, const char* mfg = "")
    {
        // Each motor sits behind a unique_ptr, so its address stays fixed when the vector grows
        // and the pointers in list stay valid.
        owned.push_back(std::make_unique<CEngine>());
        CEngine* motor = owned.back().get();
        motor->SetCode(code);
        motor->SetMfg(mfg);
        list.append(motor);
        return motor;
    }

    QStringList codes() const
    {
        QStringList result;
        for (CEngine* motor : list)
            result << motor->GetCode();
        return result;
    }

    QStringList mfgs() const
    {
        QStringList result;
        for (CEngine* motor : list)
            result << motor->GetMfg();
        return result;
    }
};

int key(const char* name)
{
    // A temporary CEngine answers the index for an element name, so tests name their keys instead
    // of using numbers.
    return CEngine().GetElementIndex(name);
}

} // namespace

class TestEngineSort : public QObject
{
    Q_OBJECT

private slots:
    void codeSortForm_data();
    void codeSortForm();
    void sortsCodesByTheirSortForm_data();
    void sortsCodesByTheirSortForm();
    void refusesWithoutPrimaryKeyOrMotors_data();
    void refusesWithoutPrimaryKeyOrMotors();
    void keepsTheSameMotorObjects();
    void textComparesCaseSensitively();
    void secondaryKeyDecidesOnlyBetweenEqualPrimaries_data();
    void secondaryKeyDecidesOnlyBetweenEqualPrimaries();
    void secondaryCodeKeepsItsPlainForm();
    void derivedSecondsAndTypeAreCompared_data();
    void derivedSecondsAndTypeAreCompared();
    void numbersAndIntegersCompareByValue();
    void compareElementByDataType_data();
    void compareElementByDataType();
    void nanValuesNeitherCrashNorLoseMotors();
    void equalMotorsKeepTheirOrder();
    void mergeSortMatchesStableSortWithinNLogNCalls();
    void mergeSortSurvivesAnInconsistentPredicate();
    void sortIsNotQuadraticOnShellSortsWorstCase();
    void setsEveryManufacturer();
};

void TestEngineSort::codeSortForm_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sortForm");

    // The sort form is a fraction prefix, 1.00, or 0.50 for "1/2" and 0.25 for "1/4", then the
    // class letter, then the rest padded with leading zeros to eight characters: "6-5" becomes
    // "000006-5".
    QTest::newRow("C6-5") << "C6-5" << "1.00C000006-5";
    QTest::newRow("1/2A3-2T") << "1/2A3-2T" << "0.50A00003-2T";
    QTest::newRow("1/4A3") << "1/4A3" << "0.25A00000003";
    QTest::newRow("G12345678") << "G12345678" << "1.00G12345678";
    // An empty code still gets the full-width form of prefix and eight zeros.
    QTest::newRow("empty") << "" << "1.0000000000";
    QTest::newRow("D12") << "D12" << "1.00D00000012";
    QTest::newRow("C6") << "C6" << "1.00C00000006";
    QTest::newRow("1/2A3") << "1/2A3" << "0.50A00000003";
    QTest::newRow("A8") << "A8" << "1.00A00000008";
    // A tail longer than eight characters is kept whole, not cut.
    QTest::newRow("long tail not cut") << "H123456789" << "1.00H123456789";
    QTest::newRow("class letter only") << "F" << "1.00F00000000";
    QTest::newRow("fraction alone") << "1/2" << "0.5000000000";
    // With both fractions present the prefix is 0.50, the leading "1/4" is dropped and the "1/2"
    // stays in the padded tail.
    QTest::newRow("half wins over quarter") << "1/4A1/2" << "0.50A000001/2";
    QTest::newRow("letter case kept") << "c6" << "1.00c00000006";
}

void TestEngineSort::codeSortForm()
{
    QFETCH(QString, code);
    QFETCH(QString, sortForm);
    CEngineSorter::PrepEngineCodeForSort(code);
    QCOMPARE(code, sortForm);
}

void TestEngineSort::sortsCodesByTheirSortForm_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("expected");

    const QStringList mixed{"D12", "C6", "1/2A3", "A8"};
    QTest::newRow("ascending") << mixed << true << QStringList{"1/2A3", "A8", "C6", "D12"};
    QTest::newRow("descending") << mixed << false << QStringList{"D12", "C6", "A8", "1/2A3"};
    // Padding makes numbers of different lengths compare by value as text: C00000006 < C00000012 <
    // C00000100.
    QTest::newRow("short numbers before long ones")
        << QStringList{"C12", "C6", "C100"} << true << QStringList{"C6", "C12", "C100"};
    // The prefix orders 0.25 before 0.50 before 1.00, whatever follows it.
    QTest::newRow("quarter before half before whole")
        << QStringList{"A8", "1/2A3", "1/4A3"} << true << QStringList{"1/4A3", "1/2A3", "A8"};
    QTest::newRow("one motor") << QStringList{"C6"} << true << QStringList{"C6"};
}

void TestEngineSort::sortsCodesByTheirSortForm()
{
    QFETCH(QStringList, codes);
    QFETCH(bool, ascending);
    QFETCH(QStringList, expected);

    MotorList motors;
    for (const QString& code : codes)
        motors.add(code.toUtf8().constData());
    // -1 as the secondary key means there is none.
    QVERIFY(CEngineSorter(key("code"), -1, ascending).Sort(motors.list));
    QCOMPARE(motors.codes(), expected);
}

void TestEngineSort::refusesWithoutPrimaryKeyOrMotors_data()
{
    QTest::addColumn<int>("primary");
    QTest::addColumn<int>("secondary");
    QTest::addColumn<bool>("withMotors");

    // Every row must make Sort return false and leave the codes as they were.
    QTest::newRow("no primary key") << -1 << 2 << true;
    QTest::newRow("negative primary key") << -7 << -1 << true;
    QTest::newRow("primary past the table") << 37 << -1 << true;
    // A bad secondary key fails the whole sort, even with a valid primary.
    QTest::newRow("secondary past the table") << 1 << 1000 << true;
    // An empty list fails even with valid keys.
    QTest::newRow("empty list") << 1 << -1 << false;
}

void TestEngineSort::refusesWithoutPrimaryKeyOrMotors()
{
    QFETCH(int, primary);
    QFETCH(int, secondary);
    QFETCH(bool, withMotors);

    MotorList motors;
    if (withMotors) {
        motors.add("D12");
        motors.add("C6");
    }
    const QStringList before = motors.codes();
    QVERIFY(!CEngineSorter(primary, secondary, true).Sort(motors.list));
    QCOMPARE(motors.codes(), before);
}

void TestEngineSort::keepsTheSameMotorObjects()
{
    MotorList motors;
    CEngine* d12 = motors.add("D12");
    CEngine* c6 = motors.add("C6");
    CEngine* a8 = motors.add("A8");
    QVERIFY(CEngineSorter(key("code"), -1, true).Sort(motors.list));
    // Afterwards the list holds the very same pointers, only reordered.
    QCOMPARE(motors.list, (QList<CEngine*>{a8, c6, d12}));
}

void TestEngineSort::textComparesCaseSensitively()
{
    MotorList motors;
    motors.add("C6", "estes");
    motors.add("C6", "Tavrel");
    QVERIFY(CEngineSorter(key("mfg"), -1, true).Sort(motors.list));
    // Text compares by character code, so upper-case "Tavrel" sorts before lower-case "estes".
    QCOMPARE(motors.mfgs(), (QStringList{"Tavrel", "estes"}));
}

void TestEngineSort::secondaryKeyDecidesOnlyBetweenEqualPrimaries_data()
{
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("mfgs");
    QTest::addColumn<QStringList>("expectedCodes");
    QTest::addColumn<QStringList>("expectedMfgs");

    // A pair already in code order stays, whatever its manufacturers say.
    QTest::newRow("ordered primaries stay")
        << true << QStringList{"A8", "B4"} << QStringList{"Zeta", "Alpha"}
        << QStringList{"A8", "B4"} << QStringList{"Zeta", "Alpha"};
    QTest::newRow("ordered primaries stay, descending")
        << false << QStringList{"B4", "A8"} << QStringList{"Alpha", "Zeta"}
        << QStringList{"B4", "A8"} << QStringList{"Alpha", "Zeta"};
    QTest::newRow("equal primaries ordered by secondary")
        << true << QStringList{"C6", "A8", "C6", "C6"} << QStringList{"Zeta", "Mid", "Alpha", "Beta"}
        << QStringList{"A8", "C6", "C6", "C6"} << QStringList{"Mid", "Alpha", "Beta", "Zeta"};
    // Descending reverses the secondary order too: the three C6 motors go Zeta, Beta, Alpha.
    QTest::newRow("equal primaries ordered by secondary, descending")
        << false << QStringList{"C6", "A8", "C6", "C6"} << QStringList{"Alpha", "Mid", "Zeta", "Beta"}
        << QStringList{"C6", "C6", "C6", "A8"} << QStringList{"Zeta", "Beta", "Alpha", "Mid"};
}

void TestEngineSort::secondaryKeyDecidesOnlyBetweenEqualPrimaries()
{
    QFETCH(bool, ascending);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, mfgs);
    QFETCH(QStringList, expectedCodes);
    QFETCH(QStringList, expectedMfgs);

    MotorList motors;
    for (int i = 0; i < codes.size(); ++i)
        motors.add(codes[i].toUtf8().constData(), mfgs[i].toUtf8().constData());
    const CEngineSorter sorter(key("code"), key("mfg"), ascending);
    QVERIFY(sorter.Sort(motors.list));
    QCOMPARE(motors.codes(), expectedCodes);
    QCOMPARE(motors.mfgs(), expectedMfgs);

    // Judged pair by pair as well: a pair in primary order may stand so.
    QVERIFY(sorter.InSortOrder(motors.list.first(), motors.list.last()));
}

void TestEngineSort::secondaryCodeKeepsItsPlainForm()
{
    // As a secondary key the code compares as plain text: "C12" < "C6".
    MotorList motors;
    motors.add("C6", "Tavrel");
    motors.add("C12", "Tavrel");
    QVERIFY(CEngineSorter(key("mfg"), key("code"), true).Sort(motors.list));
    QCOMPARE(motors.codes(), (QStringList{"C12", "C6"}));

    // As the primary key its sort form puts C6 first.
    QVERIFY(CEngineSorter(key("code"), key("mfg"), true).Sort(motors.list));
    QCOMPARE(motors.codes(), (QStringList{"C6", "C12"}));
}

void TestEngineSort::derivedSecondsAndTypeAreCompared_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("burn time ascending") << "burn-time" << true << QStringList{"B", "C", "A"};
    QTest::newRow("burn time descending") << "burn-time" << false << QStringList{"A", "C", "B"};
    QTest::newRow("Isp ascending") << "Isp" << true << QStringList{"C", "A", "B"};
    QTest::newRow("Isp descending") << "Isp" << false << QStringList{"B", "A", "C"};
    QTest::newRow("type ascending") << "Type" << true << QStringList{"C", "B", "A"};
    QTest::newRow("type descending") << "Type" << false << QStringList{"A", "B", "C"};
}

void TestEngineSort::derivedSecondsAndTypeAreCompared()
{
    QFETCH(QString, element);
    QFETCH(bool, ascending);
    QFETCH(QStringList, expected);

    MotorList motors;
    CEngine* a = motors.add("A");
    CEngine* b = motors.add("B");
    CEngine* c = motors.add("C");
    // Each key gives a different order, B C A by burn time, C A B by Isp and C B A by type, so
    // each row tells the keys apart.
    a->SetTimeToBurnout(2.5);
    b->SetTimeToBurnout(0.8);
    c->SetTimeToBurnout(1.9);
    a->SetSpecificImpulse(80);
    b->SetSpecificImpulse(200);
    c->SetSpecificImpulse(9.5); // numeric, not text order: "9.5" > "80" as text
    a->SetType(4u);
    b->SetType(3u);
    c->SetType(1u);

    QVERIFY(CEngineSorter(key(element.toLatin1().constData()), -1, ascending).Sort(motors.list));
    QCOMPARE(motors.codes(), expected);
}

void TestEngineSort::numbersAndIntegersCompareByValue()
{
    MotorList motors;
    motors.add("A")->SetDiameter(29, 1);
    motors.add("B")->SetDiameter(18, 1);
    motors.add("C")->SetDiameter(24, 1);
    QVERIFY(CEngineSorter(key("dia"), -1, true).Sort(motors.list));
    // Diameters compare as numbers: 18, 24, 29.
    QCOMPARE(motors.codes(), (QStringList{"B", "C", "A"}));

    motors.list[0]->SetTimeDivisions(12);
    motors.list[1]->SetTimeDivisions(9);
    motors.list[2]->SetTimeDivisions(100);
    QVERIFY(CEngineSorter(key("tDiv"), -1, false).Sort(motors.list));
    // After the diameter sort list holds B, C, A, so B gets 12, C 9 and A 100; descending by value
    // gives A, B, C, whereas text order would give C, B, A.
    QCOMPARE(motors.codes(), (QStringList{"A", "B", "C"}));
}

void TestEngineSort::compareElementByDataType_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("expected");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // CompareElement returns 1, 0 or -1 for greater, equal or less, choosing the comparison by the
    // data-type code.
    QTest::newRow("length greater") << 6 << 29.0 << 18.0 << 1;
    QTest::newRow("mass equal") << 11 << 12.0 << 12.0 << 0;
    QTest::newRow("force less") << 8 << 1.0 << 2.0 << -1;
    QTest::newRow("seconds greater") << 14 << 3.0 << 2.0 << 1;
    QTest::newRow("seconds less") << 14 << 2.0 << 3.0 << -1;
    // Any comparison involving NaN gives -1, even NaN against NaN, so NaN counts as less on either
    // side.
    QTest::newRow("NaN first") << 7 << nan << 1.0 << -1;
    QTest::newRow("NaN second") << 7 << 1.0 << nan << -1;
    QTest::newRow("both NaN") << 7 << nan << nan << -1;
    // Data-type codes outside the compared ones return 0, as if the values were equal.
    QTest::newRow("type 4 not compared") << 4 << 2.0 << 1.0 << 0;
    QTest::newRow("other not compared") << 16 << 2.0 << 1.0 << 0;
    QTest::newRow("past the codes not compared") << 40 << 2.0 << 1.0 << 0;
}

void TestEngineSort::compareElementByDataType()
{
    QFETCH(int, dataType);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, expected);
    QCOMPARE(CEngineSorter::CompareElement(&a, &b, dataType), expected);
}

void TestEngineSort::nanValuesNeitherCrashNorLoseMotors()
{
    // NaN is "less" both ways round, so no order is consistent; the sort must still end with
    // every motor once.
    MotorList motors;
    // The fixed seed gives the same values on every run.
    std::mt19937 random(7);
    for (int i = 0; i < 200; ++i) {
        CEngine* motor = motors.add(QByteArray::number(i).constData());
        // Every third motor gets NaN, the others whole values below 50.
        motor->SetSpecificImpulse(i % 3 == 0 ? std::nan("") : double(random() % 50));
    }
    const QList<CEngine*> before = motors.list;
    for (bool ascending : {true, false}) {
        QVERIFY(CEngineSorter(key("Isp"), key("code"), ascending).Sort(motors.list));
        QList<CEngine*> sorted = motors.list;
        QList<CEngine*> original = before;
        // Sorting both pointer lists by address and comparing them checks that each motor is still
        // there exactly once.
        std::sort(sorted.begin(), sorted.end());
        std::sort(original.begin(), original.end());
        QCOMPARE(sorted, original);
    }

    int one = 1;
    int two = 2;
    // Under data type 10 int values compare by value and under 13 QString values as text; a null
    // operand gives 0.
    QCOMPARE(CEngineSorter::CompareElement(&one, &two, 10), -1);
    QCOMPARE(CEngineSorter::CompareElement(&two, &one, 10), 1);
    const QString low = "a";
    const QString high = "b";
    QCOMPARE(CEngineSorter::CompareElement(&high, &low, 13), 1);
    QCOMPARE(CEngineSorter::CompareElement(nullptr, &low, 13), 0);
}

void TestEngineSort::equalMotorsKeepTheirOrder()
{
    MotorList motors;
    motors.add("C6", "first");
    motors.add("A8", "second");
    motors.add("C6", "third");
    motors.add("C6", "fourth");
    // Comments are empty everywhere: every motor ties.
    QVERIFY(CEngineSorter(key("comments"), -1, true).Sort(motors.list));
    QCOMPARE(motors.mfgs(), (QStringList{"first", "second", "third", "fourth"}));
    // Descending by code puts the three C6 motors before A8, and their tie on comments keeps them
    // in their order as they stood: first, third, fourth.
    QVERIFY(CEngineSorter(key("code"), key("comments"), false).Sort(motors.list));
    QCOMPARE(motors.mfgs(), (QStringList{"first", "third", "fourth", "second"}));
    // Keys the sort cannot compare (delays) leave the order alone.
    QVERIFY(CEngineSorter(key("delays"), -1, true).Sort(motors.list));
    QCOMPARE(motors.mfgs(), (QStringList{"first", "third", "fourth", "second"}));
}

void TestEngineSort::mergeSortMatchesStableSortWithinNLogNCalls()
{
    std::mt19937 random(11);
    // The sizes cover empty and single lists, small odd sizes, and 4097, one past a power of two.
    for (int n : {0, 1, 2, 3, 5, 64, 1000, 4097}) {
        std::vector<std::pair<int, int>> items; // (key, original position)
        for (int i = 0; i < n; ++i)
            items.emplace_back(int(random() % 20), i);
        std::vector<std::pair<int, int>> expected = items;
        // std::stable_sort gives the reference order, with equal keys in their original positions.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });

        long calls = 0;
        // MergeSort's predicate tells whether the first item may stay ahead of the second, so "<="
        // keeps equal keys in input order, and every call is counted.
        CEngineSorter::MergeSort(items, [&calls](const auto& a, const auto& b) {
            ++calls;
            return a.first <= b.first;
        });
        QCOMPARE(items, expected);
        // For 1000 items the bound is 1000 * ceil(log2 1000) = 1000 * 10 = 10000 calls; fewer than
        // two items allow none.
        const double bound = n < 2 ? 0.0 : n * std::ceil(std::log2(double(n)));
        QVERIFY2(calls <= bound, qPrintable(QString("%1 calls for %2 items").arg(calls).arg(n)));
    }
}

void TestEngineSort::mergeSortSurvivesAnInconsistentPredicate()
{
    std::mt19937 random(3);
    std::vector<int> items(777);
    for (int i = 0; i < int(items.size()); ++i)
        items[std::size_t(i)] = i;
    // A coin-flip predicate breaks every ordering rule; the sort must still finish and keep each
    // value once, which sorting and comparing against 0 to 776 checks.
    CEngineSorter::MergeSort(items, [&random](int, int) { return random() % 2 == 0; });
    std::sort(items.begin(), items.end());
    for (int i = 0; i < int(items.size()); ++i)
        QCOMPARE(items[std::size_t(i)], i);
}

void TestEngineSort::sortIsNotQuadraticOnShellSortsWorstCase()
{
    // Halving gaps never mix even and odd places before the last pass; with the large values on
    // the even places that pass alone makes about n*n/8 swaps.
    const int n = 1 << 15;
    MotorList motors;
    for (int i = 0; i < n; ++i)
        motors.add("")->SetDiameter(i % 2 == 0 ? n + i : i, 1);

    QElapsedTimer timer;
    timer.start();
    QVERIFY(CEngineSorter(key("dia"), -1, true).Sort(motors.list));
    const qint64 elapsed = timer.elapsed();
    // The result must be ascending at every neighbouring pair.
    for (int i = 1; i < n; ++i)
        QVERIFY(motors.list[i - 1]->GetDiameter(1) <= motors.list[i]->GetDiameter(1));
    // At n = 32768 the estimate above comes to about 134 million swaps; this sort must finish in
    // under 5000 ms.
    QVERIFY2(elapsed < 5000, qPrintable(QString("sorting took %1 ms").arg(elapsed)));
}

void TestEngineSort::setsEveryManufacturer()
{
    MotorList motors;
    motors.add("C6", "Estes");
    motors.add("D12", "");
    // SetMfgNames writes one maker into every motor, including the one whose maker was empty.
    CEngineSorter::SetMfgNames(motors.list, QString::fromUtf8("Société"));
    QCOMPARE(motors.mfgs(), (QStringList{QString::fromUtf8("Société"), QString::fromUtf8("Société")}));
    // Neither an empty nor a null name changes the makers.
    CEngineSorter::SetMfgNames(motors.list, QString(""));
    CEngineSorter::SetMfgNames(motors.list, QString());
    QCOMPARE(motors.mfgs(), (QStringList{QString::fromUtf8("Société"), QString::fromUtf8("Société")}));
}

QTEST_GUILESS_MAIN(TestEngineSort)
#include "tst_enginesort.moc"
