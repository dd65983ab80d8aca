// The settings file: its exact text, loading (including values split over
// several text pieces), atomic saving, and the typed readers and writers.

#include "ZelConfigFile.h"
#include "ZelConfigFileSection.h"
#include "TestFiles.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

} // namespace

// Qt Test fixture for ZelConfigFile and ZelConfigFileSection. Each slot is one test, and each
// _data slot fills the rows that its namesake runs once per row. init gives every test a fresh
// temporary folder, so no file written by one test reaches the next.
class tst_ConfigFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void savesExactText();
    void filtersValues_data();
    void filtersValues();
    void roundTripsValues_data();
    void roundTripsValues();
    void namesLoseBlanks();
    void emptyValueReadsAsMissing();
    void nullKeyOrValueIsRefused();
    void loadsAnyRootName();
    void loadsValueWrittenWithReferences();
    void ignoresElementsBelowItems();
    void loadFailuresKeepOrReportSections();
    void saveToMissingFolderFails();
    void shortFileNameIsNotWritten();
    void failedSaveKeepsPreviousFile_data();
    void failedSaveKeepsPreviousFile();
    void sectionOperations();

    void readInt_data();
    void readInt();
    void readUint_data();
    void readUint();
    void readBool_data();
    void readBool();
    void readColor_data();
    void readColor();
    void readSize_data();
    void readSize();
    void fontRoundTrips();

    void fitsToDesktop_data();
    void fitsToDesktop();
    void readsScreenMetricsFittedToDesktop_data();
    void readsScreenMetricsFittedToDesktop();

private:
    // Every file a test touches lives in the current temporary folder, so init must have set m_dir
    // before this is called.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ConfigFile::init()
{
    // Resetting the pointer destroys the previous test's QTemporaryDir, which by default removes
    // its folder and files, so each test starts with an empty folder.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void tst_ConfigFile::savesExactText()
{
    ZelConfigFile config(path("settings.dat"), QStringLiteral("BrennixSettings"));
    QVERIFY(config.WriteItem("UI", "LastFileOpenPath", "/home/a/motors"));
    QVERIFY(config.WriteItem("UI", "LastFileSaveAsPath", "/home/a/out"));
    QVERIFY(config.Save());

    const QByteArray open = "<LastFileOpenPath>/home/a/motors</LastFileOpenPath>\n";
    const QByteArray saveAs = "<LastFileSaveAsPath>/home/a/out</LastFileSaveAsPath>\n";
    const QByteArray text = readBytes(path("settings.dat"));
    // Keys within a section may come out in either order, so both orders are accepted. The rest of
    // the layout is fixed: root, section, then one item per line, with every line ending in a
    // newline and no declaration or indentation.
    QVERIFY2(text == "<BrennixSettings>\n<UI>\n" + open + saveAs + "</UI>\n</BrennixSettings>\n"
                 || text == "<BrennixSettings>\n<UI>\n" + saveAs + open + "</UI>\n</BrennixSettings>\n",
             text.constData());

    // Without a root name the file uses VexalonSettings. An empty configuration still saves its
    // root element, with the opening and closing tags on lines of their own.
    ZelConfigFile plain(path("default-root.dat"));
    QCOMPARE(plain.rootName(), QStringLiteral("VexalonSettings"));
    QVERIFY(plain.Save());
    QCOMPARE(readBytes(path("default-root.dat")), QByteArray("<VexalonSettings>\n</VexalonSettings>\n"));
}

void tst_ConfigFile::filtersValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("plain") << "C:\\motors" << QByteArray("<K>C:\\motors</K>");
    // Any of the five XML special characters puts the whole value in a CDATA section instead of
    // escaping it, while a plain backslash path is written as it is.
    QTest::newRow("less-than") << "a<b" << QByteArray("<K><![CDATA[a<b]]></K>");
    QTest::newRow("greater-than") << "a>b" << QByteArray("<K><![CDATA[a>b]]></K>");
    QTest::newRow("ampersand") << "R&D" << QByteArray("<K><![CDATA[R&D]]></K>");
    QTest::newRow("apostrophe") << "it's" << QByteArray("<K><![CDATA[it's]]></K>");
    QTest::newRow("double quote") << "say \"hi\"" << QByteArray("<K><![CDATA[say \"hi\"]]></K>");
    // A value holding the CDATA end marker is split into two sections: the first ends after "x]]"
    // and the second starts with ">y", so neither section contains "]]>".
    QTest::newRow("end marker") << "x]]>y" << QByteArray("<K><![CDATA[x]]]]><![CDATA[>y]]></K>");
    // Non-ASCII text is written as its UTF-8 bytes, not as a character reference.
    QTest::newRow("accented") << QString::fromUtf8("/home/Zoë") << QByteArray("<K>/home/Zo\xc3\xab</K>");
}

