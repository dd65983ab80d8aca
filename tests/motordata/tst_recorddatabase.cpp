// Reading the line-per-record text database: index, separator, fields and
// their conversions, and what opening a file may and may not do to it.

#include "CVXDatabase.h"
#include "ZelColor.h"
#include "MotorTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Reaches the index the way a damaged or changed file would present it.
class IndexedDatabase : public CVXDatabase
{
public:
    using CVXDatabase::CVXDatabase;
    // Writes straight into the index, so a test can give record n an offset that the file itself
    // could never produce, such as one before its start.
    void SetOffset(unsigned n, qint64 offset) { m_Offsets[n] = offset; }
    // Exposes the raw text of the current record, so a test can show that a failed read left it as
    // it was.
    const QString& Record() const { return m_Record; }
};

} // namespace

// Every slot works on files in a fresh temporary folder. A slot with a _data companion runs once
// for each row that the companion adds.
class TestRecordDatabase : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so a file written by one
    // case is never seen by another.
    void init();

    void separatorComesFromHeaderLineOnly_data();
    void separatorComesFromHeaderLineOnly();
    void splitsRecordsIntoFieldsKeepingEmptyOnes_data();
    void splitsRecordsIntoFieldsKeepingEmptyOnes();
    void readsRecordsWholeWhateverTheLineEnds_data();
    void readsRecordsWholeWhateverTheLineEnds();
    void countsHeaderAmongRecordsAndRefusesPastTheEnd();
    void indexesOverlongLineInPieces();
    void convertsFields_data();
    void convertsFields();
    void missingFieldLeavesOutputUnchanged();
    void copiesFieldIntoCharacterBuffer();
    void readsColourField();
    void readsTypographicQuoteAsPlainQuoteWithoutRewritingFile();
    void openingMissingFileCreatesNothingAndReportsIt();
    void reportsOpenFailureWithoutMessageBoxWhenNoWidgetsRun();
    void reusesIndexUntilFileChanges();
    void recordUnreachableAtItsOffsetIsNotRead();
    void findsRecordByFieldValueIgnoringCase();
    void looksUpRecordMatchingAnotherDatabasesRecord_data();
    void looksUpRecordMatchingAnotherDatabasesRecord();
    void measuredFieldsOutsideIntegerRangeCompareByValue();
    void readsUnitColumns_data();
    void readsUnitColumns();
    void convertsLengthAndMassColumns();
    void keyNameIsFileNameWithUnderscores_data();
    void keyNameIsFileNameWithUnderscores();
    void namingAnotherFileStartsAfresh();

private:
    // Writes the given bytes to a file in the current temporary folder and returns its path. A
    // failed write is recorded as a test failure. The name matters only where two databases sit
    // side by side in one test.
    QString makeDatabase(const QByteArray& bytes, const QString& name = QStringLiteral("table.dat"));

    // Replaced in init. The QTemporaryDir being released removes its folder and everything in it.
    std::unique_ptr<QTemporaryDir> m_Dir;
};

void TestRecordDatabase::init()
{
    // Assigning here destroys the previous folder before the next case starts.
    m_Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Dir->isValid());
}

QString TestRecordDatabase::makeDatabase(const QByteArray& bytes, const QString& name)
{
    const QString path = m_Dir->filePath(name);
    if (!writeBytes(path, bytes))
        QTest::qFail("The database file could not be written.", __FILE__, __LINE__);
    return path;
}

// Each row pairs a file with the separator its header line should yield, shown as a bracketed
// character class, and with the fields of record 1. In the last row a data line holds a tab under
// a header with only commas. The line is still split on the comma alone, so "Tavrel\tTV,TC" gives
// "Tavrel\tTV" and "TC".
void TestRecordDatabase::separatorComesFromHeaderLineOnly_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("tab header") << QByteArray("Name\tAliases\nTavrel\tTV,Tavrel Components\n")
                                << QStringLiteral("[\t]") << QStringList{"Tavrel", "TV,Tavrel Components"};
    QTest::newRow("comma header") << QByteArray("Name,Aliases\nTavrel,TV,Tavrel Components\n")
                                  << QStringLiteral("[,]") << QStringList{"Tavrel", "TV", "Tavrel Components"};
    QTest::newRow("tab in data line only") << QByteArray("Name,Aliases\nTavrel\tTV,TC\n") << QStringLiteral("[,]")
                                           << QStringList{"Tavrel\tTV", "TC"};
}

