// The record databases of the product family: materials, parts, the tables of
// a landing-dispersion run, and their two companion classes.

#include "CGraphDatabase.h"
#include "CMaterialDatabase.h"
#include "CPartsDatabase.h"
#include "CPresetsDatabase.h"
#include "CSplashHeaderDatabase.h"
#include "CSplashPatternDatabase.h"
#include "CSplashPatternEngineErrors.h"
#include "CSplashPatternSiteDatabase.h"
#include "CVXDatabaseColumn.h"
#include "MotorTestSupport.h"

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A material record of 30 fields: name, density unit and value, the flag in
// field 6, a usage column in field 7, the known dimension in fields 27 to 29.
QByteArray materialLine(const QString& name, const QString& unit = QStringLiteral("kg/m3"),
                        const QString& density = QStringLiteral("1000"), const QString& flag = QStringLiteral("Y"),
                        const QString& usage = QStringLiteral("N"), const QString& dimension = QString(),
                        const QString& dimensionUnit = QString(), const QString& dimensionValue = QString())
{
    // Starts from 30 empty fields, so a record always has 30 comma-separated fields:
    // materialLine("Birch") gives "Birch,kg/m3,1000,,,,Y,N" followed by 22 more commas and a
    // newline.
    QStringList fields;
    for (int i = 0; i < 30; ++i)
        fields.append(QString());
    fields[0] = name;
    fields[1] = unit;
    fields[2] = density;
    fields[6] = flag;
    fields[7] = usage;
    fields[27] = dimension;
    fields[28] = dimensionUnit;
    fields[29] = dimensionValue;
    return fields.join(QLatin1Char(',')).toUtf8() + '\n';
}

// Returns the first comma-separated field of each non-empty line, header included, so a test can
// see the order of records after a write.
QStringList firstFields(const QString& path)
{
    QStringList names;
    const QList<QByteArray> lines = readBytesOrMissing(path).split('\n');
    for (const QByteArray& line : lines) {
        if (!line.isEmpty())
            names.append(QString::fromUtf8(line.split(',').first()));
    }
    return names;
}

// The header line and three parts, sorted by manufacturer and then by part number; the
// insert-position tests depend on this order.
const QByteArray kParts("Mfg,Part,Desc\n"
                        "Estes,BT-20,Body tube\n"
                        "Estes,BT-50,Body tube\n"
                        "Quest,Q-10,Nose cone\n");

} // namespace

class TestOtherRecordDatabases : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void materialGoesInNameOrder_data();
    void materialGoesInNameOrder();
    void materialNamesAreUnique();
    void readsKnownDimension_data();
    void readsKnownDimension();
    void readsDensityInBaseUnits_data();
    void readsDensityInBaseUnits();
    void findsDensityByMaterialName();
    void reportsUnknownDensityUnit();
    void readsOnlyMaterialsThatPassTheFilters_data();
    void readsOnlyMaterialsThatPassTheFilters();
    void writesBaseDensityUnitOfKind_data();
    void writesBaseDensityUnitOfKind();

    void partComboBoxTextIsNumberAndDescription();
    void partGoesByManufacturerAndNumber_data();
    void partGoesByManufacturerAndNumber();
    void replacingPartNeedsUsersYes_data();
    void replacingPartNeedsUsersYes();
    void replacingPartWithNobodyToAskWritesNothing();
    void refusesDuplicatePart();
    void readsPartsOfOneManufacturer();

    void dispersionTablesCreateTheirHeaders_data();
    void dispersionTablesCreateTheirHeaders();
    void parsesMotorDeviations_data();
    void parsesMotorDeviations();
    void describesColumn();
    void graphAndPresetTablesReadAsRecordDatabases();

private:
    // Each file lives in the per-test temporary directory, by default as table.dat.
    QString path(const QString& name = QStringLiteral("table.dat")) const { return m_Dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_Dir;
};

void TestOtherRecordDatabases::init()
{
    // Qt Test calls init before every test function, so each one gets a new empty directory;
    // assigning the new pointer deletes the previous directory.
    m_Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Dir->isValid());
}

