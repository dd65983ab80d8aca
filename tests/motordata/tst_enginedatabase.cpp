// The motor database: copying and comparing, the list and its cursor, the choice of format by
// the file name, and saving without damage to the file already there.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

#include "CEngineDatabase.h"
#include "ElementTable.h"
#include "unitslib.h"
#include "MotorTestSupport.h"

namespace {

// Builds a motor of 18 by 70 millimetres with delays 3 and 5, 10 g of propellant in 25 g total,
// and three points rising to the given peak at 0.1 s and back to 0 at 0.9 s; tests vary code,
// manufacturer and peak to tell motors apart.
CEngine makeMotor(const QString& code, const QString& mfg = QStringLiteral("Tavrel"), double peak = 10.0)
{
    CEngine motor;
    motor.SetCode(code);
    motor.SetMfg(mfg);
    motor.SetDiameter(18, DIM_MILLIMETERS);
    motor.SetLength(70, DIM_MILLIMETERS);
    motor.SetDelays({3, 5});
    motor.SetPropMass(10, MASS_GRAMS);
    motor.SetInitMass(25, MASS_GRAMS);
    motor.AddThrustData(0, 0, 0, 0);
    motor.AddThrustData(0.1, peak, 0, 0);
    motor.AddThrustData(0.9, 0, 0, 0);
    return motor;
}

void addMotors(CEngineDatabase& db, const QStringList& codes)
{
    for (const QString& code : codes) {
        CEngine motor = makeMotor(code);
        // AddNewEngine takes a copy, so the local motor may go out of scope.
        db.AddNewEngine(motor);
    }
}

QStringList codesOf(const CEngineDatabase& db)
{
    QStringList names;
    // A motor with an empty code is listed as "-".
    QString fallback = QStringLiteral("-");
    db.GetNameList(names, fallback);
    return names;
}

// Two motors in RASP text: a header of code, diameter and length in millimetres, delays (several
// joined by "-"), propellant and total mass in kilograms and a manufacturer, followed by time and
// thrust pairs.
const QByteArray kTwoMotors = "A8 18 70 3 0.003 0.016 E\n0.1 5\n0.5 0\n"
                              "C6 18 70 3-5 0.0108 0.0231 Tavrel\n0.1 10\n0.8 0\n";

// An XML motor file whose motor holds no derived values.
const QByteArray kXmlMotor = "<engine-database version=\"2\">\n"
                             "  <engine-list>\n"
                             "    <engine mfg=\"Tavrel\" code=\"X1\" dia=\"18.\" len=\"70.\" initWt=\"25.\" propWt=\"10.\">\n"
                             "      <data>\n"
                             "        <eng-data t=\"0.\" f=\"0.\" m=\"0.\" cg=\"0.\"/>\n"
                             "        <eng-data t=\"0.1\" f=\"10.\" m=\"0.\" cg=\"0.\"/>\n"
                             "        <eng-data t=\"0.9\" f=\"0.\" m=\"0.\" cg=\"0.\"/>\n"
                             "      </data>\n"
                             "    </engine>\n"
                             "  </engine-list>\n"
                             "</engine-database>\n";

} // namespace

class TestEngineDatabase : public QObject
{
    Q_OBJECT

private:
    // Every file case writes here; the directory and its contents are removed when the test object
    // is destroyed.
    QTemporaryDir m_Dir;
    QString path(const QString& name) const { return m_Dir.filePath(name); }

private slots:
    // Stops the run early if no temporary directory could be made, since every file case depends
    // on it.
    void initTestCase() { QVERIFY(m_Dir.isValid()); }

    void newDatabaseHasDefaults()
    {
        CEngineDatabase db;
        // A new database has no motors yet reports cursor index 0; the RASP, TQM and XML endings
        // and unset sort keys are the defaults.
        QCOMPARE(db.GetEngineCount(), 0);
        QVERIFY(db.IsUntitled());
        QCOMPARE(db.GetRASP_Ext(), QStringLiteral(".eng"));
        QCOMPARE(db.GetTQM_Ext(), QStringLiteral(".tqm"));
        QCOMPARE(db.GetVEXALON_Ext(), QStringLiteral(".vxe"));
        QCOMPARE(db.m_nPrimarySortKey, -1);
        QCOMPARE(db.m_nSecondarySortKey, -1);
        QVERIFY(db.m_bSortAscending);
        QCOMPARE(db.GetCurrentEngineIndex(), 0);

        CEngineDatabase named("motors.eng");
        QCOMPARE(named.m_DatabaseName, QStringLiteral("motors.eng"));
        // A null name leaves the database untitled.
        CEngineDatabase unnamed(static_cast<const char*>(nullptr));
        QVERIFY(unnamed.IsUntitled());
    }