void TestRecordDatabase::separatorComesFromHeaderLineOnly()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, separator);
    QFETCH(QStringList, fields);

    CVXDatabase db(makeDatabase(content));
    QVERIFY(db.Open(true));
    QCOMPARE(db.Separator(), separator);
    // Record 0 is the header line, so record 1 is the first data line.
    QVERIFY(db.ReadRecord(1, true));
    QCOMPARE(db.ReadFields(), fields);
}

// Empty fields keep their place, and an empty line gives one empty field rather than none.
void TestRecordDatabase::splitsRecordsIntoFieldsKeepingEmptyOnes_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("three") << QByteArray("Big Rockets,BR,BRC") << QStringList{"Big Rockets", "BR", "BRC"};
    QTest::newRow("empty middle") << QByteArray("a,,c") << QStringList{"a", "", "c"};
    QTest::newRow("empty ends") << QByteArray(",b,") << QStringList{"", "b", ""};
    QTest::newRow("empty line") << QByteArray("") << QStringList{""};
}

void TestRecordDatabase::splitsRecordsIntoFieldsKeepingEmptyOnes()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, fields);

    // The "last" line keeps the tested line between two others, so even an empty line is a record
    // of its own. No Open precedes ReadRecord, which opens the file by itself.
    CVXDatabase db(makeDatabase("Name,A,B\n" + line + "\nlast\n"));
    QVERIFY(db.ReadRecord(1, true));
    QCOMPARE(db.ReadFields(), fields);
    QString field;
    // Field indices run from 0 to the field count minus one. For ",b,", GetField(2) gives "" and
    // GetField(3) fails.
    QVERIFY(db.GetField(static_cast<unsigned>(fields.size() - 1), field));
    QCOMPARE(field, fields.last());
    QVERIFY(!db.GetField(static_cast<unsigned>(fields.size()), field));
}

void TestRecordDatabase::readsRecordsWholeWhateverTheLineEnds_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR LF") << QByteArray("\r\n");
}

void TestRecordDatabase::readsRecordsWholeWhateverTheLineEnds()
{
    QFETCH(QByteArray, lineEnd);
    // Two-byte characters make byte offsets differ from character offsets.
    const QStringList lines{QStringLiteral("Name,Größe"), QStringLiteral("Müller,Ölmotor"),
                            QStringLiteral("Ærø,½ inch"), QStringLiteral("plain,last")};
    QByteArray content;
    for (const QString& line : lines)
        content += line.toUtf8() + lineEnd;
    content.chop(lineEnd.size()); // the last line has no line end

    CVXDatabase db(makeDatabase(content));
    QVERIFY(db.Open(true));
    // The count includes the header. Four lines give four records whether they end in LF or CR LF,
    // and the last line counts even though it has no line end.
    QCOMPARE(db.GetRecordCount(), unsigned(lines.size()));
    // Reading backwards makes each read find its record through the index rather than follow on
    // from the previous one. Joining the fields with commas must give back the exact line, so no
    // CR may be left on a CR LF line.
    for (int n = lines.size() - 1; n >= 0; --n) {
        QVERIFY(db.ReadRecord(static_cast<unsigned>(n), true));
        QCOMPARE(db.ReadFields().join(','), lines.at(n));
        QCOMPARE(db.GetCurrentRecordIndex(), unsigned(n));
    }
}

// Records are numbered from the header at 0. A header and three data lines give a count of 4 and a
// highest index of 3.
void TestRecordDatabase::countsHeaderAmongRecordsAndRefusesPastTheEnd()
{
    CVXDatabase db(makeDatabase("Name,Aliases\na,1\nb,2\nc,3\n"));
    QVERIFY(db.Open(true));
    QCOMPARE(db.GetRecordCount(), 4u);
    QVERIFY(db.ReadRecord(3, true));
    // A read past the end fails and leaves record 3, with its fields, as the current record.
    QVERIFY(!db.ReadRecord(4, true));
    QCOMPARE(db.GetCurrentRecordIndex(), 3u);
    QCOMPARE(db.ReadFields(), (QStringList{"c", "3"}));

    // Record 0 reads like any other record and returns the header's fields.
    QVERIFY(db.ReadRecord(0, true));
    QCOMPARE(db.ReadFields(), (QStringList{"Name", "Aliases"}));
}

