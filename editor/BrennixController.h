#ifndef BRENNIXCONTROLLER_H
#define BRENNIXCONTROLLER_H

// The one object that owns the open motor file and carries out every command of the editor:
// it connects itself to the main window's actions, buttons, list and graphs, keeps the working
// motor database with a reference copy for the unsaved-changes test, the working motor that the
// form edits, the binders of the form, the settings and the manufacturer list.
//
// The commands live in several source files by subject: BrennixController.cpp (start-up,
// window events, exit), _Files (file commands), _Form (motor list and form), _Graphs (curve
// graphs, graph limits and properties), _ThrustData (the thrust-data dialog), _Commands (sort,
// split, manufacturer replacement) and _Settings (settings, help, about, factory reset).

#include "CEngineVendorDatabase.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class BrennixApp;
class CEngine;
class CEngineDatabase;
class CEngine_Preferences;
class CEngineDataPoint_Preferences;
class GraphPaper;
class GraphPaperStyle;
class GraphPropertiesDialog;
class MainScreen;
class QComboBox;
class QEvent;
class QLabel;
class QLineEdit;
class QTableWidgetItem;
class ThrustDataDialog;
class UIComboBoxValue;
class UIDataMapBase;
class UIEditValue;
class UIValueWithUnits;
class ZelConfigFile;

class BrennixController : public QObject
{
    Q_OBJECT

public:
    BrennixController();
    ~BrennixController() override;

    BrennixController(const BrennixController&) = delete;
    BrennixController& operator=(const BrennixController&) = delete;

    // Ends the event loop (safeExit, an accepted close, Factory Reset). Tests replace it:
    // in Qt 5 an exit without a running loop makes every later modal dialog return at once.
    static std::function<void(int code)> s_EndEventLoop;
    // Starts the program again for Factory Reset; true when the process started.
    static std::function<bool(const QString& program, const QStringList& arguments)>
        s_StartDetached;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Settings (BrennixController_Settings.cpp).
    virtual bool LoadConfigurationData(const char* name);
    virtual bool SaveConfigurationData();

    // Start-up (BrennixController.cpp).
    virtual bool InitializeUI();
    bool ConnectApplication(BrennixApp* application, MainScreen* window);
    void SetupPaths();
    MainScreen* UI() const { return m_pMainWindow; }
    virtual bool GetMainFrameMetrics(QPoint& pos, QSize& size);
    virtual bool GetThrustDataDialogMetrics(QPoint& pos, QSize& size);
    bool FileQuit(bool force);
    static void registerFileTypes();
    // Deletes the binders and the kept thrust-data dialog. They are widgets, so the entry point
    // calls this while the window and the application object still exist.
    void ReleaseWindowObjects();

    // File commands (BrennixController_Files.cpp).
    virtual void SetCaption();
    virtual void ClearAllEngineData();
    int QuerySaveChanges();
    bool FileRead(QString& path);
    // Opens the file after the current event has returned (a drop, a desktop request).
    void fileDropOpen(QString& path);
    bool OpenDatabase(QString& path);
    bool FileAppend(QString& path);
    bool saveToRASPAllowed();
    // Whether the working data differs from the file last read or saved.
    bool isModified() const;
    // A folder setting as a folder to start a dialog in: the default of the folder settings is
    // the manufacturer list's path, a file, which stands for the folder that holds it.
    QString usableFolder(const QString& setting) const;
    QString manufacturerListPath() const;

    // Motor list and form (BrennixController_Form.cpp).
    virtual bool ConnectDataValidators();
    virtual void SetUIFeedback();
    virtual void SetThrustDataDialogUIFeedback();
    bool loadManufacturerCombo(UIComboBoxValue* binder);
    void LoadEngineSelectorList();
    void UpdateEngineSelectorColumns(int row, CEngine* motor);
    void UpdateCurrentEngineSelectorColumns();
    void DefineEngineSelectorColumns();
    bool SelectEngineByDatabaseIndex(int row);
    void HandleEngineSelectionChange();
    void Engine_To_GUI();
    void GUI_To_Engine();

