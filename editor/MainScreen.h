#ifndef MAINSCREEN_H
#define MAINSCREEN_H

// The editor's only top-level window: menus, motor list, motor form, derived values and the
// three curve graphs. It holds no program logic: the controller reaches the widgets through the
// public form member and connects itself to them. The window only accepts dropped files.

#include "ui_MainScreen.h"

#include <QMainWindow>

class QDragEnterEvent;
class QDropEvent;

class MainScreen : public QMainWindow
{
    Q_OBJECT

public:
    // The name is accepted for the program's window pattern and not used.
    explicit MainScreen(QWidget* parent = nullptr, const char* name = nullptr,
                        Qt::WindowFlags flags = Qt::WindowFlags());
    ~MainScreen() override;

    Ui::MainScreen_gui ui;

    // A drop looks at no more than this many URLs.
    static constexpr int MaxDroppedUrls = 32;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

protected slots:
    virtual void languageChange();
};

#endif // MAINSCREEN_H
