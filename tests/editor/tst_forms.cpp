/*
 * Checks that the editor's main window and dialogs have the structure the rest of the program and
 * the user depend on, by building each form and comparing names, texts, layouts, shortcuts and
 * endings. The helpers in the anonymous namespace do the shared work: looking up children by name,
 * walking the focus chain, sending keys to the focused widget, and building drag and drop events
 * with URL data. Most checks are data driven: each `_data` slot fills a table, and QtTest runs the
 * matching slot once per row. Tests that send keys or clicks first show the window and wait until
 * it is active, so that shortcuts and focus behave as on a desktop. Dropped files are watched
 * through an event filter on the application object rather than through the window.
 */
#include "BrennixPreferences.h"
#include "CAboutBrennixDlg.h"
#include "GraphPropertiesDialog.h"
#include "MainScreen.h"
#include "NewGraphLimitsDialog.h"
#include "StyledButton.h"
#include "ThrustDataDialog.h"

#include <QFileOpenEvent>
#include <QMimeData>
#include <QStatusBar>
#include <QtTest>

// The editor's forms as the program and its user meet them: object names, texts, shortcuts and
// focus order that the controller and the user rely on, the main window's handling of dropped
// files, and how each dialog ends.

namespace {

// Records the desktop open requests that reach the application object.
class FileOpenRecorder : public QObject
{
public:
    // The filter sits on the application object for exactly as long as this object exists. Create
    // it before the drop whose file-open events it should catch, and let it go out of scope to
    // detach it.
    FileOpenRecorder() { QCoreApplication::instance()->installEventFilter(this); }
    // Removing the filter here keeps a later test from seeing file-open events recorded by an
    // object that no longer exists.
    ~FileOpenRecorder() override { QCoreApplication::instance()->removeEventFilter(this); }

    // Paths in the order their file-open events reached the application. The drop tests compare
    // this whole list, so a duplicate event would show up as a second entry.
    QStringList files;

protected:
    // Only events sent to the application object itself are recorded. A file-open event sent to
    // any other object passes through unrecorded.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast is valid because the event type has been checked first. `file()` gives the path
        // the event carries, as it was handed to the application.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::FileOpen)
            files << static_cast<QFileOpenEvent*>(event)->file();
        // Returning false lets the event go on to the application, so recording it does not change
        // what the program itself does with the request.
        return false;
    }
};

// Typed lookup by object name. It returns nullptr when no child has the name or when the child
// found is not a `T`, so callers check the result with `QVERIFY2` and name the missing object.
template <typename T>
T* child(QWidget* parent, const char* name)
{
    // `findChild` searches recursively by default, so a widget deep inside layouts and group boxes
    // is still found from the window.
    return parent->findChild<T*>(QLatin1String(name));
}

// Every widget of the list follows its predecessor in the focus chain (other widgets, such as
// the line edit inside an editable combo box, may lie between them).
void verifyTabOrder(QWidget* top, const QStringList& names)
{
    // The names are resolved first so the chain walk below compares widget pointers and can skip
    // every widget that is not in the list.
    QList<QWidget*> widgets;
    for (const QString& name : names) {
        QWidget* w = top->findChild<QWidget*>(name);
        // A failed `QVERIFY2` returns only from this helper. The calling test is still marked as
        // failed, and the failure message names the object that was not found.
        QVERIFY2(w, qPrintable(name));
        widgets << w;
    }
    // Each adjacent pair is checked separately. With three names the pairs are 0 to 1 and 1 to 2,
    // and the last widget is never required to lead back to the first.
    for (int i = 0; i + 1 < widgets.size(); ++i) {
        QWidget* next = widgets.at(i)->nextInFocusChain();
        // Walks forward past widgets that are not in the list and stops at the first one that is.
        // If the walk wraps all the way round to the starting widget, no listed widget followed
        // it. Example: for the chain A, x, B, C and the list {A, B, C}, starting from A the walk
        // skips x and stops at B. If the chain were A, C, B, the walk would stop at C and the
        // check for A to B would fail.
        while (next != widgets.at(i) && !widgets.contains(next))
            next = next->nextInFocusChain();
        // When the walk wrapped round, `next` is the starting widget itself, so the message then
        // reports the start as the widget that was found.
        QVERIFY2(next == widgets.at(i + 1),
                 qPrintable(QStringLiteral("%1 -> %2, found %3")
                                .arg(names.at(i), names.at(i + 1), next->objectName())));
    }
}

// Sends a key to the widget that has the focus, as the keyboard would.
void pressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A widget that ignores a key passes it on to its parent, so a key that reaches the focused
    // line edit can still end at the dialog, as Escape does in the ending tests. With no focus
    // widget, the key goes to the window itself.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// Returns a new object owned by the caller. The drop tests wrap it in a `QScopedPointer` because
// the events only borrow the data, and it must stay alive through every drag it is used for.
QMimeData* urlData(const QList<QUrl>& urls)
{
    // It is allocated on the heap so that the same data can be reused across two windows in
    // `dropIsHandledAfterTheDropReturns` and freed only when the test ends.
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

// A drag that enters the window and is dropped on it. Qt hands a drop only to the widget that
// took the drag's entry.
void dragAndDrop(QWidget* target, const QMimeData* data)
{
    // The entry event goes first so that the window gets the chance to accept the drag before the
    // drop arrives. Both events are sent synchronously, so the window has handled the drop by the
    // time this function returns.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // The drop carries the same point and copy action as the entry. The drop event takes a
    // floating-point position where the entry event takes an integer one.
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

} // namespace

// Each private slot is one test function. QtTest runs the slots in declaration order, and for
// every `name_data` slot it runs `name` once per row of that table. Each test builds its own
// window or dialog on the stack, so no state carries over from one test to the next.
class tst_Forms : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowFrame();
    void mainWindowActions_data();
    void mainWindowActions();
    void mainWindowMenus();
    void mainWindowEngineListAndDerivedValues();
    void mainWindowLabelsAndBuddies_data();
    void mainWindowLabelsAndBuddies();
    void mainWindowTooltips_data();
    void mainWindowTooltips();
    void mainWindowTabOrder();
    void mainWindowWidgetKinds();
    void commandsWithoutSlotRespondToShortcuts_data();
    void commandsWithoutSlotRespondToShortcuts();
    void languageChangeRestoresTexts();

    // The drop tests use `FileOpenRecorder` and `dragAndDrop` together: a drop is judged by the
    // file-open events that reach the application, not by anything inside the window.
    void dragEnterAcceptsOnlyUrls();
    void dropOpensFirstLocalFile_data();
    void dropOpensFirstLocalFile();
    void dropIsHandledAfterTheDropReturns();

    void thrustDataDialogForm();
    void thrustDataDialogShortcutsPressButtons_data();
    void thrustDataDialogShortcutsPressButtons();

    void graphLimitsDialogForm();
    void graphLimitsDialogEndings_data();
    void graphLimitsDialogEndings();
    void graphPropertiesDialogForm();
    void graphPropertiesDialogAxisTexts_data();
    void graphPropertiesDialogAxisTexts();
    void graphPropertiesDialogStyleButtons();
    void graphPropertiesDialogEndings_data();
    void graphPropertiesDialogEndings();
    void graphPropertiesDialogNoNarrowerThanSample();

    void aboutBoxForm();
    void aboutBoxOkAccepts();
    void preferencesForm();
};

