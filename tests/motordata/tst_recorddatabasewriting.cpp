// Writing the record database: assembling fields, creating, appending, and
// rewriting through a temporary file and a backup.

#include "CVXDatabase.h"
#include "ZelColor.h"
#include "MotorTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

// Sends the temporary file to a device that is always full, as a full disk would.
class FullDiskDatabase : public CVXDatabase
{
public:
    using CVXDatabase::CVXDatabase;

    // Fills in the companion names as the base class does, but uses the full device as the
    // temporary file. Its open succeeds, so preparation reports success and the failure comes from
    // the writes themselves. On Linux, every write to /dev/full fails with ENOSPC.
    bool prepareForWriteOperation(QString& backup, QString& temp, QFile& tempFile) override
    {
        CompanionNames(backup, temp);
        tempFile.setFileName(QStringLiteral("/dev/full"));
        return tempFile.open(QIODevice::WriteOnly);
    }
};

// Makes CompanionNames public so the tests can call it directly.
class CompanionDatabase : public CVXDatabase
{
public:
    using CVXDatabase::CVXDatabase;
    using CVXDatabase::CompanionNames;
};

// A header and two records make a count of 3 and an append position of 3. The gap between alpha
// and gamma leaves room for a beta in order.
const QByteArray kTwoRecords("Name,Value\nalpha,1\ngamma,3\n");

} // namespace

// Each case builds its file in a fresh temporary folder. table.dat there has table.TMP and
// table.BAK as its companions, and the tests check those names directly.
class TestRecordDatabaseWriting : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void assemblesFieldTexts_data();
    void assemblesFieldTexts();
    void writesUnitNames_data();
    void writesUnitNames();
    void assemblesColourAndCopiedRecord();
    void putsDensityInTheRecordsOwnUnit();
    void createsHeaderOnly();
    void refusesToCreateWithoutHeader();
    void writesRecordAtPosition_data();
    void writesRecordAtPosition();
    void lineBreaksInFieldsKeepRecordsApart_data();
    void lineBreaksInFieldsKeepRecordsApart();
    void keepsPreviousFileAsBackup();
    void refusesInvalidPositions_data();
    void refusesInvalidPositions();
    void refusesToRewriteInAppendMode();
    void failedTemporaryWriteLeavesDatabaseAndBackup();
    void temporaryFileOutOfRoomNamesTheCause_data();
    void temporaryFileOutOfRoomNamesTheCause();
    void undeletableBackupLeavesDatabase();
    void companionNamesComeFromTheFilesOwnName_data();
    void companionNamesComeFromTheFilesOwnName();
    void rewriteInDottedFolderTouchesNoOtherFile();
    void databaseNamedLikeItsCompanionIsNotRewritten_data();
    void databaseNamedLikeItsCompanionIsNotRewritten();
    void rewriteTurnsCrLfIntoLf();
    void rewriteLeavesOtherRecordsUnchanged_data();
    void rewriteLeavesOtherRecordsUnchanged();
    void tabSeparatedFileStaysTabSeparated();
    void appendsRecordsOnLinesOfTheirOwn_data();
    void appendsRecordsOnLinesOfTheirOwn();
    void appendModeRefusesReadingUntilClosed();
    void deletesRecords_data();
    void deletesRecords();
    void refusesToDeleteMissingRecord_data();
    void refusesToDeleteMissingRecord();

private:
    // Gives a file in the current temporary folder, table.dat by default.
    QString path(const QString& name = QStringLiteral("table.dat")) const { return m_Dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_Dir;
};

void TestRecordDatabaseWriting::init()
{
    // Replacing the pointer removes the previous case's folder with all its files and companions.
    m_Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Dir->isValid());
}

// Rows show the pending fields and the line that EncodeData makes of them. PutField at index 3
// pads fields 0 to 2 with empty text, and the comma in "a, b" becomes a blank, leaving two blanks.
// Single reals come out with six decimals whether the last argument is 2 or -1. Pair halves use
// six significant digits, so 1234567 becomes 1.23457e+06 while 3.25 stays 3.25. Blanks and line
// breaks around text are trimmed.
void TestRecordDatabaseWriting::assemblesFieldTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("record");

    QTest::newRow("text with comma at 3") << "text" << QStringList{"", "", "", "a  b"} << ",,,a  b\n";
    QTest::newRow("int") << "int" << QStringList{"-42"} << "-42\n";
    QTest::newRow("rounded real") << "real" << QStringList{"1.500000"} << "1.500000\n";
    QTest::newRow("unrounded real") << "real unrounded" << QStringList{"0.123457"} << "0.123457\n";
    QTest::newRow("pair") << "pair" << QStringList{"2|3.25"} << "2|3.25\n";
    QTest::newRow("pair of long numbers") << "long pair" << QStringList{"1.23457e+06|-0.333333"}
                                          << "1.23457e+06|-0.333333\n";
    QTest::newRow("trimmed text") << "trimmed" << QStringList{"Estes"} << "Estes\n";
}

