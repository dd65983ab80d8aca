#ifndef EDITORHARNESS_H
#define EDITORHARNESS_H

// The editor started as the program starts it, for tests: a temporary data root (holding a small
// manufacturer list unless told otherwise), the scripted dialog seam answering every question,
// the controller with its settings loaded, and the main window shown and connected. Ending the
// event loop and the restart of Factory Reset are recorded instead of done.
//
// Tests run in a BrennixApp (BRENNIX_EDITOR_TEST_MAIN), whose controller is the harness's while
// the harness lives, so drops and desktop open requests reach it as in the program.

#include "BrennixApp.h"
#include "BrennixController.h"
#include "MainScreen.h"
#include "ScriptedDialogs.h"
#include "ZelConfigFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

class EditorHarness
{
public:
    // Four manufacturers, TAB-separated, with their other names.
    static QByteArray smallManufacturerList()
    {
        return "Manufacturer\tOther names\n"
               "AeroTech\tAT,A\n"
               "Estes\tE,ES\n"
               "Quest\tQ,QU\n"
               "Tavrel\tP,TV,Tavrel Components\n";
    }

    enum Start { StartNow, StartLater };

    explicit EditorHarness(Start start = StartNow,
                           const QByteArray& manufacturerList = smallManufacturerList())
        : m_SavedEndEventLoop(BrennixController::s_EndEventLoop)
        , m_SavedStartDetached(BrennixController::s_StartDetached)
    {
        qputenv("XDG_DATA_HOME", m_DataHome.path().toUtf8());
        BrennixApp::setApplicationNames();
        dataRoot = m_DataHome.path() + QStringLiteral("/TavrelComponents/Vexalon_11/");
        QDir().mkpath(dataRoot);
        if (!manufacturerList.isNull())
            writeFile(dataRoot + QStringLiteral("DATA/EngineVendors.dat"), manufacturerList);
        files = dataRoot + QStringLiteral("files/");
        QDir().mkpath(files);

        BrennixController::s_EndEventLoop = [this](int code) { exitCodes.append(code); };
        BrennixController::s_StartDetached = [this](const QString& program,
                                                    const QStringList& arguments) {
            restarts.append(QStringList{program} + arguments);
            return true;
        };
        // The program shows the record database's boxes through the seam; so do the tests.
        BrennixApp::routeRecordDatabaseMessages();
        if (start == StartNow)
            this->start();
    }

    ~EditorHarness()
    {
        stop();
        BrennixController::s_EndEventLoop = m_SavedEndEventLoop;
        BrennixController::s_StartDetached = m_SavedStartDetached;
    }

    EditorHarness(const EditorHarness&) = delete;
    EditorHarness& operator=(const EditorHarness&) = delete;

    // The start-up of the program, from the controller to the connected window.
    void start(const QStringList& arguments = QStringList())
    {
        controller = std::make_unique<BrennixController>();
        if (BrennixApp* app = BrennixApp::instance())
            app->m_pController = controller.get();
        controller->LoadConfigurationData(nullptr);
        window = std::make_unique<MainScreen>(nullptr, nullptr, Qt::WindowFlags());
        BrennixApp::showMainWindow(*controller, BrennixApp::instance(), *window);
        if (!arguments.isEmpty()) {
            QList<QByteArray> bytes;
            for (const QString& argument : arguments)
                bytes.append(argument.toUtf8());
            std::vector<char*> argv;
            for (QByteArray& argument : bytes)
                argv.push_back(argument.data());
            BrennixApp::openArgumentFile(*controller, int(argv.size()), argv.data());
        }
    }

    // The end of the program: the window objects, the window, then the controller.
    void stop()
    {
        if (!controller)
            return;
        controller->ReleaseWindowObjects();
        window.reset();
        if (BrennixApp* app = BrennixApp::instance()) {
            if (app->m_pController == controller.get())
                app->m_pController = nullptr;
        }
        controller.reset();
    }

    // Ends this run and starts again on the same data root, as a second start of the program.
    void restart()
    {
        stop();
        start();
    }

    Ui::MainScreen_gui& ui() { return window->ui; }
    QString settingsPath() const { return dataRoot + QStringLiteral("BrennixSettings.dat"); }
    QString vendorListPath() const { return dataRoot + QStringLiteral("DATA/EngineVendors.dat"); }

    static bool writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return file.write(bytes) == bytes.size();
    }
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A file of the given bytes in the harness's file folder; returns its path.
    QString motorFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = files + name;
        writeFile(path, bytes);
        return path;
    }

    // RASP text of n small motors named C1, C2, ...
    static QByteArray raspMotors(int n, const char* maker = "E")
    {
        QByteArray text;
        for (int i = 1; i <= n; ++i) {
            text += "C" + QByteArray::number(i) + " 18 70 3-5 0.0108 0.0231 " + maker + "\n";
            text += "0.1 10\n0.5 " + QByteArray::number(4 + i) + "\n0.8 0\n";
        }
        return text;
    }

    QString windowTitle() const { return window->windowTitle(); }
    int motorRows() { return ui().m_EngineTable->rowCount(); }

    ScriptedDialogs dialogs;
    QString dataRoot;
    QString files;
    std::unique_ptr<BrennixController> controller;
    std::unique_ptr<MainScreen> window;
    QList<int> exitCodes;
    QList<QStringList> restarts;

private:
    QTemporaryDir m_DataHome;
    std::function<void(int)> m_SavedEndEventLoop;
    std::function<bool(const QString&, const QStringList&)> m_SavedStartDetached;
};

// A test's main in a BrennixApp (whose controller the harness sets), on the offscreen platform
// that run-test.sh chooses.
#define BRENNIX_EDITOR_TEST_MAIN(TestObject)                                                     \
    int main(int argc, char** argv)                                                            \
    {                                                                                          \
        BrennixApp app(argc, argv, nullptr);                                                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                               \
        TestObject tc;                                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                             \
        return QTest::qExec(&tc, argc, argv);                                                  \
    }

#endif // EDITORHARNESS_H
