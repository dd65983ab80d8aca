#ifndef CENGINEDATABASE_PARSEMANAGER_H
#define CENGINEDATABASE_PARSEMANAGER_H

// Reads the XML motor format into a motor database: the root "engine-database" gets the database's
// state, which leads through the motor list, the motors and their curves. Motors are appended to
// the database's list as they are met; a parse that stops keeps those read before the stop.
//
// The reader may hand one element text over in several pieces (around entity references, across
// two CDATA sections); the manager joins them and passes each text on whole.

#include <QString>

#include "ZelXml_ParseManager_Base.h"

class CEngineDatabase;
class QIODevice;
class QXmlInputSource;

class CEngineDatabase_ParseManager : public ZelXml_ParseManager_Base
{
public:
    // The database is filled, not owned.
    explicit CEngineDatabase_ParseManager(CEngineDatabase* database);
    ~CEngineDatabase_ParseManager() override;

    // The database's state for "engine-database"; null for any other root or without a database.
    ZelXml_ParseState_Base* GetFirstState(const QString& name) override;

    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& attributes) override;
    bool endElement(const QString& namespaceURI, const QString& localName,
                    const QString& qName) override;
    bool characters(const QString& text) override;
    bool endDocument() override;

    // Parses the whole source. On failure errorText holds the collected errors followed by the
    // place where the reader stopped (sourceName, line, column) and its reason; on success it is
    // emptied.
    bool Parse(QXmlInputSource& source, const QString& sourceName, QString& errorText);

    // Reads the XML motor text of an open device (or one the input source can open) into
    // database. sourceName names the input in the error text (a file name; may be empty).
    static bool ReadDevice(CEngineDatabase* database, QIODevice* device, const QString& sourceName,
                           QString& errorText);

    CEngineDatabase* database() const { return m_pDatabase; }

private:
    // Hands the text gathered since the last tag to the innermost state.
    bool deliverPendingText();

    CEngineDatabase* m_pDatabase;
    QString m_PendingText;
};

#endif // CENGINEDATABASE_PARSEMANAGER_H