void TestOtherRecordDatabases::materialGoesInNameOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("names");

    // The expected lists start with "Name" because firstFields also reads the header line.
    QTest::newRow("between") << "Balsa" << QStringList{"Name", "Aluminium", "Balsa", "Birch"};
    // A name that differs only in case replaces the existing record rather than adding a second
    // one: "birch" takes the place of "Birch".
    QTest::newRow("same name other case") << "birch" << QStringList{"Name", "Aluminium", "birch"};
    QTest::newRow("first") << "Acrylic" << QStringList{"Name", "Acrylic", "Aluminium", "Birch"};
    QTest::newRow("last") << "Zinc" << QStringList{"Name", "Aluminium", "Birch", "Zinc"};
    // Upper-case letters sort before lower-case ones.
    QTest::newRow("lower case sorts last") << "aspen" << QStringList{"Name", "Aluminium", "Birch", "aspen"};
}

void TestOtherRecordDatabases::materialGoesInNameOrder()
{
    QFETCH(QString, name);
    QFETCH(QStringList, names);

    // The recorder collects any message box the database would show; an ordinary insert must show
    // none.
    MessageRecorder recorder;
    QVERIFY(writeBytes(path(), "Name,Unit,Density\n" + materialLine("Aluminium") + materialLine("Birch")));
    CMaterialDatabase db(path());
    // Only the name and unit are set; WriteRecord without arguments inserts the record at its
    // place in name order.
    db.PutField(0, name);
    db.PutField(1, QStringLiteral("g/cm3"));
    QVERIFY(db.WriteRecord());
    QCOMPARE(firstFields(path()), names);
    QVERIFY(recorder.messages.isEmpty());
}

void TestOtherRecordDatabases::materialNamesAreUnique()
{
    MessageRecorder recorder;
    const QByteArray content = "Name,Unit,Density\n" + materialLine("Aluminium") + materialLine("Birch");
    QVERIFY(writeBytes(path(), content));
    CMaterialDatabase db(path());
    db.PutField(0, QStringLiteral("Birch"));
    // Writing as new record 3, after the two existing ones, without replacing is refused because
    // "Birch" is already record 2; the file stays byte for byte as it was and exactly one message
    // explains why.
    QVERIFY(!db.WriteRecord(3, false));
    QCOMPARE(readBytesOrMissing(path()), content);
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(recorder.messages.first().text,
             QStringLiteral("There is already a material in the database with the same name. \n"
                            " Duplicate material records are not allowed.\nPlease select a new  material name."));

    // Replacing the record of that name is no duplicate.
    QVERIFY(db.WriteRecord(2, true));
    // Replacing in place keeps a single "Birch" and leaves the order unchanged.
    QCOMPARE(firstFields(path()), (QStringList{"Name", "Aluminium", "Birch"}));
}

void TestOtherRecordDatabases::readsKnownDimension_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("millimetres");

    // The dimension value is 0.125 in, which is 3.175 mm (0.125 × 25.4). Type names match
    // case-sensitively, so "thickness" gives code 0 like "None" or an empty field.
    QTest::newRow("thickness") << "Thickness" << 1 << 3.175;
    QTest::newRow("diameter") << "Diameter" << 2 << 3.175;
    QTest::newRow("wrong case") << "thickness" << 0 << 0.0;
    QTest::newRow("none") << "None" << 0 << 0.0;
    QTest::newRow("empty") << "" << 0 << 0.0;
}

void TestOtherRecordDatabases::readsKnownDimension()
{
    QFETCH(QString, type);
    QFETCH(int, code);
    QFETCH(double, millimetres);

    QVERIFY(writeBytes(path(), "Name\n" + materialLine("Plywood", "kg/m3", "600", "Y", "N", type, "in", "0.125")));
    CMaterialDatabase db(path());
    // Record 1 is the first line after the header.
    QVERIFY(db.ReadRecord(1, true));
    QCOMPARE(db.GetKnownDimensionType(), code);
    int kind = -1;
    double value = -1.0;
    // Returns true only for a known type, yet it writes kind and value in every case: for code 0
    // both come back as zero, not as the -1 placed there before.
    QCOMPARE(db.GetKnownDimensionInfo(kind, value, 1), code != 0);
    QCOMPARE(kind, code);
    QCOMPARE(value, millimetres);
}