void tst_ConfigFile::filtersValues()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, line);
    // Root R and section S keep the expected text short, so the row's line is the only item
    // between them.
    ZelConfigFile config(path("f.dat"), QStringLiteral("R"));
    config.WriteItem("S", "K", value);
    QVERIFY(config.Save());
    QCOMPARE(readBytes(path("f.dat")), "<R>\n<S>\n" + line + "\n</S>\n</R>\n");
}

void tst_ConfigFile::roundTripsValues_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("plain") << "/home/a/motors";
    QTest::newRow("backslash") << "C:\\motors\\";
    QTest::newRow("markup") << "<a href=\"x\">R&D's</a>";
    QTest::newRow("end marker") << "x]]>y";
    // Two end markers in a row must survive being split over several CDATA sections and be joined
    // again on reading.
    QTest::newRow("two end markers") << "]]>]]>";
    QTest::newRow("accented") << QString::fromUtf8("/Users/José/Müller");
    // Text that looks like an entity is stored literally, inside CDATA because it holds an
    // ampersand, and must not be decoded on the way back.
    QTest::newRow("entity text") << "&amp; stays literal";
    // A blank inside a value is kept, unlike blanks in section and key names.
    QTest::newRow("blank inside") << "a b";
}

void tst_ConfigFile::roundTripsValues()
{
    QFETCH(QString, value);
    {
        ZelConfigFile config(path("r.dat"), QStringLiteral("BrennixSettings"));
        config.WriteItem("UI", "Value", value);
        QVERIFY(config.Save());
    }
    ZelConfigFile config(path("r.dat"), QStringLiteral("BrennixSettings"));
    QVERIFY(config.Load());
    QString out;
    QVERIFY(config.ReadItem("UI", "Value", QString(), out));
    QCOMPARE(out, value);
}

void tst_ConfigFile::namesLoseBlanks()
{
    ZelConfigFile config(path("b.dat"));
    // Blanks are removed from section and key names both when writing and when looking up, so
    // "User Interface" and "UserInterface" name the same section. The saved element uses the
    // blank-free name, which XML element names require.
    QVERIFY(config.WriteItem("User Interface", "Last Path", "/tmp"));
    QCOMPARE(config.keyList("UserInterface"), QStringList() << "LastPath");
    QVERIFY(config.HasSection("User Interface"));
    QString out;
    QVERIFY(config.ReadItem("UserInterface", "LastPath", QString(), out));
    QCOMPARE(out, QStringLiteral("/tmp"));
    QVERIFY(config.ReadItem("User Interface", "Last Path", QString(), out));
    QVERIFY(config.Save());
    QVERIFY(readBytes(path("b.dat")).contains("<UserInterface>\n<LastPath>/tmp</LastPath>\n"));
}

