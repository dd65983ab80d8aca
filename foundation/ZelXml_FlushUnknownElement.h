#ifndef ZELXML_FLUSHUNKNOWNELEMENT_H
#define ZELXML_FLUSHUNKNOWNELEMENT_H

// A parse state that swallows its element with the whole subtree, text
// included. A state hands an unknown child element to it so that the child
// is skipped instead of stopping the parse.

#include "ZelXml_ParseState_Base.h"

class ZelXml_FlushUnknownElement : public ZelXml_ParseState_Base
{
public:
    ZelXml_FlushUnknownElement(const QString& elementName, ZelXml_ParseManager_Base* manager);

    bool CanHandleElement(const QString& name) override;
    ZelXml_ParseState_Base* GetNextState(const QString& name) override;
    bool ProcessContent(const QString& name, const QString& text) override;
};

#endif // ZELXML_FLUSHUNKNOWNELEMENT_H