void TestOtherRecordDatabases::readsDensityInBaseUnits_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("value");

    // Values come back in the base unit of their kind: 1.5 g/cm3 is 1500 kg/m3; 1 oz/in2 is about
    // 28.3495 g over 6.4516 cm2, that is 4.3941849 g/cm2; 2 g/cm is 0.2 g/mm.
    QTest::newRow("volume") << "g/cm3" << "1.5" << 0 << 1500.0;
    QTest::newRow("volume base") << "kg/m3" << "700" << 0 << 700.0;
    QTest::newRow("area") << "oz/in2" << "1" << 1 << 4.3941849;
    QTest::newRow("linear") << "g/cm" << "2" << 2 << 0.2;
}

void TestOtherRecordDatabases::readsDensityInBaseUnits()
{
    QFETCH(QString, unit);
    QFETCH(QString, number);
    QFETCH(int, kind);
    QFETCH(double, value);

    QVERIFY(writeBytes(path(), "Name\n" + materialLine("Stuff", unit, number)));
    CMaterialDatabase db(path());
    QVERIFY(db.ReadRecord(1, true));
    QCOMPARE(db.GetDensityType(), kind);
    int k = -1;
    double v = -1.0;
    QVERIFY(db.GetDensityInfo(k, v));
    QCOMPARE(k, kind);
    // QCOMPARE on doubles is a fuzzy comparison, so the rounded area figure still matches.
    QCOMPARE(v, value);
}

void TestOtherRecordDatabases::findsDensityByMaterialName()
{
    QVERIFY(writeBytes(path(), "Name\n" + materialLine("Aluminium", "g/cm3", "2.7") + materialLine("Birch", "kg/m3", "670")));
    CMaterialDatabase db(path());
    int kind = -1;
    double value = -1.0;
    // Name lookup ignores case, so "BIRCH" finds the "Birch" record and its kg/m3 density.
    QVERIFY(db.GetDensityInfo(QStringLiteral("BIRCH"), kind, value));
    QCOMPARE(kind, 0);
    QCOMPARE(value, 670.0);
    // An unknown name returns false and leaves the outputs as they were, so value still holds 670.
    QVERIFY(!db.GetDensityInfo(QStringLiteral("Oak"), kind, value));
    QCOMPARE(value, 670.0);
}

void TestOtherRecordDatabases::reportsUnknownDensityUnit()
{
    MessageRecorder recorder;
    // The second record, "Short", has only one field and so no unit at all.
    QVERIFY(writeBytes(path(), "Name\n" + materialLine("Stuff", "kg/l", "1") + "Short\n"));
    CMaterialDatabase db(path());
    QVERIFY(db.ReadRecord(1, true));
    QCOMPARE(db.GetDensityType(), 0);
    int kind = -1;
    double value = -1.0;
    // For an unknown unit the type reads as 0, yet GetDensityInfo fails, leaves kind untouched and
    // reports the unit text in one message.
    QVERIFY(!db.GetDensityInfo(kind, value));
    QCOMPARE(kind, -1);
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(recorder.messages.first().text, QStringLiteral("Unknown database density units (kg/l)."));

    // A record with no unit field also reads as type 0 but adds no message.
    QVERIFY(db.ReadRecord(2, true));
    QCOMPARE(db.GetDensityType(), 0);
    QCOMPARE(recorder.messages.size(), 1);
}