void TestRecordDatabaseWriting::assemblesFieldTexts()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, fields);
    QFETCH(QString, record);

    CVXDatabase db(path());
    if (kind == QLatin1String("text"))
        QVERIFY(db.PutField(3, QStringLiteral("a, b")));
    else if (kind == QLatin1String("int"))
        QVERIFY(db.PutField(0, -42));
    else if (kind == QLatin1String("real"))
        QVERIFY(db.PutField(0, 1.5, 2));
    else if (kind == QLatin1String("real unrounded"))
        QVERIFY(db.PutField(0, 0.1234567, -1));
    else if (kind == QLatin1String("pair"))
        QVERIFY(db.PutField(0, 2.0, 3.25));
    else if (kind == QLatin1String("long pair"))
        QVERIFY(db.PutField(0, 1234567.0, -1.0 / 3.0));
    else
        QVERIFY(db.PutField(0, QStringLiteral("  Estes \n")));
    // WriteFields shows the pending fields, and EncodeData must succeed on them before Create
    // writes them out.
    QCOMPARE(db.WriteFields(), fields);
    QVERIFY(db.EncodeData());

    // The encoded record is what a fresh header line holds.
    QVERIFY(db.Create());
    QCOMPARE(readBytesOrMissing(path()), record.toUtf8());
}

void TestRecordDatabaseWriting::writesUnitNames_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("mass") << "mass" << QStringList{"oz.", "??", "g", "??", "??"};
    QTest::newRow("length") << "dim" << QStringList{"in", "mm", "ft", "m", "??", "??", "cm", "??"};
    QTest::newRow("density") << "density" << QStringList{"lb/ft3", "kg/m3", "g/cm3", "??"};
    QTest::newRow("linear density") << "linear" << QStringList{"g/mm", "g/cm", "oz/in", "??"};
}

void TestRecordDatabaseWriting::writesUnitNames()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, names);

    CVXDatabase db;
    for (int code = 0; code < names.size(); ++code) {
        const unsigned n = static_cast<unsigned>(code);
        if (kind == QLatin1String("mass"))
            db.PutMassUnits(n, code);
        else if (kind == QLatin1String("dim"))
            db.PutDimUnits(n, code);
        else if (kind == QLatin1String("density"))
            db.PutDensityUnits(n, code);
        else
            db.PutLinearDensityUnits(n, code);
    }
    QCOMPARE(db.WriteFields(), names);
    db.PutDimUnits(0, -1);
    QCOMPARE(db.WriteFields().first(), QStringLiteral("??"));
}

// A colour is written as its three components joined by pipes. Putting it at field 1 leaves field
// 0 empty.
void TestRecordDatabaseWriting::assemblesColourAndCopiedRecord()
{
    CVXDatabase db;
    ZelColor colour;
    colour.Set(1.0, 0.5, 0.0);
    QVERIFY(db.PutField(1, colour));
    QCOMPARE(db.WriteFields(), (QStringList{"", "1|0.5|0"}));

    QVERIFY(writeBytes(path(), "A,B,C\n x ,y,\n"));
    CVXDatabase source(path());
    QVERIFY(source.ReadRecord(1, true));
    // PutRecord replaces the pending fields, colour included, with the source's current fields.
    // Each is trimmed, so " x " becomes "x", and the empty last field is kept.
    QVERIFY(db.PutRecord(source));
    QCOMPARE(db.WriteFields(), (QStringList{"x", "y", ""}));
}

// Fields 0 and 2 name the record's units and are only read; each value goes into field 1 or 3 in
// that unit. The results fit 1500 kg/m3 written as 1.5 g/cm3, and 1 g/mm written as 0.035274 oz ×
// 25.4 = 0.895959 oz/in. Record 2's unit names are unknown, so both puts fail and each message
// names its unit.
void TestRecordDatabaseWriting::putsDensityInTheRecordsOwnUnit()
{
    MessageRecorder recorder;
    QVERIFY(writeBytes(path(), "Unit,Density,Linear\ng/cm3,0,oz/in\nkg/l,0,kg/m3\n"));
    CVXDatabase db(path());
    QVERIFY(db.ReadRecord(1, true));
    QVERIFY(db.PutDensityField(0, 1, 1500.0, 3));
    QVERIFY(db.PutLinearDensityField(2, 3, 1.0, -1));
    QCOMPARE(db.WriteFields(), (QStringList{"", "1.500000", "", "0.895959"}));
    QVERIFY(recorder.messages.isEmpty());

    QVERIFY(db.ReadRecord(2, true));
    QVERIFY(!db.PutDensityField(0, 1, 1500.0, 3));
    QVERIFY(!db.PutLinearDensityField(2, 3, 1.0, -1));
    QCOMPARE(recorder.texts(),
             (QStringList{"Unknown database density units (kg/l).",
                          "Unknown database linear density units (kg/m3)."}));
}