void tst_ConfigFile::emptyValueReadsAsMissing()
{
    {
        ZelConfigFile config(path("e.dat"));
        QVERIFY(config.WriteItem("S", "Empty", QStringLiteral("")));
        QString out;
        // While still in memory, an empty value is found: ReadItem succeeds and hands back the
        // empty string, not the default.
        QVERIFY(config.ReadItem("S", "Empty", "default", out));
        QCOMPARE(out, QString());
        QVERIFY(config.Save());
    }
    // The empty value is saved as an element with no text.
    QVERIFY(readBytes(path("e.dat")).contains("<Empty></Empty>\n"));
    ZelConfigFile config(path("e.dat"));
    QVERIFY(config.Load());
    QString out;
    // After a reload the empty element counts as missing, so ReadItem fails and gives the default.
    // This matches ignoresElementsBelowItems, where an element with no text is not a key.
    QVERIFY(!config.ReadItem("S", "Empty", "default", out));
    QCOMPARE(out, QStringLiteral("default"));
    // A missing key yields the default passed in, here a null string, which overwrites the
    // "default" left in out by the previous read.
    QVERIFY(!config.ReadItem("S", "Missing", QString(), out));
    QCOMPARE(out, QString());
}

void tst_ConfigFile::nullKeyOrValueIsRefused()
{
    ZelConfigFile config(path("n.dat"));
    // A null key or a null value is refused before any section is made, so the failed writes leave
    // no empty section S behind. An empty but non-null value is accepted, as
    // emptyValueReadsAsMissing shows.
    QVERIFY(!config.WriteItem("S", QString(), "v"));
    QVERIFY(!config.WriteItem("S", "K", QString()));
    QVERIFY(!config.HasSection("S"));
}

void tst_ConfigFile::loadsAnyRootName()
{
    QVERIFY(writeBytes(path("other.dat"), "<SomethingElse>\n<UI>\n<Key>v</Key>\n</UI>\n</SomethingElse>\n"));
    // Load does not check the file's root element against the root name given here, so a file
    // rooted at SomethingElse still loads.
    ZelConfigFile config(path("other.dat"), QStringLiteral("BrennixSettings"));
    QVERIFY(config.Load());
    QString out;
    QVERIFY(config.ReadItem("UI", "Key", QString(), out));
    QCOMPARE(out, QStringLiteral("v"));
}

void tst_ConfigFile::loadsValueWrittenWithReferences()
{
    // A file edited by hand may use references instead of a CDATA section;
    // the reader hands such a value over in pieces, and all of them count.
    QVERIFY(writeBytes(path("refs.dat"),
                      "<R>\n<S>\n<Path>R&amp;D &lt;new&gt; &#x5a;o&#235;</Path>\n"
                      "<Mixed>a<![CDATA[<b>]]>c</Mixed>\n</S>\n</R>\n"));
    ZelConfigFile config(path("refs.dat"), QStringLiteral("R"));
    QVERIFY(config.Load());
    QString out;
    // Entity and character references are decoded: &amp;, &lt; and &gt; become &, < and >, and the
    // hexadecimal and decimal references give the characters the expected string shows.
    QVERIFY(config.ReadItem("S", "Path", QString(), out));
    QCOMPARE(out, QString::fromUtf8("R&D <new> Zo\u00eb"));
    // Plain text and CDATA pieces in one element are joined in order, giving a<b>c.
    QVERIFY(config.ReadItem("S", "Mixed", QString(), out));
    QCOMPARE(out, QStringLiteral("a<b>c"));
}

void tst_ConfigFile::ignoresElementsBelowItems()
{
    QVERIFY(writeBytes(path("deep.dat"),
                      "<R>\n<S>\n<Item><Sub>deep</Sub></Item>\n<NoText></NoText>\n"
                      "<Mixed>a<Sub/>b</Mixed>\n<Ok>yes</Ok>\n</S>\n</R>\n"));
    ZelConfigFile config(path("deep.dat"), QStringLiteral("R"));
    QVERIFY(config.Load());
    // Only elements that hold text directly become keys. Item holds only a child element and
    // NoText holds nothing, so neither is listed. The sort keeps the check independent of key
    // order.
    QStringList keys = config.keyList("S");
    keys.sort();
    QCOMPARE(keys, QStringList() << "Mixed" << "Ok");
    QString out;
    // Reading Mixed stops at its first child element, so the text after it is dropped and the
    // value is "a".
    QVERIFY(config.ReadItem("S", "Mixed", QString(), out));
    QCOMPARE(out, QStringLiteral("a"));
}

