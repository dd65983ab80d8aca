#ifndef CENGINEDATAPOINT_PARSESTATE_H
#define CENGINEDATAPOINT_PARSESTATE_H

// Parse state of an "eng-data" element of the XML motor format: fills one curve point from the
// element's attributes (or from child elements of the same names).

#include "ZelXml_ParseState_Base.h"

class CEngineDataPoint;

class CEngineDataPoint_ParseState : public ZelXml_ParseState_Base
{
public:
    // The point is filled, not owned.
    CEngineDataPoint_ParseState(const QString& elementName, CEngineDataPoint* point,
                                ZelXml_ParseManager_Base* manager);

    bool CanHandleElement(const QString& child) override;
    // Any other child is skipped with its subtree.
    ZelXml_ParseState_Base* GetNextState(const QString& child) override;
    bool ProcessContent(const QString& name, const QString& text) override;
    bool EndElement(const QString& name) override;

private:
    CEngineDataPoint* m_pPoint;
};

#endif // CENGINEDATAPOINT_PARSESTATE_H