// Create replaces the whole file with the pending fields as its header. The record count reads 0
// until ReadRecord reopens the file, which then holds the header alone.
void TestRecordDatabaseWriting::createsHeaderOnly()
{
    QVERIFY(writeBytes(path(), kTwoRecords));
    CVXDatabase db(path());
    QVERIFY(db.Open(true));
    QCOMPARE(db.GetRecordCount(), 3u);

    db.PutField(0, QStringLiteral("Name"));
    db.PutField(1, QStringLiteral("Density"));
    QVERIFY(db.Create());
    QCOMPARE(readBytesOrMissing(path()), QByteArray("Name,Density\n"));
    QCOMPARE(db.GetRecordCount(), 0u);
    QVERIFY(db.ReadRecord(0, true));
    QCOMPARE(db.GetRecordCount(), 1u);
    QVERIFY(!db.ReadRecord(1, true));
}

// Nothing was put, so there is no header. Create refuses, reports it once and leaves the file as
// it was.
void TestRecordDatabaseWriting::refusesToCreateWithoutHeader()
{
    MessageRecorder recorder;
    QVERIFY(writeBytes(path(), kTwoRecords));
    CVXDatabase db(path());
    QVERIFY(!db.Create());
    QCOMPARE(recorder.texts(),
             QStringList{QStringLiteral("Unable to create database file: \"%1\"\r\nNo header text was provided.\r\n")
                             .arg(path())});
    QCOMPARE(readBytesOrMissing(path()), kTwoRecords);
}

// Positions run from 0, the header, to the record count, which is 3 here. With replace true the
// record at the position is overwritten; with false the new record is inserted before it. At 3
// both modes append, and replacing 0 makes the new record the header.
void TestRecordDatabaseWriting::writesRecordAtPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QByteArray>("result");

    QTest::newRow("replace first") << 1 << true << QByteArray("Name,Value\nbeta,2\ngamma,3\n");
    QTest::newRow("insert before first") << 1 << false << QByteArray("Name,Value\nbeta,2\nalpha,1\ngamma,3\n");
    QTest::newRow("insert before last") << 2 << false << QByteArray("Name,Value\nalpha,1\nbeta,2\ngamma,3\n");
    QTest::newRow("replace last") << 2 << true << QByteArray("Name,Value\nalpha,1\nbeta,2\n");
    QTest::newRow("append") << 3 << false << QByteArray("Name,Value\nalpha,1\ngamma,3\nbeta,2\n");
    QTest::newRow("replace past the last appends") << 3 << true
                                                   << QByteArray("Name,Value\nalpha,1\ngamma,3\nbeta,2\n");
    QTest::newRow("replace header") << 0 << true << QByteArray("beta,2\nalpha,1\ngamma,3\n");
}

// WriteRecord rewrites the file without a prior Open. Only fields 0 and 1 are set, so the new line
// is "beta,2".
void TestRecordDatabaseWriting::writesRecordAtPosition()
{
    QFETCH(int, position);
    QFETCH(bool, replace);
    QFETCH(QByteArray, result);

    MessageRecorder recorder;
    QVERIFY(writeBytes(path(), kTwoRecords));
    CVXDatabase db(path());
    db.PutField(0, QStringLiteral("beta"));
    db.PutField(1, 2);
    QVERIFY(db.WriteRecord(position, replace));
    QCOMPARE(readBytesOrMissing(path()), result);
    QVERIFY(recorder.messages.isEmpty());

    // Open for reading on the new file, the fields kept for another write.
    QCOMPARE(db.GetRecordCount(), unsigned(result.count('\n')));
    QVERIFY(db.ReadRecord(static_cast<unsigned>(position), true));
    QCOMPARE(db.ReadFields(), (QStringList{"beta", "2"}));
    QCOMPARE(db.WriteFields(), (QStringList{"beta", "2"}));
}

