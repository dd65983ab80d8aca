#ifndef CENGINEDATABASE_PARSESTATE_H
#define CENGINEDATABASE_PARSESTATE_H

// Parse state of the root element "engine-database" of the XML motor format: takes the database's
// own values (the version) and hands the "engine-list" child to the motor-list state.

#include "ZelXml_ParseState_Base.h"

class CEngineDatabase;

class CEngineDatabase_ParseState : public ZelXml_ParseState_Base
{
public:
    // The database is filled, not owned.
    CEngineDatabase_ParseState(const QString& elementName, CEngineDatabase* database,
                               ZelXml_ParseManager_Base* manager);

    bool CanHandleElement(const QString& child) override;
    // "engine-list" gets the motor-list state; any other child is skipped with its subtree.
    ZelXml_ParseState_Base* GetNextState(const QString& child) override;
    bool ProcessContent(const QString& name, const QString& text) override;
    bool EndElement(const QString& name) override;

private:
    CEngineDatabase* m_pDatabase;
};

#endif // CENGINEDATABASE_PARSESTATE_H