// Checks the window's top-level structure: its name, size and title, that it accepts drops, and
// which widgets fill the central area, the splitter and the tabs.
void tst_Forms::mainWindowFrame()
{
    // Uses the constructor with all its arguments given explicitly as null pointers and empty
    // flags. The other tests build the window with its default arguments.
    MainScreen window(nullptr, nullptr, Qt::WindowFlags());
    QCOMPARE(window.objectName(), QStringLiteral("MainScreen_gui"));
    // The exact size is compared, so any change to the form's geometry must be made here too.
    QCOMPARE(window.size(), QSize(774, 681));
    QCOMPARE(window.windowTitle(), QStringLiteral("Brennix"));
    QVERIFY(window.acceptDrops());
    QVERIFY(window.findChild<QStatusBar*>());
    QCOMPARE(window.centralWidget(), window.ui.widget);
    QCOMPARE(window.menuBar(), window.ui.MenuBar);

    // Despite the splitter's name, Qt::Vertical stacks its panes top to bottom: `layout18` above
    // `lowerPanel`, which holds the thrust graph.
    QCOMPARE(window.ui.horzSplitter->orientation(), Qt::Vertical);
    QCOMPARE(window.ui.horzSplitter->count(), 2);
    QCOMPARE(window.ui.horzSplitter->widget(0), window.ui.layout18);
    QCOMPARE(window.ui.horzSplitter->widget(1), window.ui.lowerPanel);

    // The tab widget must start on its first page, Basic information. Pages are matched by object
    // name and title together; for example, the CG Curve page is named `TabPage`, and the CG graph
    // is placed on it.
    QTabWidget* tabs = window.ui.tabData;
    QVERIFY(tabs->documentMode());
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->count(), 4);
    const QStringList pages = {"basicInfoTab", "massCurveTab", "TabPage", "advData"};
    const QStringList titles = {"Basic information", "Mass curve", "CG Curve", "Advanced data"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(tabs->widget(i)->objectName(), pages.at(i));
        QCOMPARE(tabs->tabText(i), titles.at(i));
    }
    // The engine group keeps a fixed width, and the calculated data group has no title, a fixed
    // height policy and a minimum height of 30.
    QCOMPARE(window.ui.m_engineSelectGroup->title(), QStringLiteral("Engines"));
    QCOMPARE(window.ui.m_engineSelectGroup->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(window.ui.calculatedDataGroup->title(), QString());
    QCOMPARE(window.ui.calculatedDataGroup->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(window.ui.calculatedDataGroup->minimumHeight(), 30);

    // The thrust graph takes focus both from clicks and from Tab, which is why it appears in the
    // focus chain checked by `mainWindowTabOrder`.
    QCOMPARE(window.ui.m_GraphPaperControl->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(window.ui.m_GraphPaperControl->parentWidget(), window.ui.lowerPanel);
    QCOMPARE(window.ui.m_massCurveGraph->parentWidget(), window.ui.massCurveTab);
    QCOMPARE(window.ui.m_cgCurveGraph->parentWidget(), window.ui.TabPage);
}

// One row per action: the text shown in menus, the icon text, the shortcut as a key sequence
// string (empty means none), and whether an icon is set.
void tst_Forms::mainWindowActions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("iconText");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("hasIcon");

    // When no icon text is set, Qt derives it from the text by removing ampersands and a trailing
    // ellipsis; for example, "&Open..." gives "Open". Rows whose icon text still holds "&" or
    // "..." therefore have their icon text set explicitly.
    const struct {
        const char* name;
        const char* text;
        const char* iconText;
        const char* shortcut;
        bool icon;
    } rows[] = {
        {"fileNewAction", "&New", "New", "Ctrl+N", true},
        {"fileOpenAction", "&Open...", "Open", "Ctrl+O", true},
        {"fileSaveAction", "&Save", "Save", "Ctrl+S", true},
        {"fileSaveAsAction", "Save &As...", "Save As", "", true},
        {"factoryReset", "Factory Reset", "Factory Reset", "", false},
        {"fileAppendAction", "&Append...", "&Append...", "Ctrl+A", false},
        {"fileSplitAction", "Split...", "Split...", "", false},
        {"filePrintAction", "&Print...", "Print", "Ctrl+P", true},
        {"fileExitAction", "E&xit", "Exit", "", false},
        {"editUndoAction", "&Undo", "Undo", "Ctrl+Z", true},
        {"editRedoAction", "&Redo", "Redo", "Ctrl+Y", true},
        {"editCutAction", "&Cut", "Cut", "Ctrl+X", true},
        {"editCopyAction", "C&opy", "Copy", "Ctrl+C", true},
        {"editPasteAction", "&Paste", "Paste", "Ctrl+V", true},
        {"editFindAction", "&Find...", "Find", "Ctrl+F", true},
        {"editSortAction", "Sort...", "Sort...", "", false},
        {"editReplaceManufacturerAction", "Replace manufacturer...", "Replace manufacturer...", "", false},
        {"viewTime_ordered_dataAction", "&Time ordered data...", "&Time ordered data...", "", false},
        {"helpContentsAction", "&Contents...", "Contents", "", false},
        {"helpIndexAction", "&Index...", "Index", "", false},
        {"helpAboutAction", "&About", "About", "", false},
        {"whatsThisAction", "What's this ?", "What's this ?", "", false},
        {"viewAdvancedSettingsAction", "&Advanced settings...",
         "View or changed the advanced settings for the selected engine.", "", false},
        {"separatornew_itemAction", "new item", "new item", "", false},
        // No text of their own: Qt shows the icon text.
        {"Action", "Unnamed", "Unnamed", "", false},
        {"Action_5", "Unnamed", "Unnamed", "", false},
    };
    // The object name doubles as the row name, so a failure report names the action directly.
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.name << row.text << row.iconText << row.shortcut << row.icon;
}

// Checks each action from the table: it is owned by the window, its texts and shortcut match, its
// icon can really be drawn, and it starts out enabled.
void tst_Forms::mainWindowActions()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, iconText);
    QFETCH(QString, shortcut);
    QFETCH(bool, hasIcon);

    // The window is built with its default arguments. Actions are looked up as direct or nested
    // children of the window.
    MainScreen window;
    auto* action = window.findChild<QAction*>(name);
    QVERIFY(action);
    // The action's parent must be the window itself, not a menu, so the action lives as long as
    // the window whether or not any menu shows it.
    QCOMPARE(action->parent(), &window);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->iconText(), iconText);
    // An empty string gives an empty key sequence, so rows without a shortcut require that the
    // action has none.
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    // For rows marked with an icon, drawing a 22 by 22 pixmap must actually produce an image, so
    // an icon that is set but yields no picture fails the test.
    QCOMPARE(!action->icon().isNull(), hasIcon);
    if (hasIcon)
        QVERIFY(!action->icon().pixmap(22, 22).isNull());
    // Every listed action must start enabled; the form disables none of them.
    QVERIFY(action->isEnabled());
}

// Checks the menu bar's layout: four menus with a separator before Help, and the exact order of
// actions and separators inside each menu.
void tst_Forms::mainWindowMenus()
{
    MainScreen window;
    // The menu bar holds exactly five entries: File, Edit and View, then a separator, then Help.
    const QList<QAction*> bar = window.ui.MenuBar->actions();
    QCOMPARE(bar.size(), 5);
    QCOMPARE(bar.at(0)->menu(), window.ui.fileMenu);
    QCOMPARE(bar.at(1)->menu(), window.ui.editMenu);
    QCOMPARE(bar.at(2)->menu(), window.ui.ViewMenu);
    QVERIFY(bar.at(3)->isSeparator());
    QCOMPARE(bar.at(4)->menu(), window.ui.helpMenu);
    QCOMPARE(window.ui.fileMenu->title(), QStringLiteral("&File"));
    QCOMPARE(window.ui.editMenu->title(), QStringLiteral("&Edit"));
    QCOMPARE(window.ui.ViewMenu->title(), QStringLiteral("&View"));
    QCOMPARE(window.ui.helpMenu->title(), QStringLiteral("&Help"));

    // Turns a menu into a list of object names with "|" in place of each separator, so both the
    // order of the actions and the position of the separators are compared in one check.
    auto names = [](QMenu* menu) {
        QStringList list;
        for (QAction* a : menu->actions())
            list << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        return list;
    };
    // File holds the four file actions and factory reset, then append and split, then print, then
    // exit, with a separator between each group.
    QCOMPARE(names(window.ui.fileMenu),
             QStringList({"fileNewAction", "fileOpenAction", "fileSaveAction", "fileSaveAsAction", "factoryReset",
                          "|", "fileAppendAction", "fileSplitAction", "|", "filePrintAction", "|",
                          "fileExitAction"}));
    QCOMPARE(names(window.ui.editMenu),
             QStringList({"editUndoAction", "editRedoAction", "|", "editCutAction", "editCopyAction",
                          "editPasteAction", "|", "editFindAction", "|", "editSortAction",
                          "editReplaceManufacturerAction"}));
    QCOMPARE(names(window.ui.ViewMenu), QStringList({"viewTime_ordered_dataAction"}));
    QCOMPARE(names(window.ui.helpMenu),
             QStringList({"helpContentsAction", "helpIndexAction", "|", "helpAboutAction", "whatsThisAction"}));

    // The actions that belong to no menu exist but are shown nowhere.
    for (const char* name : {"viewAdvancedSettingsAction", "separatornew_itemAction", "Action", "Action_2",
                             "Action_3", "Action_4", "Action_5"}) {
        // These are actions the window creates but no menu shows: they must exist and have no
        // widgets associated with them. The list also includes `Action_2`, `Action_3` and
        // `Action_4`, which the actions table does not check.
        auto* action = child<QAction>(&window, name);
        QVERIFY2(action, name);
        // An empty `associatedWidgets` means no menu or toolbar has the action added to it.
        QVERIFY2(action->associatedWidgets().isEmpty(), name);
    }
}

