// Cost of the editor's two most frequent reactions: selecting a motor in the list (the form is
// written back, the next motor shown and its three graphs redrawn) on a 1,000-motor file of
// 100-point curves, and one step of dragging a point of a 5,000-point thrust curve through the
// controller. Both must stay under a frame (16 ms). Prints milliseconds per selection and per
// drag step. Run offscreen: QT_QPA_PLATFORM=offscreen bench_editorselect

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTextStream>
#include <QtTest>

#include <cmath>
#include <cstdio>

#include "BrennixApp.h"
#include "DialogSeam.h"
#include "BrennixController.h"
#include "CEngine.h"
#include "CEngineDatabase.h"
#include "GraphPaper.h"
#include "MainScreen.h"

namespace {

// A smooth curve of n points from (0, 0) to (burn, 0).
void fillCurve(CEngine& motor, int n, double burn, double peak)
{
    motor.ClearThrustData();
    for (int i = 0; i < n; ++i) {
        const double t = burn * i / (n - 1);
        const double f = i == 0 || i == n - 1 ? 0.0 : peak * (0.6 + 0.4 * std::sin(3.0 * t / burn));
        motor.AddThrustData(t, f, 0.0, 0.0);
    }
    motor.CalculateThrustData();
    motor.calculateCrudeCG();
}

bool writeMotors(const QString& path, int motors, int points)
{
    CEngineDatabase database;
    for (int m = 0; m < motors; ++m) {
        CEngine motor;
        motor.SetMfg(QStringLiteral("Estes"));
        motor.SetCode(QStringLiteral("C%1").arg(m + 1));
        motor.SetDiameter(18, 1);
        motor.SetLength(70, 1);
        motor.SetInitMass(24, 2);
        motor.SetPropMass(12, 2);
        motor.SetDelays({ 3, 5, 7 });
        fillCurve(motor, points, 1.5 + (m % 7) * 0.1, 10.0 + m % 13);
        database.AddNewEngine(motor);
    }
    database.SetDatabaseName(path.toUtf8().constData());
    return database.SaveAllEngines();
}

// Answers every question the way Escape would, so that nothing waits for a user.
class QuietDialogs : public DialogSeam
{
public:
    QMessageBox::StandardButton messageBox(QMessageBox::Icon, QWidget*, const QString&,
        const QString&, QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        return QMessageBox::Cancel;
    }
    int exec(QDialog*) override { return 0; }
};

struct Editor
{
    BrennixController controller;
    MainScreen window;

    explicit Editor(BrennixApp* app)
    {
        controller.LoadConfigurationData(nullptr);
        BrennixApp::showMainWindow(controller, app, window);
        window.resize(1000, 800);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    BrennixApp app(argc, argv, nullptr);
    BrennixApp::setApplicationNames();
    QuietDialogs quiet;
    DialogSeam::install(&quiet);
    BrennixApp::routeRecordDatabaseMessages();
    QTextStream out(stdout);

    const QString selectFile = home.filePath(QStringLiteral("thousand.vxe"));
    const QString dragFile = home.filePath(QStringLiteral("long.vxe"));
    if (!writeMotors(selectFile, 1000, 100) || !writeMotors(dragFile, 1, 5000)) {
        out << "could not write the benchmark files\n";
        return 1;
    }

    double selectMs = 0.0;
    {
        Editor editor(&app);
        QString path = selectFile;
        editor.controller.FileRead(path);
        QTableWidget* table = editor.window.ui.m_EngineTable;
        QElapsedTimer timer;
        timer.start();
        for (int row = 1; row < table->rowCount(); ++row) {
            table->setCurrentCell(row, 0);
            table->selectRow(row);
        }
        selectMs = double(timer.nsecsElapsed()) / 1e6 / (table->rowCount() - 1);
        if (editor.controller.isModified())
            out << "warning: selecting the motors changed the file\n";
        if (editor.controller.workingEngine()->GetCode() != QStringLiteral("C1000"))
            out << "warning: the last motor is not shown\n";
        const QSize drawn = editor.window.ui.m_GraphPaperControl->GetPicture().size();
        out << QStringLiteral("thrust graph drawn at %1 x %2 pixels\n").arg(drawn.width())
                   .arg(drawn.height());
        editor.controller.ReleaseWindowObjects();
    }

    double dragMs = 0.0;
    {
        Editor editor(&app);
        QString path = dragFile;
        editor.controller.FileRead(path);
        GraphPaper* graph = editor.window.ui.m_GraphPaperControl;
        const int steps = 40;
        QElapsedTimer timer;
        timer.start();
        for (int step = 0; step < steps; ++step) {
            // One step of a drag: the cursor moves, the point is released there.
            const int index = 1000 + step;
            const CEngineDataPoint* point = editor.controller.workingEngine()->GetData().at(index);
            graph->m_CursorPoint.x = point->GetTime();
            graph->m_CursorPoint.y = point->GetThrust(0) + 0.5;
            graph->m_nCursorPointIndex = index;
            emit graph->graphPaperChanged(0);
            emit graph->graphPaperChanged(7);
        }
        dragMs = double(timer.nsecsElapsed()) / 1e6 / steps;
        editor.controller.ReleaseWindowObjects();
    }

    out << QStringLiteral("selection of a motor (1,000 motors, 100 points each): %1 ms\n")
               .arg(selectMs, 0, 'f', 2);
    out << QStringLiteral("drag step on a 5,000-point thrust curve: %1 ms\n").arg(dragMs, 0, 'f', 2);
    const bool fast = selectMs < 16.0 && dragMs < 16.0;
    out << (fast ? "both under 16 ms\n" : "over the 16 ms budget\n");
    DialogSeam::install(nullptr);
    return fast ? 0 : 1;
}