void TestOtherRecordDatabases::readsOnlyMaterialsThatPassTheFilters_data()
{
    QTest::addColumn<int>("usage");
    QTest::addColumn<bool>("linearOnly");
    QTest::addColumn<QList<int>>("records");

    // Balsa has flag Y, Hidden has flag N, Birch has flag "1" and usage "y", and the cord has flag
    // Y with a g/mm density. Flags "Y" and "1" pass, and with usage column 7 set only records
    // whose usage is Y or y remain. The linear filter keeps only the g/mm record.
    QTest::newRow("flagged records") << -1 << false << QList<int>{1, 3, 4};
    QTest::newRow("with usage column") << 7 << false << QList<int>{3, 4};
    QTest::newRow("linear densities") << -1 << true << QList<int>{4};
    QTest::newRow("linear with usage") << 7 << true << QList<int>{4};
}

void TestOtherRecordDatabases::readsOnlyMaterialsThatPassTheFilters()
{
    QFETCH(int, usage);
    QFETCH(bool, linearOnly);
    QFETCH(QList<int>, records);

    QVERIFY(writeBytes(path(), "Name\n" + materialLine("Balsa", "kg/m3", "160", "Y", "N")
                                   + materialLine("Hidden", "kg/m3", "1", "N", "Y") + materialLine("Birch", "kg/m3", "670", "1", "y")
                                   + materialLine("Kevlar cord", "g/mm", "0.01", "Y", "Y")));
    CMaterialDatabase db(path());
    QList<int> found;
    // ReadFirstRecord sets the filters and returns the first matching record number, or a negative
    // number when none match; ReadNextRecord keeps the same filters.
    for (int n = db.ReadFirstRecord(usage, linearOnly); n >= 0; n = db.ReadNextRecord())
        found.append(n);
    QCOMPARE(found, records);
    // The usage column passed to ReadFirstRecord is kept and reported back, -1 included.
    QCOMPARE(db.GetUsageField(), usage);
    // Once the records are used up, further calls keep returning -1.
    QCOMPARE(db.ReadNextRecord(), -1);
}

void TestOtherRecordDatabases::writesBaseDensityUnitOfKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("unit");
    QTest::newRow("volume") << 0 << "kg/m3";
    QTest::newRow("area") << 1 << "g/cm2";
    QTest::newRow("linear") << 2 << "g/mm";
    // A kind with no base unit writes an empty unit.
    QTest::newRow("other") << 24 << "";
}

void TestOtherRecordDatabases::writesBaseDensityUnitOfKind()
{
    QFETCH(int, kind);
    QFETCH(QString, unit);
    CMaterialDatabase db;
    // The unit lands in field 1. The write fields stop there, so the value 99 does not appear
    // among them.
    QVERIFY(db.PutDensityUnits(kind, 99.0));
    QCOMPARE(db.WriteFields(), (QStringList{"", unit}));
}

void TestOtherRecordDatabases::partComboBoxTextIsNumberAndDescription()
{
    QVERIFY(writeBytes(path(), "Mfg,Part,Desc\nTavrel,12345,Nose cone\n"));
    CPartsDatabase db(path());
    QVERIFY(db.ReadRecord(1, true));
    // The text is the part number and the description joined by one space; the manufacturer is
    // left out.
    QCOMPARE(db.GetComboBoxText(), QStringLiteral("12345 Nose cone"));
}

void TestOtherRecordDatabases::partGoesByManufacturerAndNumber_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("replace");

    // Position is the record number the new part would take, with records sorted by manufacturer
    // and then part number; replace is true only when the same manufacturer and part already
    // exist. Manufacturer names match case-sensitively here, so the lower-case "estes" sorts after
    // all capitalised names, at 4, and replaces nothing.
    QTest::newRow("between parts") << kParts << "Estes" << "BT-30" << 2 << false;
    QTest::newRow("same part") << kParts << "Estes" << "BT-50" << 2 << true;
    QTest::newRow("before first part") << kParts << "Estes" << "AB-1" << 1 << false;
    QTest::newRow("after the makers last part") << kParts << "Estes" << "ZZ-1" << 3 << false;
    QTest::newRow("new maker first") << kParts << "Apogee" << "A-1" << 1 << false;
    QTest::newRow("new maker between") << kParts << "Fliskits" << "F-1" << 3 << false;
    QTest::newRow("new maker last") << kParts << "Zeta" << "Z-1" << 4 << false;
    QTest::newRow("header only") << QByteArray("Mfg,Part,Desc\n") << "Estes" << "BT-5" << 1 << false;
    QTest::newRow("maker case differs") << kParts << "estes" << "BT-20" << 4 << false;
}