void tst_ConfigFile::loadFailuresKeepOrReportSections()
{
    // Brace initialisation passes a null file name. Items written before a failed Load stay in
    // memory.
    ZelConfigFile config{QString()};
    config.WriteItem("S", "K", "kept");
    QVERIFY(!config.Load());
    QCOMPARE(config.errorString(), QStringLiteral("ConfigFile - Load failed - No file name specified."));
    QVERIFY(config.HasSection("S"));

    // A missing file also leaves the sections in memory, unlike a file that exists but fails to
    // parse.
    config.SetFileName(path("missing.dat"));
    QVERIFY(!config.Load());
    QCOMPARE(config.errorString(), QStringLiteral("ConfigFile - File not found."));
    QVERIFY(config.HasSection("S"));

    // A broken file: what came before the fault is kept, the rest is gone.
    QVERIFY(writeBytes(path("broken.dat"), "<R>\n<A>\n<One>1</One>\n</A>\n<B>\n<Two>2</Two>\n<Three 3</Three>\n"));
    config.SetFileName(path("broken.dat"));
    // The parser's fatal error is reported through qCritical. ignoreMessage keeps it out of the
    // test log, and Qt Test fails the test if the message never arrives.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^\"ZelErrorHandler::fatalError: "));
    QVERIFY(!config.Load());
    QCOMPARE(config.errorString(), QStringLiteral("ConfigFile - Could not parse the input file."));
    // Once parsing starts, the earlier sections are cleared, so S is gone even though the file
    // never mentions it. Sections A and B, read before the malformed element, remain.
    QVERIFY(!config.HasSection("S"));
    QString out;
    QVERIFY(config.ReadItem("A", "One", QString(), out));
    QVERIFY(config.ReadItem("B", "Two", QString(), out));
    QVERIFY(!config.ReadItem("B", "Three", QString(), out));

    // A file with no newlines loads as well, and a successful Load clears the earlier error text.
    QVERIFY(writeBytes(path("good.dat"), "<R><A><One>1</One></A></R>"));
    config.SetFileName(path("good.dat"));
    QVERIFY(config.Load());
    QCOMPARE(config.errorString(), QString());
}

void tst_ConfigFile::saveToMissingFolderFails()
{
    const QString target = path("no/such/folder/s.dat");
    ZelConfigFile config(target);
    config.WriteItem("S", "K", "v");
    // Save does not create missing folders. It fails with the target path in the error text and
    // leaves no file at the target.
    QVERIFY(!config.Save());
    QCOMPARE(config.errorString(), QStringLiteral("Unable to open file: %1").arg(target));
    QVERIFY(!QFile::exists(target));
}

void tst_ConfigFile::shortFileNameIsNotWritten()
{
    const QString current = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    // With a one-character name relative to the current folder, Save reports success yet writes
    // nothing. Switching the current folder to the test folder makes any file written under that
    // name appear where the check looks.
    ZelConfigFile config(QStringLiteral("x"));
    config.WriteItem("S", "K", "v");
    QVERIFY(config.Save());
    QVERIFY(!QFile::exists(path("x")));
    // The current folder is shared by the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(current);
}

// A settings file is far smaller than the device's write buffer, so a full
// disk shows only when the save is committed; a larger one fails while it is
// written. Either way the save fails with its cause and the old file stays.
void tst_ConfigFile::failedSaveKeepsPreviousFile_data()
{
    // valueLength is the length of the value written to S/K, or -1 to write nothing. limit is the
    // file size in bytes handed to FileSizeLimit.
    QTest::addColumn<int>("valueLength");
    QTest::addColumn<int>("limit");

    QTest::newRow("small file, cut part-way") << 100 << 64;
    QTest::newRow("small file, no room at all") << 100 << 0;
    // With no items the text to save is the bare root pair,
    // "<VexalonSettings>\n</VexalonSettings>\n", which is 37 bytes and still over a 16-byte limit.
    QTest::newRow("empty settings") << -1 << 16;
    // A 64 KiB value is far beyond the 4096-byte limit, so this row takes the path where the save
    // fails while writing.
    QTest::newRow("larger than the write buffer") << 64 * 1024 << 4096;
}

