/*
 * Builds the controller, ties it to the main window and handles the window's geometry and close
 * events and the exit command. ConnectApplication stores the application and window, sets the root
 * and data paths and names the vendor file under the data root. It then calls InitializeUI, which
 * connects the actions and widgets once, builds the graph style and motor table and makes a blank
 * working motor. The event filter records the frame position and size for the settings. It turns a
 * close into the save question, a settings save and the end of the loop, the same order that
 * safeExit uses.
 */
#include "BrennixController.h"

#include "AppUtils.h"
#include "BrennixApp.h"
#include "CEngine.h"
#include "CEngineDataPoint_Preferences.h"
#include "CEngineDatabase.h"
#include "CEngine_Preferences.h"
#include "GraphPaper.h"
#include "GraphPaperStyle.h"
#include "MainScreen.h"
#include "ThrustDataDialog.h"
#include "UIDataMapBase.h"
#include "ZelConfigFile.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QMoveEvent>
#include <QProcess>
#include <QResizeEvent>
#include <QTableWidget>

// QCoreApplication::exit makes the running exec() return this code.
std::function<void(int)> BrennixController::s_EndEventLoop = [](int code) {
    QCoreApplication::exit(code);
};

// Forwards to QProcess::startDetached, which returns true when the new process started.
std::function<bool(const QString&, const QStringList&)> BrennixController::s_StartDetached =
    [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };

// Size (-1, -1) and panel sizes of -1 mark geometry that was never stored; showMainWindow and the
// settings rely on these markers.
BrennixController::BrennixController()
    : QObject(nullptr)
    , m_SplitDelimiter1(QStringLiteral("_"))
    , m_bSplitIncludeMfg(true)
    , m_SplitDelimiter2(QStringLiteral("_"))
    , m_nSplitFileType(1)
    , m_pConfigFile(nullptr)
    , m_pEngineDatabase(nullptr)
    , m_pReferenceDatabase(nullptr)
    , m_bInitialized(false)
    , m_bEngineShown(false)
    , m_pCurrentEngine(nullptr)
    , m_pEnginePreferences(nullptr)
    , m_dGraphPeak(0.0)
    , m_nLimitsThrustUnits(0)
    , m_dGraphBurnTime(0.0)
    , m_dCursorTime(0.0)
    , m_dCursorThrust(0.0)
    , m_bWarnRASP(true)
    , m_pThrustGraph(nullptr)
    , m_nThrustGraphUnits(0)
    , m_pThrustGraphStyle(nullptr)
    , m_MainFrameSize(-1, -1)
    , m_MainFramePos(0, 0)
    , m_nTopPanelSize(-1)
    , m_nBotPanelSize(-1)
    , m_ThrustDataDialogSize(-1, -1)
    , m_ThrustDataDialogPos(0, 0)
    , m_pThrustDataDialog(nullptr)
    , m_dEditTime(0.0)
    , m_dEditThrust(0.0)
    , m_dEditMass(0.0)
    , m_dEditCG(0.0)
    , m_pDataPointPreferences(nullptr)
    , m_nMassCurveUnits(2)
    , m_nCGCurveUnits(1)
    , m_dMassCursorTime(0.0)
    , m_dMassCursorMass(0.0)
    , m_dCGCursorTime(0.0)
    , m_dCGCursorCG(0.0)
    , m_pGraphPropertiesDialog(nullptr)
    , m_pMainWindow(nullptr)
    , m_pApplication(nullptr)
    , m_bLoadingList(false)
    , m_pAutoMassBinder(nullptr)
    , m_pAutoCGBinder(nullptr)
    , m_pLimitsTimeBinder(nullptr)
    , m_pLimitsThrustBinder(nullptr)
{
    // Both preference objects are owned here and deleted in the destructor.
    m_pEnginePreferences = new CEngine_Preferences();
    m_pDataPointPreferences = new CEngineDataPoint_Preferences();
}