// A 5000-byte line is indexed as two records: 4095 characters, then the remaining 905. With the
// header and "after", the file counts 4 records.
void TestRecordDatabase::indexesOverlongLineInPieces()
{
    const QByteArray longLine(5000, 'x');
    CVXDatabase db(makeDatabase("Name\n" + longLine + "\nafter\n"));
    QVERIFY(db.Open(true));
    QCOMPARE(db.GetRecordCount(), 4u);
    QString field;
    QVERIFY(db.ReadRecord(1, true));
    QVERIFY(db.GetField(0, field));
    QCOMPARE(field.size(), 4095);
    QVERIFY(db.ReadRecord(2, true));
    QVERIFY(db.GetField(0, field));
    QCOMPARE(field.size(), 5000 - 4095);
    QVERIFY(db.ReadRecord(3, true));
    QVERIFY(db.GetField(0, field));
    QCOMPARE(field, QStringLiteral("after"));
}

// Each row gives a field text and what the double, pair, bool and int readers make of it. Only
// text with a pipe yields a pair, and a single number leaves both halves at 0. "y" and "Y" read as
// true and 1, "n" and "N" as false and 0. "-12.25" reads as a double but gives 0 and false as an
// int and a bool. Text that is no number, and an empty field, give zeros everywhere.
void TestRecordDatabase::convertsFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("integer");

    QTest::newRow("pair") << "1.5|2.5" << 0.0 << 1.5 << 2.5 << false << 0;
    QTest::newRow("single as pair") << "3" << 3.0 << 0.0 << 0.0 << true << 3;
    QTest::newRow("lower y") << "y" << 0.0 << 0.0 << 0.0 << true << 1;
    QTest::newRow("upper Y") << "Y" << 0.0 << 0.0 << 0.0 << true << 1;
    QTest::newRow("lower n") << "n" << 0.0 << 0.0 << 0.0 << false << 0;
    QTest::newRow("upper N") << "N" << 0.0 << 0.0 << 0.0 << false << 0;
    QTest::newRow("zero") << "0" << 0.0 << 0.0 << 0.0 << false << 0;
    QTest::newRow("two") << "2" << 2.0 << 0.0 << 0.0 << true << 2;
    QTest::newRow("no number") << "abc" << 0.0 << 0.0 << 0.0 << false << 0;
    QTest::newRow("real") << "-12.25" << -12.25 << 0.0 << 0.0 << false << 0;
    QTest::newRow("empty") << "" << 0.0 << 0.0 << 0.0 << false << 0;
}

void TestRecordDatabase::convertsFields()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(bool, flag);
    QFETCH(int, integer);

    // The second field keeps the tested text from being the whole line.
    CVXDatabase db(makeDatabase("Value,Other\n" + text.toUtf8() + ",x\n"));
    QVERIFY(db.ReadRecord(1, true));

    // Every output starts at a value no row expects, so a reader that returned true without
    // writing would be caught.
    double x = -1.0;
    // Each reader returns true for every row, including "abc" and the empty text. Success means
    // the field exists, not that it parsed.
    QVERIFY(db.GetField(0, x));
    QCOMPARE(x, number);
    double a = -1.0;
    double b = -1.0;
    QVERIFY(db.GetField(0, a, b));
    QCOMPARE(a, first);
    QCOMPARE(b, second);
    bool boolean = !flag;
    QVERIFY(db.GetField(0, boolean));
    QCOMPARE(boolean, flag);
    int i = -1;
    QVERIFY(db.GetField(0, i));
    QCOMPARE(i, integer);
    // IsTrue follows the int reading. "2" gives true, while "-12.25" gives false because it reads
    // as int 0.
    QCOMPARE(db.IsTrue(0), integer != 0);
}