// A line break inside a field would end its record early and shift every
// record after it; it becomes a blank, as the separator does.
void TestRecordDatabaseWriting::lineBreaksInFieldsKeepRecordsApart_data()
{
    // Each break character becomes one blank, so CR LF gives two. In "x,\ny\n\nz" the comma and LF
    // give two blanks, then the two LFs two more, producing "x  y  z".
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");

    QTest::newRow("line feed") << "a\nb" << "a b";
    QTest::newRow("carriage return") << "a\rb" << "a b";
    QTest::newRow("CR LF") << "a\r\nb" << "a  b";
    QTest::newRow("breaks and separator") << "x,\ny\n\nz" << "x  y  z";
    QTest::newRow("breaks at the ends are trimmed") << "\r\nedge\n" << "edge";
}

void TestRecordDatabaseWriting::lineBreaksInFieldsKeepRecordsApart()
{
    QFETCH(QString, text);
    QFETCH(QString, field);

    MessageRecorder recorder;
    QVERIFY(writeBytes(path(), kTwoRecords));
    CVXDatabase db(path());
    QVERIFY(db.PutField(0, text));
    QVERIFY(db.PutField(1, 2));
    QCOMPARE(db.WriteFields(), (QStringList{field, "2"}));
    QVERIFY(db.WriteRecord(1, false));
    QCOMPARE(readBytesOrMissing(path()), "Name,Value\n" + field.toUtf8() + ",2\nalpha,1\ngamma,3\n");
    QCOMPARE(db.GetRecordCount(), 4u);
    QVERIFY(db.ReadRecord(2, true));
    QCOMPARE(db.ReadFields(), (QStringList{"alpha", "1"}));

    // The appended copy lands at index 4 and reads back with the same cleaned text, so appending
    // removes breaks as well.
    QVERIFY(db.AppendRecord());
    QVERIFY(db.Close());
    QVERIFY(db.ReadRecord(4, true));
    QCOMPARE(db.ReadFields(), (QStringList{field, "2"}));
    QCOMPARE(db.GetRecordCount(), 5u);
    QVERIFY(recorder.messages.isEmpty());
}

// Each rewrite moves the file's previous content to table.BAK, replacing any older backup, and
// leaves no table.TMP behind.
void TestRecordDatabaseWriting::keepsPreviousFileAsBackup()
{
    QVERIFY(writeBytes(path(), kTwoRecords));
    const QString backup = path(QStringLiteral("table.BAK"));
    const QString temp = path(QStringLiteral("table.TMP"));
    QVERIFY(writeBytes(backup, "an older backup\n"));

    CVXDatabase db(path());
    db.PutField(0, QStringLiteral("beta"));
    db.PutField(1, 2);
    QVERIFY(db.WriteRecord(1, true));
    QCOMPARE(readBytesOrMissing(backup), kTwoRecords);
    QVERIFY(!QFileInfo::exists(temp));
    const QByteArray afterFirst = readBytesOrMissing(path());

    // Field 1 still holds 2 from the first write, so the appended line is "delta,2". Position 3 is
    // the append position, since the replace left three records.
    db.PutField(0, QStringLiteral("delta"));
    QVERIFY(db.WriteRecord(3, false));
    QCOMPARE(readBytesOrMissing(backup), afterFirst);
    QCOMPARE(readBytesOrMissing(path()), afterFirst + "delta,2\n");
    QVERIFY(!QFileInfo::exists(temp));
}

// With three records the valid positions are 0 to 3. -1 and 4 are refused before any file is
// touched, so neither a backup nor a temporary file appears.
void TestRecordDatabaseWriting::refusesInvalidPositions_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("negative") << -1;
    QTest::newRow("past the append position") << 4;
}

void TestRecordDatabaseWriting::refusesInvalidPositions()
{
    QFETCH(int, position);
    MessageRecorder recorder;
    QVERIFY(writeBytes(path(), kTwoRecords));
    CVXDatabase db(path());
    db.PutField(0, QStringLiteral("beta"));
    QVERIFY(!db.WriteRecord(position, false));
    QCOMPARE(recorder.texts(),
             QStringList{QStringLiteral("Invalid record index %1The database update could not be completed.")
                             .arg(position)});
    QCOMPARE(readBytesOrMissing(path()), kTwoRecords);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("table.BAK"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("table.TMP"))));
}

void TestRecordDatabaseWriting::refusesToRewriteInAppendMode()
{
    MessageRecorder recorder;
    QVERIFY(writeBytes(path(), kTwoRecords));
    CVXDatabase db(path());
    db.PutField(0, QStringLiteral("beta"));
    // AppendRecord puts the database in append mode, in which a rewrite is refused; the appended
    // line stays in the file.
    QVERIFY(db.AppendRecord());
    QVERIFY(!db.WriteRecord(1, true));
    QCOMPARE(recorder.texts(),
             QStringList{QStringLiteral("WriteRecord not allowed in apend mode.The database update could not be completed.")});
    QCOMPARE(readBytesOrMissing(path()), kTwoRecords + "beta\n");
}

