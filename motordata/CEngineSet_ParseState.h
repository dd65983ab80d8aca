#ifndef CENGINESET_PARSESTATE_H
#define CENGINESET_PARSESTATE_H

// Parse state of an "EngineSet" element: fills a mounted motor from its child elements (or from
// attributes of the same names). Children that are no element of the mount are skipped.

#include "ZelXml_ParseState_Base.h"

class CEngineSet;

class CEngineSet_ParseState : public ZelXml_ParseState_Base
{
public:
    // The mounted motor is filled, not owned.
    CEngineSet_ParseState(const QString& elementName, CEngineSet* engineSet,
                          ZelXml_ParseManager_Base* manager);

    bool CanHandleElement(const QString& child) override;
    ZelXml_ParseState_Base* GetNextState(const QString& child) override;
    bool ProcessContent(const QString& name, const QString& text) override;
    bool EndElement(const QString& name) override;

private:
    CEngineSet* m_pEngineSet;
};

#endif // CENGINESET_PARSESTATE_H