// Checks the engine list, the buttons next to it and the read-only derived values, including where
// each derived value sits in its grid.
void tst_Forms::mainWindowEngineListAndDerivedValues()
{
    MainScreen window;
    // The form gives the table one column and three rows with numbered headers "1", "2" and "3",
    // and the row count is compared exactly.
    QTableWidget* table = window.ui.m_EngineTable;
    QCOMPARE(table->columnCount(), 1);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("1"));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(table->verticalHeaderItem(row)->text(), QString::number(row + 1));
    // Multi-selection lets a click toggle a row without clearing the other selected rows.
    QCOMPARE(table->selectionMode(), QAbstractItemView::MultiSelection);
    QCOMPARE(table->frameShape(), QFrame::StyledPanel);
    QCOMPARE(table->frameShadow(), QFrame::Sunken);
    QCOMPARE(table->lineWidth(), 2);
    QCOMPARE(table->midLineWidth(), 0);

    QCOMPARE(window.ui.m_AddEngineButton->text(), QStringLiteral("Add new engine..."));
    QCOMPARE(window.ui.m_DeleteEngineButton->text(), QStringLiteral("Delete the selected engine"));
    QCOMPARE(window.ui.SetNewGraphLimitsButton->text(), QStringLiteral("Set Time / Thrust limits..."));
    QCOMPARE(window.ui.SetGraphDisplayProperties->text(), QStringLiteral("Set graph display properties..."));
    QCOMPARE(window.ui.autoCalcMassCurve->text(), QStringLiteral("Calculate mass burn curve."));
    QCOMPARE(window.ui.autoCalcCGCurve->text(), QStringLiteral("Calculate CG curve."));

    QCOMPARE(window.ui.avgThrustEdit->text(), QStringLiteral("0"));
    // The six derived values are shown in line edits that are read-only but enabled and framed, so
    // the user can still select and copy the values.
    for (QLineEdit* edit : {window.ui.avgThrustEdit, window.ui.peakThrustEdit, window.ui.burnTimeEdit,
                            window.ui.totImpulseEdit, window.ui.ispEdit, window.ui.massFractionEdit}) {
        QVERIFY2(edit->isReadOnly(), qPrintable(edit->objectName()));
        QVERIFY2(edit->isEnabled(), qPrintable(edit->objectName()));
        QVERIFY2(edit->hasFrame(), qPrintable(edit->objectName()));
    }
    for (QLineEdit* edit : {window.ui.peakThrustEdit, window.ui.burnTimeEdit, window.ui.totImpulseEdit})
        QCOMPARE(edit->text(), QString());

    // Every combo box starts empty: the controller fills them.
    const QList<QComboBox*> boxes = window.findChildren<QComboBox*>();
    // This counts every combo box in the window, units boxes included, and each one must be empty.
    // Adding or removing a combo box anywhere in the window changes this count.
    QCOMPARE(boxes.size(), 13);
    for (QComboBox* box : boxes)
        QVERIFY2(box->count() == 0, qPrintable(box->objectName()));
    // The manufacturer box is editable, so it has a line edit inside it; `verifyTabOrder` skips
    // that line edit when it walks the focus chain.
    QVERIFY(window.ui.engMfgCombo->isEditable());
    QVERIFY(!window.ui.engTypeCombo->isEditable());

    // Derived values: labels above their values, left-aligned.
    const QStringList labels = {"avgThrustLabel", "peakThrustLabel", "burnTimeLabel", "totImpulseLabel", "IspLabel",
                                "massFractionLabel"};
    const QStringList texts = {"Average thrust:", "Peak thrust:", "Burn time:", "Total impulse:",
                               "Specific impulse:", "Mass fraction:"};
    // Row 0 of `gridLayout2` holds the six labels, one per column, in the order of the lists
    // above.
    for (int column = 0; column < labels.size(); ++column) {
        // A missing cell fails the test here, before the label is cast and dereferenced.
        QLayoutItem* item = window.ui.gridLayout2->itemAtPosition(0, column);
        QVERIFY(item && item->widget());
        auto* label = qobject_cast<QLabel*>(item->widget());
        QCOMPARE(label->objectName(), labels.at(column));
        QCOMPARE(label->text(), texts.at(column));
        QVERIFY(label->alignment() & Qt::AlignLeft);
    }
    // Row 1 holds the values. Columns 0 and 3 hold small layouts that pair an edit with its units
    // box, while column 2 holds only the burn time edit, which has no units box.
    QCOMPARE(window.ui.gridLayout2->itemAtPosition(1, 0)->layout(), window.ui.hboxLayout8);
    QCOMPARE(window.ui.gridLayout2->itemAtPosition(1, 2)->widget(), window.ui.burnTimeEdit);
    QCOMPARE(window.ui.gridLayout2->itemAtPosition(1, 3)->layout(), window.ui.hboxLayout10);
    QCOMPARE(window.ui.hboxLayout10->itemAt(1)->widget(), window.ui.totalImpulseUnits);
}

// One row per labelled engine field: the label's name, its text, the name of its buddy (empty when
// there is none), and the grid row it sits in.
void tst_Forms::mainWindowLabelsAndBuddies_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("buddy");
    QTest::addColumn<int>("row");

    QTest::newRow("manufacturer") << "engMfgLabel" << "&Manufacturer:" << "engMfgCombo" << 0;
    QTest::newRow("code") << "engCodeLabel" << "Engine &code:" << "engCodeEdit" << 1;
    // The engine type label has no ampersand in its text and no buddy, so the type box has no
    // mnemonic key.
    QTest::newRow("type") << "engTypeLabel" << "Engine type:" << "" << 2;
    QTest::newRow("delays") << "ejectionLabel" << "E&jection delays:" << "ejectionEdit" << 3;
    QTest::newRow("diameter") << "diameterLabel" << "&Diameter:" << "diameterEdit" << 4;
    QTest::newRow("length") << "lengthLabel" << "&Length:" << "lengthEdit" << 5;
    QTest::newRow("initial mass") << "initWtLabel" << "&Initial mass:" << "initWtEdit" << 6;
    QTest::newRow("propellant mass") << "propWtLabel" << "&Propellant mass:" << "propWtEdit" << 7;
}