void tst_ConfigFile::failedSaveKeepsPreviousFile()
{
    QFETCH(int, valueLength);
    QFETCH(int, limit);
    const QString target = path("keep.dat");
    const QByteArray previous = "<VexalonSettings>\n<S>\n<K>old</K>\n</S>\n</VexalonSettings>\n";
    // The previous file is written before any limit is in force, and afterwards it must be
    // unchanged byte for byte.
    QVERIFY(writeBytes(target, previous));

    ZelConfigFile config(target);
    if (valueLength >= 0)
        config.WriteItem("S", "K", QString(valueLength, QLatin1Char('x')));
    bool saved = true;
    {
        // The limit object exists only inside this block, and the Save inside it is the one
        // expected to fail.
        FileSizeLimit sizeLimit(static_cast<rlim_t>(limit));
        saved = config.Save();
    }
    QVERIFY(!saved);
    // The error names the target file itself and adds the system text for EFBIG.
    QCOMPARE(config.errorString(), QStringLiteral("Unable to write file: %1\nError: %2")
                                       .arg(target, QString::fromLocal8Bit(std::strerror(EFBIG))));
    QCOMPARE(readBytes(target), previous);
    // Only keep.dat is left in the folder, hidden files included, so the failed save leaves no
    // temporary or partial file behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList() << "keep.dat");

    // With room again the same settings save whole.
    QVERIFY2(config.Save(), qPrintable(config.errorString()));
    QVERIFY(readBytes(target) != previous);
    QVERIFY(config.Load());
    QString value;
    // The configuration was built from the target without loading it, so for the -1 row the newly
    // saved file has no S/K. ReadItem then fails and leaves the default "none", which is 4
    // characters long. Every other row reads back its value of valueLength characters.
    QCOMPARE(config.ReadItem("S", "K", "none", value), valueLength > 0);
    QCOMPARE(value.size(), valueLength > 0 ? valueLength : 4);
}

void tst_ConfigFile::sectionOperations()
{
    ZelConfigFile config(path("s.dat"));
    config.WriteItem("A", "One", "1");
    config.WriteItem("A", "Two", "2");
    QVERIFY(config.FindSection("A"));
    QCOMPARE(config.FindSection("Nope"), nullptr);
    QCOMPARE(config.keyList("Nope"), QStringList());

    // ClearSection empties the section's items but keeps the section itself.
    config.ClearSection("A");
    QVERIFY(config.HasSection("A"));
    QCOMPARE(config.keyList("A"), QStringList());

    auto* replacement = new ZelConfigFileSection("A");
    replacement->AddValue("Three", "3");
    // Appending a section whose name is already present replaces the old one. Appending the same
    // pointer twice still leaves a single section A, which holds only Three.
    config.AppendSection(replacement);
    config.AppendSection(replacement);
    QCOMPARE(config.FindSection("A"), replacement);
    QCOMPARE(config.keyList("A"), QStringList() << "Three");

    // A section built from a null name is called UnknownSection, and IsCalled compares names
    // case-sensitively.
    ZelConfigFileSection unnamed(nullptr);
    QCOMPARE(unnamed.name(), QStringLiteral("UnknownSection"));
    QVERIFY(unnamed.IsCalled("UnknownSection"));
    QVERIFY(!unnamed.IsCalled("unknownsection"));
    QString out = QStringLiteral("untouched");
    // A failed FindValue leaves its output untouched, whereas ReadItem writes the default.
    QVERIFY(!unnamed.FindValue("K", out));
    QCOMPARE(out, QStringLiteral("untouched"));

    config.Clear();
    QVERIFY(!config.HasSection("A"));
}

void tst_ConfigFile::readInt_data()
{
    QTest::addColumn<QString>("stored"); // null: item missing
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("result");

    QTest::newRow("number") << "-42" << -42 << true;
    QTest::newRow("missing") << QString() << 7 << false;
    // "4x" is rejected as a whole rather than read as 4, and both failing rows give the default 7
    // that readInt passes.
    QTest::newRow("not a number") << "4x" << 7 << false;
}

