// The SAX parse-state framework: state stack, element and attribute routing,
// skipping of unknown subtrees and the worded errors.

#include "ZelErrorHandler.h"
#include "ZelXml_FlushUnknownElement.h"
#include "ZelXml_ParseManager_Base.h"
#include "ZelXml_ParseState_Base.h"

#include <QSet>
#include <QtTest>
#include <QXmlInputSource>
#include <QXmlSimpleReader>

namespace {

// Counts RecordingState objects now alive: the constructor adds one and the destructor takes one
// away. managerDeletesStatesOfAStoppedParse reads it to see which states a stopped parse leaves
// and whether the manager frees them.
int g_liveStates = 0;

// A state that records what reaches it. Children listed in `handled` are
// taken by the state itself, those in `known` get a state of their own,
// those in `flushed` are skipped, anything else has no state.
struct Rules
{
    QSet<QString> handled;
    QSet<QString> known;
    QSet<QString> flushed;
    // When false, ProcessContent passes to the base-class version, which
    // baseProcessContentStopsOnWhitespace expects to stop the parse even on a lone newline.
    bool acceptText = true;
};

// Every child state it makes gets the same Rules and event list by reference, so the events of a
// whole document land in one list in document order.
class RecordingState : public ZelXml_ParseState_Base
{
public:
    RecordingState(const QString& name, ZelXml_ParseManager_Base* manager, const Rules& rules,
                   QStringList& events)
        : ZelXml_ParseState_Base(name, manager), m_rules(rules), m_events(events)
    {
        ++g_liveStates;
    }
    ~RecordingState() override { --g_liveStates; }

    // A true result keeps the child element inside this state: its text then reaches this state's
    // ProcessContent with the child's name, and CurrentElement reports the child.
    bool CanHandleElement(const QString& name) override { return m_rules.handled.contains(name); }
    ZelXml_ParseState_Base* GetNextState(const QString& name) override
    {
        // The new state is on the heap. After a stopped parse the manager deletes it, as the
        // g_liveStates count in managerDeletesStatesOfAStoppedParse shows.
        if (m_rules.known.contains(name))
            return new RecordingState(name, ParseManager(), m_rules, m_events);
        if (m_rules.flushed.contains(name))
            return new ZelXml_FlushUnknownElement(name, ParseManager());
        // No state for the name: unknownChildStopsTheParse shows this ends the parse with an
        // "Unknown element" error that names the element and the current state.
        return nullptr;
    }
    // Attributes come through here too, as name and value (see attributesArriveByLocalName).
    // Whitespace-only text is dropped but still returns true, so indentation between tags neither
    // records anything nor stops the parse.
    bool ProcessContent(const QString& name, const QString& text) override
    {
        if (!m_rules.acceptText)
            return ZelXml_ParseState_Base::ProcessContent(name, text);
        if (!text.trimmed().isEmpty())
            m_events << QStringLiteral("%1 content %2=%3 (current %4)")
                            .arg(m_ElementName, name, text, CurrentElement());
        return true;
    }
    // The expected traces hold one end event for each state, for its own element. The ends of
    // handled children and flushed subtrees do not arrive here.
    bool EndElement(const QString& name) override
    {
        m_events << QStringLiteral("%1 end %2").arg(m_ElementName, name);
        return true;
    }

private:
    // References, not copies: the Rules and the event list must outlive every state made from
    // them.
    const Rules& m_rules;
    QStringList& m_events;
};

// Hands out the root state only when the document's root element is the one named at construction.
// Otherwise the base class reports that no initial parse state exists.
class RecordingManager : public ZelXml_ParseManager_Base
{
public:
    RecordingManager(const QString& rootName, const Rules& rules)
        : m_rootName(rootName), m_rules(rules)
    {
    }

    ZelXml_ParseState_Base* GetFirstState(const QString& rootName) override
    {
        if (rootName != m_rootName)
            return nullptr;
        return new RecordingState(rootName, this, m_rules, events);
    }