    // Curve graphs (BrennixController_Graphs.cpp).
    void HandleThrustDataChange(bool refresh);
    void LoadAdvancedData();
    bool HaveUsableRange(bool warn);
    bool AddNewThrustData(double time, double thrust, double mass, double cg);
    bool ModifyMassData(int index, double mass);
    bool ModifyCGData(int index, double cg);
    bool ModifyThrustData(int index, double time, double thrust);
    bool DeleteThrustData(int index);
    void SetGraphPaperAddMode();
    void SetGraphPaperDeleteMode();
    void HandleGraphPaperModeChange(int mode);
    void SetNewtonsPerDivision(int);
    void SetTimePerDivision(int);
    void TrackFrameSize(QSize size);
    bool QueryTimeAndThrustLimits(const QString& title, double& time, double& thrust);

    // Thrust-data dialog (BrennixController_ThrustData.cpp).
    bool LoadThrustDataDialog();
    void HideThrustData(bool closing);
    bool HandleReplaceThrustData(unsigned long index, double time, double thrust);

    // Sort, split and manufacturer commands (BrennixController_Commands.cpp).
    bool HandleFileSplit();
    void CreateSplitFileName(const QString& manufacturer, const QString& code, QString& name);

    // The split options, section "FileSplit" of the settings; the split dialog binds them.
    QString m_SplitPath;
    QString m_SplitPrefix;
    QString m_SplitDelimiter1;
    bool m_bSplitIncludeMfg;
    QString m_SplitDelimiter2;
    int m_nSplitFileType;

    // Read access for the dialogs and for tests.
    CEngineDatabase* workingDatabase() const { return m_pEngineDatabase; }
    CEngineDatabase* referenceDatabase() const { return m_pReferenceDatabase; }
    CEngine* workingEngine() const { return m_pCurrentEngine; }
    ZelConfigFile* configFile() const { return m_pConfigFile; }
    CEngineVendorDatabase& vendorDatabase() { return m_VendorDatabase; }
    const QString& rootPath() const { return m_RootPath; }
    const QString& dataRootPath() const { return m_DataRootPath; }
    const QString& lastFileOpenPath() const { return m_LastFileOpenPath; }
    const QString& lastFileSaveAsPath() const { return m_LastFileSaveAsPath; }
    int thrustGraphUnits() const { return m_nThrustGraphUnits; }
    int massCurveUnits() const { return m_nMassCurveUnits; }
    int cgCurveUnits() const { return m_nCGCurveUnits; }
    bool warnRASP() const { return m_bWarnRASP; }
    int topPanelSize() const { return m_nTopPanelSize; }
    int bottomPanelSize() const { return m_nBotPanelSize; }
    CEngine_Preferences* enginePreferences() const { return m_pEnginePreferences; }
    CEngineDataPoint_Preferences* dataPointPreferences() const { return m_pDataPointPreferences; }
    GraphPaperStyle* thrustGraphStyle() const { return m_pThrustGraphStyle; }

signals:
    void closeGraphPropertiesDialog();
    void closeNewGraphLimitsDialog();

public slots:
    // File (BrennixController_Files.cpp), File > Exit (BrennixController.cpp).
    bool FileNew();
    bool FileOpen();
    bool FileSave();
    bool FileSaveAs();
    bool FileAppend();
    bool safeExit();

    // File > Split, Edit > Sort, Edit > Replace manufacturer (BrennixController_Commands.cpp).
    bool FileSplit();
    bool SortDatabase();
    void ReplaceManufacturerName();

    // Settings, help, about (BrennixController_Settings.cpp).
    void ResetToDefaults();
    void helpContents();
    void helpIndex();
    void helpAbout();
    void whatsThisProcessing();

    // Motor list and form (BrennixController_Form.cpp).
    bool HandleAddNewEngine();
    bool HandleDeleteEngine();
    virtual void currentEngineChanged(int row, int column);
    virtual void currentEngineChanged();
    virtual void engineCodeChanged(const QString& code);

