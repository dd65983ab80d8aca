/*
 * Checks ZelErrors, whose decode(code, text) returns true with a translated message for each code
 * from 1000 to 1064, and false with the code written as a decimal number for any other code. The
 * base ZelErrorDictionary keeps a name and a base code but decodes nothing and empties the text. A
 * RecordingTranslator is installed around decode calls to show that messages are looked up in the
 * "QObject" translation context and that numbers bypass translation.
 */
#include <QtTest>
#include <QTranslator>

#include "ZelErrors.h"

// Records the context of every lookup and answers with a marked text, so the
// tests can see that messages go through translation in the right context.
class RecordingTranslator : public QTranslator
{
public:
    // Each lookup records its context and answers with the source text marked by a "T:" prefix, so
    // translated output can be told apart from raw text.
    QString translate(const char* context, const char* sourceText,
                      const char* /*disambiguation*/ = nullptr, int /*n*/ = -1) const override
    {
        contexts.append(QString::fromLatin1(context));
        return QStringLiteral("T:") + QString::fromUtf8(sourceText);
    }
    // An empty translator is refused by installTranslator.
    bool isEmpty() const override { return false; }

    // The list is mutable because translate is a const override and still has to record.
    mutable QStringList contexts;
};

class TestErrors : public QObject
{
    Q_OBJECT

private slots:
    void decodesKnownCodesVerbatim_data();
    void decodesKnownCodesVerbatim();
    void decodesCodesOutsideRangeToTheirNumber_data();
    void decodesCodesOutsideRangeToTheirNumber();
    void reportsNameAndRange();
    void baseDictionaryKnowsNoCode();
    void messagesAreTranslatedInQObjectContext();
    void decodesThroughBasePointer();
};

void TestErrors::decodesKnownCodesVerbatim_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    // Messages are compared character for character, so any change to a message's wording or
    // punctuation breaks its row.
    QTest::newRow("first") << 1000
        << "The specified element index is out of range. Possible dictionary error. (Internal code).";
    QTest::newRow("no blank before parenthesis") << 1002
        << "The specified element is a complex class element (Internal code).";
    QTest::newRow("perl script") << 1004
        << "The auto code generation perl script is not handling a data type specified in the dictionary.";
    QTest::newRow("missing name") << 1005
        << "An expected element name parameter is missing. Internal logic error.";
    QTest::newRow("io") << 1006 << "File I/O error.";
    QTest::newRow("creation") << 1013 << "File creation failure.";
    QTest::newRow("xml parse") << 1015
        << "An XML parse failure was encountered. See the error details for additional information.";
    QTest::newRow("unknown element") << 1016 << "An unknown element name was encountered.";
    QTest::newRow("coordinate") << 1020
        << "Invalid coordinate format. See svgCoordinate class for supported formats.";
    QTest::newRow("colour") << 1022 << "Invalid color format. See color class for supported formats.";
    QTest::newRow("double pattern") << 1024
        << "Invalid double format. Expecting [+|-][digits|digits.[digits|.digits][e|E[+|-]digits].";
    QTest::newRow("less that") << 1028 << "The Length value less that minimum.";
    QTest::newRow("enum unsupported") << 1032 << "The specified enum attribute value is not supported.";
    QTest::newRow("svgLength override") << 1033
        << "The specified enum attribute does not support svgLength override.";
    QTest::newRow("cannot format") << 1036 << "The enum attribute cannot be formatted by this base class.";
    QTest::newRow("no final period") << 1041
        << "Invalid numeric format. Expecting [+|-][digits|digits.[digits|.digits][e|E[+|-]digits]";
    QTest::newRow("null pointer") << 1047 << "NULL Pointer value. Possible logic error.";
    QTest::newRow("do to") << 1056 << "Rendering failure do to null QPainter.";
    QTest::newRow("last") << 1064 << "An empty id string was found in registerDefs.";
}

