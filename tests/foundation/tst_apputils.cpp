// Installation paths and the most-recently-used list text.

#include "AppUtils.h"
#include "ZelFileType.h"

#include <QDir>
#include <QtTest>

// Each slot is a Qt Test case, and each _data slot supplies the rows for the slot of the same
// name, which then runs once per row.
class tst_AppUtils : public QObject
{
    Q_OBJECT

private slots:
    void rootFromProgramFolder_data();
    void rootFromProgramFolder();
    void rootIsFilledOnlyWhenEmpty();
    void dataRootIsAlwaysOverwritten();
    void documentPath();
    void updatesMRUList_data();
    void updatesMRUList();
    void mruWrappers();
    void fileTypeRegistrationAcceptsAnything();
};

// The root is the folder above the program folder, always ending in a slash: "/opt/x/bin" gives
// "/opt/x/". When the folder ends in an ".app/Contents/MacOS" bundle, the bundle itself is
// skipped. The rows pin the results exactly as returned, including a marker in the middle of the
// path and a bare name with no slash.
void tst_AppUtils::rootFromProgramFolder_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("root");

    QTest::newRow("macOS bundle") << "/Applications/X/P.app/Contents/MacOS" << "/Applications/X/";
    QTest::newRow("plain folder") << "/opt/x/bin" << "/opt/x/";
    QTest::newRow("bundle in a bundle-like path")
        << "/Users/a/Contents/MacOS/tools/B.app/Contents/MacOS" << "/Users/a/Contents/MacOS/tools/";
    QTest::newRow("marker not at the end") << "/x/Contents/MacOS/bin" << "/";
    QTest::newRow("top-level folder") << "/bin" << "/";
    QTest::newRow("no slash") << "bin" << "bin/";
}

void tst_AppUtils::rootFromProgramFolder()
{
    QFETCH(QString, programFolder);
    QFETCH(QString, root);
    QCOMPARE(AppUtils::RootPathFromProgramFolder(programFolder), root);
}

// SetupRootPath leaves a non-empty root untouched. An empty one gets the parent of the running
// program's folder plus a slash, and SetupProgramPath yields that same path.
void tst_AppUtils::rootIsFilledOnlyWhenEmpty()
{
    QString root = QStringLiteral("/kept/");
    AppUtils::SetupRootPath(root);
    QCOMPARE(root, QStringLiteral("/kept/"));

    QString found;
    AppUtils::SetupRootPath(found);
    QDir programFolder(QCoreApplication::applicationDirPath());
    QVERIFY(programFolder.cdUp());
    QCOMPARE(found, programFolder.path() + QLatin1Char('/'));

    QString program;
    AppUtils::SetupProgramPath(program);
    QCOMPARE(program, found);
}