void tst_ConfigFile::readInt()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    QFETCH(bool, result);
    ZelConfigFile config(path("i.dat"));
    if (!stored.isNull())
        config.WriteItem("S", "K", stored);
    int out = 0;
    QCOMPARE(config.ReadInt("S", "K", 7, out), result);
    QCOMPARE(out, expected);
}

void tst_ConfigFile::readUint_data()
{
    QTest::addColumn<QString>("stored"); // null: item missing
    QTest::addColumn<unsigned>("expected");
    QTest::addColumn<bool>("result");

    QTest::newRow("number") << "4000" << 4000u << true;
    // Unlike ReadInt, ReadUint returns true for a missing item while giving the default.
    QTest::newRow("missing gives default") << QString() << 7u << true;
    // The largest 32-bit value is refused. A refused value, like non-numeric text, leaves out at
    // its starting 99 instead of giving the default 7.
    QTest::newRow("too large") << "4294967295" << 99u << false;
    QTest::newRow("not a number") << "many" << 99u << false;
}

void tst_ConfigFile::readUint()
{
    QFETCH(QString, stored);
    QFETCH(unsigned, expected);
    QFETCH(bool, result);
    ZelConfigFile config(path("u.dat"));
    if (!stored.isNull())
        config.WriteItem("S", "K", stored);
    unsigned out = 99;
    QCOMPARE(config.ReadUint("S", "K", 7u, out), result);
    QCOMPARE(out, expected);

    // Writing a number stores its decimal text, including the minus sign of a negative int.
    config.WriteItem("S", "Written", 123u);
    config.WriteItem("S", "Negative", -5);
    QString text;
    config.ReadItem("S", "Written", QString(), text);
    QCOMPARE(text, QStringLiteral("123"));
    config.ReadItem("S", "Negative", QString(), text);
    QCOMPARE(text, QStringLiteral("-5"));
}

void tst_ConfigFile::readBool_data()
{
    QTest::addColumn<QString>("stored"); // null: item missing
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("result");

    // In the rows shown, TRUE, Y, yes, 1 and t read as true. Other text such as "on" and "no"
    // reads as false while ReadBool still returns true, and only the missing row returns false
    // with the default true.
    QTest::newRow("TRUE") << "TRUE" << true << true;
    QTest::newRow("Y") << "Y" << true << true;
    QTest::newRow("yes") << "yes" << true << true;
    QTest::newRow("1") << "1" << true << true;
    QTest::newRow("t") << "t" << true << true;
    QTest::newRow("on") << "on" << false << true;
    QTest::newRow("no") << "no" << false << true;
    QTest::newRow("missing") << QString() << true << false;
}

void tst_ConfigFile::readBool()
{
    QFETCH(QString, stored);
    QFETCH(bool, expected);
    QFETCH(bool, result);
    ZelConfigFile config(path("b.dat"));
    if (!stored.isNull())
        config.WriteItem("S", "K", stored);
    // out starts at the opposite of the expected value, so a row passes only if ReadBool actually
    // writes it.
    bool out = !expected;
    QCOMPARE(config.ReadBool("S", "K", true, out), result);
    QCOMPARE(out, expected);
}

void tst_ConfigFile::readColor_data()
{
    QTest::addColumn<QString>("stored"); // null: item missing
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<bool>("result");

    // Failing rows expect out to keep its starting colour of 1,2,3.
    const QColor unchanged(1, 2, 3);
    QTest::newRow("commas") << "10,20,30" << QColor(10, 20, 30) << true;
    // Minus signs separate the three parts just as commas do, which is why "-10,20,30" splits into
    // four parts, the first one empty, and fails.
    QTest::newRow("minus signs") << "10-20-30" << QColor(10, 20, 30) << true;
    // An empty part between two separators reads as 0.
    QTest::newRow("empty part is 0") << "10,,30" << QColor(10, 0, 30) << true;
    QTest::newRow("two parts") << "10,20" << unchanged << false;
    QTest::newRow("negative number splits") << "-10,20,30" << unchanged << false;
    QTest::newRow("missing") << QString() << unchanged << false;
}

