#ifndef CENGINEDATABASE_ENGINELIST_PARSESTATE_H
#define CENGINEDATABASE_ENGINELIST_PARSESTATE_H

// Parse state of the "engine-list" element of the XML motor format: every "engine" child becomes a
// new motor appended to the database's list in file order. Any other child ends the parse;
// attributes and text of the element are told as skipped.

#include <QList>

#include "ZelXml_ParseState_Base.h"

class CEngine;
class CEngineDatabase_ParseManager;

class CEngineDatabase_EngineList_ParseState : public ZelXml_ParseState_Base
{
public:
    // The list belongs to the database; the state only appends to it.
    CEngineDatabase_EngineList_ParseState(const QString& elementName, QList<CEngine*>* engines,
                                          ZelXml_ParseManager_Base* manager);

    bool CanHandleElement(const QString& child) override;
    ZelXml_ParseState_Base* GetNextState(const QString& child) override;
    bool ProcessContent(const QString& name, const QString& text) override;
    bool EndElement(const QString& name) override;

    QList<CEngine*>* collection() const { return m_pEngines; }

private:
    QList<CEngine*>* m_pEngines;
    // The motor-file manager that keeps account of what the read skips; null for another reader.
    CEngineDatabase_ParseManager* m_pReader;
};

#endif // CENGINEDATABASE_ENGINELIST_PARSESTATE_H