// The record has fields 0 and 1 only. Asking for field 2 must fail in every reader and leave each
// output exactly as it was.
void TestRecordDatabase::missingFieldLeavesOutputUnchanged()
{
    CVXDatabase db(makeDatabase("A,B\n1,2\n"));
    QVERIFY(db.ReadRecord(1, true));
    double x = 7.0;
    double a = 8.0;
    double b = 9.0;
    bool flag = true;
    int i = 5;
    QString s = QStringLiteral("kept");
    QVERIFY(!db.GetField(2, x));
    QVERIFY(!db.GetField(2, a, b));
    QVERIFY(!db.GetField(2, flag));
    QVERIFY(!db.GetField(2, i));
    QVERIFY(!db.GetField(2, s));
    QVERIFY(!db.IsTrue(2));
    QCOMPARE(x, 7.0);
    QCOMPARE(a, 8.0);
    QCOMPARE(b, 9.0);
    QCOMPARE(flag, true);
    QCOMPARE(i, 5);
    QCOMPARE(s, QStringLiteral("kept"));
}

// The size counts the terminator. With size 6, "Estes Industries" yields the five characters
// "Estes" plus a zero at buffer[5], and buffer[6] keeps its '#'.
void TestRecordDatabase::copiesFieldIntoCharacterBuffer()
{
    CVXDatabase db(makeDatabase("A\nEstes Industries\n"));
    QVERIFY(db.ReadRecord(1, true));
    char buffer[8];
    memset(buffer, '#', sizeof buffer);
    QVERIFY(db.GetField(0, buffer, 6));
    QCOMPARE(QByteArray(buffer), QByteArray("Estes"));
    QCOMPARE(buffer[6], '#');
    // Size 1 leaves room only for the terminator, giving an empty string. Size 0, a null buffer
    // and a missing field each fail.
    QVERIFY(db.GetField(0, buffer, 1));
    QCOMPARE(buffer[0], '\0');
    QVERIFY(!db.GetField(0, buffer, 0));
    QVERIFY(!db.GetField(0, nullptr, 8));
    QVERIFY(!db.GetField(1, buffer, 8));
}

// Field 0 holds three pipe-separated components, read as red, green and blue. Field 1 has only two
// components and is refused, as is the absent field 2.
void TestRecordDatabase::readsColourField()
{
    CVXDatabase db(makeDatabase("Colour,Bad\n1|0.5|0,1|2\n"));
    QVERIFY(db.ReadRecord(1, true));
    ZelColor colour;
    QVERIFY(db.GetField(0, colour));
    double r = -1.0;
    double g = -1.0;
    double b = -1.0;
    colour.Get(r, g, b);
    QCOMPARE(r, 1.0);
    QCOMPARE(g, 0.5);
    QCOMPARE(b, 0.0);
    QVERIFY(!db.GetField(1, colour));
    QVERIFY(!db.GetField(2, colour));
}

void TestRecordDatabase::readsTypographicQuoteAsPlainQuoteWithoutRewritingFile()
{
    // The typographic quote takes several bytes in the file but is one character when read. Record
    // 2 still reading correctly shows that the index is not shifted by it.
    const QByteArray content("Name,Size\nTube \xE2\x80\x9D,3\xE2\x80\x9D\nnext,1\n");
    const QString path = makeDatabase(content);
    CVXDatabase db(path);
    QVERIFY(db.Open(true));
    QVERIFY(db.ReadRecord(1, true));
    QCOMPARE(db.ReadFields(), (QStringList{"Tube \"", "3\""}));
    QVERIFY(db.ReadRecord(2, true));
    QCOMPARE(db.ReadFields(), (QStringList{"next", "1"}));
    db.Close();
    // Closing must leave the bytes on disk as they were, because the quote is changed only in what
    // is read.
    QCOMPARE(readBytes(path), content);
}

// Opening a missing file fails without creating it, and each failed attempt is counted. The
// ReadRecord below tries to open again, which raises the count to 2 and adds a second message.
// Both messages are plain reports, not questions.
void TestRecordDatabase::openingMissingFileCreatesNothingAndReportsIt()
{
    MessageRecorder recorder;
    const QString path = m_Dir->filePath(QStringLiteral("EngineVendors.dat"));
    CVXDatabase db(path);
    QVERIFY(!db.Open(true));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(db.FailedOpenAttempts(), 1u);
    QCOMPARE(db.GetRecordCount(), 0u);
    QVERIFY(!db.ReadRecord(0, true));
    QCOMPARE(db.FailedOpenAttempts(), 2u);

    QCOMPARE(recorder.messages.size(), 2);
    QVERIFY(!recorder.messages.first().question);
    const QString text = recorder.messages.first().text;
    QVERIFY2(text.startsWith(QStringLiteral("Unable to open database file: \"%1\"\r\nError #").arg(path)),
             qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral(" was encountered.\r\n")));

    // A later success clears the count.
    QVERIFY(writeBytes(path, "Name\n"));
    // Once the file exists, a successful Open sets the count back to 0.
    QVERIFY(db.Open(true));
    QCOMPARE(db.FailedOpenAttempts(), 0u);
}

