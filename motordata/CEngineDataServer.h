#ifndef CENGINEDATASERVER_H
#define CENGINEDATASERVER_H

// The motors of a motor database seen through filters on diameter, manufacturer, motor type and
// code, with the lists of manufacturers and codes that a motor picker shows.

#include <QList>
#include <QString>
#include <QStringList>

class CEngine;
class CEngineDatabase;

class CEngineDataServer
{
public:
    // How the diameter filter compares.
    enum DiameterMode { DiameterEqual = 0, DiameterAtMost = 1, DiameterAny = 2 };

    CEngineDataServer();
    // The database is not owned and must outlive the server.
    explicit CEngineDataServer(CEngineDatabase* database);

    // diameter in millimetres; 0 passes every diameter.
    void setDiaFilter(double diameter, int mode, bool refresh);
    // An empty name passes every manufacturer; exact compares the names themselves instead of
    // looking them up in the manufacturer list.
    void setMfgFilter(const QString& name, bool exact, bool refresh);
    // A motor type value; 0 passes every type.
    void setTypeFilter(int type, bool refresh);
    // Motors whose code contains text in upper case pass; flag has no effect.
    void setSearchCodeFilter(const QString& text, bool flag, bool refresh);

    // Rebuilds the motor, manufacturer and code lists from the database.
    void refresh();
    // Appends name unless the list holds it already, ignoring letter case and blanks.
    void addManufacturer(const QString& name);

    // "All" and every distinct manufacturer of the database, also of motors filtered out.
    const QStringList& manufacturerList() const { return m_MfgList; }
    // "all" and the codes of the motors that pass.
    const QStringList& codeList() const { return m_CodeList; }
    // The motors that pass, in database order; owned by the database.
    const QList<CEngine*>& engines() const { return m_Engines; }

private:
    bool diameterPasses(CEngine* engine) const;
    bool manufacturerPasses(CEngine* engine) const;
    bool typePasses(CEngine* engine) const;
    bool codePasses(CEngine* engine) const;

    CEngineDatabase* m_pDatabase = nullptr;
    QStringList m_MfgList;
    QStringList m_CodeList;
    double m_dDiameterFilter = 0.0;
    int m_nDiameterMode = DiameterEqual;
    QString m_MfgFilter;
    QString m_CodeSearch;
    bool m_bExactMfgMatch = false;
    int m_nTypeFilter = 1;
    QList<CEngine*> m_Engines;
};

#endif // CENGINEDATASERVER_H