    // Curve graphs, limits and properties (BrennixController_Graphs.cpp).
    void HandleGraphPaperEvents(int code);
    virtual void massGraphPaperEvent(int code);
    virtual void cgGraphPaperEvent(int code);
    virtual void autoCalcMassChanged();
    virtual void autoCalcCGChanged();
    virtual void massCurveUnitsChanged();
    virtual void cgCurveUnitsChanged();
    virtual void graphUnitsChanged(int unit);
    virtual void setGraphLimits();
    virtual void acceptNewGraphLimits();
    virtual void setGraphDisplayProperties();
    virtual void acceptGraphProperties();
    virtual void graphStyleChanged();

    // Thrust-data dialog (BrennixController_ThrustData.cpp).
    bool ShowThrustData();
    virtual void thrustDataSelected(int row, int column);
    virtual void thrustDataValueChanged(QTableWidgetItem* current, QTableWidgetItem* previous);
    virtual void thrustDataAdd(int section);
    virtual void thrustDataReplace();
    virtual void thrustDataDelete();
    virtual void requestHideThrustDataDialog();

    // Settings, help (BrennixController_Settings.cpp).
    void showHelpPage(const QString& page);

private:
    // BrennixController_Files.cpp.
    // The open step shared by File > Open, the command line and a drop: question, clear, read.
    bool openChosenFile(const QString& path);
    void openDroppedFile(const QString& path);
    void rememberOpenFolder(const QString& path);
    void refreshReferenceCopy();
    // Writes the working database under its name. A failed write gives its reason in failure
    // and leaves the database's last error as it was.
    bool writeWorkingDatabase(QString& failure);
    // Shows the warning for a read that stopped at a bad entry or skipped content of its file;
    // false when it took the whole file. opening: the file is being opened (not appended).
    bool warnPartialRead(const CEngineDatabase& database, bool opening);

    // BrennixController_Commands.cpp.
    // The ending of the split's files, as the working file names its chosen format.
    QString splitFileExtension() const;

    // BrennixController_Form.cpp.
    // Whether a motor is shown to edit: the form and the thrust-data tables follow it.
    bool motorEditable() const;

    // Fields, in the order of their roles.
    ZelConfigFile* m_pConfigFile;
    CEngineDatabase* m_pEngineDatabase;
    CEngineDatabase* m_pReferenceDatabase;
    // Set while the open file is one whose read stopped at a bad entry: the motors after it are
    // only on disk, so File > Save must not write over it unasked.
    bool m_bReadInPart = false;
    bool m_bInitialized;
    bool m_bEngineShown;
    CEngine* m_pCurrentEngine;
    CEngine_Preferences* m_pEnginePreferences;
    double m_dGraphPeak;
    int m_nLimitsThrustUnits;
    double m_dGraphBurnTime;
    double m_dCursorTime;
    double m_dCursorThrust;
    QString m_DelaysText;
    bool m_bWarnRASP;
    GraphPaper* m_pThrustGraph;
    int m_nThrustGraphUnits;
    GraphPaperStyle* m_pThrustGraphStyle;
    QSize m_MainFrameSize;
    QPoint m_MainFramePos;
    int m_nTopPanelSize;
    int m_nBotPanelSize;
    QSize m_ThrustDataDialogSize;
    QPoint m_ThrustDataDialogPos;
    ThrustDataDialog* m_pThrustDataDialog;
    double m_dEditTime;
    double m_dEditThrust;
    double m_dEditMass;
    double m_dEditCG;
    CEngineDataPoint_Preferences* m_pDataPointPreferences;
    QList<UIDataMapBase*> m_ThrustDataBinders;
    int m_nMassCurveUnits;
    int m_nCGCurveUnits;
    double m_dMassCursorTime;
    double m_dMassCursorMass;
    double m_dCGCursorTime;
    double m_dCGCursorCG;
    GraphPropertiesDialog* m_pGraphPropertiesDialog;
    QList<UIDataMapBase*> m_GraphPropertiesBinders;
    MainScreen* m_pMainWindow;
    BrennixApp* m_pApplication;
    QList<UIDataMapBase*> m_MainBinders;
    bool m_bLoadingList;
    UIDataMapBase* m_pAutoMassBinder;
    UIDataMapBase* m_pAutoCGBinder;
    QString m_LastFileOpenPath;
    QString m_LastFileSaveAsPath;
    CEngineVendorDatabase m_VendorDatabase;
    QString m_RootPath;
    QString m_DataRootPath;
    UIEditValue* m_pLimitsTimeBinder;
    UIValueWithUnits* m_pLimitsThrustBinder;
    QStringList m_EngineListTitles;
    QStringList m_ThrustDataRowTitles;

