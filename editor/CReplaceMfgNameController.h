#ifndef CREPLACEMFGNAMECONTROLLER_H
#define CREPLACEMFGNAMECONTROLLER_H

// Asks for the manufacturer name that every motor of the open file is to get, from the names the
// application controller offers.

#include <QList>
#include <QString>
#include <QWidget>

class BrennixController;
class CReplaceMfgName;
class UIDataMapBase;

class CReplaceMfgNameController : public QWidget
{
    Q_OBJECT

public:
    // Created without a parent and never shown; serves one question.
    CReplaceMfgNameController();
    ~CReplaceMfgNameController() override;

    // True when the user confirmed; name then holds the chosen name, else it is left alone.
    virtual bool selectNewMfgName(BrennixController* controller, QString& name);

    CReplaceMfgName* dialog() const { return m_pDialog; }

signals:
    void changeNames();
    void keepNames();

public slots:
    virtual void okClicked();
    virtual void cancelClicked();

private:
    void deleteBinders();

    CReplaceMfgName* m_pDialog = nullptr; // only while the question runs
    QString m_MfgName;
    QList<UIDataMapBase*> m_Binders;      // owned
};

#endif // CREPLACEMFGNAMECONTROLLER_H