    // This list is passed by reference into every state, so a test reads the whole trace from it
    // after the parse.
    QStringList events;

private:
    QString m_rootName;
    const Rules& m_rules;
};

// Runs one parse with the manager as content handler. The result is false whenever a state, the
// manager or the error handler stops the parse.
bool parse(ZelXml_ParseManager_Base& manager, const QString& xml, ZelErrorHandler* errors = nullptr)
{
    QXmlInputSource source;
    source.setData(xml);
    QXmlSimpleReader reader;
    reader.setContentHandler(&manager);
    // The fallback handler is a local that lives only through reader.parse. A caller's handler is
    // used instead when given, so its errorString can be read afterwards.
    ZelErrorHandler quiet(nullptr);
    reader.setErrorHandler(errors ? errors : &quiet);
    return reader.parse(&source);
}

} // namespace

class tst_ParseState : public QObject
{
    Q_OBJECT

private slots:
    void rootWithoutStateGivesOneError();
    void formatErrorsWithoutErrorsIsHeaderOnly();
    void unknownChildStopsTheParse();
    void flushedChildIsSkippedWithItsSubtree();
    void handledChildTextReachesParent();
    void attributesArriveByLocalName();
    void namespacedElementsUseLocalNames();
    void baseProcessContentStopsOnWhitespace();
    void errorEntryFormats();
    void popStateHandsOwnershipBack();
    void managerDeletesStatesOfAStoppedParse();
    void errorHandlerWordsTheException();
};

void tst_ParseState::rootWithoutStateGivesOneError()
{
    Rules rules;
    RecordingManager manager(QStringLiteral("motors"), rules);
    // ignoreMessage also requires the message to appear, so the test fails if the fatal error is
    // never reported.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^\"ZelErrorHandler::fatalError: "));
    QVERIFY(!parse(manager, QStringLiteral("<engines><engine/></engines>")));

    QCOMPARE(manager.Errors(),
             QStringList() << QStringLiteral("Error: 1016 No initial parse state for element \"engines\"."));
    QString text;
    manager.FormatErrors(text);
    QCOMPARE(text, QStringLiteral("Failed to parse the XML content:\n"
                                  "Error: 1016 No initial parse state for element \"engines\".\n"));
}

void tst_ParseState::formatErrorsWithoutErrorsIsHeaderOnly()
{
    ZelXml_ParseManager_Base manager;
    QString text = QStringLiteral("stale");
    // FormatErrors replaces its argument: the "stale" text is gone, and with no errors only the
    // header line remains.
    manager.FormatErrors(text);
    QCOMPARE(text, QStringLiteral("Failed to parse the XML content:\n"));
}

void tst_ParseState::unknownChildStopsTheParse()
{
    Rules rules;
    rules.known << QStringLiteral("engine");
    RecordingManager manager(QStringLiteral("engines"), rules);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^\"ZelErrorHandler::fatalError: "));
    // The parse stops at <mystery>, inside the first engine. The second engine is never reached
    // and no end events are recorded.
    QVERIFY(!parse(manager, QStringLiteral("<engines><engine><mystery/></engine><engine/></engines>")));

    QCOMPARE(manager.Errors(),
             QStringList() << QStringLiteral(
                 "Error: 1016 Unknown element \"mystery\". Parse state element \"engine\"."));
    // Nothing after the stop reached a state.
    QCOMPARE(manager.events, QStringList());
}

void tst_ParseState::flushedChildIsSkippedWithItsSubtree()
{
    Rules rules;
    rules.known << QStringLiteral("engine");
    rules.handled << QStringLiteral("code");
    rules.flushed << QStringLiteral("extra");
    RecordingManager manager(QStringLiteral("engines"), rules);
    const QString xml = QStringLiteral(
        "<engines>\n"
        "  <engine>\n"
        "    <extra kind=\"x\">hidden<deeper><code>also hidden</code><unknown/></deeper>tail</extra>\n"
        "    <code>C6</code>\n"
        "  </engine>\n"
        "</engines>\n");
    // Everything inside <extra> is skipped without events or errors. That includes its text, its
    // attribute, a nested element whose name is handled elsewhere, and an element with no rule.
    QVERIFY(parse(manager, xml));
    QCOMPARE(manager.Errors(), QStringList());
    QCOMPARE(manager.events,
             QStringList() << QStringLiteral("engine content code=C6 (current code)")
                           << QStringLiteral("engine end engine")
                           << QStringLiteral("engines end engines"));
}