void TestOtherRecordDatabases::partGoesByManufacturerAndNumber()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, manufacturer);
    QFETCH(QString, part);
    QFETCH(int, position);
    QFETCH(bool, replace);

    QVERIFY(writeBytes(path(), content));
    CPartsDatabase db(path());
    db.PutField(0, manufacturer);
    db.PutField(1, part);
    db.PutField(2, QStringLiteral("New"));
    // Set to the opposite of the expected answer, so the comparison proves that GetInsertPosition
    // sets the flag both ways.
    bool replacing = !replace;
    QCOMPARE(db.GetInsertPosition(replacing), position);
    QCOMPARE(replacing, replace);
}

void TestOtherRecordDatabases::replacingPartNeedsUsersYes_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
}

void TestOtherRecordDatabases::replacingPartNeedsUsersYes()
{
    QFETCH(int, answer);
    QFETCH(bool, written);

    // The recorder answers the confirmation question with the given button.
    MessageRecorder recorder(answer);
    QVERIFY(writeBytes(path(), kParts));
    CPartsDatabase db(path());
    db.PutField(0, QStringLiteral("Estes"));
    db.PutField(1, QStringLiteral("BT-50"));
    db.PutField(2, QStringLiteral("Wide tube"));
    // Only Yes writes. The existing record is then replaced in place, and the order and the other
    // records stay unchanged.
    QCOMPARE(db.WriteRecord(), written);
    QCOMPARE(recorder.messages.size(), 1);
    QVERIFY(recorder.messages.first().question);
    QCOMPARE(recorder.messages.first().text,
             QStringLiteral("Are you sure you want to replace the existing database record:\n"
                            "Mfg: Estes , Part #: BT-50, Desc: Wide tube\nwith new information?"));
    const QByteArray expected = written ? QByteArray("Mfg,Part,Desc\nEstes,BT-20,Body tube\nEstes,BT-50,Wide tube\n"
                                                     "Quest,Q-10,Nose cone\n")
                                        : kParts;
    QCOMPARE(readBytesOrMissing(path()), expected);
}

void TestOtherRecordDatabases::replacingPartWithNobodyToAskWritesNothing()
{
    // Without a widget application the question is answered as if closed with Escape.
    QVERIFY(writeBytes(path(), kParts));
    CPartsDatabase db(path());
    db.PutField(0, QStringLiteral("Estes"));
    db.PutField(1, QStringLiteral("BT-50"));
    db.PutField(2, QStringLiteral("Wide tube"));
    // With no widget application the question goes out as a warning, which the test expects, and
    // the write is refused.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Vexalon: Are you sure")));
    QVERIFY(!db.WriteRecord());
    QCOMPARE(readBytesOrMissing(path()), kParts);
}

void TestOtherRecordDatabases::refusesDuplicatePart()
{
    MessageRecorder recorder;
    // A record of only two fields is appended as record 4.
    const QByteArray content = kParts + "Short,record\n";
    QVERIFY(writeBytes(path(), content));
    CPartsDatabase db(path());
    db.PutField(0, QStringLiteral("Estes"));
    db.PutField(1, QStringLiteral("BT-20"));
    db.PutField(2, QStringLiteral("Body tube"));
    // All three fields match an existing record, so writing it as new record 5 is refused, the
    // file is unchanged, and the message names the file and the record.
    QVERIFY(!db.WriteRecord(5, false));
    QCOMPARE(readBytesOrMissing(path()), content);
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(recorder.messages.first().text,
             QStringLiteral("Unable to write duplcate records to database: \"%1\".\nMfg: Estes, Part: BT-20, Desc: Body tube")
                 .arg(path()));

    // A different description is another record; a short record compares with nothing.
    db.PutField(2, QStringLiteral("Body tube, long"));
    QVERIFY(db.WriteRecord(5, false));
    db.PutField(0, QStringLiteral("Short"));
    db.PutField(1, QStringLiteral("record"));
    db.PutField(2, QString());
    // The new short record, written as record 6, passes without a message because the existing
    // two-field record is not compared as a duplicate.
    QVERIFY(db.WriteRecord(6, false));
    QCOMPARE(recorder.messages.size(), 1);
}