void tst_ConfigFile::readColor()
{
    QFETCH(QString, stored);
    QFETCH(QColor, expected);
    QFETCH(bool, result);
    ZelConfigFile config(path("c.dat"));
    if (!stored.isNull())
        config.WriteItem("S", "K", stored);
    QColor out(1, 2, 3);
    QCOMPARE(config.ReadColor("S", "K", out), result);
    QCOMPARE(out, expected);
    // The stored text carries no alpha. Every row therefore ends opaque, failing rows included,
    // because out starts opaque.
    QCOMPARE(out.alpha(), 255);

    QColor written(200, 100, 50, 10);
    config.WriteColor("S", "W", written);
    QString text;
    config.ReadItem("S", "W", QString(), text);
    // WriteColor stores only red, green and blue with commas between them, so the alpha of 10 is
    // dropped.
    QCOMPARE(text, QStringLiteral("200,100,50"));
}

void tst_ConfigFile::readSize_data()
{
    QTest::addColumn<QString>("stored"); // null: item missing
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<bool>("result");

    QTest::newRow("commas") << "640,480" << QSize(640, 480) << true;
    // A minus sign separates width and height just as a comma does. Any count of parts other than
    // two fails and leaves out at 5 by 6.
    QTest::newRow("minus sign") << "640-480" << QSize(640, 480) << true;
    QTest::newRow("three parts") << "1,2,3" << QSize(5, 6) << false;
    QTest::newRow("missing") << QString() << QSize(5, 6) << false;
}

void tst_ConfigFile::readSize()
{
    QFETCH(QString, stored);
    QFETCH(QSize, expected);
    QFETCH(bool, result);
    ZelConfigFile config(path("z.dat"));
    if (!stored.isNull())
        config.WriteItem("S", "K", stored);
    QSize out(5, 6);
    QCOMPARE(config.ReadSize("S", "K", out), result);
    QCOMPARE(out, expected);

    QSize written(300, 200);
    config.WriteSize("S", "W", written);
    QString text;
    config.ReadItem("S", "W", QString(), text);
    // WriteSize writes width and height with a comma between them.
    QCOMPARE(text, QStringLiteral("300,200"));
}

void tst_ConfigFile::fontRoundTrips()
{
    ZelConfigFile config(path("font.dat"));
    QFont font(QStringLiteral("Helvetica"), 13);
    font.setBold(true);
    QVERIFY(config.WriteFont("Graph", "LabelFont", font));
    QVERIFY(config.Save());

    ZelConfigFile loaded(path("font.dat"));
    QVERIFY(loaded.Load());
    QFont out;
    QVERIFY(loaded.ReadFont("Graph", "LabelFont", out));
    // The fonts are compared through QFont::toString, whose text holds the family, point size and
    // weight among other attributes.
    QCOMPARE(out.toString(), font.toString());
    QFont untouched(QStringLiteral("Courier"), 9);
    // Reading a missing key fails and leaves the font as it was, still 9 points.
    QVERIFY(!loaded.ReadFont("Graph", "Missing", untouched));
    QCOMPARE(untouched.pointSize(), 9);
}

void tst_ConfigFile::fitsToDesktop_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("expected");

    // Desktop 800 by 600.
    QTest::newRow("inside") << QRect(100, 50, 500, 300) << QRect(100, 50, 500, 300);
    // A window past the right edge is moved left to x = 800 - 500 - 1 = 299, keeping its width.
    QTest::newRow("past the right edge") << QRect(500, 50, 500, 300) << QRect(299, 50, 500, 300);
    // A position left of the desktop is clamped to 0.
    QTest::newRow("left of the desktop") << QRect(-50, 50, 500, 300) << QRect(0, 50, 500, 300);
    // Widths below 320 are raised to 320, and heights below 200 are raised to 200, as the "too
    // low" row shows.
    QTest::newRow("too narrow") << QRect(100, 50, 100, 300) << QRect(100, 50, 320, 300);
    // A window wider than the desktop is placed at x = 0 with width 800 - 1 = 799.
    QTest::newRow("wider than the desktop") << QRect(100, 50, 900, 300) << QRect(0, 50, 799, 300);
    QTest::newRow("too low") << QRect(100, 50, 500, 100) << QRect(100, 50, 500, 200);
    // Since y + height = 500 + 300 exceeds 600, y becomes 600 - 300 - 1 = 299.
    QTest::newRow("below the bottom") << QRect(100, 500, 500, 300) << QRect(100, 299, 500, 300);
}

