#ifndef BRENNIXAPP_H
#define BRENNIXAPP_H

// The editor's application object: a QApplication that knows the controller, so that the main
// window can hand a dropped file to it and a desktop request to open a document reaches it.
// The static helpers are the start-up steps that the entry point and the tests share.

#include <QApplication>

class BrennixController;
class MainScreen;

class BrennixApp : public QApplication
{
    Q_OBJECT

public:
    BrennixApp(int& argc, char** argv, BrennixController* controller);
    ~BrennixApp() override;

    BrennixController* controller() const { return m_pController; }
    // The running application object, or null when the running QApplication is not a BrennixApp.
    static BrennixApp* instance();

    // Organisation "TavrelComponents" and application "Vexalon_<major version>"; the data root
    // depends on both, so they are set before the settings load.
    static void setApplicationNames();
    // Shows the record database's message boxes through the dialog seam, with the same kind,
    // title and text as its own boxes, so that one seam answers every question of the program.
    static void routeRecordDatabaseMessages();
    // Applies the stored window geometry and splitter sizes, fits the window to its screen, shows
    // it and connects the controller to it and to the application.
    static void showMainWindow(BrennixController& controller, BrennixApp* application,
                               MainScreen& window);
    // Lists the arguments in the log and opens argument 1 when it names a motor file.
    static bool openArgumentFile(BrennixController& controller, int argc, char** argv);

protected:
    bool event(QEvent* event) override;

private:
    friend class EditorHarness;
    BrennixController* m_pController;
};

#endif // BRENNIXAPP_H