// The temporary file cannot be written. The database and its old backup are left alone, so the
// backup is not replaced until the new content has been written.
void TestRecordDatabaseWriting::failedTemporaryWriteLeavesDatabaseAndBackup()
{
    MessageRecorder recorder;
    QVERIFY(writeBytes(path(), kTwoRecords));
    const QString backup = path(QStringLiteral("table.BAK"));
    QVERIFY(writeBytes(backup, "the backup\n"));

    FullDiskDatabase db(path());
    db.PutField(0, QStringLiteral("beta"));
    QVERIFY(!db.WriteRecord(1, true));
    QCOMPARE(readBytesOrMissing(path()), kTwoRecords);
    QCOMPARE(readBytesOrMissing(backup), QByteArray("the backup\n"));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("table.TMP"))));
    QCOMPARE(recorder.messages.size(), 1);
    QVERIFY2(recorder.texts().first().startsWith(QStringLiteral("Database write failure on: %1\n").arg(path())),
             qPrintable(recorder.texts().first()));

    // Still readable as it was.
    QVERIFY(db.ReadRecord(2, true));
    QCOMPARE(db.ReadFields(), (QStringList{"gamma", "3"}));
}

// A temporary file of a few bytes is held in the write buffer until it is
// flushed, and a file-size limit (a full disk, for root as well) cuts it
// part-way there: the rewrite fails, names the cause, and touches nothing.
void TestRecordDatabaseWriting::temporaryFileOutOfRoomNamesTheCause_data()
{
    // A limit of 16 cuts both results part-way. The rewrite would write
    // "Name,Value\nbeta\ngamma,3\n", 24 bytes, and the delete "Name,Value\ngamma,3\n", 19 bytes. A
    // limit of 0 lets no byte through.
    QTest::addColumn<bool>("deleting");
    QTest::addColumn<int>("limit");

    QTest::newRow("write record, cut part-way") << false << 16;
    QTest::newRow("write record, no room") << false << 0;
    QTest::newRow("delete record, cut part-way") << true << 16;
    QTest::newRow("delete record, no room") << true << 0;
}

void TestRecordDatabaseWriting::temporaryFileOutOfRoomNamesTheCause()
{
    QFETCH(bool, deleting);
    QFETCH(int, limit);

    MessageRecorder recorder;
    QVERIFY(writeBytes(path(), kTwoRecords));
    const QString backup = path(QStringLiteral("table.BAK"));
    QVERIFY(writeBytes(backup, "the backup\n"));
    CVXDatabase db(path());
    // Only field 0 is set, so the replacement line is just "beta".
    db.PutField(0, QStringLiteral("beta"));
    QVERIFY(db.Open(true));

    bool done = true;
    {
        // The limit holds only inside this block and ends before the retry below.
        FileSizeLimit sizeLimit(static_cast<rlim_t>(limit));
        done = deleting ? db.DeleteRecord(1) : db.WriteRecord(1, true);
    }
    QVERIFY(!done);
    QCOMPARE(recorder.messages.size(), 1);
    // The message must carry the system text for EFBIG, the error a write past the file-size limit
    // gives.
    QVERIFY2(recorder.texts().first().contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
             qPrintable(recorder.texts().first()));
    QCOMPARE(readBytesOrMissing(path()), kTwoRecords);
    QCOMPARE(readBytesOrMissing(backup), QByteArray("the backup\n"));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("table.TMP"))));

    // With room again the same operation goes through.
    QVERIFY(deleting ? db.DeleteRecord(1) : db.WriteRecord(1, true));
    QCOMPARE(readBytesOrMissing(path()), deleting ? QByteArray("Name,Value\ngamma,3\n") : QByteArray("Name,Value\nbeta\ngamma,3\n"));
}