void tst_ParseState::handledChildTextReachesParent()
{
    Rules rules;
    rules.handled << QStringLiteral("code");
    RecordingManager manager(QStringLiteral("engine"), rules);
    // "after" comes after the handled child's end, with the current element back to engine: the
    // element stack was popped at </code>.
    QVERIFY(parse(manager, QStringLiteral("<engine><code>C6</code>after</engine>")));
    QCOMPARE(manager.events,
             QStringList() << QStringLiteral("engine content code=C6 (current code)")
                           << QStringLiteral("engine content engine=after (current engine)")
                           << QStringLiteral("engine end engine"));
    // Once the parse is over the element stack is empty, so the current element name is an empty
    // string.
    QCOMPARE(manager.CurrentElementName(), QString());
}

void tst_ParseState::attributesArriveByLocalName()
{
    Rules rules;
    rules.known << QStringLiteral("image");
    RecordingManager manager(QStringLiteral("doc"), rules);
    // The xmlns declarations on doc yield no events. An xlink attribute keeps its prefix, while
    // m:size arrives as plain size, and &amp; is already decoded.
    QVERIFY(parse(manager, QStringLiteral(
                               "<doc xmlns:xlink=\"http://www.w3.org/1999/xlink\" xmlns:m=\"urn:m\">"
                               "<image xlink:href=\"pic.png\" m:size=\"3\" plain=\"a &amp; b\"/></doc>")));
    QCOMPARE(manager.events,
             QStringList() << QStringLiteral("image content xlink:href=pic.png (current image)")
                           << QStringLiteral("image content size=3 (current image)")
                           << QStringLiteral("image content plain=a & b (current image)")
                           << QStringLiteral("image end image")
                           << QStringLiteral("doc end doc"));
}

void tst_ParseState::namespacedElementsUseLocalNames()
{
    Rules rules;
    rules.known << QStringLiteral("engine");
    RecordingManager manager(QStringLiteral("engines"), rules);
    // Element names are matched without their prefix: v:engines finds the state for root
    // "engines".
    QVERIFY(parse(manager, QStringLiteral("<v:engines xmlns:v=\"urn:v\"><v:engine>x</v:engine></v:engines>")));
    QCOMPARE(manager.events,
             QStringList() << QStringLiteral("engine content engine=x (current engine)")
                           << QStringLiteral("engine end engine")
                           << QStringLiteral("engines end engines"));
}

void tst_ParseState::baseProcessContentStopsOnWhitespace()
{
    Rules rules;
    rules.acceptText = false;
    RecordingManager manager(QStringLiteral("engines"), rules);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^\"ZelErrorHandler::fatalError: "));
    // The only content is a newline, which the base ProcessContent refuses. The parse fails while
    // the manager's error list stays empty.
    QVERIFY(!parse(manager, QStringLiteral("<engines>\n</engines>")));
    // The state itself reports why; the manager adds nothing.
    QCOMPARE(manager.Errors(), QStringList());
}

void tst_ParseState::errorEntryFormats()
{
    ZelXml_ParseManager_Base manager;
    // Three forms: text alone is kept as it is; text with a code gets "Error: <code> " in front,
    // with %1 left unfilled; element and content go on separate lines.
    manager.AppendError(QStringLiteral("plain"));
    manager.AppendError(QStringLiteral("with %1 inside"), 1014);
    manager.AppendError(QStringLiteral("Thrust"), QStringLiteral("12x"), 1014);
    QCOMPARE(manager.Errors(), QStringList() << QStringLiteral("plain")
                                             << QStringLiteral("Error: 1014 with %1 inside")
                                             << QStringLiteral("Error: 1014 on Element: Thrust\nContent: 12x"));
}