void TestOtherRecordDatabases::readsPartsOfOneManufacturer()
{
    // Adds a fourth record whose manufacturer is written in capitals.
    QVERIFY(writeBytes(path(), kParts + "ESTES,E-9,Engine hook\n"));
    CPartsDatabase db(path());
    QList<int> found;
    // Reading by manufacturer ignores case, so "estes" finds records 1, 2 and 4.
    for (int n = db.ReadFirstRecord(QStringLiteral("estes")); n >= 0; n = db.ReadNextRecord())
        found.append(n);
    QCOMPARE(found, (QList<int>{1, 2, 4}));

    found.clear();
    // An empty manufacturer returns every record.
    for (int n = db.ReadFirstRecord(QString()); n >= 0; n = db.ReadNextRecord())
        found.append(n);
    QCOMPARE(found, (QList<int>{1, 2, 3, 4}));

    // Part lookup ignores the case of the part number and makes the found record current, so the
    // index becomes 2.
    QVERIFY(db.LookupPart(QStringLiteral("Estes"), QStringLiteral("bt-50")));
    QCOMPARE(db.GetCurrentRecordIndex(), 2u);
    // The part exists, but only under another manufacturer, so the lookup fails.
    QVERIFY(!db.LookupPart(QStringLiteral("Quest"), QStringLiteral("BT-50")));
}

void TestOtherRecordDatabases::dispersionTablesCreateTheirHeaders_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QByteArray>("header");

    QTest::newRow("header") << "header" << QByteArray("Local date,UTC,Engine loadout,Run count,Original design file\n");
    QTest::newRow("pattern") << "pattern"
                             << QByteArray("Lon (Deg.),Lat (Deg.),Dist (m),Hdg (Deg.),dMass (*),dIxy (*),dIyy (*),"
                                           "dIxx (*),dCG (+),dCA (*),dCN (*),dCP (+),Engines,Fins,Recovery\n");
    QTest::newRow("site") << "site"
                          << QByteArray("Apogee (m),Time to apogee (s),Velocity at landing (m/s),Max velocity (m/s),"
                                        "Max acceleration (m/s^2),dAz (Deg.),dEl (Deg.),dWind (dV|dDir per Alt.)\n");
}

void TestOtherRecordDatabases::dispersionTablesCreateTheirHeaders()
{
    QFETCH(QString, table);
    QFETCH(QByteArray, header);

    // Each dispersion table is handled through the CVXDatabase base, so the same checks apply to
    // all three.
    std::unique_ptr<CVXDatabase> db;
    if (table == QLatin1String("header"))
        db = std::make_unique<CSplashHeaderDatabase>(path());
    else if (table == QLatin1String("pattern"))
        db = std::make_unique<CSplashPatternDatabase>(path());
    else
        db = std::make_unique<CSplashPatternSiteDatabase>(path());

    // Create writes only the header line of column titles, ending in a newline.
    QVERIFY(db->Create());
    QCOMPARE(readBytesOrMissing(path()), header);
    // Titles are the commas plus one: 5 for the header table, 15 for the pattern and 8 for the
    // site table.
    const int titles = header.count(',') + 1;
    QCOMPARE(db->WriteFields().size(), titles);
    for (const QString& field : db->WriteFields())
        QVERIFY(field.isEmpty());
    // Record 0 is the header line itself, and it reads back into as many fields as there are
    // titles.
    QVERIFY(db->ReadRecord(0, true));
    QCOMPARE(db->ReadFields().size(), titles);
}