void TestRecordDatabaseWriting::undeletableBackupLeavesDatabase()
{
    // A folder that is not empty where the backup goes cannot be removed.
    QVERIFY(writeBytes(path(), kTwoRecords));
    // The folder named table.BAK holds a file, so it cannot be removed. Both WriteRecord and
    // DeleteRecord then fail, each with its own message. The database and the folder's content
    // stay, no temporary file is left, and the pending fields survive for another try.
    const QString backup = path(QStringLiteral("table.BAK"));
    QVERIFY(QDir(m_Dir->path()).mkdir(QStringLiteral("table.BAK")));
    QVERIFY(writeBytes(backup + QStringLiteral("/inside"), "kept\n"));

    MessageRecorder recorder;
    CVXDatabase db(path());
    db.PutField(0, QStringLiteral("beta"));
    QVERIFY(!db.WriteRecord(1, false));
    QVERIFY(!db.DeleteRecord(1));
    QCOMPARE(recorder.texts(),
             (QStringList{QStringLiteral("Database backup failure on: %1\nCannot remove old backup database file:\n"
                                         " \"%2\"\nError: Remove failed.")
                              .arg(path(), backup),
                          QStringLiteral("The database update could not be completed.Cannot remove old backup "
                                         "database file:\n \"%1\"\n")
                              .arg(backup)}));
    QCOMPARE(readBytesOrMissing(path()), kTwoRecords);
    QCOMPARE(readBytesOrMissing(backup + QStringLiteral("/inside")), QByteArray("kept\n"));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("table.TMP"))));
    QCOMPARE(db.WriteFields(), QStringList{QStringLiteral("beta")});
}

// The temporary and backup names replace what follows the last dot of the file name with TMP and
// BAK. A name without a dot has them appended directly, and dots in folder names are not used.
void TestRecordDatabaseWriting::companionNamesComeFromTheFilesOwnName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("temp");
    QTest::addColumn<QString>("backup");

    QTest::newRow("vendors") << "/data/EngineVendors.dat" << "/data/EngineVendors.TMP" << "/data/EngineVendors.BAK";
    QTest::newRow("dotted folder") << "/u/my.files/vendors" << "/u/my.files/vendorsTMP" << "/u/my.files/vendorsBAK";
    QTest::newRow("two dots") << "/u/parts.v2.csv" << "/u/parts.v2.TMP" << "/u/parts.v2.BAK";
    QTest::newRow("no folder") << "vendors.dat" << "vendors.TMP" << "vendors.BAK";
}

void TestRecordDatabaseWriting::companionNamesComeFromTheFilesOwnName()
{
    QFETCH(QString, name);
    QFETCH(QString, temp);
    QFETCH(QString, backup);
    CompanionDatabase db(name);
    QString t;
    QString b;
    db.CompanionNames(b, t);
    QCOMPARE(t, temp);
    QCOMPARE(b, backup);
}

void TestRecordDatabaseWriting::rewriteInDottedFolderTouchesNoOtherFile()
{
    QVERIFY(QDir(m_Dir->path()).mkdir(QStringLiteral("my.files")));
    const QString database = path(QStringLiteral("my.files/vendors"));
    // Taking the last dot of the whole path would turn ".../my.files/vendors" into ".../my.BAK",
    // another file's name. That file must stay as it was.
    const QString neighbour = path(QStringLiteral("my.BAK"));
    QVERIFY(writeBytes(database, kTwoRecords));
    QVERIFY(writeBytes(neighbour, "someone else's file\n"));

    CVXDatabase db(database);
    db.PutField(0, QStringLiteral("beta"));
    QVERIFY(db.WriteRecord(1, false));
    QCOMPARE(readBytesOrMissing(neighbour), QByteArray("someone else's file\n"));
    QCOMPARE(readBytesOrMissing(path(QStringLiteral("my.files/vendorsBAK"))), kTwoRecords);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("my.TMP"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("my.files/vendorsTMP"))));

    // Deleting record 1 removes the inserted beta and gives back the original content.
    QVERIFY(db.DeleteRecord(1));
    QCOMPARE(readBytesOrMissing(database), kTwoRecords);
    QCOMPARE(readBytesOrMissing(neighbour), QByteArray("someone else's file\n"));
}

// Each name makes the database its own temporary or backup file, in upper or lower case, and every
// one is refused for both writing and deleting.
void TestRecordDatabaseWriting::databaseNamedLikeItsCompanionIsNotRewritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("deleting");

    // A file system that ignores letter case (the usual one on macOS) makes
    // "list.bak" and "list.BAK" one file.
    for (const char* name : {"list.BAK", "list.TMP", "list.bak", "list.tmp"}) {
        QTest::addRow("write %s", name) << QString::fromLatin1(name) << false;
        QTest::addRow("delete %s", name) << QString::fromLatin1(name) << true;
    }
}