BrennixController::~BrennixController()
{
    // Deleting a null pointer does nothing, so fields never filled are harmless here.
    delete m_pCurrentEngine;
    delete m_pEnginePreferences;
    delete m_pDataPointPreferences;
    delete m_pEngineDatabase;
    delete m_pReferenceDatabase;
    delete m_pConfigFile;
    delete m_pThrustGraphStyle;
    // Normally empty by now (ReleaseWindowObjects); a controller that never had a window may
    // still hold binders of its own.
    ReleaseWindowObjects();
}

void BrennixController::ReleaseWindowObjects()
{
    // These two pointers are only cleared here, not deleted.
    m_pAutoMassBinder = nullptr;
    m_pAutoCGBinder = nullptr;
    qDeleteAll(m_MainBinders);
    m_MainBinders.clear();
    m_DerivedBinders.clear(); // binders of the main list
    // The dialog's binders go before the dialog whose widgets they point at.
    qDeleteAll(m_ThrustDataBinders);
    m_ThrustDataBinders.clear();
    // The pointer is reset, and the lists are cleared above, so the destructor's second call finds
    // nothing left to delete.
    delete m_pThrustDataDialog;
    m_pThrustDataDialog = nullptr;
}

bool BrennixController::ConnectApplication(BrennixApp* application, MainScreen* window)
{
    m_pApplication = application;
    m_pMainWindow = window;
    SetupPaths();
    // The name is the data root followed directly by "DATA/EngineVendors.dat", so SetupPaths must
    // run first.
    m_VendorDatabase.SetName(m_DataRootPath + QStringLiteral("DATA/EngineVendors.dat"));
    return InitializeUI();
}

void BrennixController::SetupPaths()
{
    AppUtils::SetupRootPath(m_RootPath);
    AppUtils::SetupDataRootPath(m_DataRootPath);
}

bool BrennixController::InitializeUI()
{
    // A second call returns true without connecting again, so no slot runs twice for one signal.
    if (m_bInitialized)
        return true;
    // Without a window nothing is connected and the result is false.
    if (!m_pMainWindow)
        return false;
    Ui::MainScreen_gui& ui = m_pMainWindow->ui;

    // This feeds eventFilter the window's move, resize and close events.
    m_pMainWindow->installEventFilter(this);

    connect(ui.fileNewAction, &QAction::triggered, this, &BrennixController::FileNew);
    connect(ui.fileOpenAction, &QAction::triggered, this, &BrennixController::FileOpen);
    connect(ui.fileSaveAction, &QAction::triggered, this, &BrennixController::FileSave);
    connect(ui.factoryReset, &QAction::triggered, this, &BrennixController::ResetToDefaults);
    connect(ui.fileSaveAsAction, &QAction::triggered, this, &BrennixController::FileSaveAs);
    connect(ui.fileExitAction, &QAction::triggered, this, &BrennixController::safeExit);
    connect(ui.helpIndexAction, &QAction::triggered, this, &BrennixController::helpIndex);
    connect(ui.helpContentsAction, &QAction::triggered, this, &BrennixController::helpContents);
    connect(ui.helpAboutAction, &QAction::triggered, this, &BrennixController::helpAbout);
    connect(ui.m_AddEngineButton, &QAbstractButton::clicked, this,
            &BrennixController::HandleAddNewEngine);
    connect(ui.viewTime_ordered_dataAction, &QAction::triggered, this,
            &BrennixController::ShowThrustData);
    connect(ui.m_GraphPaperControl, &GraphPaper::graphPaperChanged, this,
            &BrennixController::HandleGraphPaperEvents);
    connect(ui.whatsThisAction, &QAction::triggered, this,
            &BrennixController::whatsThisProcessing);
    connect(ui.m_DeleteEngineButton, &QAbstractButton::clicked, this,
            &BrennixController::HandleDeleteEngine);
    connect(ui.fileAppendAction, &QAction::triggered, this,
            qOverload<>(&BrennixController::FileAppend));
    connect(ui.editSortAction, &QAction::triggered, this, &BrennixController::SortDatabase);
    connect(ui.fileSplitAction, &QAction::triggered, this, &BrennixController::FileSplit);
    connect(ui.editReplaceManufacturerAction, &QAction::triggered, this,
            &BrennixController::ReplaceManufacturerName);

    m_bInitialized = true;

    // The style is made once, from the window's palette. Stored preferences are applied only when
    // a settings file is already loaded.
    if (!m_pThrustGraphStyle) {
        m_pThrustGraphStyle = new GraphPaperStyle(m_pMainWindow->palette());
        if (m_pConfigFile)
            m_pThrustGraphStyle->LoadPreferences(*m_pConfigFile);
    }

    QTableWidget* table = ui.m_EngineTable;
    table->setRowCount(0);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The row-number header is shrunk to zero width and hidden.
    table->verticalHeader()->resize(0, table->verticalHeader()->height());
    table->verticalHeader()->hide();
    DefineEngineSelectorColumns();

    // The selection signal is connected only after the columns are defined.
    connect(table, &QTableWidget::itemSelectionChanged, this,
            qOverload<>(&BrennixController::currentEngineChanged));
    connect(ui.SetNewGraphLimitsButton, &QAbstractButton::clicked, this,
            &BrennixController::setGraphLimits);
    connect(ui.SetGraphDisplayProperties, &QAbstractButton::clicked, this,
            &BrennixController::setGraphDisplayProperties);
    connect(ui.engCodeEdit, &QLineEdit::textChanged, this, &BrennixController::engineCodeChanged);
    connect(ui.m_cgCurveGraph, &GraphPaper::graphPaperChanged, this,
            &BrennixController::cgGraphPaperEvent);
    connect(ui.m_massCurveGraph, &GraphPaper::graphPaperChanged, this,
            &BrennixController::massGraphPaperEvent);

    // The blank motor exists before ConnectDataValidators and SetUIFeedback run.
    if (!m_pCurrentEngine)
        m_pCurrentEngine = new CEngine();

    ConnectDataValidators();
    SetUIFeedback();
    SetCaption();
    // Until this line m_pThrustGraph is null.
    m_pThrustGraph = ui.m_GraphPaperControl;
    return true;
}