// Checks that each label sits in column 0 of the field grid and, through its mnemonic, moves focus
// to the right editor.
void tst_Forms::mainWindowLabelsAndBuddies()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QString, buddy);
    QFETCH(int, row);

    MainScreen window;
    auto* l = window.findChild<QLabel*>(label);
    QVERIFY(l);
    QCOMPARE(l->text(), text);
    // The alignment is compared exactly, flags and all, so adding or removing any alignment flag
    // fails the test.
    QCOMPARE(l->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    QVERIFY(!l->wordWrap());
    // When there is no buddy, the empty string stands for it, which matches the empty buddy name
    // in the engine type row.
    QCOMPARE(l->buddy() ? l->buddy()->objectName() : QString(), buddy);
    QCOMPARE(window.ui.gridLayout->itemAtPosition(row, 0)->widget(), l);
    // From row 4 onward (diameter, length, initial mass, propellant mass) column 1 holds a row
    // layout: the editor first, then a units combo box.
    if (row >= 4) {
        // The editor and its units box share one row layout; the box keeps a fixed height.
        QLayout* pair = window.ui.gridLayout->itemAtPosition(row, 1)->layout();
        // A missing row layout fails the test here, before its items are read.
        QVERIFY(pair);
        QCOMPARE(pair->itemAt(0)->widget()->objectName(), buddy);
        QWidget* units = pair->itemAt(1)->widget();
        QVERIFY(qobject_cast<QComboBox*>(units));
        QCOMPARE(units->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(units->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }
}

// `toolTip` is either the exact expected text or empty, and an empty value only requires the
// tooltip to be non-empty. The `whatsThis` column uses three cases: "-" means it must be empty, an
// empty string means it must look like rich text, and anything else must match exactly.
void tst_Forms::mainWindowTooltips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("whatsThis"); // empty: described only, checked to exist

    // The engine list row requires this exact tooltip, while its What's This text only has to look
    // like rich text.
    QTest::newRow("engine list") << "m_EngineTable" << "Engines stored in the current file." << "";
    QTest::newRow("add") << "m_AddEngineButton" << "Add a new engine to the current file." << "";
    QTest::newRow("delete") << "m_DeleteEngineButton" << "Delete the selected engine from the current file." << "";
    QTest::newRow("manufacturer") << "engMfgCombo" << "The name of the engine manufacturer." << "";
    QTest::newRow("code") << "engCodeEdit" << "The engine id code. (Example: C6)" << "";
    QTest::newRow("diameter") << "diameterEdit" << "The O.D. of the engine casing." << "";
    // For the diameter units box, the "-" requires the What's This text to be empty.
    QTest::newRow("diameter units") << "diameterUnits" << "Engine diameter display units." << "-";
    QTest::newRow("length") << "lengthEdit" << "The length of the engine casing."
                            << "<p>This is the maximum length of the engine casing.</p>";
    QTest::newRow("initial mass") << "initWtEdit" << "The pre launch mass of the engine." << "";
    QTest::newRow("propellant") << "propWtEdit" << "The propellant mass for the engine." << "";
    QTest::newRow("auto mass") << "autoCalcMassCurve" << "Automatically calculate the propellant mass curve." << "";
    QTest::newRow("mass graph") << "m_massCurveGraph" << "Propellant mass Vs. Time curve." << "-";
    QTest::newRow("auto cg") << "autoCalcCGCurve" << "Automatically calculate the CG location curve." << "";
    QTest::newRow("cg graph") << "m_cgCurveGraph" << "Engine CG Vs. Time curve." << "-";
    QTest::newRow("average") << "avgThrustEdit" << "The average thrust of the engine."
                             << "<p>This is the calculated average thrust of the engine.</p>";
    QTest::newRow("peak") << "peakThrustEdit" << "The maximum thrust produced by the engine."
                          << "<p>The calculated peak thrust for the engine is the value of the largest thrust data "
                             "point.</p>";
    QTest::newRow("burn time") << "burnTimeEdit" << "The burn time for the engine in seconds."
                               << "<p>The calculated burn time for the engine is the time value of the last "
                                  "Time/Thrust data point specified.</p>";
    QTest::newRow("impulse") << "totImpulseEdit" << "The toal thrust produced by the engine."
                             << "<p>The total impulse value is the total thrust produced by the engine over it's "
                                "burn time. This value is calculated by integrating the thrust curve from time t=0 "
                                "to time t=burnout time.</p>";
    QTest::newRow("isp") << "ispEdit" << "The average specific impulse for the engine." << "";
    QTest::newRow("mass fraction") << "massFractionEdit" << "The mass fraction for the engine."
                                   << "<p>The mass fraction is the ratio of propellant mass over the total mass of "
                                      "the engine.</p>";
    QTest::newRow("thrust graph") << "m_GraphPaperControl" << "Time / Thrust graph for the current engine." << "";
    QTest::newRow("limits") << "SetNewGraphLimitsButton" << "Set time and thrust limits for the graph." << "";
    QTest::newRow("properties") << "SetGraphDisplayProperties"
                                << "Specify the display properties of the time based engine data." << "";
    // Both columns are empty here: the delay edit needs some tooltip, and What's This text that
    // looks like rich text.
    QTest::newRow("delays") << "ejectionEdit" << "" << "";

    // Actions.
    QTest::newRow("what's this") << "whatsThisAction" << "Enter What's This? mode." << "-";
    // For the actions, the exact What's This text is compared, including the newlines between the
    // tags.
    QTest::newRow("append") << "fileAppendAction" << "Append an engine file."
                            << "<h1>File Append</h1>\n<p>Select this option if you want to append the contents of "
                               "another engine file to the currently opened engine data file.\n</p>";
    QTest::newRow("split") << "fileSplitAction" << "Split the current file into single engine files."
                           << "<h1>File split</h1>\n<p>Select this option to split the currently opened engine data "
                              "file into separate files each containing the definition of a single engine. You can "
                              "specify the output path and a file name prefix that will be used to create the new "
                              "file names.\n</p>";
    QTest::newRow("sort") << "editSortAction" << ""
                          << "<h1>Sort...</h1>\n<p>Selecting this option will display the engine database sort "
                             "screen. From here you can select up to two sort keys and the sort order.</p>";
    QTest::newRow("replace") << "editReplaceManufacturerAction" << ""
                             << "<h1>Replace manufacturer</h1>\n<p>Replace all of the Manufacturer names in the "
                                "current engine data file with the same name.<br>\nA screen will be displayed from "
                                "which you can choose a new manufactuer name.</p>";
}

// Checks one element's tooltip and What's This text against the rules described in its data table.
void tst_Forms::mainWindowTooltips()
{
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    QFETCH(QString, whatsThis);

    MainScreen window;
    QString tip;
    QString help;
    // Actions are looked up first and widgets second, so a name is always read from an action if
    // an action has it.
    if (auto* action = window.findChild<QAction*>(name)) {
        tip = action->toolTip();
        help = action->whatsThis();
    } else {
        QWidget* widget = window.findChild<QWidget*>(name);
        QVERIFY(widget);
        tip = widget->toolTip();
        help = widget->whatsThis();
    }
    // An empty expected tooltip only requires the element to have some tooltip, without fixing its
    // words.
    if (toolTip.isEmpty())
        QVERIFY(!tip.isEmpty());
    else
        QCOMPARE(tip, toolTip);
    // `Qt::mightBeRichText` is a heuristic that looks for something like a tag near the start of
    // the text. Plain text fails it, so the empty case requires markup without fixing what it
    // says.
    if (whatsThis == QLatin1String("-"))
        QVERIFY(help.isEmpty());
    else if (whatsThis.isEmpty())
        QVERIFY(Qt::mightBeRichText(help));
    else
        QCOMPARE(help, whatsThis);
}

// Checks the order in which Tab moves through the main window's editable widgets, from the engine
// list to the tab bar.
void tst_Forms::mainWindowTabOrder()
{
    MainScreen window;
    // Read-only derived values and units boxes take part in the chain too. The burn time edit is
    // followed straight by the total impulse edit, because burn time has no units box.
    verifyTabOrder(&window,
                   {"m_EngineTable", "m_AddEngineButton", "m_DeleteEngineButton", "engMfgCombo", "engCodeEdit",
                    "engTypeCombo", "ejectionEdit", "diameterEdit", "diameterUnits", "lengthEdit", "lengthUnits",
                    "initWtEdit", "initWtUnits", "propWtEdit", "propWtUnits", "avgThrustEdit", "avgThrustUnits",
                    "peakThrustEdit", "peakThrustUnits", "burnTimeEdit", "totImpulseEdit", "totalImpulseUnits",
                    "ispEdit", "massFractionEdit", "m_GraphPaperControl", "SetNewGraphLimitsButton",
                    "SetGraphDisplayProperties", "autoCalcMassCurve", "massUnits", "autoCalcCGCurve", "cgUnits",
                    "engThroatDiaEdit", "engThroatDiaUnits", "engExitDiaEdit", "engExitDiaUnits", "tabData"});
}

// Each widget is checked by object name and class.
void tst_Forms::mainWindowWidgetKinds()
{
    // The controller and the binders reach these widgets by their member names and kinds.
    MainScreen window;
    // Class names are given as strings because `inherits` compares names in the meta-object chain,
    // so a subclass of the named class also passes.
    const struct {
        const char* name;
        const char* className;
    } widgets[] = {
        {"engMfgCombo", "QComboBox"},        {"engCodeEdit", "QLineEdit"},       {"engTypeCombo", "QComboBox"},
        {"ejectionEdit", "QLineEdit"},       {"diameterEdit", "QLineEdit"},      {"lengthEdit", "QLineEdit"},
        {"initWtEdit", "QLineEdit"},         {"propWtEdit", "QLineEdit"},        {"commentsEdit", "QTextEdit"},
        {"massUnits", "QComboBox"},          {"cgUnits", "QComboBox"},           {"engThroatDiaEdit", "QLineEdit"},
        {"engThroatDiaUnits", "QComboBox"},  {"engExitDiaEdit", "QLineEdit"},    {"engExitDiaUnits", "QComboBox"},
        {"avgThrustUnits", "QComboBox"},     {"peakThrustUnits", "QComboBox"},   {"autoCalcCGCurve", "QCheckBox"},
        {"m_GraphPaperControl", "GraphPaper"}, {"m_massCurveGraph", "GraphPaper"}, {"m_cgCurveGraph", "GraphPaper"},
        {"commentsLabel", "QLabel"},         {"engThroatDiaLabel", "QLabel"},    {"engExitDiaLabel", "QLabel"},
        {"massUnitsLabel", "QLabel"},        {"cgUnitsLabel", "QLabel"},
    };
    // A missing widget fails with its name before `inherits` is called on it.
    for (const auto& w : widgets) {
        QWidget* widget = child<QWidget>(&window, w.name);
        QVERIFY2(widget, w.name);
        QVERIFY2(widget->inherits(w.className), w.name);
    }
    QCOMPARE(window.ui.commentsLabel->text(), QStringLiteral("Comments:"));
    QCOMPARE(window.ui.engThroatDiaLabel->text(), QStringLiteral("Throat diameter:"));
    QCOMPARE(window.ui.engExitDiaLabel->text(), QStringLiteral("Exit diameter:"));
    QCOMPARE(window.ui.massUnitsLabel->text(), QStringLiteral("Mass units:"));
    QCOMPARE(window.ui.cgUnitsLabel->text(), QStringLiteral("CG Units:"));
    // In `gridLayout1`, row 1, column 2 holds the exit diameter units box.
    QCOMPARE(window.ui.gridLayout1->itemAtPosition(1, 2)->widget(), window.ui.engExitDiaUnits);
}

// Each row pairs an action with the letter that, together with Control, forms its shortcut from
// the actions table.
void tst_Forms::commandsWithoutSlotRespondToShortcuts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("key");

    QTest::newRow("print") << "filePrintAction" << int(Qt::Key_P);
    QTest::newRow("undo") << "editUndoAction" << int(Qt::Key_Z);
    QTest::newRow("redo") << "editRedoAction" << int(Qt::Key_Y);
    QTest::newRow("cut") << "editCutAction" << int(Qt::Key_X);
    QTest::newRow("copy") << "editCopyAction" << int(Qt::Key_C);
    QTest::newRow("paste") << "editPasteAction" << int(Qt::Key_V);
    QTest::newRow("find") << "editFindAction" << int(Qt::Key_F);
    QTest::newRow("open") << "fileOpenAction" << int(Qt::Key_O);
}