void TestRecordDatabase::reportsOpenFailureWithoutMessageBoxWhenNoWidgetsRun()
{
    // This test runs without a widget application: the text goes to the log
    // instead of a box that nobody could close.
    CVXDatabase db(m_Dir->filePath(QStringLiteral("absent.dat")));
    // ignoreMessage both expects the warning and keeps it out of the output. The test fails if no
    // matching warning appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Vexalon: Unable to open database file")));
    QVERIFY(!db.Open(true));
}

void TestRecordDatabase::reusesIndexUntilFileChanges()
{
    const QString path = makeDatabase("Name\na\nb\n");
    CVXDatabase db(path);
    QVERIFY(db.Open(true));
    QCOMPARE(db.GetRecordCount(), 3u);
    db.Close();
    QVERIFY(db.ReadRecord(2, true));
    QCOMPARE(db.ReadFields().value(0), QStringLiteral("b"));
    db.Close();

    // The new content must be indexed afresh. An index kept from "Name\na\nb\n" would put record 2
    // at byte 7. In the new file that byte falls inside "longer first", so the read would give
    // "nger first" instead of "second".
    QVERIFY(writeBytes(path, "Name\nlonger first\nsecond\nthird\n"));
    QVERIFY(db.Open(true));
    QCOMPARE(db.GetRecordCount(), 4u);
    QVERIFY(db.ReadRecord(2, true));
    QCOMPARE(db.ReadFields().value(0), QStringLiteral("second"));
}

void TestRecordDatabase::recordUnreachableAtItsOffsetIsNotRead()
{
    // ReadRecord(1) builds the index, and the offset planted for record 2 then lies before the
    // start of the file.
    IndexedDatabase db(makeDatabase("Name\nfirst\nsecond\nthird\n"));
    QVERIFY(db.ReadRecord(1, true));
    db.SetOffset(2, -7);

    // The failed read keeps record 1 as the current text and fields.
    QVERIFY(!db.ReadRecord(2, true));
    QCOMPARE(db.Record(), QStringLiteral("first"));
    QCOMPARE(db.ReadFields(), QStringList{"first"});
    // The records around it still read.
    QVERIFY(db.ReadRecord(3, true));
    QCOMPARE(db.ReadFields(), QStringList{"third"});
}

void TestRecordDatabase::findsRecordByFieldValueIgnoringCase()
{
    CVXDatabase db(makeDatabase("Name,Code\nAeroTech,AT\nBig Rockets,BR\nQuest,Q\n"));
    // ReadRecord with a field index and a value moves to the first record whose field matches,
    // ignoring case, so "br" finds "BR" in record 2.
    QVERIFY(db.ReadRecord(1, QStringLiteral("br")));
    QCOMPARE(db.GetCurrentRecordIndex(), 2u);
    QCOMPARE(db.ReadFields().value(0), QStringLiteral("Big Rockets"));

    QString wanted = QStringLiteral("QUEST");
    // LookupRecord returns the record index, or -1 when nothing matches. The header is never
    // matched, and a field index beyond every record's fields finds nothing.
    QCOMPARE(db.LookupRecord(0, wanted), 3);
    wanted = QStringLiteral("Name");
    QCOMPARE(db.LookupRecord(0, wanted), -1); // the header is no record
    wanted = QStringLiteral("AT");
    QCOMPARE(db.LookupRecord(5, wanted), -1);
    QVERIFY(!db.ReadRecord(0, QStringLiteral("Nobody")));
}