bool BrennixController::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false lets the window handle every event as usual.
    if (!m_pMainWindow || watched != m_pMainWindow)
        return false;
    switch (event->type()) {
    case QEvent::Move:
        // The event's position leaves out the window frame, while move() at the next start
        // places the frame: store the frame's position, or the window would creep by the
        // height of its title bar at every start.
        m_MainFramePos = m_pMainWindow->pos();
        break;
    case QEvent::Resize:
        // The event's size excludes the frame, which matches what resize() sets at the next start.
        m_MainFrameSize = static_cast<QResizeEvent*>(event)->size();
        break;
    case QEvent::Close:
        // On Cancel the close is ignored and consumed: the window stays open and nothing is saved.
        if (QuerySaveChanges() == QMessageBox::Cancel) {
            event->ignore();
            return true;
        }
        SaveConfigurationData();
        // Returning false afterwards lets the window receive the accepted close too.
        s_EndEventLoop(0);
        break;
    default:
        break;
    }
    return false;
}

// False only when the user cancels the save question.
bool BrennixController::safeExit()
{
    if (QuerySaveChanges() == QMessageBox::Cancel)
        return false;
    SaveConfigurationData();
    s_EndEventLoop(0);
    return true;
}

// The argument is unused. This only asks the save question; it neither saves settings nor ends the
// loop.
bool BrennixController::FileQuit(bool)
{
    return QuerySaveChanges() != QMessageBox::Cancel;
}

void BrennixController::registerFileTypes()
{
}

// Always true. The values are those eventFilter last stored, or the constructor's (0, 0) and (-1,
// -1) when no move or resize has happened.
bool BrennixController::GetMainFrameMetrics(QPoint& pos, QSize& size)
{
    pos = m_MainFramePos;
    size = m_MainFrameSize;
    return true;
}

// Always true. The size stays (-1, -1) unless something has set it.
bool BrennixController::GetThrustDataDialogMetrics(QPoint& pos, QSize& size)
{
    pos = m_ThrustDataDialogPos;
    size = m_ThrustDataDialogSize;
    return true;
}