    void copiesTakeNameAndMotorsOnly()
    {
        CEngineDatabase source("source.eng");
        addMotors(source, {"A8", "C6"});
        source.SetVersion("2");
        source.SetRASP_Ext("rasp");
        source.SetLastError("broken");
        source.m_nPrimarySortKey = 3;

        // Copy construction takes only the name and the motors: version, extensions, last error
        // and sort keys return to their defaults.
        CEngineDatabase copy(source);
        QCOMPARE(copy.m_DatabaseName, QStringLiteral("source.eng"));
        QCOMPARE(codesOf(copy), (QStringList{"A8", "C6"}));
        QCOMPARE(copy.GetVersion(), QString());
        QCOMPARE(copy.GetRASP_Ext(), QStringLiteral(".eng"));
        QCOMPARE(copy.GetLastError(), QString());
        QCOMPARE(copy.m_nPrimarySortKey, -1);

        // The copy owns motors of its own.
        QVERIFY(copy.GetEngineList().first() != source.GetEngineList().first());
        copy.GetEngineList().first()->SetCode("Z9");
        QCOMPARE(codesOf(source), (QStringList{"A8", "C6"}));

        CEngineDatabase assigned;
        assigned.SetVersion("7");
        addMotors(assigned, {"X1"});
        // Assignment replaces the motors but keeps the target's own version of 7.
        assigned = source;
        QCOMPARE(codesOf(assigned), (QStringList{"A8", "C6"}));
        QCOMPARE(assigned.GetVersion(), QStringLiteral("7"));
    }

    void cloneTakesVersionExtensionsAndLastErrorButNotTheName()
    {
        CEngineDatabase source("source.eng");
        addMotors(source, {"A8", "C6"});
        source.SetVersion("2");
        source.SetTQM_Ext(".fix");
        source.SetLastError("broken");

        CEngineDatabase target("target.vxe");
        addMotors(target, {"Q1", "Q2", "Q3"});
        // Cloning into an existing database returns it, replaces its three motors and takes the
        // version, TQM ending and last error, yet the target keeps its name.
        QCOMPARE(source.Clone(&target), &target);
        QCOMPARE(target.m_DatabaseName, QStringLiteral("target.vxe"));
        QCOMPARE(codesOf(target), (QStringList{"A8", "C6"}));
        QCOMPARE(target.GetVersion(), QStringLiteral("2"));
        QCOMPARE(target.GetTQM_Ext(), QStringLiteral(".fix"));
        QCOMPARE(target.GetLastError(), QStringLiteral("broken"));
        // IsIdentical ignores the name: source and target differ in it and still match.
        QVERIFY(target.IsIdentical(source));

        // A null target yields an untitled new database that the caller owns.
        std::unique_ptr<CEngineDatabase> fresh(source.Clone(nullptr));
        QVERIFY(fresh->IsUntitled());
        QVERIFY(fresh->IsIdentical(source));
        // With no argument the clone keeps the source's name, unlike with an explicit null.
        std::unique_ptr<CEngineDatabase> copied(source.Clone());
        QCOMPARE(copied->m_DatabaseName, QStringLiteral("source.eng"));
    }

    void identicalComparesVersionMotorsInOrderExtensionsAndLastError()
    {
        CEngineDatabase a;
        CEngineDatabase b;
        addMotors(a, {"A8", "C6"});
        addMotors(b, {"A8", "C6"});
        QVERIFY(a.IsIdentical(b));

        CEngineDatabase reversed;
        addMotors(reversed, {"C6", "A8"});
        // Motor order matters: the same codes reversed differ.
        QVERIFY(!a.IsIdentical(reversed));

        CEngineDatabase lastDiffers;
        CEngine first = makeMotor("A8");
        // Only the peak of the last motor differs, 10.5 instead of 10, so the comparison must
        // reach every motor.
        CEngine last = makeMotor("C6", "Tavrel", 10.5);
        lastDiffers.AddNewEngine(first);
        lastDiffers.AddNewEngine(last);
        QVERIFY(!a.IsIdentical(lastDiffers));

        CEngineDatabase shorter;
        addMotors(shorter, {"A8"});
        QVERIFY(!a.IsIdentical(shorter));

        // Version, last error and each extension take part too; each is reset before the next is
        // tried.
        b.SetVersion("1");
        QVERIFY(!a.IsIdentical(b));
        b.SetVersion("");
        b.SetLastError("x");
        QVERIFY(!a.IsIdentical(b));
        b.SetLastError("");
        b.SetVEXALON_Ext(".xml");
        QVERIFY(!a.IsIdentical(b));
    }

    void freshReadEqualsACopyGivenItsContent()
    {
        const QString file = path(QStringLiteral("reference.eng"));
        QVERIFY(writeBytes(file, kTwoMotors));
        CEngineDatabase working;
        // Setting the name directly and calling ReadCurrentFile reads it as RASP by its ending.
        working.m_DatabaseName = file;
        QVERIFY(working.ReadCurrentFile(false));
        CEngineDatabase reference;
        // A RASP read leaves the version empty, so assignment, which does not copy it, still
        // yields an identical database.
        reference = working;
        QVERIFY(working.IsIdentical(reference));
    }

