/*
 * Runs the editor's start-up steps and forwards desktop file-open requests to the controller. The
 * application object keeps a pointer to the controller that it does not own. Its static helpers
 * are called around settings loading and window creation: they set the names, route the record
 * database's message boxes, show the main window and open a file named on the command line.
 * event() turns a QFileOpenEvent into the controller's deferred open.
 */
#include "BrennixApp.h"

#include "BrennixController.h"
#include "CVXDatabase.h"
#include "DialogSeam.h"
#include "MainScreen.h"
#include "ProductVersionInfo.h"
#include "ScreenFit.h"

#include <QFileOpenEvent>
#include <QSplitter>
#include <QtDebug>

BrennixApp::BrennixApp(int& argc, char** argv, BrennixController* controller)
    : QApplication(argc, argv)
    , m_pController(controller)
{
}

BrennixApp::~BrennixApp() = default;

BrennixApp* BrennixApp::instance()
{
    // This is also null before any application object has been constructed, because the cast of a
    // null instance stays null.
    return qobject_cast<BrennixApp*>(QCoreApplication::instance());
}

void BrennixApp::setApplicationNames()
{
    const ProductVersionInfo version;
    QCoreApplication::setOrganizationName(QStringLiteral("TavrelComponents"));
    QCoreApplication::setApplicationName(QStringLiteral("Vexalon_%1").arg(version.majorVersion()));
}

void BrennixApp::routeRecordDatabaseMessages()
{
    CVXDatabase::SetMessageBoxHook([](bool question, const QString& text, int b0, int b1, int b2) {
        const QString title = QStringLiteral("Vexalon");
        if (!question)
            return int(DialogSeam::information(nullptr, title, text, QMessageBox::Ok));
        // The three button arguments are OR-ed into one StandardButtons set, for example Yes | No.
        // The clicked button's value goes back to the database as an int.
        return int(DialogSeam::question(nullptr, title, text,
                                        QMessageBox::StandardButtons(b0 | b1 | b2)));
    });
}

void BrennixApp::showMainWindow(BrennixController& controller, BrennixApp* application,
                                MainScreen& window)
{
    QPoint pos;
    QSize size;
    controller.GetMainFrameMetrics(pos, size);
    // The controller starts with size (-1, -1), so a first run without stored geometry keeps the
    // form's own size and position.
    if (size.width() > 0 && size.height() > 0) {
        window.move(pos);
        window.resize(size);
        // A panel size of -1 means it was never stored, so the splitter is set only when both
        // sizes are known.
        if (controller.topPanelSize() != -1 && controller.bottomPanelSize() != -1)
            window.ui.horzSplitter->setSizes({controller.topPanelSize(),
                                              controller.bottomPanelSize()});
    }
    // A geometry stored on a larger monitor, or a form taller than a small screen, would leave
    // part of the window out of reach.
    FitToScreen(&window);
    window.show();
    controller.ConnectApplication(application, &window);
    // Filling the form's lists may have made the window's minimum, and so the window, wider.
    FitToScreen(&window);
}

bool BrennixApp::openArgumentFile(BrennixController& controller, int argc, char** argv)
{
    if (argc <= 1)
        return false;
    qDebug("brennix parameters:");
    for (int i = 0; i < argc; ++i)
        qDebug("Param %d: \"%s\"", i, argv[i]);

    // Only argument 1 is considered; any later arguments are just logged.
    QString path = QString::fromUtf8(argv[1]);
    // The match is case-sensitive against these exact spellings, so "motor.Eng" matches none and
    // nothing is read.
    static const char* const endings[] = {".eng", ".ENG", ".vxe", ".VXE", ".tqm", ".TQM"};
    for (const char* ending : endings) {
        if (path.endsWith(QLatin1String(ending), Qt::CaseSensitive))
            return controller.FileRead(path);
    }
    return false;
}

bool BrennixApp::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        QString path = static_cast<QFileOpenEvent*>(event)->file();
        if (m_pController)
            m_pController->fileDropOpen(path);
        // The request counts as handled even when there is no controller, so it is not passed on
        // to QApplication.
        return true;
    }
    return QApplication::event(event);
}