// Needs XDG_DATA_HOME set in the environment, because the expected data root is built from it as
// XDG_DATA_HOME/organization/application/. SetupPaths also sets the Qt organization and
// application names and keeps the non-empty root, but it replaces the stale data root.
void tst_AppUtils::dataRootIsAlwaysOverwritten()
{
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    QVERIFY2(!data.isEmpty(), "run through run-test.sh");

    QString root = QStringLiteral("/kept/");
    QString dataRoot = QStringLiteral("/stale/");
    AppUtils::SetupPaths(QStringLiteral("TavrelComponents"), QStringLiteral("Vexalon_11"), root, dataRoot);
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("TavrelComponents"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Vexalon_11"));
    QCOMPARE(root, QStringLiteral("/kept/"));
    QCOMPARE(dataRoot, data + QStringLiteral("/TavrelComponents/Vexalon_11/"));

    // Changing the names and calling SetupDataRootPath again rebuilds the data root from the new
    // names, so the data root follows the names at the time of the call.
    AppUtils::SetOrganizationAndProduct(QStringLiteral("Other"), QStringLiteral("Thing"));
    AppUtils::SetupDataRootPath(dataRoot);
    QCOMPARE(dataRoot, data + QStringLiteral("/Other/Thing/"));
}

void tst_AppUtils::documentPath()
{
    // The stale value is replaced by a folder under the home directory that ends in a slash.
    QString path = QStringLiteral("/stale/");
    AppUtils::SetupDocumentPath(path);
    QVERIFY(path.endsWith(QLatin1Char('/')));
    QVERIFY(path.startsWith(QDir::homePath()));
}

// The op column is cast to MRUOpCode: 0 adds an entry to the front, 1 removes it, and any other
// value returns false and leaves the list as it was. A successful op rewrites the list without
// empty parts and cuts it to max entries; a max of zero or less empties it yet still returns true.
// Failed ops keep the text byte for byte, so "a||b" survives. Moving is exact-case: "c" in
// "a|b|c|d" goes to the front as "c|a|b|d". In "remove keeps max", twelve entries minus "a" leave
// eleven, trimmed to ten by dropping "l".
void tst_AppUtils::updatesMRUList_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("op");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("after");

    const QString ten = "j|i|h|g|f|e|d|c|b|a";
    QTest::newRow("first entry") << "" << "a" << 10 << 0 << true << "a";
    QTest::newRow("third moves to front") << "a|b|c|d" << "c" << 10 << 0 << true << "c|a|b|d";
    QTest::newRow("eleventh drops oldest") << ten << "k" << 10 << 0 << true << "k|j|i|h|g|f|e|d|c|b";
    QTest::newRow("empty parts skipped") << "|a||b|" << "c" << 10 << 0 << true << "c|a|b";
    QTest::newRow("case matters") << "a|b" << "A" << 10 << 0 << true << "A|a|b";
    QTest::newRow("max zero") << "a|b" << "c" << 0 << 0 << true << "";
    QTest::newRow("negative max") << "a|b" << "c" << -3 << 0 << true << "";
    QTest::newRow("empty entry") << "a||b" << "" << 10 << 0 << false << "a||b";
    QTest::newRow("remove present") << "a|b|c" << "b" << 10 << 1 << true << "a|c";
    QTest::newRow("remove absent") << "a||b" << "z" << 10 << 1 << false << "a||b";
    QTest::newRow("remove keeps max") << ten + "|k|l" << "a" << 10 << 1 << true << "j|i|h|g|f|e|d|c|b|k";
    QTest::newRow("unknown op") << "a|b" << "a" << 10 << 5 << false << "a|b";
}

void tst_AppUtils::updatesMRUList()
{
    QFETCH(QString, list);
    QFETCH(QString, entry);
    QFETCH(int, max);
    QFETCH(int, op);
    QFETCH(bool, result);
    QFETCH(QString, after);
    QCOMPARE(AppUtils::UpdateMRUList(entry, list, max, AppUtils::MRUOpCode(op)), result);
    QCOMPARE(list, after);
}

// With max 2, adding a third path drops the oldest: after a, b and c the list is "/c.eng|/b.eng".
// Removing the already-dropped "/a.eng" reports false.
void tst_AppUtils::mruWrappers()
{
    QString list;
    QVERIFY(AppUtils::AddToMRUList("/a.eng", list, 2));
    QVERIFY(AppUtils::AddToMRUList("/b.eng", list, 2));
    QVERIFY(AppUtils::AddToMRUList("/c.eng", list, 2));
    QCOMPARE(list, QStringLiteral("/c.eng|/b.eng"));
    QVERIFY(!AppUtils::RemoveFromMRUList("/a.eng", list));
    QVERIFY(AppUtils::RemoveFromMRUList("/c.eng", list));
    QCOMPARE(list, QStringLiteral("/b.eng"));
}

// registerType reports success even for empty strings and a negative number. A default-built
// ZelFileType has no parent object.
void tst_AppUtils::fileTypeRegistrationAcceptsAnything()
{
    QVERIFY(ZelFileType::registerType(QString(), QString(), QString(), -1));
    QVERIFY(ZelFileType::registerType("vxe", "Vexalon.Engine", "Engine file", 1));
    ZelFileType type;
    QCOMPARE(type.metaObject()->className(), "ZelFileType");
    QCOMPARE(type.parent(), nullptr);
}

QTEST_GUILESS_MAIN(tst_AppUtils)
#include "tst_apputils.moc"