    void fileTypeFollowsTheEnding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("rasp");
        QTest::addColumn<bool>("tqm");
        QTest::addColumn<bool>("xml");
        QTest::newRow("a.eng") << "a.eng" << true << false << false;
        QTest::newRow("A.ENG") << "A.ENG" << true << false << false;
        QTest::newRow("a.Eng") << "a.Eng" << false << false << false;
        QTest::newRow("a.eng.bak") << "a.eng.bak" << false << false << false;
        QTest::newRow("b.tqm") << "dir/b.tqm" << false << true << false;
        QTest::newRow("B.TQM") << "B.TQM" << false << true << false;
        QTest::newRow("c.vxe") << "c.vxe" << false << false << true;
        QTest::newRow("c.VXE") << "c.VXE" << false << false << true;
        QTest::newRow("untitled") << "" << false << false << false;
    }

    void fileTypeFollowsTheEnding()
    {
        QFETCH(QString, name);
        QFETCH(bool, rasp);
        QFETCH(bool, tqm);
        QFETCH(bool, xml);
        CEngineDatabase db;
        db.m_DatabaseName = name;
        QCOMPARE(db.IsRASPType(), rasp);
        // Kinds 0, 1 and 2 give the RASP, XML and TQM endings; any other kind, such as 7, gives
        // the XML one.
        QCOMPARE(db.IsType(db.FileType(0)), rasp);
        QCOMPARE(db.IsType(db.FileType(2)), tqm);
        QCOMPARE(db.IsType(db.FileType(1)), xml);
        QCOMPARE(db.FileType(7), QStringLiteral(".vxe"));
        // ForceFileType with ".eng" returns false in every row, whatever the name.
        QVERIFY(!db.ForceFileType(QStringLiteral(".eng")));
    }

    // The one table of formats agrees with the database's own endings, and a format without a
    // writer offers no save filter.
    void fileFormatTableGivesEndingsReadersWritersAndFilters()
    {
        const CEngineDatabase db;
        QStringList endings;
        // For each format its kind maps back to this very entry, a reader exists, and a writer and
        // a save filter come together; a filter ends with the ending in "(*.ext)" form.
        for (int i = 0; i < CEngineDatabase::m_FileFormatCount; ++i) {
            const CEngineDatabase::FileFormat& format = CEngineDatabase::m_FileFormats[i];
            const QString ending = QString::fromLatin1(format.ending);
            endings.append(ending);
            QCOMPARE(db.FileType(format.kind), ending);
            QCOMPARE(&CEngineDatabase::FileFormatOfKind(format.kind), &format);
            QVERIFY(format.reader);
            QCOMPARE(format.writer != nullptr, format.saveFilter != nullptr);
            if (format.saveFilter)
                QVERIFY(QString::fromLatin1(format.saveFilter).endsWith(QStringLiteral("(*%1)").arg(ending)));
        }
        QCOMPARE(endings, (QStringList{".eng", ".tqm", ".vxe"}));
        // TQM can be read but not written.
        QVERIFY(!CEngineDatabase::FileFormatOfKind(CEngineDatabase::TQMFile).writer);
        // Any other kind is the XML format, as for FileType.
        QCOMPARE(QString::fromLatin1(CEngineDatabase::FileFormatOfKind(7).ending), db.FileType(7));
    }

    void cursorMovesOnlyWithinTheList()
    {
        CEngineDatabase db;
        CEngine out;
        // On an empty database every getter fails.
        QVERIFY(!db.GetFirstEngine(out));
        QVERIFY(!db.GetLastEngine(out));
        QVERIFY(!db.GetCurrentEngine(out));
        QVERIFY(!db.GetPreviousEngine(out));

        addMotors(db, {"A8", "B4", "C6"});
        // Adding does not move the cursor off 0.
        QCOMPARE(db.GetCurrentEngineIndex(), 0);
        // Moving before the first or after the last motor fails, and the cursor stays put.
        QVERIFY(!db.GetPreviousEngine(out));
        QCOMPARE(db.GetCurrentEngineIndex(), 0);
        QVERIFY(db.GetNextEngine(out));
        QCOMPARE(out.GetCode(), QStringLiteral("B4"));
        QVERIFY(db.GetLastEngine(out));
        QCOMPARE(out.GetCode(), QStringLiteral("C6"));
        QCOMPARE(db.GetCurrentEngineIndex(), 2);
        QVERIFY(!db.GetNextEngine(out));
        QCOMPARE(db.GetCurrentEngineIndex(), 2);
        // An index past the end fails and leaves out untouched, still holding C6.
        QVERIFY(!db.GetEngine(3, out));
        QCOMPARE(out.GetCode(), QStringLiteral("C6"));
        QVERIFY(db.GetPreviousEngine(out));
        QCOMPARE(out.GetCode(), QStringLiteral("B4"));

        // Motors go in and out by copy.
        out.SetCode("B5");
        QVERIFY(db.GetCurrentEngine(out));
        QCOMPARE(out.GetCode(), QStringLiteral("B4"));
        out.SetCode("B5");
        QVERIFY(db.RedefineCurrentEngine(out));
        out.SetCode("B6");
        QCOMPARE(codesOf(db), (QStringList{"A8", "B5", "C6"}));
        CEngine added = makeMotor("D12");
        QVERIFY(db.AddNewEngine(added));
        added.SetCode("D13");
        QCOMPARE(codesOf(db), (QStringList{"A8", "B5", "C6", "D12"}));
        // Adding D12 left the cursor on B5 at index 1.
        QCOMPARE(db.GetCurrentEngineIndex(), 1);
    }

    void deletingMovesTheCursorBack()
    {
        CEngineDatabase db;
        CEngine out;
        // With no motors there is nothing to delete.
        QVERIFY(!db.DeleteCurrentEngine());

        addMotors(db, {"A8", "B4", "C6"});
        QVERIFY(db.GetEngine(1, out));
        // Deleting at index 1 keeps the index, which now names C6; deleting the last motor steps
        // back to 0, and deleting the only one leaves -1.
        QVERIFY(db.DeleteCurrentEngine());
        QCOMPARE(codesOf(db), (QStringList{"A8", "C6"}));
        QCOMPARE(db.GetCurrentEngineIndex(), 1);
        QVERIFY(db.DeleteCurrentEngine());
        QCOMPARE(codesOf(db), QStringList{"A8"});
        QCOMPARE(db.GetCurrentEngineIndex(), 0);
        QVERIFY(db.DeleteCurrentEngine());
        QCOMPARE(db.GetEngineCount(), 0);
        QCOMPARE(db.GetCurrentEngineIndex(), -1);
        QVERIFY(!db.DeleteCurrentEngine());

        // From before the first motor, the next one is the first.
        addMotors(db, {"E9"});
        // From -1 the next motor is index 0.
        QVERIFY(db.GetNextEngine(out));
        QCOMPARE(out.GetCode(), QStringLiteral("E9"));
        QCOMPARE(db.GetCurrentEngineIndex(), 0);
    }

    void deletingWithACursorPastTheListDeletesNothing()
    {
        CEngineDatabase db;
        CEngine out;
        addMotors(db, {"A8", "B4", "C6"});
        // The cursor is left at 2; the list is then swapped for one of a single motor, so the
        // cursor points past the end.
        QVERIFY(db.GetEngine(2, out));
        QList<CEngine*> shorter;
        // Allocated here and handed to the database with the list; the test never deletes it.
        shorter.append(new CEngine(makeMotor("Z1")));
        db.SetEngineList(shorter);
        // Delete and redefine both refuse a cursor past the list and change nothing.
        QVERIFY(!db.DeleteCurrentEngine());
        QCOMPARE(codesOf(db), QStringList{"Z1"});
        QVERIFY(!db.RedefineCurrentEngine(out));
    }

    void findsByCodeAndManufacturer()
    {
        CEngineDatabase db;
        CEngine a = makeMotor("C6", "Estes");
        CEngine b = makeMotor("C6", "Tavrel", 12.0);
        CEngine c = makeMotor("", "Tavrel");
        db.AddNewEngine(a);
        db.AddNewEngine(b);
        db.AddNewEngine(c);
        CEngine out;
        // A code with an empty or null manufacturer finds nothing, though two C6 motors exist.
        QVERIFY(!db.FindEngine("C6", "", out));
        QVERIFY(!db.FindEngine("C6", nullptr, out));
        // The code matches regardless of case, so "c6" with the second manufacturer picks the 12 N
        // peak motor at index 1 and moves the cursor there.
        QVERIFY(db.FindEngine("c6", "Tavrel", out));
        QCOMPARE(out.GetPeakThrust(FORCE_NEWTONS), 12.0);
        QCOMPARE(db.GetCurrentEngineIndex(), 1);
        // A null code with a manufacturer lands on index 2, the motor with the empty code.
        QVERIFY(db.FindEngine(nullptr, "Tavrel", out));
        QCOMPARE(db.GetCurrentEngineIndex(), 2);
        // A later search can move the cursor back to an earlier motor.
        QVERIFY(db.FindEngine("C6", "Estes", out));
        QCOMPARE(db.GetCurrentEngineIndex(), 0);
    }

    void nameListUsesTheFallbackForEmptyCodes()
    {
        CEngineDatabase db;
        addMotors(db, {"A8", "", "C6"});
        QStringList names{"old"};
        QString fallback = QStringLiteral("(no code)");
        // The list is replaced, not appended to: "old" is gone, the count of 3 is returned and the
        // empty code shows the fallback.
        QCOMPARE(db.GetNameList(names, fallback), 3);
        QCOMPARE(names, (QStringList{"A8", "(no code)", "C6"}));
    }

    void elementTableOfTheDatabase()
    {
        CEngineDatabase db;
        // Six elements, and names match exactly, so "Version" is not found.
        QCOMPARE(db.GetElementCount(), 6);
        QCOMPARE(db.GetElementIndex("engine-list"), 1);
        QCOMPARE(db.GetElementIndex("Version"), -1);
        // Out-of-range indices give a null name and 0 for kind and data type.
        QCOMPARE(db.GetElementName(-1), static_cast<const char*>(nullptr));
        QCOMPARE(QByteArray(db.GetElementName(5)), QByteArray("last-error"));
        QCOMPARE(db.GetElementType(-1), 0);
        QCOMPARE(db.GetElementDataType(-1), 0);
        QCOMPARE(db.GetElementType(0), int(ELEMENT_ATTRIBUTE));
        QCOMPARE(db.GetElementType(1), int(ELEMENT_COLLECTION));
        QCOMPARE(db.GetElementType(4), int(ELEMENT_NOT_WRITTEN));
        QCOMPARE(db.GetElementDataType(1), int(DATA_OTHER));
        QCOMPARE(db.GetElementDataType(2), int(DATA_TEXT));

        QString text = QStringLiteral("unchanged");
        // An empty version is not reported, nor is the motor collection, but the RASP ending is;
        // so there is non-attribute content to write and no attribute until a version is set.
        QVERIFY(!db.GetElement("version", text));
        QVERIFY(!db.GetElement(1, text));
        QVERIFY(!db.GetElement(-1, text));
        QVERIFY(db.GetElement("rasp-ext", text));
        QCOMPARE(text, QStringLiteral(".eng"));
        QVERIFY(!db.HasAttributesForOutput());
        QVERIFY(db.HasNonAttributesForOutput());
        QCOMPARE(db.GetContentIndex(), -1);

        QCOMPARE(db.SetElement("version", QStringLiteral("3.1")), 0u);
        QCOMPARE(db.GetVersion(), QStringLiteral("3.1"));
        QVERIFY(db.HasAttributesForOutput());
        // An unknown element name returns 1016.
        QCOMPARE(db.SetElement("colour", QStringLiteral("red")), 1016u);
        QCOMPARE(db.SetElement("engine-list", QStringLiteral("x")), 0u);
        // last-error can be set by name like the other text elements.
        QCOMPARE(db.SetElement("last-error", QStringLiteral("oops")), 0u);
        QCOMPARE(db.GetLastError(), QStringLiteral("oops"));
        QCOMPARE(db.GetElementPointer(1), static_cast<void*>(&db.GetEngineList()));
        QCOMPARE(db.GetElementPointer(-1), static_cast<void*>(nullptr));

        addMotors(db, {"A8"});
        // ClearMembers(true) empties the motors as well as the version and last error texts.
        db.ClearMembers(true);
        QCOMPARE(db.GetEngineCount(), 0);
        QCOMPARE(db.GetVersion(), QString());
        QCOMPARE(db.GetLastError(), QString());
    }

    void textSettersFromCharPointers()
    {
        CEngineDatabase db;
        // Char pointers are decoded as UTF-8.
        db.SetVersion("v\xc3\xa9");
        QCOMPARE(db.GetVersion(), QStringLiteral("v\u00e9"));
        // A null version clears it, while a null name leaves the previous name in place.
        db.SetVersion(static_cast<const char*>(nullptr));
        QCOMPARE(db.GetVersion(), QString());
        db.SetDatabaseName("kept.eng");
        db.SetDatabaseName(nullptr);
        QCOMPARE(db.m_DatabaseName, QStringLiteral("kept.eng"));
    }

    void readingANameOfNoFormatFails()
    {
        CEngineDatabase db;
        addMotors(db, {"A8"});
        // x.txt has no format, so the read fails although the content is valid RASP; the existing
        // motor is dropped and the error names the file.
        db.m_DatabaseName = path(QStringLiteral("x.txt"));
        QVERIFY(writeBytes(db.m_DatabaseName, kTwoMotors));
        QVERIFY(!db.ReadCurrentFile(false));
        QCOMPARE(db.GetEngineCount(), 0);
        QVERIFY(db.GetLastError().contains(db.m_DatabaseName));
    }

    void appendKeepsEarlierMotorsAndResult()
    {
        const QString file = path(QStringLiteral("append.eng"));
        QVERIFY(writeBytes(file, kTwoMotors));
        CEngineDatabase db;
        db.m_DatabaseName = file;
        QVERIFY(db.ReadCurrentFile(false));
        // Appending reads the same two motors again, giving four.
        QVERIFY(db.ReadCurrentFile(true));
        QCOMPARE(db.GetEngineCount(), 4);
        db.m_DatabaseName = path(QStringLiteral("missing.eng"));
        // Appending from a missing file still returns true and keeps the four motors but records
        // the read error; without append the same file fails and empties the database.
        QVERIFY(db.ReadCurrentFile(true));
        QCOMPARE(db.GetEngineCount(), 4);
        QVERIFY(db.GetLastError().startsWith(QStringLiteral("Unable to read engine data file:\n")));
        QVERIFY(!db.ReadCurrentFile(false));
        QCOMPARE(db.GetEngineCount(), 0);
    }

    void readsAListOfFiles()
    {
        const QString first = path(QStringLiteral("list1.eng"));
        // The upper-case ending is still read as RASP.
        const QString second = path(QStringLiteral("list2.ENG"));
        QVERIFY(writeBytes(first, kTwoMotors));
        QVERIFY(writeBytes(second, "Z2 10 20 0 0.001 0.002 E\n0.1 1\n0.2 0\n"));
        CEngineDatabase db;
        QStringList files{first, second};
        // Files are read in list order, and the database ends up named after the last file read.
        QVERIFY(db.ReadFileList(files));
        QCOMPARE(codesOf(db), (QStringList{"A8", "C6", "Z2"}));
        QCOMPARE(db.m_DatabaseName, second);

        QStringList onlySecondExists{path(QStringLiteral("nothere.eng")), second};
        // A missing file is skipped when another file of the list is read; the earlier contents
        // are replaced, leaving only Z2.
        QVERIFY(db.ReadFileList(onlySecondExists));
        QCOMPARE(codesOf(db), QStringList{"Z2"});

        QStringList none{path(QStringLiteral("nothere.eng"))};
        // When no file of the list can be read the call fails and the database is left empty.
        QVERIFY(!db.ReadFileList(none));
        QCOMPARE(db.GetEngineCount(), 0);
    }

    // Comment lines after a file's last motor stay with that file: appended to a list, they go
    // to the last motor of their own file, and those of a file without motors go to none.
    void trailingCommentsStayWithTheirFile()
    {
        const QString motors = path(QStringLiteral("append-motors.eng"));
        const QString comments = path(QStringLiteral("append-comments.eng"));
        // One trailing comment line follows the RASP motors.
        QVERIFY(writeBytes(motors, kTwoMotors + ";last of its file\n"));
        QVERIFY(writeBytes(comments, ";about nothing\n;\n"));
        CEngineDatabase db;
        QStringList files{motors, comments, motors};
        // Reading motors, comments, motors: each C6 gets its own file's trailing comment, the
        // comment-only file adds none and nothing is reported as skipped.
        QVERIFY(db.ReadFileList(files));
        QCOMPARE(codesOf(db), (QStringList{"A8", "C6", "A8", "C6"}));
        QCOMPARE(db.GetEngineList().at(1)->GetComments(), QStringLiteral("last of its file"));
        QCOMPARE(db.GetEngineList().at(3)->GetComments(), QStringLiteral("last of its file"));
        QVERIFY(db.GetSkippedContent().isEmpty());

        db.m_DatabaseName = comments;
        // Appending the comment-only file on its own adds no motor, keeps the earlier comments
        // where they were and reports the two lines as skipped content.
        QVERIFY(db.ReadCurrentFile(true));
        QCOMPARE(db.GetEngineCount(), 4);
        QCOMPARE(db.GetEngineList().at(3)->GetComments(), QStringLiteral("last of its file"));
        QVERIFY(db.GetSkippedContent().contains(QStringLiteral("2 comment lines, the first on line 1, and no engine")));
    }

    void aVersionReadFromXmlIsNotCopied()
    {
        const QString file = path(QStringLiteral("versioned.vxe"));
        QVERIFY(writeBytes(file, kXmlMotor));
        CEngineDatabase working;
        working.m_DatabaseName = file;
        QVERIFY2(working.ReadCurrentFile(false), qPrintable(working.GetLastError()));
        // The XML read takes the version attribute of 2.
        QCOMPARE(working.GetVersion(), QStringLiteral("2"));
        CEngineDatabase reference;
        // Assignment does not copy the version, so the copy differs until it is set by hand.
        reference = working;
        QVERIFY(!working.IsIdentical(reference));
        reference.SetVersion("2");
        QVERIFY(working.IsIdentical(reference));
    }

    // A list with an XML file derives the values of every motor again, XML motors included.
    void readsAListOfXmlAndRaspFiles()
    {
        const QString xml = path(QStringLiteral("mixed.vxe"));
        const QString rasp = path(QStringLiteral("mixed.eng"));
        QVERIFY(writeBytes(xml, kXmlMotor));
        QVERIFY(writeBytes(rasp, kTwoMotors));
        CEngineDatabase db;
        QStringList files{xml, rasp};
        QVERIFY(db.ReadFileList(files));
        QCOMPARE(codesOf(db), (QStringList{"X1", "A8", "C6"}));
        // Each motor, XML or RASP, gets a positive burn time and an empty mass of initial minus
        // propellant mass.
        for (CEngine* motor : db.GetEngineList()) {
            QVERIFY(motor->GetTimeToBurnout() > 0.0);
            QCOMPARE(motor->GetEmptyMass(MASS_GRAMS), motor->GetInitMass(MASS_GRAMS) - motor->GetPropMass(MASS_GRAMS));
        }
        // For the XML motor: burnout at 0.9, its last point's time, and 25 - 10 = 15 g empty.
        QCOMPARE(db.GetEngineList().first()->GetTimeToBurnout(), 0.9);
        QCOMPARE(db.GetEngineList().first()->GetEmptyMass(MASS_GRAMS), 15.0);
    }

    // The readers take any device: the same bytes read from a buffer give what the file gives,
    // and the file is not touched.
    void readsEveryFormatFromADevice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("RASP") << QStringLiteral("device.eng") << kTwoMotors;
        QTest::newRow("XML") << QStringLiteral("device.vxe") << kXmlMotor;
        // The TQM bytes come from a data file beside the tests; an empty read fails the row's
        // first check.
        QTest::newRow("tqm") << QStringLiteral("device.TQM") << readBytes(QStringLiteral(BRENNIX_TEST_DATA "/two_motors.TQM"));
        // The UTF-8 byte-order mark before the RASP text must be skipped.
        QTest::newRow("RASP with byte-order mark") << QStringLiteral("bom.eng") << QByteArray("\xef\xbb\xbf" + kTwoMotors);
    }

    void readsEveryFormatFromADevice()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QVERIFY(!bytes.isEmpty());
        const QString file = path(name);
        QVERIFY(writeBytes(file, bytes));
        CEngineDatabase fromFile(file.toUtf8().constData());
        QVERIFY2(fromFile.ReadCurrentFile(false), qPrintable(fromFile.GetLastError()));
        QVERIFY(fromFile.GetEngineCount() > 0);
        // Removing the file before the buffer read shows that ReadDevice uses only the device,
        // while the database still carries the file's name.
        QVERIFY(QFile::remove(file));

        QBuffer buffer(&bytes);
        CEngineDatabase fromBuffer(file.toUtf8().constData());
        // The buffer is handed over unopened; the result must match the file read under the same
        // name.
        QVERIFY2(fromBuffer.ReadDevice(buffer, false), qPrintable(fromBuffer.GetLastError()));
        QVERIFY(fromBuffer.IsIdentical(fromFile));
        // Opened for the read, and closed after it.
        QVERIFY(!buffer.isOpen());
        QVERIFY(!QFile::exists(file));
    }

    void readsAnOpenDeviceFromItsStartAndLeavesItOpen()
    {
        QByteArray bytes = kTwoMotors;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        // Positioned at the end, yet the read starts from the beginning.
        QVERIFY(buffer.seek(bytes.size()));
        CEngineDatabase db("device.eng");
        addMotors(db, {"Z9"});
        // Appending keeps Z9 first; the device stays open afterwards and no error is recorded.
        QVERIFY(db.ReadDevice(buffer, true));
        QCOMPARE(codesOf(db), (QStringList{"Z9", "A8", "C6"}));
        QVERIFY(buffer.isOpen());
        QVERIFY(db.GetLastError().isEmpty());
    }

    void deviceThatCannotBeReadFails()
    {
        QBuffer buffer;
        // Open for writing only, so reading fails and the error names the file and gives the
        // device's own message.
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        CEngineDatabase db("device.eng");
        QVERIFY(!db.ReadDevice(buffer, false));
        QCOMPARE(db.GetLastError(),
                 QStringLiteral("Unable to read engine data file:\ndevice.eng\nError: The device is not open for reading."));
        // A later read of the named file does not read the device.
        QVERIFY(writeBytes(path(QStringLiteral("device.eng")), kTwoMotors));
        db.m_DatabaseName = path(QStringLiteral("device.eng"));
        // The earlier failure does not tie the database to the buffer.
        QVERIFY(db.ReadCurrentFile(false));
        QCOMPARE(db.GetEngineCount(), 2);
    }

    void readsAFolderByItsEndings()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(writeBytes(folder.filePath("a.eng"), "A1 10 20 0 0.001 0.002 E\n0.1 1\n0.2 0\n"));
        QVERIFY(writeBytes(folder.filePath("b.ENG"), "B1 10 20 0 0.001 0.002 E\n0.1 1\n0.2 0\n"));
        QVERIFY(writeBytes(folder.filePath("c.Eng"), "C1 10 20 0 0.001 0.002 E\n0.1 1\n0.2 0\n"));
        QVERIFY(writeBytes(folder.filePath("d.txt"), "D1 10 20 0 0.001 0.002 E\n0.1 1\n0.2 0\n"));
        CEngineDatabase db;
        // With no pattern, the .eng and .ENG files are read but c.Eng and d.txt are not; the name
        // afterwards ends in c.Eng.
        QVERIFY(db.ReadFolder(folder.path()));
        QCOMPARE(codesOf(db), (QStringList{"A1", "B1"}));
        QVERIFY(db.m_DatabaseName.endsWith(QStringLiteral("c.Eng")));

        // A pattern listing *.txt still reads only the two RASP files.
        QVERIFY(db.ReadFolder(folder.path(), QStringLiteral("*.txt *.ENG")));
        QCOMPARE(codesOf(db), (QStringList{"A1", "B1"}));
    }

    void savesAndReplacesTheFile()
    {
        const QString file = path(QStringLiteral("saved.eng"));
        // Existing content that the save must replace.
        QVERIFY(writeBytes(file, "old content that is longer than what replaces it ..........\n"));
        CEngineDatabase db;
        addMotors(db, {"A8"});
        db.m_DatabaseName = file;
        QVERIFY2(db.SaveAllEngines(), qPrintable(db.GetLastError()));
        QVERIFY(db.GetLastError().isEmpty());
        // The RASP writer starts with a bare ";" comment line, ends lines with CRLF and writes
        // masses in kilograms: 10 g and 25 g become 0.01 and 0.025.
        QVERIFY(readBytes(file).startsWith(";\r\nA8 18 70 3-5 0.01 0.025 Tavrel \r\n"));
        // Only the saved file remains, hidden files included, so no temporary or backup file is
        // left beside it.
        QCOMPARE(QDir(m_Dir.path()).entryList({"saved.eng*"}, QDir::Files | QDir::Hidden), QStringList{"saved.eng"});
    }

    // A file the tokeniser left open for reading does not stand in for the file to write.
    void savesAfterTheFileWasLeftOpenForReading_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("RASP") << "reopened.eng";
        QTest::newRow("XML") << "reopened.vxe";
    }

    void savesAfterTheFileWasLeftOpenForReading()
    {
        QFETCH(QString, name);
        const QString file = path(name);
        QVERIFY(writeBytes(file, "A8 18 70 3 0.003 0.016 E\n0.1 5\n0.5 0\n"));
        CEngineDatabase db;
        addMotors(db, {"C6"});
        db.m_DatabaseName = file;
        QString token;
        // ParseData reads the first token from the named file and leaves it open for reading.
        QVERIFY(db.ParseData(token));
        QCOMPARE(token, QStringLiteral("A8"));
        // The save still writes the file: reading it back gives only C6, not the A8 it held.
        QVERIFY2(db.SaveAllEngines(), qPrintable(db.GetLastError()));
        QVERIFY(db.GetLastError().isEmpty());
        CEngineDatabase back;
        back.m_DatabaseName = file;
        QVERIFY(back.ReadCurrentFile(false));
        QCOMPARE(codesOf(back), QStringList{"C6"});
    }

    // ".tqm" has no writer, nor has any other ending: nothing is written and the save fails.
    void savingANameWithoutWriterFails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("tqm") << "x.tqm";
        QTest::newRow("unknown") << "x.txt";
        QTest::newRow("mixed case") << "x.Eng";
    }

    void savingANameWithoutWriterFails()
    {
        QFETCH(QString, name);
        const QString file = path(name);
        QVERIFY(writeBytes(file, "keep me\n"));
        CEngineDatabase db;
        addMotors(db, {"A8"});
        db.m_DatabaseName = file;
        // The save fails with the write-error prefix, and the old content stays byte for byte.
        QVERIFY(!db.SaveAllEngines());
        QVERIFY2(db.GetLastError().startsWith(QStringLiteral("Unable to write engine data file:\n%1\nError: ").arg(file)),
                 qPrintable(db.GetLastError()));
        QCOMPARE(readBytes(file), QByteArray("keep me\n"));
    }

    void savingIntoAMissingFolderFails()
    {
        const QString file = path(QStringLiteral("no/such/folder/out.eng"));
        CEngineDatabase db;
        addMotors(db, {"A8"});
        db.m_DatabaseName = file;
        // The error carries a cause after the prefix, and no file appears.
        QVERIFY(!db.SaveAllEngines());
        QVERIFY2(db.GetLastError().startsWith(QStringLiteral("Unable to write engine data file:\n%1\nError: ").arg(file)),
                 qPrintable(db.GetLastError()));
        QVERIFY(db.GetLastError().length() > QStringLiteral("Unable to write engine data file:\n%1\nError: ").arg(file).length());
        QVERIFY(!QFile::exists(file));
    }

    // A write that fails (here: the file-size limit, which holds for root as well, standing in
    // for a full disk) leaves the old file as it was and names the cause, in both formats that
    // have a writer. A file of one motor sits in the write buffer until the save ends, so its
    // failure shows only then; four hundred motors fail while they are written.
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("motors");
        QTest::addColumn<int>("limit");
        // Each row gives the file name, the number of motors and the file-size limit in bytes
        // during the failing save.
        QTest::newRow("RASP") << "full.eng" << 400 << 4096;
        QTest::newRow("XML") << "full.vxe" << 400 << 4096;
        QTest::newRow("RASP, one motor cut part-way") << "small.eng" << 1 << 32;
        QTest::newRow("XML, one motor cut part-way") << "small.vxe" << 1 << 32;
        QTest::newRow("RASP, one motor without room") << "none.eng" << 1 << 0;
        QTest::newRow("XML, one motor without room") << "none.vxe" << 1 << 0;
    }

    void failedWriteKeepsTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(int, motors);
        QFETCH(int, limit);
        const QString file = path(name);
        const QByteArray old = "old file\n";
        QVERIFY(writeBytes(file, old));
        CEngineDatabase db;
        for (int i = 0; i < motors; ++i)
            addMotors(db, {QStringLiteral("M%1").arg(i)});
        db.m_DatabaseName = file;

        // Lowers the soft file-size limit; SIGXFSZ is ignored so that going past it makes the
        // write fail with EFBIG instead of ending the process.
        struct rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limited = saved;
        limited.rlim_cur = static_cast<rlim_t>(limit);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const bool savedOk = db.SaveAllEngines();
        // Limit and handler are restored before any check, since a failing QCOMPARE returns from
        // the function and would leave them in force for later cases.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!savedOk);
        // The error ends with the system text for EFBIG.
        QCOMPARE(db.GetLastError(), QStringLiteral("Unable to write engine data file:\n%1\nError: %2")
                                        .arg(file, QString::fromLocal8Bit(std::strerror(EFBIG))));
        QCOMPARE(readBytes(file), old);
        // No partial or temporary file remains beside the old one.
        QCOMPARE(QDir(m_Dir.path()).entryList({name + "*"}, QDir::Files | QDir::Hidden), QStringList{name});

        // Once there is room again the same database saves.
        QVERIFY2(db.SaveAllEngines(), qPrintable(db.GetLastError()));
        QVERIFY(db.GetLastError().isEmpty());
        // The new file is larger than the earlier limit, so the first save could not have fitted.
        QVERIFY(readBytes(file).size() > limit);
        CEngineDatabase back;
        back.m_DatabaseName = file;
        QVERIFY2(back.ReadCurrentFile(false), qPrintable(back.GetLastError()));
        QCOMPARE(back.GetEngineCount(), motors);
    }

    // RASP files are Latin-1 and XML files UTF-8, whatever codec the locale has.
    void savedBytesDoNotDependOnTheLocale_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("expected");
        // RASP writes the comment as a ";" line in Latin-1, XML writes it in UTF-8.
        QTest::newRow("RASP") << "locale.eng" << QByteArray(";Stra\xdf" "e \xe9t\xe9\r\n");
        QTest::newRow("XML") << "locale.vxe" << QByteArray("Stra\xc3\x9f" "e \xc3\xa9t\xc3\xa9");
    }

    void savedBytesDoNotDependOnTheLocale()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, expected);
        CEngine motor = makeMotor("C6");
        motor.SetComments(QStringLiteral("Stra\u00dfe \u00e9t\u00e9"));
        QTextCodec* previous = QTextCodec::codecForLocale();
        QByteArray bytes[2];
        // Saved once under a Latin-1 locale and once under UTF-8.
        const char* const codecs[2] = {"ISO-8859-1", "UTF-8"};
        for (int i = 0; i < 2; ++i) {
            QTextCodec::setCodecForLocale(QTextCodec::codecForName(codecs[i]));
            CEngineDatabase db;
            db.AddNewEngine(motor);
            db.m_DatabaseName = path(name);
            const bool saved = db.SaveAllEngines();
            bytes[i] = readBytes(db.m_DatabaseName);
            CEngineDatabase back;
            back.m_DatabaseName = db.m_DatabaseName;
            const bool read = back.ReadCurrentFile(false);
            // The locale codec is restored before checking, since a failing check returns at once.
            QTextCodec::setCodecForLocale(previous);
            QVERIFY2(saved, qPrintable(db.GetLastError()));
            QVERIFY2(read, qPrintable(back.GetLastError()));
            CEngine again;
            QVERIFY(back.GetEngine(0, again));
            QCOMPARE(again.GetComments(), motor.GetComments());
        }
        // Both locales give the same bytes, and those bytes hold the expected encoding of the
        // comment.
        QCOMPARE(bytes[1], bytes[0]);
        QVERIFY2(bytes[0].contains(expected), bytes[0].constData());
    }
};

// Runs the cases without a GUI application; the moc include supplies the meta-object code that
// Q_OBJECT needs in a .cpp file.
QTEST_GUILESS_MAIN(TestEngineDatabase)
#include "tst_enginedatabase.moc"
