// Opening a large motor file in the editor: a generated RASP file of 5,000 motors read by the
// motor database alone, then opened through the controller (read, motor list filled, first motor
// shown). The second figure should stay close to the first: filling the window must not
// dominate the open.
//
// Runs on the offscreen platform unless a platform is chosen, with a throw-away data root.

#include "AppUtils.h"
#include "BrennixApp.h"
#include "BrennixController.h"
#include "CEngineDatabase.h"
#include "CVXDatabase.h"
#include "MainScreen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int kMotors = 5000;
constexpr int kRuns = 3;

QByteArray generatedRasp()
{
    QByteArray text;
    text.reserve(kMotors * 400);
    for (int i = 0; i < kMotors; ++i) {
        text += ";motor " + QByteArray::number(i) + "\n";
        text += "G" + QByteArray::number(i) + " 29 " + QByteArray::number(100 + i % 200)
              + " 4-7-10 0.0" + QByteArray::number(20 + i % 50) + " 0.0" + QByteArray::number(80 + i % 19)
              + " Tavrel\n";
        const int points = 12 + i % 20;
        for (int p = 1; p <= points; ++p) {
            const double t = 0.05 * p;
            const double f = p == points ? 0.0 : 40.0 + 30.0 * ((p * 7 + i) % 11) / 11.0;
            text += QByteArray::number(t, 'g', 6) + " " + QByteArray::number(f, 'g', 6) + "\n";
        }
    }
    return text;
}

double readOnly(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    CEngineDatabase database(path.toUtf8().constData());
    if (!database.ReadCurrentFile(false) || database.GetEngineCount() != kMotors) {
        std::fprintf(stderr, "read failed: %s\n", qPrintable(database.GetLastError()));
        return -1.0;
    }
    return timer.nsecsElapsed() / 1e6;
}

double openInEditor(BrennixController& controller, MainScreen& window, const QString& path)
{
    QString name = path;
    QElapsedTimer timer;
    timer.start();
    if (!controller.FileRead(name) || window.ui.m_EngineTable->rowCount() != kMotors) {
        std::fprintf(stderr, "open failed\n");
        return -1.0;
    }
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

// Where the rest of an open goes, step by step on the open file.
void printBreakdown(BrennixController& controller)
{
    CEngineDatabase* working = controller.workingDatabase();
    QElapsedTimer timer;
    timer.start();
    CEngineDatabase reference;
    working->Clone(&reference);
    const double cloneMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    const bool identical = working->IsIdentical(reference);
    const double compareMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    controller.LoadEngineSelectorList();
    const double listMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    controller.SelectEngineByDatabaseIndex(0);
    const double showMs = timer.nsecsElapsed() / 1e6;
    std::printf("  steps: reference copy %.1f ms, unchanged test %.1f ms (%s), motor list %.1f ms, "
                "first motor shown %.1f ms\n",
                cloneMs, compareMs, identical ? "identical" : "differs", listMs, showMs);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());

    // No open requests arrive here, so the application needs no controller.
    BrennixApp application(argc, argv, nullptr);
    BrennixApp::setApplicationNames();
    // Nobody answers boxes here: the record database reports on stderr only.
    CVXDatabase::SetMessageBoxHook([](bool, const QString& text, int b0, int, int) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return b0;
    });

    QString dataRoot;
    AppUtils::SetupDataRootPath(dataRoot);
    QDir().mkpath(dataRoot + QStringLiteral("DATA"));
    QFile vendors(dataRoot + QStringLiteral("DATA/EngineVendors.dat"));
    if (vendors.open(QIODevice::WriteOnly))
        vendors.write("Manufacturer\tOther names\nTavrel\tP,TV\n");
    vendors.close();

    const QString path = home.path() + QStringLiteral("/motors.eng");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(generatedRasp()) < 0)
        return 1;
    file.close();

    double bestRead = 1e300;
    double bestOpen = 1e300;
    double bestReopen = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        bestRead = std::min(bestRead, readOnly(path));
        // A fresh editor each run, as after start-up: the open into the empty window, then the
        // same file opened again over it (unchanged, so nothing is asked).
        auto controller = std::make_unique<BrennixController>();
        controller->LoadConfigurationData(nullptr);
        auto window = std::make_unique<MainScreen>(nullptr, nullptr, Qt::WindowFlags());
        BrennixApp::showMainWindow(*controller, &application, *window);
        QCoreApplication::processEvents();
        bestOpen = std::min(bestOpen, openInEditor(*controller, *window, path));
        bestReopen = std::min(bestReopen, openInEditor(*controller, *window, path));
        if (run == kRuns - 1) {
            std::printf("RASP file of %d motors (%lld bytes), best of %d runs:\n", kMotors,
                        static_cast<long long>(QFileInfo(path).size()), kRuns);
            std::printf("  motor database read:                        %6.1f ms\n", bestRead);
            std::printf("  editor open after start (read, list, show): %6.1f ms, read %.0f %%\n",
                        bestOpen, 100.0 * bestRead / bestOpen);
            std::printf("  the same file opened again over it:         %6.1f ms\n", bestReopen);
            printBreakdown(*controller);
        }
        controller->ReleaseWindowObjects();
        window.reset();
    }
    return 0;
}
