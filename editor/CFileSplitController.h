#ifndef CFILESPLITCONTROLLER_H
#define CFILESPLITCONTROLLER_H

// Runs the File split dialog on the application controller's split settings: the fields write
// through to the settings while the dialog runs, the example name follows every change, OK keeps
// the new values and every other ending brings the old ones back.

#include <QList>
#include <QWidget>

class BrennixController;
class CFileSplitDlg;
class UIDataMapBase;

class CFileSplitController : public QWidget
{
    Q_OBJECT

public:
    // Created without a parent and never shown; serves one run of the dialog.
    CFileSplitController();
    ~CFileSplitController() override;

    // True when the user confirmed.
    virtual bool getSplitData(QWidget* parent, BrennixController* controller);

    CFileSplitDlg* dialog() const { return m_pDialog; }

signals:
    void changesSaved();
    void changesDiscarded();

public slots:
    virtual void okClicked();
    virtual void cancelClicked();
    // Shows the name a "Tavrel" "C6" motor would get.
    virtual void refreshUIFeedback();

private:
    void addBinder(UIDataMapBase* binder);
    void deleteBinders();

    CFileSplitDlg* m_pDialog = nullptr;          // only while getSplitData runs
    QList<UIDataMapBase*> m_Binders;              // owned
    BrennixController* m_pController = nullptr;   // not owned
};

#endif // CFILESPLITCONTROLLER_H