// Each row gives the other database's record, how many fields to compare, and the expected index
// and return value. A match returns the count asked for, while no match returns 0 and sets the
// index to -1, and text compares without case. In the measured rows, field 2 differs, yet record 2
// matches because 24.8004 agrees with 24.8 to three decimals. 24.8006 rounds to 24.801 and finds
// nothing. With three fields and a differing field 2, nothing matches.
void TestRecordDatabase::looksUpRecordMatchingAnotherDatabasesRecord_data()
{
    QTest::addColumn<QByteArray>("wanted");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("result");

    // Records: 1 "Tube,BT-20,paper,18.0,0.5", 2 "Tube,BT-50,card,24.8,0.6", 3 "Nose,PNC-20,balsa,18.0"
    QTest::newRow("two leading fields") << QByteArray("tube,bt-50,x,1,1") << 2 << 2 << 2;
    QTest::newRow("all fields equal") << QByteArray("Tube,BT-20,paper,18.0,0.5") << 5 << 1 << 5;
    QTest::newRow("fewer equal than asked") << QByteArray("Tube,BT-20,x") << 3 << -1 << 0;
    QTest::newRow("measured: field 2 ignored") << QByteArray("Tube,BT-50,plastic,24.8004") << 3 << 2 << 3;
    QTest::newRow("measured: thousandths differ") << QByteArray("Tube,BT-50,card,24.8006") << 3 << -1 << 0;
    QTest::newRow("no match") << QByteArray("Fin,F1") << 1 << -1 << 0;
}

void TestRecordDatabase::looksUpRecordMatchingAnotherDatabasesRecord()
{
    QFETCH(QByteArray, wanted);
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(int, result);

    CVXDatabase db(makeDatabase("Kind,Part,Material,Size,Wall\n"
                                "Tube,BT-20,paper,18.0,0.5\nTube,BT-50,card,24.8,0.6\nNose,PNC-20,balsa,18.0\n"));
    CVXDatabase other(makeDatabase("Kind,Part,Material,Size,Wall\n" + wanted + "\n", QStringLiteral("other.dat")));
    QVERIFY(other.ReadRecord(1, true));

    // found starts at -99, so every row, the misses included, must set it.
    int found = -99;
    QCOMPARE(db.LookupRecord(other, count, found), result);
    QCOMPARE(found, index);
}

// Sizes of 1e300, -1e300 and 3e300 lie far outside any integer type. A match on record 3 rather
// than record 1 or 2 shows they are compared as values. Field 2 differs, as in the measured rows.
void TestRecordDatabase::measuredFieldsOutsideIntegerRangeCompareByValue()
{
    CVXDatabase db(makeDatabase("Kind,Part,Material,Size\nTube,BT-20,paper,1e300\nTube,BT-20,paper,-1e300\n"
                                "Tube,BT-20,paper,3e300\n"));
    CVXDatabase other(makeDatabase("Kind,Part,Material,Size\nTube,BT-20,x,3e300\n", QStringLiteral("other.dat")));
    QVERIFY(other.ReadRecord(1, true));
    int found = -99;
    QCOMPARE(db.LookupRecord(other, 3, found), 3);
    QCOMPARE(found, 3);
}

// Rows give the unit text, the reader to use, and the expected result, code and message. Known
// names give their code: mm 1, g 2, g/cm3 2, oz/in 2. An unknown name fails, leaves the code at -5
// and reports the name. An empty mass field fails without a message, and kg/m3 is refused as a
// linear density.
void TestRecordDatabase::readsUnitColumns_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("message");

    QTest::newRow("length mm") << "mm" << "dim" << true << 1 << QString();
    QTest::newRow("length unknown") << "furlong" << "dim" << false << -5
                                    << "Unknown database dimension units (furlong).";
    QTest::newRow("mass g") << "g" << "mass" << true << 2 << QString();
    QTest::newRow("mass empty") << "" << "mass" << false << -5 << QString();
    QTest::newRow("mass unknown") << "stone" << "mass" << false << -5 << "Unknown database mass units (stone).";
    QTest::newRow("density") << "g/cm3" << "density" << true << 2 << QString();
    QTest::newRow("density unknown") << "kg/l" << "density" << false << -5
                                     << "Unknown database density units (kg/l).";
    QTest::newRow("linear density") << "oz/in" << "linear" << true << 2 << QString();
    QTest::newRow("volume density as linear") << "kg/m3" << "linear" << false << -5
                                              << "Unknown database linear density units (kg/m3).";
}