void tst_ConfigFile::fitsToDesktop()
{
    QFETCH(QRect, stored);
    QFETCH(QRect, expected);
    QPoint pos = stored.topLeft();
    QSize size(stored.width(), stored.height());
    ZelConfigFile::FitToDesktop(pos, size, QSize(800, 600));
    QCOMPARE(QRect(pos, size), expected);

    // Absurd stored numbers still give a rectangle and no overflow.
    QPoint farPos(INT_MAX, INT_MIN);
    QSize farSize(INT_MAX, INT_MAX);
    ZelConfigFile::FitToDesktop(farPos, farSize, QSize(800, 600));
    // Sizes of INT_MAX are capped at 799 by 599, and both extreme positions end at 0.
    QCOMPARE(QRect(farPos, farSize), QRect(0, 0, 799, 599));
}

void tst_ConfigFile::readsScreenMetricsFittedToDesktop_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QRect>("expected");

    // The offscreen platform's desktop is 800 by 600.
    QTest::newRow("inside") << "100,50,500,300" << true << QRect(100, 50, 500, 300);
    QTest::newRow("past the right edge") << "500,50,500,300" << true << QRect(299, 50, 500, 300);
    QTest::newRow("negative position") << "-50,50,500,300" << true << QRect(0, 50, 500, 300);
    QTest::newRow("too narrow") << "100,50,100,300" << true << QRect(100, 50, 320, 300);
    QTest::newRow("wider than the desktop") << "100,50,900,300" << true << QRect(0, 50, 799, 300);
    // A text that is not four numbers but holds no bad number returns true and clears position and
    // size to a zero rectangle.
    QTest::newRow("three numbers clear") << "1,2,3" << true << QRect(0, 0, 0, 0);
    // Unlike ReadColor and ReadSize, this reader does not treat minus signs as separators, so
    // "1-2-3-4" is not four parts.
    QTest::newRow("minus signs do not separate") << "1-2-3-4" << true << QRect(0, 0, 0, 0);
    // A part that is not a number returns false and leaves pos and size as they were, 7,8 and 9 by
    // 10.
    QTest::newRow("not a number") << "1,2,x,4" << false << QRect(7, 8, 9, 10);
    // A missing item returns false, yet still clears pos and size to zero.
    QTest::newRow("missing") << QString() << false << QRect(0, 0, 0, 0);
}

void tst_ConfigFile::readsScreenMetricsFittedToDesktop()
{
    QFETCH(QString, stored);
    QFETCH(bool, result);
    QFETCH(QRect, expected);

    // QTEST_MAIN makes a widget application here (the library links Qt
    // Widgets), so there is a desktop; the case without one has its own test.
    QVERIFY(qobject_cast<QApplication*>(QCoreApplication::instance()));
    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // The expected rectangles assume an 800 by 600 desktop, so on any other screen the rows are
    // skipped rather than failed.
    if (screen->virtualGeometry().size() != QSize(800, 600))
        QSKIP("The desktop is not the offscreen platform's 800 by 600.");

    ZelConfigFile config(path("m.dat"));
    if (!stored.isNull())
        QVERIFY(config.WriteItem("ApplicationScreens", "MainFrame", stored));
    QPoint pos(7, 8);
    QSize size(9, 10);
    QCOMPARE(config.ReadScreenMetrics("MainFrame", pos, size), result);
    QCOMPARE(QRect(pos, size), expected);
}

// QTEST_MAIN creates the application object and runs every slot. The moc include supplies the
// meta-object code for this file's Q_OBJECT class.
QTEST_MAIN(tst_ConfigFile)
#include "tst_configfile.moc"
