// File > Split of a generated file of 1,000 motors of about 40 points each, through the
// controller on an offscreen main window: the milliseconds per file written, to XML and to RASP,
// into an empty folder and into one where every file exists and is replaced (Yes to all).
//
// Usage: QT_QPA_PLATFORM=offscreen bench_filesplit [motor count]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

#include "BrennixApp.h"
#include "BrennixController.h"
#include "CEngine.h"
#include "CEngineDatabase.h"
#include "CReplaceFilesDlg.h"
#include "DialogSeam.h"
#include "MainScreen.h"

namespace {

// Answers every question at once: OK to every box, Yes to all for a file that exists.
class SilentDialogs : public DialogSeam
{
public:
    // Counts every message box and dialog routed through this seam.
    int questions = 0;

    QMessageBox::StandardButton messageBox(QMessageBox::Icon, QWidget*, const QString&,
        const QString&, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton) override
    {
        ++questions;
        // A question offering Yes gets Yes; a box with only OK gets Ok.
        return (buttons & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    }
    int exec(QDialog* dialog) override
    {
        ++questions;
        // Only the replace-files dialog is answered: clicking Yes to all sets its result, which is
        // then returned. Any other dialog is rejected.
        if (auto* replace = qobject_cast<CReplaceFilesDlg*>(dialog)) {
            replace->ui.yesAllButton->click();
            return replace->result();
        }
        return QDialog::Rejected;
    }
};

// Returns the path once the file is saved, or an empty string on failure, which the caller tests
// with isEmpty.
QString writeMotors(const QString& path, int motors)
{
    CEngineDatabase database(path.toUtf8().constData());
    for (int m = 0; m < motors; ++m) {
        CEngine motor;
        motor.SetMfg(m % 3 == 0 ? "Estes" : "Tavrel");
        motor.SetCode(QStringLiteral("G%1-%2").arg(m).arg(m % 9));
        motor.SetDiameter(29.0, 1);
        motor.SetLength(124.0, 1);
        motor.SetInitMass(123.4, 2);
        motor.SetPropMass(62.5, 2);
        motor.SetDelays(QVector<int>{4, 7, 10});
        // Each curve has 41 points: zero thrust at 0 s, 39 inner points, and zero again at 40 ×
        // 0.047 = 1.88 s.
        motor.AddThrustData(0.0, 0.0, 0.0, 0.0);
        for (int i = 1; i < 40; ++i)
            motor.AddThrustData(i * 0.047, 30.0 + (i * 37 + m) % 23 * 0.61, 0.0, 0.0);
        motor.AddThrustData(40 * 0.047, 0.0, 0.0, 0.0);
        motor.CalculateThrustData();
        database.AddNewEngine(motor);
    }
    return database.SaveAllEngines() ? path : QString();
}

// The path and file type must be set on the controller before HandleFileSplit runs. The file count
// is checked after the timer stops, so the check is not timed.
double splitOnce(BrennixController& controller, const QString& folder, int fileType, int motors)
{
    controller.m_SplitPath = folder;
    controller.m_nSplitFileType = fileType;
    QElapsedTimer timer;
    timer.start();
    controller.HandleFileSplit();
    const double ms = timer.nsecsElapsed() / 1e6;
    const int files = QDir(folder).entryList(QDir::Files).size();
    // A wrong count is only reported; the time is still returned.
    if (files != motors)
        std::fprintf(stderr, "expected %d files, found %d\n", motors, files);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    // The data root goes under the scratch folder, which is removed when the benchmark ends.
    qputenv("XDG_DATA_HOME", scratch.filePath(QStringLiteral("data")).toUtf8());
    BrennixApp app(argc, argv, nullptr);
    // toInt gives 0 for a non-numeric argument, so the check below rejects it.
    const int motors = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    if (motors < 2 || !scratch.isValid()) {
        std::fprintf(stderr, "usage: bench_filesplit [motor count of at least 2]\n");
        return 1;
    }
    SilentDialogs seam;
    // Installed before any controller exists, so every question is answered here; it is removed
    // after the controller's scope closes.
    DialogSeam::install(&seam);
    BrennixApp::setApplicationNames();
    BrennixApp::routeRecordDatabaseMessages();

    int result = 0;
    {
        BrennixController controller;
        MainScreen window;
        controller.ConnectApplication(&app, &window);
        QString path = writeMotors(scratch.filePath(QStringLiteral("motors.vxe")), motors);
        if (path.isEmpty() || !controller.FileRead(path)) {
            std::fprintf(stderr, "could not write or open the motor file\n");
            result = 1;
        } else {
            std::printf("split of %d motors of 41 points\n", motors);
            // The label's trailing blank only aligns the printout; it is trimmed for the folder
            // name.
            const struct { const char* label; int type; } kinds[] = {{"XML ", 1}, {"RASP", 0}};
            for (const auto& kind : kinds) {
                const QString folder = scratch.filePath(QString::fromLatin1(kind.label).trimmed());
                QDir().mkpath(folder);
                const double fresh = splitOnce(controller, folder, kind.type, motors);
                // The second split into the same folder finds every file present, so each run of
                // the replace dialog is answered Yes to all.
                const double replaced = splitOnce(controller, folder, kind.type, motors);
                std::printf("%s  empty folder: %8.1f ms  %6.3f ms per file\n", kind.label, fresh,
                            fresh / motors);
                std::printf("%s  replace all:  %8.1f ms  %6.3f ms per file\n", kind.label,
                            replaced, replaced / motors);
            }
        }
        // Window objects are released while the window still exists, before both go out of scope.
        controller.ReleaseWindowObjects();
    }
    DialogSeam::install(nullptr);
    return result;
}