void TestRecordDatabase::readsUnitColumns()
{
    QFETCH(QString, field);
    QFETCH(QString, kind);
    QFETCH(bool, ok);
    QFETCH(int, units);
    QFETCH(QString, message);

    MessageRecorder recorder;
    CVXDatabase db(makeDatabase("Units,Value\n" + field.toUtf8() + ",1\n"));
    QVERIFY(db.ReadRecord(1, true));
    // -5 is no unit code, so a failed read that leaves the code alone shows up as -5.
    int code = -5;
    bool result = false;
    if (kind == QLatin1String("dim"))
        result = db.GetDimUnits(0, code);
    else if (kind == QLatin1String("mass"))
        result = db.GetMassUnits(0, code);
    else if (kind == QLatin1String("density"))
        result = db.GetDensityUnits(0, code);
    else
        result = db.GetLinearDensityUnits(0, code);
    QCOMPARE(result, ok);
    QCOMPARE(code, units);
    if (message.isEmpty()) {
        QVERIFY(recorder.messages.isEmpty());
    } else {
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages.first().text, message);
    }
}

// Values are converted from the unit named in the record to the code in the last argument. 2 in
// becomes 2 × 25.4 = 50.8 mm, the pair 1|0.5 in becomes 25.4 and 12.7 mm, and 1 oz. becomes
// 28.349523 g with code 2.
void TestRecordDatabase::convertsLengthAndMassColumns()
{
    CVXDatabase db(makeDatabase("LenUnit,Len,Pair,MassUnit,Mass\nin,2,1|0.5,oz.,1\n"));
    QVERIFY(db.ReadRecord(1, true));
    double x = 0.0;
    QVERIFY(db.GetDimField(0, 1, x, -1, 1));
    QCOMPARE(x, 50.8);
    double a = 0.0;
    double b = 0.0;
    QVERIFY(db.GetDimField(0, 2, a, b, 1, 1));
    QCOMPARE(a, 25.4);
    QCOMPARE(b, 12.7);
    QVERIFY(db.GetMassField(3, 4, x, -1, 2));
    QCOMPARE(x, 28.349523);

    // A missing value field or unit field makes the read fail and leaves x at 3.
    x = 3.0;
    QVERIFY(!db.GetDimField(0, 9, x, -1, 1));
    QVERIFY(!db.GetMassField(9, 4, x, -1, 1));
    QCOMPARE(x, 3.0);
}

// The key is the file name after the last folder separator, with each dot turned into an
// underscore; dots in folder names play no part. A name with no folder gives an empty key, which
// still overwrites "stale".
void TestRecordDatabase::keyNameIsFileNameWithUnderscores_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("vendors") << "/data/EngineVendors.dat" << "EngineVendors_dat";
    QTest::newRow("materials") << "/x/y/Materials.dat" << "Materials_dat";
    QTest::newRow("dotted folder") << "/u/my.files/a.b.c" << "a_b_c";
    QTest::newRow("no folder") << "Materials.dat" << "";
}

void TestRecordDatabase::keyNameIsFileNameWithUnderscores()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    CVXDatabase db(name);
    QString result = QStringLiteral("stale");
    db.GetKeyName(result);
    QCOMPARE(result, key);
    // HasName holds for any name given to the constructor and fails for a default-constructed
    // database.
    QVERIFY(db.HasName());
    QVERIFY(!CVXDatabase().HasName());
}

// Open with another name moves to that file. The separator is taken from the new header, the
// record count is rebuilt, and the fields read from the old file are dropped.
void TestRecordDatabase::namingAnotherFileStartsAfresh()
{
    CVXDatabase db(makeDatabase("Name\tAliases\na\tb\n"));
    QVERIFY(db.ReadRecord(1, true));
    QCOMPARE(db.Separator(), QStringLiteral("[\t]"));

    const QString other = makeDatabase("Name,Aliases\nx,y\nz,w\n", QStringLiteral("other.dat"));
    QVERIFY(db.Open(other));
    QCOMPARE(db.GetName(), other);
    QCOMPARE(db.Separator(), QStringLiteral("[,]"));
    QCOMPARE(db.GetRecordCount(), 3u);
    QVERIFY(db.ReadFields().isEmpty());

    // The same name again keeps the open file and its index.
    db.SetName(other);
    QVERIFY(db.ReadRecord(2, true));
    QCOMPARE(db.ReadFields().value(0), QStringLiteral("z"));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, the case without widgets that the
// open-failure log test relies on.
QTEST_GUILESS_MAIN(TestRecordDatabase)
#include "tst_recorddatabase.moc"