void TestRecordDatabaseWriting::databaseNamedLikeItsCompanionIsNotRewritten()
{
    QFETCH(QString, name);
    QFETCH(bool, deleting);

    MessageRecorder recorder;
    QVERIFY(writeBytes(path(name), kTwoRecords));
    CVXDatabase db(path(name));
    db.PutField(0, QStringLiteral("beta"));
    // Both operations refuse before writing anything and report the refusal once.
    QVERIFY(!(deleting ? db.DeleteRecord(1) : db.WriteRecord(1, false)));
    QCOMPARE(recorder.messages.size(), 1);
    QVERIFY2(recorder.texts().first().contains(QStringLiteral("named like its temporary or backup file")),
             qPrintable(recorder.texts().first()));
    QCOMPARE(readBytesOrMissing(path(name)), kTwoRecords);
    // Only the database is left in the folder, so neither companion was created.
    QCOMPARE(QDir(m_Dir->path()).entryList(QDir::Files), QStringList{name});
}

// A CR LF file with an unterminated last line is rewritten with LF throughout and ends in a line
// end. Position 2 inserts beta between alpha and gamma.
void TestRecordDatabaseWriting::rewriteTurnsCrLfIntoLf()
{
    QVERIFY(writeBytes(path(), "Name,Value\r\nalpha,1\r\ngamma,3"));
    CVXDatabase db(path());
    db.PutField(0, QStringLiteral("beta"));
    QVERIFY(db.WriteRecord(2, false));
    QCOMPARE(readBytesOrMissing(path()), QByteArray("Name,Value\nalpha,1\nbeta\ngamma,3\n"));
}

void TestRecordDatabaseWriting::rewriteLeavesOtherRecordsUnchanged_data()
{
    // Each row is a record line whose bytes every rewrite must copy unchanged.
    QTest::addColumn<QByteArray>("record");

    // Longer than one index piece; the two-byte character straddles the cut.
    QByteArray overlong(4094, 'x');
    overlong += "\xc3\xa9" + QByteArray(3000, 'y');
    QTest::newRow("overlong line") << overlong;
    // The explicit length of 11 keeps the zero byte and the text after it.
    QTest::newRow("zero byte") << QByteArray("nul\0after,2", 11);
    QTest::newRow("typographic quote") << QByteArray("\xe2\x80\x9cquoted\xe2\x80\x9d,3");
    QTest::newRow("lone CR inside") << QByteArray("a\rb,4");
}

void TestRecordDatabaseWriting::rewriteLeavesOtherRecordsUnchanged()
{
    QFETCH(QByteArray, record);

    const QByteArray before = "Name,Value\n" + record + "\n";
    QVERIFY(writeBytes(path(), before + "gamma,3\n"));
    {
        // Each database lives only in its block, which ends before the file is read back.
        CVXDatabase db(path());
        db.PutField(0, QStringLiteral("beta"));
        // The last index is GetRecordCount() - 1. The overlong line counts as two pieces, yet
        // gamma is still the record that gets replaced.
        QVERIFY(db.WriteRecord(static_cast<int>(db.Open(true) ? db.GetRecordCount() - 1 : 0), true));
    }
    // Replacing the last record with beta must leave every earlier byte as it was, and deleting it
    // must then restore the file exactly.
    QCOMPARE(readBytesOrMissing(path()), before + "beta\n");
    {
        CVXDatabase db(path());
        QVERIFY(db.Open(true));
        QVERIFY(db.DeleteRecord(static_cast<int>(db.GetRecordCount()) - 1));
    }
    QCOMPARE(readBytesOrMissing(path()), before);
}

void TestRecordDatabaseWriting::tabSeparatedFileStaysTabSeparated()
{
    // In a tab-separated file, a tab inside a field becomes a blank and commas are kept. The
    // record is written with tabs, and so is the appended one.
    QVERIFY(writeBytes(path(), "Name\tOther names\nAeroTech\tAT,ATI\nTavrel\tTV\n"));
    CVXDatabase db(path());
    db.PutField(0, QStringLiteral("Estes"));
    db.PutField(1, QStringLiteral("ES,Estes Industries\tInc."));
    QCOMPARE(db.WriteFields(), (QStringList{"Estes", "ES,Estes Industries Inc."}));
    QVERIFY(db.WriteRecord(2, false));
    QCOMPARE(readBytesOrMissing(path()),
             QByteArray("Name\tOther names\nAeroTech\tAT,ATI\nEstes\tES,Estes Industries Inc.\nTavrel\tTV\n"));

    QVERIFY(db.ReadRecord(2, true));
    QCOMPARE(db.ReadFields(), (QStringList{"Estes", "ES,Estes Industries Inc."}));

    db.PutField(0, QStringLiteral("Quest"));
    db.PutField(1, QStringLiteral("Q"));
    QVERIFY(db.AppendRecord());
    db.Close();
    QVERIFY(readBytesOrMissing(path()).endsWith("Tavrel\tTV\nQuest\tQ\n"));
}