void TestOtherRecordDatabases::parsesMotorDeviations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<int>>("ints");
    QTest::addColumn<QList<double>>("doubles");

    // Parse splits on '|', fills three integers and then four reals, and stops at the first part
    // that is not a number, keeping what came before and leaving the rest at zero. Empty parts are
    // dropped rather than counted, so "9||8" puts 8 in the second integer. Parts after the seventh
    // are ignored, and empty text succeeds with all zeros.
    QTest::newRow("all seven") << "1|2|3|0.5|0.25|1e-3|7" << true << QList<int>{1, 2, 3}
                               << QList<double>{0.5, 0.25, 0.001, 7.0};
    QTest::newRow("no number") << "1|x|3" << false << QList<int>{1, 0, 0} << QList<double>{0, 0, 0, 0};
    QTest::newRow("bad real") << "4|5|6|0.5|y|2" << false << QList<int>{4, 5, 6} << QList<double>{0.5, 0, 0, 0};
    QTest::newRow("short") << "9||8" << true << QList<int>{9, 8, 0} << QList<double>{0, 0, 0, 0};
    QTest::newRow("extra parts ignored") << "1|2|3|4|5|6|7|junk" << true << QList<int>{1, 2, 3}
                                         << QList<double>{4, 5, 6, 7};
    QTest::newRow("empty") << "" << true << QList<int>{0, 0, 0} << QList<double>{0, 0, 0, 0};
}

void TestOtherRecordDatabases::parsesMotorDeviations()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QList<int>, ints);
    QFETCH(QList<double>, doubles);

    CSplashPatternEngineErrors errors;
    QCOMPARE(errors.Parse(text), ok);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(errors.m_nValues[i], ints.at(i));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(errors.m_dValues[i], doubles.at(i));
}

void TestOtherRecordDatabases::describesColumn()
{
    // A default column has index 0, no title, 0, 0 and 24 in its three values, no flag and no
    // choices.
    const CVXDatabaseColumn empty;
    QCOMPARE(empty.m_nIndex, 0);
    QVERIFY(empty.m_Title.isEmpty());
    QCOMPARE(empty.m_nValue1, 0);
    QCOMPARE(empty.m_nValue2, 0);
    QCOMPARE(empty.m_nValue3, 24);
    QCOMPARE(empty.m_bFlag, false);
    QVERIFY(empty.m_Choices.isEmpty());

    QStringList choices{QStringLiteral("None"), QStringLiteral("Thickness")};
    const CVXDatabaseColumn column(27, QStringLiteral("Known dimension"), 1, 2, 3, &choices, true);
    // Clearing the caller's list after construction leaves the column's choices intact, so the
    // column holds its own copy.
    choices.clear();
    QCOMPARE(column.m_nIndex, 27);
    QCOMPARE(column.m_Title, QStringLiteral("Known dimension"));
    QCOMPARE(column.m_nValue1, 1);
    QCOMPARE(column.m_nValue2, 2);
    QCOMPARE(column.m_nValue3, 3);
    QCOMPARE(column.m_bFlag, true);
    QCOMPARE(column.m_Choices, (QStringList{"None", "Thickness"}));

    // A null choice list gives an empty m_Choices.
    const CVXDatabaseColumn withoutChoices(1, QStringLiteral("Name"), 0, 0, 24, nullptr, false);
    QVERIFY(withoutChoices.m_Choices.isEmpty());
}

void TestOtherRecordDatabases::graphAndPresetTablesReadAsRecordDatabases()
{
    // Tab-separated lines: record 1 splits at the tab into its two fields.
    QVERIFY(writeBytes(path(), "Name\tValue\nGrid\t5\n"));
    CGraphDatabase graphs(path());
    QVERIFY(graphs.ReadRecord(1, true));
    QCOMPARE(graphs.ReadFields(), (QStringList{"Grid", "5"}));
    CPresetsDatabase presets(path());
    // Finds "Grid" although it is asked for in lower case, and makes it current record 1.
    QVERIFY(presets.ReadRecord(0, QStringLiteral("grid")));
    QCOMPARE(presets.GetCurrentRecordIndex(), 1u);
}

// There is no widget application, so the replacement question above cannot be shown to a user.
QTEST_GUILESS_MAIN(TestOtherRecordDatabases)
#include "tst_otherrecorddatabases.moc"
