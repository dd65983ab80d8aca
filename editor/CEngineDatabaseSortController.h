#ifndef CENGINEDATABASESORTCONTROLLER_H
#define CENGINEDATABASESORTCONTROLLER_H

// Runs the Sort dialog for one motor database: binds the two key boxes and the direction check box
// straight to the database's sort settings, refuses OK without a primary key, and restores the
// settings on Cancel. The caller sorts when the user confirmed.

#include <QList>
#include <QString>
#include <QWidget>

class CEngineDatabase;
class CEngineDatabaseSortDlg;
class UIComboBoxValue;
class UIDataMapBase;

class CEngineDatabaseSortController : public QWidget
{
    Q_OBJECT

public:
    // Created without a parent and never shown: it only sends and receives the dialog's signals.
    CEngineDatabaseSortController();
    ~CEngineDatabaseSortController() override;

    // True when the user confirmed with a primary key; the keys and direction are then in database.
    virtual bool sortDatabase(QWidget* parent, CEngineDatabase* database);
    // Offers the key in both boxes.
    virtual void addKey(int key, const QString& text, UIComboBoxValue* primary,
                        UIComboBoxValue* secondary);

    CEngineDatabaseSortDlg* dialog() const { return m_pDialog; }

signals:
    void doTheSort();
    void cancelTheSort();

public slots:
    virtual void whatsThis();
    virtual void okClicked();
    virtual void cancelClicked();

private:
    void deleteBinders();

    CEngineDatabaseSortDlg* m_pDialog = nullptr; // only while sortDatabase runs
    CEngineDatabase* m_pDatabase = nullptr;      // not owned
    QList<UIDataMapBase*> m_Binders;              // owned
};

#endif // CENGINEDATABASESORTCONTROLLER_H