void tst_ParseState::popStateHandsOwnershipBack()
{
    ZelXml_ParseManager_Base manager;
    // On an empty manager each of these gives null rather than failing.
    QCOMPARE(manager.PopState(), nullptr);
    QCOMPARE(manager.LastState(), nullptr);
    QCOMPARE(manager.GetNextState(QStringLiteral("x")), nullptr);

    auto* state = new ZelXml_ParseState_Base(QStringLiteral("a"), &manager);
    manager.PushState(state);
    QCOMPARE(manager.LastState(), state);
    // The element stack is separate from the state stack. A state's CurrentElement reads the
    // manager's top element, so it follows pushes and pops.
    manager.PushElement(QStringLiteral("a"));
    manager.PushElement(QStringLiteral("b"));
    QCOMPARE(state->CurrentElement(), QStringLiteral("b"));
    manager.PopElement();
    QCOMPARE(state->CurrentElement(), QStringLiteral("a"));
    QVERIFY(state->IsElement(QStringLiteral("a")));
    // IsElement compares with the state's name case-sensitively.
    QVERIFY(!state->IsElement(QStringLiteral("A")));

    // PopState returns ownership: the unique_ptr deletes the state at the end of the test.
    std::unique_ptr<ZelXml_ParseState_Base> popped(manager.PopState());
    QCOMPARE(popped.get(), state);
    QCOMPARE(manager.LastState(), nullptr);

    // A state built without a manager has an empty current element and a null ParseManager.
    ZelXml_ParseState_Base orphan;
    QCOMPARE(orphan.CurrentElement(), QString());
    QCOMPARE(orphan.ParseManager(), nullptr);
}

void tst_ParseState::managerDeletesStatesOfAStoppedParse()
{
    // Reset so the counts below depend only on this test.
    g_liveStates = 0;
    {
        Rules rules;
        rules.known << QStringLiteral("engine") << QStringLiteral("data");
        RecordingManager manager(QStringLiteral("engines"), rules);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^\"ZelErrorHandler::fatalError: "));
        QVERIFY(!parse(manager, QStringLiteral("<engines><engine><data><bad/></data></engine></engines>")));
        // Stopped at <bad>, the parse leaves three states on the stack: engines, engine and data.
        QCOMPARE(g_liveStates, 3);
    }
    // Destroying the manager deleted all three.
    QCOMPARE(g_liveStates, 0);
}

void tst_ParseState::errorHandlerWordsTheException()
{
    ZelErrorHandler handler(nullptr);
    QCOMPARE(handler.errorString(), QString());

    const QXmlParseException exception(QStringLiteral("tag mismatch %1"), 3, 7,
                                       QStringLiteral("pub"), QStringLiteral("sys"));
    const QString detail = QStringLiteral("tag mismatch %1\nPublic ID: pub, System ID: sys\nLine: 7, Column: 3");
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("\"tag mismatch %1\\nPublic ID: pub, "
                                                                 "System ID: sys\\nLine: 7, Column: 3\"")));
    // warning logs the detail and returns true, so a parse would go on; errorString then holds the
    // detail after a "Xml Parse Failure." line.
    QVERIFY(handler.warning(exception));
    QCOMPARE(handler.format(exception), detail);
    QCOMPARE(handler.errorString(), QStringLiteral("Xml Parse Failure.\n") + detail);

    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^\"ZelErrorHandler::error Xml Parse Failure"));
    QVERIFY(handler.error(exception));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^\"ZelErrorHandler::fatalError: Xml Parse Failure"));
    // error returns true like warning, while fatalError returns false, which is what makes the
    // reader stop.
    QVERIFY(!handler.fatalError(exception));

    // A document that is not well-formed reaches the handler with its position.
    Rules rules;
    rules.known << QStringLiteral("b");
    RecordingManager manager(QStringLiteral("a"), rules);
    ZelErrorHandler errors(nullptr);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^\"ZelErrorHandler::fatalError: "));
    QVERIFY(!parse(manager, QStringLiteral("<a>\n<b></a>"), &errors));
    QVERIFY(errors.errorString().startsWith(QStringLiteral("Xml Parse Failure.\n")));
    QVERIFY2(errors.errorString().contains(QStringLiteral("Line: 2")), qPrintable(errors.errorString()));
}

QTEST_GUILESS_MAIN(tst_ParseState)
#include "tst_parsestate.moc"
