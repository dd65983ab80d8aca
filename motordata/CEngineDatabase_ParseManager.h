#ifndef CENGINEDATABASE_PARSEMANAGER_H
#define CENGINEDATABASE_PARSEMANAGER_H

// Reads the XML motor format into a motor database: the root "engine-database" gets the database's
// state, which leads through the motor list, the motors and their curves. Motors are appended to
// the database's list as they are met; a parse that stops keeps those read before the stop.
//
// The reader may hand one element text over in several pieces (around entity references, across
// two CDATA sections); the manager joins them and passes each text on whole.
//
// The manager also keeps account of what the file holds and the read does not take (unknown
// attributes and elements, text where none belongs, comments, values that do not convert), since
// a save would not write any of it back: SkippedContent tells the user the first such thing with
// its line, and how many more there were.

#include <QString>

#include "ZelXml_ParseManager_Base.h"

class CEngineDatabase;
class QIODevice;
class QXmlInputSource;
class QXmlLocator;

class CEngineDatabase_ParseManager : public ZelXml_ParseManager_Base
{
public:
    // The database is filled, not owned.
    explicit CEngineDatabase_ParseManager(CEngineDatabase* database);
    ~CEngineDatabase_ParseManager() override;

    // The database's state for "engine-database"; null for any other root or without a database.
    ZelXml_ParseState_Base* GetFirstState(const QString& name) override;

    void setDocumentLocator(QXmlLocator* locator) override;
    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& attributes) override;
    bool endElement(const QString& namespaceURI, const QString& localName,
                    const QString& qName) override;
    bool characters(const QString& text) override;
    bool endDocument() override;
    bool processingInstruction(const QString& target, const QString& data) override;
    bool comment(const QString& text) override;
    bool endDTD() override;

    // Parses the whole source. On failure errorText holds the collected errors followed by the
    // place where the reader stopped (sourceName, line, column) and its reason; on success it is
    // emptied.
    bool Parse(QXmlInputSource& source, const QString& sourceName, QString& errorText);

    // Reads the XML motor text of an open device (or one the input source can open) into
    // database. sourceName names the input in the error text (a file name; may be empty).
    // Text that is read as UTF-8 (it declares no other encoding) must be UTF-8: a byte that is
    // not fails the read at its line. skipped, when given, gets SkippedContent of a read that
    // succeeded.
    static bool ReadDevice(CEngineDatabase* database, QIODevice* device, const QString& sourceName,
                           QString& errorText, QString* skipped = nullptr);

    CEngineDatabase* database() const { return m_pDatabase; }

    // ---- What the read did not take ----
    // The motor-file manager behind a parse state's manager; null when the state serves another
    // reader, which keeps no such account.
    static CEngineDatabase_ParseManager* Of(ZelXml_ParseManager_Base* manager);
    // True while the attributes of the element just started go to its state: a state tells
    // an attribute from text by it, since both come with a name.
    bool ReadingAttributes() const { return m_bReadingAttributes; }
    // An attribute that nothing takes (element: the element that carries it).
    void SkipAttribute(const QString& name, const QString& element);
    // A child element whose text nothing takes (the program's own settings).
    void SkipElement(const QString& name, const QString& parent);
    // A value that does not convert for its element and so is not taken as written.
    void SkipValue(const QString& name, const QString& value, const QString& element);
    // Text that is not white space inside an element that takes no text.
    void SkipText(const QString& element, const QString& text);
    // "Line 4: the attribute "T" of "eng-data" (and 3 more)."; empty when the read took
    // everything.
    QString SkippedContent() const;

private:
    // Hands the text gathered since the last tag to the innermost state.
    bool deliverPendingText();
    // Counts one skipped thing found at line; describe gives its text and is only called for the
    // first one in the file.
    template <class Describe>
    void skip(int line, Describe describe);
    // Keeps where the reader stands after a report: the next report begins there.
    void eventDone();
    // The line of what is handed to a state now: a tag, or the first word of a text.
    int eventLine() const;
    // Whether an element skipped with its subtree is open: what it holds is part of it.
    bool insideSkippedElement() const;

    CEngineDatabase* m_pDatabase;
    QString m_PendingText;

    QXmlLocator* m_pLocator = nullptr;
    // Where the reader stood after its last report, the line at which the gathered text began,
    // the text handed to a state now (null outside), and the line of the tag handed on now.
    int m_nLastLine = 1;
    int m_nPendingTextLine = 1;
    const QString* m_pDeliveredText = nullptr;
    int m_nEventLine = 1;
    bool m_bReadingAttributes = false;
    // Depth of open elements, and the depth of the outermost element skipped with its subtree
    // (0 when none is open).
    int m_nDepth = 0;
    int m_nSkippedElementDepth = 0;

    int m_nSkipped = 0;
    int m_nFirstSkippedLine = 0;
    QString m_FirstSkipped;
};

#endif // CENGINEDATABASE_PARSEMANAGER_H