    // Motor form and graphs (BrennixController_Form.cpp, BrennixController_Graphs.cpp).
    enum UnitQuantity { UnitsDimension, UnitsMass, UnitsForce };
    enum GraphAxis { AxisTime, AxisThrust, AxisMass, AxisCG, AxisCount };
    // One axis as the graph-properties dialog edits it.
    struct GraphAxisSettings
    {
        bool automatic = false;
        int divisions = 10;
        double step = -1.0;
        bool fixed = true;
    };

    void* engineElement(const char* name) const;
    template <typename Binder>
    Binder* addMainBinder(Binder* binder, const char* name);
    UIValueWithUnits* addUnitsBinder(const char* name, QLabel* label, QLineEdit* edit,
        QComboBox* units, const char* element, int quantity, double max, int* displayUnits,
        const QString& suffix = QString());
    static void fillUnitBox(UIComboBoxValue* box, int quantity);
    // Tells that a number typed into a field of the form was not taken, naming the field by its
    // label and the value it shows again.
    void tellNumberRefused(const QLabel* label, const QLineEdit* edit, const QComboBox* units,
                           const QString& typed);
    // The same for a field of the graph-limits or graph-properties dialog, in a box over the
    // dialog, which stays open.
    void tellDialogFieldRefused(const QString& field, const QLineEdit* edit,
                                const QComboBox* units, const QString& typed);
    // A step or divisions field of the graph-properties dialog as the user reads it.
    QString graphPropertiesFieldName(const QLineEdit* edit) const;
    // A field as the user reads it: its label without the shortcut mark and colon, and the value
    // it shows with its unit.
    static QString fieldName(const QLabel* label);
    static QString shownValue(const QLineEdit* edit, const QComboBox* units);
    // The body of currentEngineChanged: writes the shown motor back, shows the selected one.
    void showSelectedEngine();
    void keepTemporaryLimitsOutOfComparison();
    // Puts the delays the field last took back when the typed text is no list of delays; true
    // when it refused it.
    bool refuseBadDelays();
    // Derives the shown motor's values and automatic curves again when its propellant or
    // initial mass moved since it was shown or last derived, and its automatic CG curve when
    // its length moved, and shows them; true when it did.
    bool deriveAfterMassChange();
    // The graph-limits dialog; for a new motor it keeps itself open until the burn time is
    // above zero.
    bool runLimitsDialog(const QString& title, double& time, double& thrust, bool newMotor);
    GraphPaper* thrustGraph() const;
    void makeCurveColoursVisible();
    void readAxisSettings();
    // Gives the motor the dialog's axis settings; true when any of them differed.
    bool takeAxisSettings();

    // The motor type as the type box edits it; it reaches the motor only when it differs.
    int m_nEngineTypeProxy = 1;
    // The delays as the form showed them; an unedited field is not written back.
    QString m_ShownDelaysText;
    // The delays the field last took since the motor was shown: a refused text puts them back.
    QString m_TakenDelaysText;
    // The binders of the values the motor derives from its curve and masses.
    QList<UIDataMapBase*> m_DerivedBinders;
    // The propellant and initial mass (grams) the shown motor had when it was shown or its
    // values were last derived.
    double m_dShownPropMass = 0.0;
    double m_dShownInitMass = 0.0;
    double m_dShownLength = 0.0; // millimetres
    // Set when the list's selection signal has shown the selected motor.
    bool m_bSelectionShown = false;
    // Set while the graph-limits dialog asks for the range of a new motor.
    bool m_bLimitsForNewMotor = false;
    UIDataMapBase* m_pMassUnitsBinder = nullptr;
    UIDataMapBase* m_pCGUnitsBinder = nullptr;
    // The graph-properties dialog's variables while it runs.
    GraphAxisSettings m_DialogAxes[AxisCount];
    int m_nDialogThrustUnits = 0;
    int m_nDialogMassUnits = 2;
    int m_nDialogCGUnits = 1;
};

#endif // BRENNIXCONTROLLER_H