// Checks that each listed shortcut fires its action exactly once and changes neither the window
// title nor the window's visibility.
void tst_Forms::commandsWithoutSlotRespondToShortcuts()
{
    QFETCH(QString, action);
    QFETCH(int, key);

    MainScreen window;
    // Shortcuts with the default window context fire only in the active window, so the test waits
    // for activation and fails if the window never becomes active.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus on a widget that takes no editing shortcuts of its own.
    window.ui.m_AddEngineButton->setFocus();

    // Focus goes to a push button because a focused line edit would take keys like Ctrl+C or
    // Ctrl+V for itself, and the action would then never fire.
    auto* a = window.findChild<QAction*>(action);
    QSignalSpy triggered(a, &QAction::triggered);
    const QString title = window.windowTitle();
    // Control is added here; the table holds only the letter.
    pressKey(&window, key, Qt::ControlModifier);
    // Exactly one trigger means the shortcut is neither ambiguous with another one nor delivered
    // twice.
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(window.windowTitle(), title);
    QVERIFY(window.isVisible());
}

// Calls `languageChange` on the main window and on the graph properties dialog, then checks that
// each one puts its form texts back.
void tst_Forms::languageChangeRestoresTexts()
{
    MainScreen window;
    // Three things are changed first: an action's text, a derived value, and the title, to which a
    // file name has been added.
    window.ui.fileSaveAction->setText(QStringLiteral("x"));
    window.ui.avgThrustEdit->setText(QStringLiteral("12.5"));
    window.setWindowTitle(QStringLiteral("Brennix - a.eng"));
    // `invokeMethod` by name works only for slots and invokable methods; it returns false
    // otherwise, and the check fails.
    QVERIFY(QMetaObject::invokeMethod(&window, "languageChange"));
    QCOMPARE(window.ui.fileSaveAction->text(), QStringLiteral("&Save"));
    // Restoring the texts also puts the derived value back to "0" and removes the file name from
    // the title, so calling this method resets what the window shows.
    QCOMPARE(window.ui.avgThrustEdit->text(), QStringLiteral("0"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Brennix"));

    GraphPropertiesDialog dialog;
    dialog.ui.timeGroup->setTitle(QString());
    QVERIFY(QMetaObject::invokeMethod(&dialog, "languageChange"));
    QCOMPARE(dialog.ui.timeGroup->title(), QStringLiteral("Time axis (X)"));
}

// Checks that entering a drag is accepted for URL data and refused for plain text, even when that
// text is a path.
void tst_Forms::dragEnterAcceptsOnlyUrls()
{
    MainScreen window;
    QMimeData text;
    text.setText(QStringLiteral("/tmp/motor.eng"));
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Events start out accepted, so the flag is cleared before sending. After that, only the
    // window's own handler can set it back to accepted.
    refused.setAccepted(false);
    QCoreApplication::sendEvent(&window, &refused);
    QVERIFY(!refused.isAccepted());

    QMimeData urls;
    // A web URL is enough to accept the entry. Whether a URL is a local file only matters when the
    // drop arrives.
    urls.setUrls({QUrl(QStringLiteral("https://example.com/motor.eng"))});
    QDragEnterEvent accepted(QPoint(10, 10), Qt::CopyAction, &urls, Qt::LeftButton, Qt::NoModifier);
    accepted.setAccepted(false);
    QCoreApplication::sendEvent(&window, &accepted);
    QVERIFY(accepted.isAccepted());
    // The window accepts the drag with the copy action it proposes.
    QCOMPARE(accepted.dropAction(), Qt::CopyAction);
}

// Each row lists the URLs of one drop and the path expected to reach the application, or an empty
// string when no file should be opened.
void tst_Forms::dropOpensFirstLocalFile_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("opened"); // empty: nothing is opened

    // These paths are only passed around, never opened, so the files do not need to exist.
    const QUrl web(QStringLiteral("https://example.com/web.eng"));
    const QUrl a = QUrl::fromLocalFile(QStringLiteral("/data/a.eng"));
    const QUrl b = QUrl::fromLocalFile(QStringLiteral("/data/b.vxe"));
    const QUrl c = QUrl::fromLocalFile(QStringLiteral("/data/c.tqm"));

    // With several local files, only the first is handed on: b, a, c opens b. Non-local URLs are
    // skipped, so web, c opens c.
    QTest::newRow("one file") << QList<QUrl>{a} << "/data/a.eng";
    QTest::newRow("three files open the first") << QList<QUrl>{b, a, c} << "/data/b.vxe";
    QTest::newRow("web then local") << QList<QUrl>{web, c} << "/data/c.tqm";
    QTest::newRow("only web") << QList<QUrl>{web} << "";
    QTest::newRow("no urls") << QList<QUrl>{} << "";

    QList<QUrl> late;
    // `late` holds `MaxDroppedUrls` web URLs followed by the local file, so the local file lies
    // one place beyond the limit and must not be opened. With the limit of 32 that the row names
    // give, this list has 33 entries.
    for (int i = 0; i < MainScreen::MaxDroppedUrls; ++i)
        late << web;
    late << a;
    QTest::newRow("local file after 32 others") << late << "";
    // `mid(1, MaxDroppedUrls - 1)` keeps `MaxDroppedUrls - 1` web URLs, and appending the local
    // file makes it the last of exactly `MaxDroppedUrls` entries, so it is still examined and
    // opened. Together the two rows pin the limit down to the exact count.
    QList<QUrl> last = late.mid(1, MainScreen::MaxDroppedUrls - 1);
    last << a;
    QTest::newRow("local file as the 32nd") << last << "/data/a.eng";

    // A relative local path is resolved against the current directory before it is handed on, so
    // the test builds the expected absolute path the same way.
    QTest::newRow("relative path made absolute")
        << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("sub/d.eng"))} << QDir::current().absoluteFilePath("sub/d.eng");
    // There is no filter on file endings: a .txt path is handed on just like an engine file.
    QTest::newRow("any ending is handed on")
        << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/data/notes.txt"))} << "/data/notes.txt";
}

// Drops one row's URLs on a fresh window and compares the file-open requests that reach the
// application.
void tst_Forms::dropOpensFirstLocalFile()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, opened);

    MainScreen window;
    // The recorder is created after the window and before the drop, so it catches only events
    // caused by this drop.
    FileOpenRecorder recorder;
    QScopedPointer<QMimeData> data(urlData(urls));
    dragAndDrop(&window, data.data());
    // The request is posted rather than handled during the drop, so one pass of the event loop is
    // needed before it is recorded.
    QCoreApplication::processEvents();

    // An empty expectation requires that nothing was recorded at all; otherwise the list must hold
    // exactly that one path.
    if (opened.isEmpty())
        QVERIFY(recorder.files.isEmpty());
    else
        QCOMPARE(recorder.files, QStringList{opened});
}

// Checks that the file request waits for the event loop, and that it still arrives when the window
// is destroyed before the loop runs.
void tst_Forms::dropIsHandledAfterTheDropReturns()
{
    // The file reaches the application only from the event loop, so a question about unsaved
    // changes never runs inside the drag and drop.
    MainScreen window;
    // This test uses its own recorder and data, apart from the data-driven drop test.
    FileOpenRecorder recorder;
    QScopedPointer<QMimeData> data(urlData({QUrl::fromLocalFile(QStringLiteral("/data/a.eng"))}));
    dragAndDrop(&window, data.data());
    // The recorder is empty right after `dragAndDrop` returns, which shows the request is queued
    // and not delivered during the drop.
    QVERIFY(recorder.files.isEmpty());
    // `QTRY_COMPARE` keeps running the event loop until the path arrives or the default timeout
    // passes.
    QTRY_COMPARE(recorder.files, QStringList{QStringLiteral("/data/a.eng")});

    // A window closed before the loop runs does not stop the file from opening; nothing of the
    // window is touched.
    recorder.files.clear();
    {
        // The window is destroyed at the closing brace, before any event loop runs, while the
        // queued request is still waiting.
        MainScreen gone;
        dragAndDrop(&gone, data.data());
    }
    // Exactly one request arrives from the destroyed window. The data, owned by the scoped
    // pointer, outlives both windows.
    QTRY_COMPARE(recorder.files.size(), 1);
}

