#ifndef ZELXML_PARSESTATE_BASE_H
#define ZELXML_PARSESTATE_BASE_H

// One open element of a document read through ZelXml_ParseManager_Base: the
// state receives the element's attributes and text, names the states of its
// child elements, and is told when its element ends. A document type derives
// one state per element kind.

#include <QString>

class ZelXml_ParseManager_Base;

class ZelXml_ParseState_Base
{
public:
    ZelXml_ParseState_Base();
    ZelXml_ParseState_Base(const QString& elementName, ZelXml_ParseManager_Base* manager);
    virtual ~ZelXml_ParseState_Base();

    // Whether name is this state's element (case-sensitive).
    virtual bool IsElement(const QString& name);
    // True when this state takes the text of the child element itself, so
    // that no state is pushed for the child.
    virtual bool CanHandleElement(const QString& name);
    // The state of a child element; the manager takes ownership. Null stops
    // the parse with an "Unknown element" error.
    virtual ZelXml_ParseState_Base* GetNextState(const QString& name);
    // An attribute (right after the state is pushed) or the text of the
    // innermost open element. A false result for text stops the parse, so a
    // state returns true for text it ignores, whitespace included.
    virtual bool ProcessContent(const QString& name, const QString& text);
    // Called when the state's own element ends, before it is popped.
    virtual bool EndElement(const QString& name);

    // The manager's innermost open element name (empty without a manager).
    QString CurrentElement() const;
    ZelXml_ParseManager_Base* ParseManager() const { return m_pParseManager; }
    const QString& ElementName() const { return m_ElementName; }

protected:
    QString m_ElementName;
    ZelXml_ParseManager_Base* m_pParseManager;
    // Scratch text for derived states; the base never touches it.
    QString m_Text;
};

#endif // ZELXML_PARSESTATE_BASE_H
