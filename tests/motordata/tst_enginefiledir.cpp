// Motor file folders: which files are listed, the selection, its text form and the name lists.

#include <QtTest>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "CEngineFileDir.h"
#include "CEngineFileEntry.h"

// Tests CEngineFileDir, which scans a folder for motor files, keeps a selected state for each
// entry, and turns the selection into and out of a "|"-separated text of paths. init gives each
// test its own temporary folder of empty files with assorted suffixes, plus a folder named like a
// motor file. selectedList and availableList are snapshots that change only after
// refreshNameLists, so every check calls it after constructList or select. listed joins both lists
// to show all that the scan found.
class TestEngineFileDir : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void entryTakesNameAndPath();
    void listsOnlyMotorFilesByTheirWholeSuffix();
    void selectionTextIgnoresLetterCase();
    void selectAllAndSelectByNameOrPath();
    void rebuildingForgetsTheOldEntries();
    void missingFolderListsNothing();

private:
    QString path(const QString& name) const { return m_Dir->path() + QLatin1Char('/') + name; }
    QStringList listed(CEngineFileDir& dir) const;

    // Replaced in init, so each test starts with a fresh folder; the previous one is removed when
    // its QTemporaryDir is destroyed.
    std::unique_ptr<QTemporaryDir> m_Dir;
};

void TestEngineFileDir::init()
{
    m_Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Dir->isValid());
    // The names vary the suffix's letter case and its number of dots; the listing test shows which
    // of them count.
    for (const char* name : {"a.eng", "B.VXE", "c.tqm", "d.txt", "e.backup.eng", "f.old.vxe", "g.TQM.bak"}) {
        QFile file(path(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(m_Dir->path()).mkdir("h.eng")); // a folder, not a file
}

QStringList TestEngineFileDir::listed(CEngineFileDir& dir) const
{
    // The name lists are refreshed first, because constructList does not update them.
    dir.refreshNameLists();
    return dir.selectedList() + dir.availableList();
}

void TestEngineFileDir::entryTakesNameAndPath()
{
    QFileInfo info(path("a.eng"));
    // The second argument becomes the selected state; filename is the bare name and filepath the
    // absolute path.
    const CEngineFileEntry entry(&info, true);
    QVERIFY(entry.isSelected());
    QCOMPARE(entry.filename(), QString("a.eng"));
    QCOMPARE(entry.filepath(), info.absoluteFilePath());

    // A null file info gives an unselected entry with empty name and path.
    const CEngineFileEntry empty(nullptr, false);
    QVERIFY(!empty.isSelected());
    QVERIFY(empty.filename().isEmpty());
    QVERIFY(empty.filepath().isEmpty());
}

void TestEngineFileDir::listsOnlyMotorFilesByTheirWholeSuffix()
{
    CEngineFileDir dir;
    // An empty selection text and false leave every listed file unselected.
    dir.constructList(m_Dir->path(), QString(), false);
    dir.refreshNameLists();
    QVERIFY(dir.selectedList().isEmpty());
    // "e.backup.eng" has the suffix "backup.eng"; "f.old.vxe" names the XML format.
    QCOMPARE(dir.availableList(), (QStringList{"a.eng", "B.VXE", "c.tqm", "f.old.vxe"}));
}

void TestEngineFileDir::selectionTextIgnoresLetterCase()
{
    CEngineFileDir dir;
    // The doubled "|" gives an empty part, "A.ENG" selects a.eng despite its case, and zz.eng,
    // absent from the folder, is dropped.
    dir.constructList(m_Dir->path(), path("A.ENG") + "||" + path("c.tqm") + "|" + path("zz.eng"), false);
    dir.refreshNameLists();
    QCOMPARE(dir.selectedList(), (QStringList{"a.eng", "c.tqm"}));
    QCOMPARE(dir.availableList(), (QStringList{"B.VXE", "f.old.vxe"}));

    QString text;
    // encode writes the selected paths with the names as found on disk, joined by a single "|".
    dir.encode(text);
    QCOMPARE(text, path("a.eng") + "|" + path("c.tqm"));

    // The text reads back into the same selection.
    CEngineFileDir again;
    again.constructList(m_Dir->path(), text, false);
    again.refreshNameLists();
    QCOMPARE(again.selectedList(), dir.selectedList());
}

void TestEngineFileDir::selectAllAndSelectByNameOrPath()
{
    CEngineFileDir dir;
    // true selects every listed file.
    dir.constructList(m_Dir->path(), QString(), true);
    dir.refreshNameLists();
    QCOMPARE(dir.selectedList(), (QStringList{"a.eng", "B.VXE", "c.tqm", "f.old.vxe"}));

    // select takes either a bare file name or a full path; false deselects.
    dir.select("B.VXE", false);
    dir.select(path("c.tqm"), false);
    dir.select("A.ENG", false); // exact names only
    // The name lists stay as they were until refreshed.
    QCOMPARE(dir.availableList(), QStringList());
    dir.refreshNameLists();
    QCOMPARE(dir.selectedList(), (QStringList{"a.eng", "f.old.vxe"}));
    QCOMPARE(dir.availableList(), (QStringList{"B.VXE", "c.tqm"}));

    dir.selectAll(false);
    // encode replaces the text rather than appending to it, so with nothing selected the old
    // content is gone.
    QString text = "stale";
    dir.encode(text);
    QVERIFY(text.isEmpty());
}

void TestEngineFileDir::rebuildingForgetsTheOldEntries()
{
    CEngineFileDir dir;
    dir.constructList(m_Dir->path(), QString(), true);
    QFile::remove(path("a.eng"));
    // Building the list again forgets both the deleted a.eng and the earlier select-all, so
    // nothing is selected and encode gives empty text.
    dir.constructList(m_Dir->path(), QString(), false);
    QCOMPARE(listed(dir), (QStringList{"B.VXE", "c.tqm", "f.old.vxe"}));
    QString text;
    dir.encode(text);
    QVERIFY(text.isEmpty());
}

void TestEngineFileDir::missingFolderListsNothing()
{
    CEngineFileDir dir;
    // A missing folder yields no entries, even with select-all and a selection text naming a file
    // inside it.
    dir.constructList(path("no-such-folder"), path("no-such-folder/a.eng"), true);
    QCOMPARE(listed(dir), QStringList());
}

QTEST_GUILESS_MAIN(TestEngineFileDir)
#include "tst_enginefiledir.moc"
