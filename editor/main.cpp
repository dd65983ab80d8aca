// The editor program: builds the controller and the application, loads the settings, shows the
// main window and runs the event loop.

#include "BrennixApp.h"
#include "BrennixController.h"
#include "MainScreen.h"
#include "ProductVersionInfo.h"

#include <memory>

int main(int argc, char** argv)
{
    auto controller = std::make_unique<BrennixController>();
    auto application = std::make_unique<BrennixApp>(argc, argv, controller.get());
    auto version = std::make_unique<ProductVersionInfo>();
    BrennixApp::setApplicationNames();
    BrennixApp::routeRecordDatabaseMessages();
    controller->LoadConfigurationData(nullptr);

    auto window = std::make_unique<MainScreen>(nullptr, nullptr, Qt::WindowFlags());
    BrennixApp::showMainWindow(*controller, application.get(), *window);
    BrennixApp::openArgumentFile(*controller, argc, argv);

    const int result = application->exec();

    // Binders and the kept thrust-data dialog are widgets: they go while the window and the
    // application still exist.
    controller->ReleaseWindowObjects();
    window.reset();
    version.reset();
    application.reset();
    controller.reset();
    return result;
}