// Checks the thrust data dialog's structure, its two tables and its buttons, and how it behaves
// when built with a parent.
void tst_Forms::thrustDataDialogForm()
{
    // The name passed in does not change the object name, which stays "ThrustDataDialog_gui".
    // Passing true as the third argument still leaves the dialog non-modal.
    ThrustDataDialog dialog(nullptr, "ignored", true, Qt::WindowFlags());
    QCOMPARE(dialog.objectName(), QStringLiteral("ThrustDataDialog_gui"));
    QCOMPARE(dialog.size(), QSize(490, 556));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Thrust Data"));
    QVERIFY(!dialog.isModal());

    // The data table comes with four columns and three rows of numbered headers from the form.
    QTableWidget* data = dialog.ui.m_DataList;
    QCOMPARE(data->columnCount(), 4);
    QCOMPARE(data->rowCount(), 3);
    for (int c = 0; c < 4; ++c)
        QCOMPARE(data->horizontalHeaderItem(c)->text(), QString::number(c + 1));
    for (int r = 0; r < 3; ++r)
        QCOMPARE(data->verticalHeaderItem(r)->text(), QString::number(r + 1));
    QCOMPARE(data->toolTip(), QStringLiteral("Time based data."));

    // The entry table is one row high with no selection, and it stretches across the dialog while
    // keeping a fixed height.
    QTableWidget* add = dialog.ui.m_AddDataList;
    QCOMPARE(add->columnCount(), 4);
    QCOMPARE(add->rowCount(), 1);
    QCOMPARE(add->verticalHeaderItem(0)->text(), QStringLiteral("1"));
    QCOMPARE(add->horizontalHeaderItem(3)->text(), QStringLiteral("4"));
    QCOMPARE(add->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(add->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(add->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    QCOMPARE(dialog.ui.m_DeleteDataButton->text(), QStringLiteral("&Delete selected data"));
    QCOMPARE(dialog.ui.m_HideDialogButton->text(), QStringLiteral("&Hide this dialog"));
    // Each shortcut comes from the ampersand in its button text: "&Delete" gives Alt+D and "&Hide"
    // gives Alt+H.
    QCOMPARE(dialog.ui.m_DeleteDataButton->shortcut(), QKeySequence(QStringLiteral("Alt+D")));
    QCOMPARE(dialog.ui.m_HideDialogButton->shortcut(), QKeySequence(QStringLiteral("Alt+H")));
    // The inner box layout must be nested inside the outer one.
    QCOMPARE(dialog.ui.vboxLayout1->parent(), dialog.ui.vboxLayout);
    verifyTabOrder(&dialog, {"m_DataList", "m_DeleteDataButton", "m_HideDialogButton"});

    QWidget parent;
    // Built with a parent and Qt::Window, the dialog keeps its parent but is still a top-level
    // window of its own.
    ThrustDataDialog owned(&parent, nullptr, false, Qt::Window);
    QCOMPARE(owned.parentWidget(), &parent);
    QVERIFY(owned.isWindow());
}

// Each row is a letter pressed with Alt and the button whose mnemonic it is.
void tst_Forms::thrustDataDialogShortcutsPressButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::newRow("Alt+D") << int(Qt::Key_D) << "m_DeleteDataButton";
    QTest::newRow("Alt+H") << int(Qt::Key_H) << "m_HideDialogButton";
}

// Checks that each Alt mnemonic clicks only its own button and leaves the dialog open.
void tst_Forms::thrustDataDialogShortcutsPressButtons()
{
    QFETCH(int, key);
    QFETCH(QString, button);

    ThrustDataDialog dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Focus goes to the data table so that neither button has focus, and the press has to go
    // through the mnemonic.
    dialog.ui.m_DataList->setFocus();

    auto* pressed = dialog.findChild<QPushButton*>(button);
    // The other button is watched as well, to show that one key does not click both buttons.
    QPushButton* other = pressed == dialog.ui.m_DeleteDataButton ? dialog.ui.m_HideDialogButton
                                                                  : dialog.ui.m_DeleteDataButton;
    QSignalSpy clicked(pressed, &QAbstractButton::clicked);
    QSignalSpy otherClicked(other, &QAbstractButton::clicked);
    pressKey(&dialog, key, Qt::AltModifier);
    // A shortcut animates the press and clicks when the animation ends.
    QTRY_COMPARE(clicked.count(), 1);
    // By the time the first click has arrived, the other button must still have no click at all.
    QCOMPARE(otherClicked.count(), 0);
    // The form itself only reports the press; the dialog stays open.
    QVERIFY(dialog.isVisible());
}

// Checks the graph limits dialog's texts, grid layout and focus order.
void tst_Forms::graphLimitsDialogForm()
{
    QWidget parent;
    // The dialog is built with a parent, a name and a modal flag; its object name still comes from
    // the form.
    NewGraphLimitsDialog dialog(&parent, "limits", true, Qt::WindowFlags());
    QCOMPARE(dialog.parentWidget(), &parent);
    QCOMPARE(dialog.objectName(), QStringLiteral("NewGraphLimitsDialog_gui"));
    QCOMPARE(dialog.size(), QSize(522, 141));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Brennix - Select Graph Limits"));

    QCOMPARE(dialog.ui.newBurnTimeLabel->text(), QStringLiteral("New burn time limit in seconds:"));
    QCOMPARE(dialog.ui.newPeakThrustLabel->text(), QStringLiteral("New peak thrust:"));
    // The "Seconds" label stands in column 2 next to the burn time edit, where the peak thrust row
    // has its units box.
    QCOMPARE(dialog.ui.textLabel4->text(), QStringLiteral("Seconds"));
    QVERIFY(dialog.ui.newBurnTimeLabel->alignment() & Qt::AlignRight);
    QVERIFY(dialog.ui.newPeakThrustLabel->alignment() & Qt::AlignRight);
    QCOMPARE(dialog.ui.okButton->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.ui.cancelButtom->text(), QStringLiteral("Cancel"));
    // The units box starts empty.
    QCOMPARE(dialog.ui.newPeakThrustUnits->count(), 0);

    // The grid has two rows of three cells: a label, an edit, then a units label or units box.
    QGridLayout* grid = dialog.ui.gridLayout;
    QCOMPARE(grid->itemAtPosition(0, 0)->widget(), dialog.ui.newBurnTimeLabel);
    QCOMPARE(grid->itemAtPosition(0, 1)->widget(), dialog.ui.newBurnTimeEdit);
    QCOMPARE(grid->itemAtPosition(0, 2)->widget(), dialog.ui.textLabel4);
    QCOMPARE(grid->itemAtPosition(1, 0)->widget(), dialog.ui.newPeakThrustLabel);
    QCOMPARE(grid->itemAtPosition(1, 1)->widget(), dialog.ui.newPeakThrustEdit);
    QCOMPARE(grid->itemAtPosition(1, 2)->widget(), dialog.ui.newPeakThrustUnits);
    // Labels are not in the list because they do not take focus. The list ends at the cancel
    // button.
    verifyTabOrder(&dialog, {"newBurnTimeEdit", "newPeakThrustEdit", "newPeakThrustUnits", "okButton",
                             "cancelButtom"});
}

// Each row names a way of ending the dialog and the result expected from `finished`.
void tst_Forms::graphLimitsDialogEndings_data()
{
    QTest::addColumn<QString>("how");
    // A result of -1 means no result, because the dialog must still be open.
    QTest::addColumn<int>("result"); // -1: still open
    QTest::newRow("cancel button") << "cancel" << int(QDialog::Rejected);
    QTest::newRow("escape in an edit") << "escape" << int(QDialog::Rejected);
    // Clicking OK alone does not close this dialog.
    QTest::newRow("ok needs the controller") << "ok" << -1;
}

// Ends the dialog in one of the listed ways and checks whether it closed and with what result.
void tst_Forms::graphLimitsDialogEndings()
{
    QFETCH(QString, how);
    QFETCH(int, result);

    NewGraphLimitsDialog dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Focus goes to an edit so that the Escape row shows that a line edit passes Escape on to the
    // dialog.
    dialog.ui.newPeakThrustEdit->setFocus();
    // `finished` carries the result code as its only argument, which `first().first()` reads
    // below.
    QSignalSpy finished(&dialog, &QDialog::finished);

    // The cancel click and the Escape press both end the dialog before the call returns, which is
    // why this test checks the count straight away without `QTRY`.
    if (how == QLatin1String("cancel"))
        QTest::mouseClick(dialog.ui.cancelButtom, Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        pressKey(&dialog, Qt::Key_Escape);
    else
        QTest::mouseClick(dialog.ui.okButton, Qt::LeftButton);

    // For OK, the dialog must neither emit `finished` nor hide.
    if (result < 0) {
        QCOMPARE(finished.count(), 0);
        QVERIFY(dialog.isVisible());
    } else {
        QCOMPARE(finished.count(), 1);
        // The argument of the first signal must be the expected result, for example
        // QDialog::Rejected for the cancel button.
        QCOMPARE(finished.first().first().toInt(), result);
        QVERIFY(!dialog.isVisible());
    }
}

// Checks the graph properties dialog's tabs, axis groups, units boxes, buttons, sample graph and
// focus order.
void tst_Forms::graphPropertiesDialogForm()
{
    // The name passed in does not change the object name, which stays "GraphPropertiesDialog_gui".
    GraphPropertiesDialog dialog(nullptr, "props", true, Qt::WindowFlags());
    QCOMPARE(dialog.objectName(), QStringLiteral("GraphPropertiesDialog_gui"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Graph Properties"));
    QCOMPARE(dialog.size(), QSize(1070, 916));

    QTabWidget* tabs = dialog.ui.graphSettings;
    QCOMPARE(tabs->toolTip(), QStringLiteral("Make changes to the graph grid settings."));
    QVERIFY(tabs->documentMode());
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->widget(0), dialog.ui.tab);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Grid size and units"));
    QCOMPARE(tabs->widget(1), dialog.ui.tab1);
    QCOMPARE(tabs->tabText(1), QStringLiteral("Color and font"));

    QCOMPARE(dialog.ui.timeGroup->title(), QStringLiteral("Time axis (X)"));
    QCOMPARE(dialog.ui.thrustGroup->title(), QStringLiteral("Thrust axis (Y)"));
    QCOMPARE(dialog.ui.massGroup->title(), QStringLiteral("Propellant mass (Y)"));
    QCOMPARE(dialog.ui.cgGroup->title(), QStringLiteral("Center of mass - CG (Y)"));
    QCOMPARE(dialog.ui.timeAutoStepCheck->toolTip(),
             QStringLiteral("Calculate the time axis grid spacing automatically."));
    QCOMPARE(dialog.ui.thrustUnitsLabel->text(), QStringLiteral("Thrust units:"));
    QCOMPARE(dialog.ui.thrustUnits->toolTip(), QStringLiteral("Thrust data display units."));
    QCOMPARE(dialog.ui.massUnitsLabel->text(), QStringLiteral("Mass units:"));
    QCOMPARE(dialog.ui.cgUnitsLabel->text(), QStringLiteral("CG Units:"));
    // The time axis has no units box, so the dialog has exactly three combo boxes: thrust, mass
    // and CG units.
    QVERIFY(!dialog.findChild<QComboBox*>(QStringLiteral("timeUnits")));
    // This count covers the whole dialog, so adding a combo box anywhere in it changes the
    // expected value.
    QCOMPARE(dialog.findChildren<QComboBox*>().size(), 3);

    QCOMPARE(dialog.ui.OKButton->text(), QStringLiteral("&OK"));
    QCOMPARE(dialog.ui.OKButton->shortcut(), QKeySequence(QStringLiteral("Alt+O")));
    QCOMPARE(dialog.ui.cancelButton->text(), QStringLiteral("&Cancel"));
    QCOMPARE(dialog.ui.cancelButton->shortcut(), QKeySequence(QStringLiteral("Alt+C")));

    // The sample graph on the second tab is at least 1000 pixels wide;
    // `graphPropertiesDialogNoNarrowerThanSample` relies on this.
    QCOMPARE(dialog.ui._sampleGraph->minimumWidth(), 1000);
    QCOMPARE(dialog.ui._sampleGraph->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(dialog.ui._sampleGraph->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(dialog.ui._sampleGraph->parentWidget(), dialog.ui.tab1);

    // Tab goes through the four axis groups in order, then the seven style buttons, then OK and
    // Cancel, and ends at the tab bar.
    verifyTabOrder(&dialog,
                   {"timeAutoStepCheck", "timeStepEdit", "timeDivisionsEdit", "timeFixedDivisions", "thrustUnits",
                    "thrustAutoStepCheck", "thrustStepEdit", "thrustDivisionsEdit", "thrustFixedDivisions",
                    "massUnits", "massAutoStepCheck", "massStepEdit", "massDivisionsEdit", "massFixedDivisions",
                    "cgUnits", "cgAutoStepCheck", "cgStepEdit", "cgDivisionsEdit", "cgFixedDivisions",
                    "_rgbBackgroundButton", "_rgbGridButton", "_rgbGridLabelButton", "_fontGridLabelButton",
                    "_rgbPointButton", "_rgbSelectedPointButton", "_rgbLineButton", "OKButton", "cancelButton",
                    "graphSettings"});
}

// Each row is the name prefix of one axis group.
void tst_Forms::graphPropertiesDialogAxisTexts_data()
{
    QTest::addColumn<QString>("axis");
    QTest::newRow("time") << "time";
    QTest::newRow("thrust") << "thrust";
    QTest::newRow("mass") << "mass";
    QTest::newRow("cg") << "cg";
}

// Checks the texts of one axis group and the order of its rows.
void tst_Forms::graphPropertiesDialogAxisTexts()
{
    QFETCH(QString, axis);
    GraphPropertiesDialog dialog;
    // Object names are built as prefix plus suffix; for example, "time" with "AutoStepCheck" gives
    // "timeAutoStepCheck".
    auto find = [&](const char* suffix) { return dialog.findChild<QWidget*>(axis + QLatin1String(suffix)); };

    // `qobject_cast` gives nullptr for a missing widget or one of the wrong kind, and the combined
    // check below catches either case.
    auto* autoStep = qobject_cast<QCheckBox*>(find("AutoStepCheck"));
    auto* fixed = qobject_cast<QCheckBox*>(find("FixedDivisions"));
    auto* stepLabel = qobject_cast<QLabel*>(find("StepLabel"));
    auto* divisionsLabel = qobject_cast<QLabel*>(find("DivisionsLabel"));
    QVERIFY(autoStep && fixed && stepLabel && divisionsLabel);
    QVERIFY(qobject_cast<QLineEdit*>(find("StepEdit")));
    QVERIFY(qobject_cast<QLineEdit*>(find("DivisionsEdit")));
    QCOMPARE(autoStep->text(), QStringLiteral("Calculate the graph step size automatically."));
    QCOMPARE(fixed->text(), QStringLiteral("Use fixed number of divisions."));
    QCOMPARE(stepLabel->text(), QStringLiteral("Graph step size:"));
    QCOMPARE(divisionsLabel->text(), QStringLiteral("Maximum number of graph divisions:"));
    QVERIFY(stepLabel->alignment() & Qt::AlignRight);
    QVERIFY(divisionsLabel->alignment() & Qt::AlignRight);

    // From the top: units (not for time), automatic step, step, divisions, fixed divisions.
    auto* grid = qobject_cast<QGridLayout*>(autoStep->parentWidget()->layout()->itemAt(0)->layout());
    // The grid is the first item of the layout belonging to the check box's parent widget. A
    // different nesting gives a null grid and fails here.
    QVERIFY(grid);
    // `row` starts at -1, which no real grid row has.
    int row = -1;
    int column = 0;
    int span = 0;
    // Only the row matters; both span outputs are written into the same variable and never read.
    auto rowOf = [&](QWidget* w) {
        grid->getItemPosition(grid->indexOf(w), &row, &column, &span, &span);
        return row;
    };
    // The time group has no units row, so its rows start at 0. Every other group starts at 1,
    // below its units box in row 0.
    const int first = axis == QLatin1String("time") ? 0 : 1;
    if (first == 1)
        QCOMPARE(rowOf(find("Units")), 0);
    QCOMPARE(rowOf(autoStep), first);
    QCOMPARE(rowOf(stepLabel), first + 1);
    QCOMPARE(rowOf(find("StepEdit")), first + 1);
    QCOMPARE(rowOf(divisionsLabel), first + 2);
    // For the thrust axis the rows are: units 0, automatic step 1, step label and edit 2,
    // divisions label 3, fixed divisions 4. The row of the divisions edit is not checked.
    QCOMPARE(rowOf(fixed), first + 3);
}

// Checks the seven style buttons: their labels, their places in the grid, and how they take focus
// and size.
void tst_Forms::graphPropertiesDialogStyleButtons()
{
    // Six colours and one font: the colour of a selected line is not offered.
    GraphPropertiesDialog dialog;
    // The count covers every `StyledButton` in the dialog, not only those in this grid.
    const QList<StyledButton*> buttons = dialog.findChildren<StyledButton*>();
    QCOMPARE(buttons.size(), 7);

    const struct {
        const char* label;
        const char* text;
        const char* button;
    } rows[] = {
        {"rgbBackgroundLabel", "Background color:", "_rgbBackgroundButton"},
        {"rgbGridLabel", "Grid color:", "_rgbGridButton"},
        {"rgbGridLabelLabel", "Label text color:", "_rgbGridLabelButton"},
        {"fontLabel", "Label text font:", "_fontGridLabelButton"},
        {"rgbPointLabel", "Normal point color:", "_rgbPointButton"},
        {"rgbSelectedPointLabel", "Selected point color:", "_rgbSelectedPointButton"},
        {"rgbLineLabel", "Normal line color:", "_rgbLineButton"},
    };
    int row = 0;
    for (const auto& r : rows) {
        auto* label = child<QLabel>(&dialog, r.label);
        auto* button = child<StyledButton>(&dialog, r.button);
        QVERIFY2(label && button, r.button);
        QCOMPARE(label->text(), QString::fromLatin1(r.text));
        QVERIFY(label->alignment() & Qt::AlignRight);
        // The table order is also the row order: the row number goes up by one per entry, with the
        // label in column 0 and the button in column 1.
        QCOMPARE(dialog.ui.gridLayout4->itemAtPosition(row, 0)->widget(), label);
        QCOMPARE(dialog.ui.gridLayout4->itemAtPosition(row, 1)->widget(), button);
        // The buttons take focus only from Tab, not from a click.
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
        QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        ++row;
    }
    // Exactly seven rows, so the grid holds no row beyond the ones checked.
    QCOMPARE(dialog.ui.gridLayout4->rowCount(), 7);
}

// Ways of ending the graph properties dialog and the result each one should give.
void tst_Forms::graphPropertiesDialogEndings_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result"); // -1: still open
    QTest::newRow("cancel button") << "cancel" << int(QDialog::Rejected);
    QTest::newRow("Alt+C") << "alt-c" << int(QDialog::Rejected);
    QTest::newRow("escape") << "escape" << int(QDialog::Rejected);
    QTest::newRow("escape on the second page") << "escape-page" << int(QDialog::Rejected);
    QTest::newRow("ok needs the controller") << "ok" << -1;
}

// Ends the dialog in one of the listed ways and checks whether it closed and with what result.
void tst_Forms::graphPropertiesDialogEndings()
{
    QFETCH(QString, how);
    QFETCH(int, result);

    GraphPropertiesDialog dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Focus goes to an edit on the first page, so Escape and Alt+C start from a line edit.
    dialog.ui.timeStepEdit->setFocus();
    QSignalSpy finished(&dialog, &QDialog::finished);

    if (how == QLatin1String("cancel")) {
        QTest::mouseClick(dialog.ui.cancelButton, Qt::LeftButton);
    } else if (how == QLatin1String("alt-c")) {
        // Alt+C presses Cancel through its mnemonic. The click is animated, which is why the
        // result is checked with `QTRY_COMPARE`.
        pressKey(&dialog, Qt::Key_C, Qt::AltModifier);
    } else if (how == QLatin1String("escape")) {
        pressKey(&dialog, Qt::Key_Escape);
    } else if (how == QLatin1String("escape-page")) {
        // On the second page, with a style button focused, Escape must still end the dialog.
        dialog.ui.graphSettings->setCurrentIndex(1);
        dialog.ui._rgbGridButton->setFocus();
        pressKey(&dialog, Qt::Key_Escape);
    } else {
        QTest::mouseClick(dialog.ui.OKButton, Qt::LeftButton);
    }

    if (result < 0) {
        // The wait gives any delayed close time to happen, so "still open" is not judged too
        // early.
        QTest::qWait(200);
        QCOMPARE(finished.count(), 0);
        QVERIFY(dialog.isVisible());
    } else {
        // The wait covers the animated click from Alt+C; the other endings finish at once.
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), result);
        QVERIFY(!dialog.isVisible());
    }
}

// Checks that the dialog cannot be made narrower than its sample graph needs.
void tst_Forms::graphPropertiesDialogNoNarrowerThanSample()
{
    GraphPropertiesDialog dialog;
    dialog.show();
    // Exposure is enough here, because no keys are sent.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The requested 400 by 400 is smaller than the layout's minimum, so the window is expected to
    // stay at least at that minimum.
    dialog.resize(400, 400);
    QCoreApplication::processEvents();
    // The expected width is the sample's minimum of 1000 plus twice 11, which is 1022. The actual
    // width is printed on failure.
    QVERIFY2(dialog.width() >= 1000 + 2 * 11, qPrintable(QString::number(dialog.width())));
    // The sample is checked after its page is shown and events have run, so that its layout has
    // been applied.
    dialog.ui.graphSettings->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QVERIFY(dialog.ui._sampleGraph->width() >= 1000);
}

// Checks the About box's name, title, button, picture labels and layout order.
void tst_Forms::aboutBoxForm()
{
    QWidget parent;
    // The name passed in does not change the object name, which stays "CAboutBrennixDlg_gui".
    CAboutBrennixDlg about(&parent, "aboutme", true, Qt::WindowFlags());
    QCOMPARE(about.parentWidget(), &parent);
    QCOMPARE(about.objectName(), QStringLiteral("CAboutBrennixDlg_gui"));
    QCOMPARE(about.size(), QSize(344, 336));
    QCOMPARE(about.windowTitle(), QStringLiteral("About Tavrel Brennix"));
    QCOMPARE(about.ui.okButton->text(), QStringLiteral("OK"));

    // No picture: both picture labels stay empty.
    for (QLabel* label : {about.ui.iconLabel, about.ui.pixmapLabel1}) {
        // No text takes the place of a picture, and each label scales its contents and keeps a
        // fixed size.
        QVERIFY(label->text().isEmpty());
        // `pixmap()` may return null or an empty pixmap when no picture is set, and both count as
        // "no picture".
        QVERIFY(!label->pixmap() || label->pixmap()->isNull());
        QVERIFY(label->hasScaledContents());
        QCOMPARE(label->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(label->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }
    // From top to bottom: the icon row, the info text, the second picture label, then the button
    // row.
    QCOMPARE(about.ui.vboxLayout->itemAt(0)->layout(), about.ui.hboxLayout);
    QCOMPARE(about.ui.vboxLayout->itemAt(1)->widget(), about.ui.aboutInfo);
    QCOMPARE(about.ui.vboxLayout->itemAt(2)->widget(), about.ui.pixmapLabel1);
    QCOMPARE(about.ui.vboxLayout->itemAt(3)->layout(), about.ui.hboxLayout1);
}

// Checks that the info text can be edited and that OK accepts the dialog.
void tst_Forms::aboutBoxOkAccepts()
{
    CAboutBrennixDlg about;
    // The info text is set here by the test; the form itself is not relied on for it.
    about.ui.aboutInfo->setHtml(QStringLiteral("<b>Tavrel Components Vexalon</b>"));
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    // The user can edit the text; it is not kept anywhere.
    QVERIFY(!about.ui.aboutInfo->isReadOnly());
    // Typing into the text shows that it is editable. Nothing checks the text afterwards, once the
    // dialog has closed.
    about.ui.aboutInfo->setFocus();
    // `keyClicks` sends one key press and release for each character to the text edit.
    QTest::keyClicks(about.ui.aboutInfo, QStringLiteral("xyz"));
    QVERIFY(about.ui.aboutInfo->toPlainText().contains(QStringLiteral("xyz")));

    // The spy is created after the typing, so only the OK click is counted.
    QSignalSpy finished(&about, &QDialog::finished);
    QTest::mouseClick(about.ui.okButton, Qt::LeftButton);
    // A mouse click emits `clicked` at once, so OK ends the dialog within the call and the count
    // is checked straight away.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
}

// Checks the preferences dialog's three unit rows and that Escape closes it.
void tst_Forms::preferencesForm()
{
    // The object name comes from the form even though no name is passed.
    BrennixPreferences prefs(nullptr, nullptr, false, Qt::WindowFlags());
    QCOMPARE(prefs.objectName(), QStringLiteral("BrennixPreferences_gui"));
    QCOMPARE(prefs.windowTitle(), QStringLiteral("Brennix Preferences"));
    QCOMPARE(prefs.size(), QSize(254, 123));
    // The dialog has no push buttons at all, so the key is the only way to end it.
    QCOMPARE(prefs.findChildren<QPushButton*>().size(), 0);

    const struct {
        const char* label;
        const char* text;
        const char* box;
    } rows[] = {
        {"dimensionUnitsTextLabel", "Default dimension units:", "dimensionUnitsComboBox"},
        {"massUnitsTextLabel", "Default mass units:", "massUnitsComboBox"},
        {"forceUnitsTextLabel", "Default force units:", "forceUnitsComboBox"},
    };
    // Each entry takes the next grid row, with the label in column 0 and its empty combo box in
    // column 1.
    int row = 0;
    for (const auto& r : rows) {
        auto* label = child<QLabel>(&prefs, r.label);
        auto* box = child<QComboBox>(&prefs, r.box);
        QVERIFY2(label && box, r.box);
        QCOMPARE(label->text(), QString::fromLatin1(r.text));
        // The labels do not wrap, so each one stays on a single line.
        QVERIFY(!label->wordWrap());
        QCOMPARE(box->count(), 0);
        QCOMPARE(prefs.ui.gridLayout->itemAtPosition(row, 0)->widget(), label);
        QCOMPARE(prefs.ui.gridLayout->itemAtPosition(row, 1)->widget(), box);
        ++row;
    }

    // Without buttons, Escape is the way out.
    prefs.show();
    // Activation is needed so the key reaches the dialog as keyboard input would.
    prefs.activateWindow();
    // No focus is set, so `pressKey` sends the key to whatever widget has focus, or to the dialog
    // when none does.
    QVERIFY(QTest::qWaitForWindowActive(&prefs));
    QSignalSpy finished(&prefs, &QDialog::finished);
    // Escape rejects the dialog within the call, and `finished` then carries QDialog::Rejected.
    pressKey(&prefs, Qt::Key_Escape);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
}

// `QTEST_MAIN` creates the application object the widgets need and runs every test slot. The moc
// include is required because the test class is declared with `Q_OBJECT` in this source file.
QTEST_MAIN(tst_Forms)
#include "tst_forms.moc"