void TestErrors::decodesKnownCodesVerbatim()
{
    QFETCH(int, code);
    QFETCH(QString, text);

    ZelErrors errors;
    QString decoded = QStringLiteral("stale");
    // A successful decode overwrites whatever the text held before.
    QVERIFY(errors.decode(code, decoded));
    QCOMPARE(decoded, text);
}

void TestErrors::decodesCodesOutsideRangeToTheirNumber_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    // Codes just outside both ends of the range, zero, a negative number and the largest int all
    // come back as their decimal text with a false result.
    QTest::newRow("below") << 999 << "999";
    QTest::newRow("above") << 1065 << "1065";
    QTest::newRow("success") << 0 << "0";
    QTest::newRow("negative") << -1 << "-1";
    QTest::newRow("huge") << 2147483647 << "2147483647";
}

void TestErrors::decodesCodesOutsideRangeToTheirNumber()
{
    QFETCH(int, code);
    QFETCH(QString, text);

    ZelErrors errors;
    QString decoded;
    QVERIFY(!errors.decode(code, decoded));
    QCOMPARE(decoded, text);
}

void TestErrors::reportsNameAndRange()
{
    ZelErrors errors;
    QCOMPARE(errors.name(), QStringLiteral("ZELGL Error"));
    QCOMPARE(errors.baseErrorCode(), 1000u);
    // The range 1000 to 1064 holds 65 codes.
    QCOMPARE(errors.maxErrorCode(), 1064u);

    // Every code of the range has a message of its own.
    QSet<QString> seen;
    for (int code = 1000; code <= 1064; ++code) {
        QString text;
        QVERIFY2(errors.decode(code, text), qPrintable(QString::number(code)));
        QVERIFY(!text.isEmpty());
        seen.insert(text);
    }
    // The 65 distinct texts show that no two codes share a message.
    QCOMPARE(seen.size(), 65);

    // The members do not narrow the range that decode knows.
    errors.setMaxErrorCode(1010);
    QCOMPARE(errors.maxErrorCode(), 1010u);
    QString text;
    QVERIFY(errors.decode(1064, text));
}

void TestErrors::baseDictionaryKnowsNoCode()
{
    // The base dictionary keeps the name and base code it was given and reports a maximum of 0.
    ZelErrorDictionary dictionary(QStringLiteral("Other"), 5000);
    QCOMPARE(dictionary.name(), QStringLiteral("Other"));
    QCOMPARE(dictionary.baseErrorCode(), 5000u);
    QCOMPARE(dictionary.maxErrorCode(), 0u);
    for (int code : {0, 1006, 5000}) {
        QString text = QStringLiteral("stale");
        // Unlike ZelErrors, the base decode empties the text instead of writing the number, even
        // for a code that ZelErrors knows.
        QVERIFY(!dictionary.decode(code, text));
        QVERIFY(text.isEmpty());
    }
}

void TestErrors::messagesAreTranslatedInQObjectContext()
{
    RecordingTranslator translator;
    // Installation succeeds only because isEmpty is overridden to return false.
    QVERIFY(QCoreApplication::installTranslator(&translator));

    ZelErrors errors;
    QString text;
    QVERIFY(errors.decode(1007, text));
    // The translator is removed before any check, so a failing check cannot leave a translator
    // installed after it goes out of scope.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(text, QStringLiteral("T:File not found."));
    QVERIFY(translator.contexts.contains(QStringLiteral("QObject")));

    // A number is not a message and is not translated.
    QCoreApplication::installTranslator(&translator);
    translator.contexts.clear();
    // The number is written without the "T:" prefix, so it never passed through the translator.
    QVERIFY(!errors.decode(42, text));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(text, QStringLiteral("42"));
}

void TestErrors::decodesThroughBasePointer()
{
    ZelErrors errors;
    // decode is reached through the base pointer and still gives the ZelErrors message.
    ZelErrorDictionary* dictionary = &errors;
    QString text;
    QVERIFY(dictionary->decode(1011, text));
    QCOMPARE(text, QStringLiteral("File write failure."));
}

QTEST_GUILESS_MAIN(TestErrors)
#include "tst_errors.moc"