// A last line without a line end gets one before the appended records. An empty or missing file
// takes the records from its first line on, with no header.
void TestRecordDatabaseWriting::appendsRecordsOnLinesOfTheirOwn_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("result");

    QTest::newRow("last line ended") << QByteArray("Name,Value\nalpha,1\n")
                                     << QByteArray("Name,Value\nalpha,1\nbeta,2\ngamma,3\n");
    QTest::newRow("last line open") << QByteArray("Name,Value\nalpha,1")
                                    << QByteArray("Name,Value\nalpha,1\nbeta,2\ngamma,3\n");
    QTest::newRow("empty file") << QByteArray() << QByteArray("beta,2\ngamma,3\n");
    QTest::newRow("missing file") << missingFileBytes() << QByteArray("beta,2\ngamma,3\n");
}

void TestRecordDatabaseWriting::appendsRecordsOnLinesOfTheirOwn()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, result);

    // For the missing-file row no file is written before appending.
    if (content != missingFileBytes())
        QVERIFY(writeBytes(path(), content));
    CVXDatabase db(path());
    db.PutField(0, QStringLiteral("beta"));
    db.PutField(1, 2);
    QVERIFY(db.AppendRecord());
    db.PutField(0, QStringLiteral("gamma"));
    db.PutField(1, 3);
    QVERIFY(db.AppendRecord());
    db.Close();
    QCOMPARE(readBytesOrMissing(path()), result);
}

void TestRecordDatabaseWriting::appendModeRefusesReadingUntilClosed()
{
    QVERIFY(writeBytes(path(), kTwoRecords));
    CVXDatabase db(path());
    QVERIFY(db.ReadRecord(1, true));
    db.PutField(0, QStringLiteral("beta"));
    QVERIFY(db.AppendRecord());
    // In append mode the count reads 0 and both kinds of ReadRecord fail. Close ends append mode,
    // after which the appended line reads back as record 3.
    QCOMPARE(db.GetRecordCount(), 0u);
    QVERIFY(!db.ReadRecord(1, true));
    QVERIFY(!db.ReadRecord(0, QStringLiteral("beta")));
    QVERIFY(db.Close());
    QVERIFY(db.ReadRecord(3, true));
    QCOMPARE(db.ReadFields(), QStringList{"beta"});
}

void TestRecordDatabaseWriting::deletesRecords_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<QByteArray>("result");

    // Deleting record 0 removes the header line, so the first data line takes its place.
    QTest::newRow("header") << 0 << QByteArray("alpha,1\ngamma,3\n");
    QTest::newRow("first") << 1 << QByteArray("Name,Value\ngamma,3\n");
    QTest::newRow("last") << 2 << QByteArray("Name,Value\nalpha,1\n");
}

void TestRecordDatabaseWriting::deletesRecords()
{
    QFETCH(int, record);
    QFETCH(QByteArray, result);

    MessageRecorder recorder;
    QVERIFY(writeBytes(path(), kTwoRecords));
    CVXDatabase db(path());
    // DeleteRecord works without Open. The previous file goes to table.BAK and the record count
    // drops from 3 to 2.
    QVERIFY(db.DeleteRecord(record));
    QCOMPARE(readBytesOrMissing(path()), result);
    QCOMPARE(readBytesOrMissing(path(QStringLiteral("table.BAK"))), kTwoRecords);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("table.TMP"))));
    QCOMPARE(db.GetRecordCount(), 2u);
    QVERIFY(recorder.messages.isEmpty());
}

// Valid indices run from 0 to 2. Unlike WriteRecord, where 3 appends, here 3 is refused because
// there is nothing to delete.
void TestRecordDatabaseWriting::refusesToDeleteMissingRecord_data()
{
    QTest::addColumn<int>("record");
    QTest::newRow("negative") << -1;
    QTest::newRow("past the end") << 3;
}

void TestRecordDatabaseWriting::refusesToDeleteMissingRecord()
{
    QFETCH(int, record);
    MessageRecorder recorder;
    QVERIFY(writeBytes(path(), kTwoRecords));
    CVXDatabase db(path());
    QVERIFY(!db.DeleteRecord(record));
    QCOMPARE(recorder.texts(),
             QStringList{QStringLiteral("The database update could not be completed.Invalid index %1.").arg(record)});
    QCOMPARE(readBytesOrMissing(path()), kTwoRecords);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("table.BAK"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("table.TMP"))));
}

// As in the reading tests, the tests run under a QCoreApplication without widgets.
QTEST_GUILESS_MAIN(TestRecordDatabaseWriting)
#include "tst_recorddatabasewriting.moc"
