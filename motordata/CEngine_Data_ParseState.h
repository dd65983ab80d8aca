#ifndef CENGINE_DATA_PARSESTATE_H
#define CENGINE_DATA_PARSESTATE_H

// Parse state of a motor's "data" element: every "eng-data" child becomes a new point appended to
// the motor's curve in file order, unless its time or thrust does not convert. Any other child ends
// the parse; attributes and text of the element are told as skipped.

#include <QList>

#include "ZelXml_ParseState_Base.h"

class CEngineDataPoint;
class CEngineDatabase_ParseManager;
struct CurvePointsHeld;

class CEngine_Data_ParseState : public ZelXml_ParseState_Base
{
public:
    // The list belongs to the motor; the state appends to it, and a point state takes out again a
    // point it cannot read. held, when given, learns whether the points carried masses and CGs.
    CEngine_Data_ParseState(const QString& elementName, QList<CEngineDataPoint*>* points,
                            ZelXml_ParseManager_Base* manager, CurvePointsHeld* held = nullptr);

    bool CanHandleElement(const QString& child) override;
    ZelXml_ParseState_Base* GetNextState(const QString& child) override;
    bool ProcessContent(const QString& name, const QString& text) override;
    bool EndElement(const QString& name) override;

    QList<CEngineDataPoint*>* collection() const { return m_pPoints; }

private:
    QList<CEngineDataPoint*>* m_pPoints;
    CurvePointsHeld* m_pHeld;
    // The motor-file manager that keeps account of what the read skips; null for another reader.
    CEngineDatabase_ParseManager* m_pReader;
};

#endif // CENGINE_DATA_PARSESTATE_H
