#include "MainScreen.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>

MainScreen::MainScreen(QWidget* parent, const char* /*name*/, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    // The pictures live in the editor library; a static library registers them only on request.
    Q_INIT_RESOURCE(brennix);
    ui.setupUi(this);
    statusBar();
    setAcceptDrops(true);
}

MainScreen::~MainScreen() = default;

void MainScreen::languageChange()
{
    ui.retranslateUi(this);
}

void MainScreen::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainScreen::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data->hasUrls())
        return;

    const QList<QUrl> urls = data->urls();
    QString path;
    const int count = qMin(urls.size(), MaxDroppedUrls);
    for (int i = 0; i < count && path.isEmpty(); ++i) {
        if (urls.at(i).isLocalFile())
            path = urls.at(i).toLocalFile();
    }
    if (path.isEmpty())
        return;

    // The file is handed to the application object as a desktop open request: the application
    // passes it to the controller exactly like a document the desktop asks it to open. Posting
    // it lets the drop finish first, so no question about unsaved changes runs inside the drag.
    QCoreApplication::postEvent(QCoreApplication::instance(),
                                new QFileOpenEvent(QFileInfo(path).absoluteFilePath()));
    event->acceptProposedAction();
}
