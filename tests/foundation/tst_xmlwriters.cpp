/*
 * Checks the two XML writers through their result codes: 0 on success, 1005 for a null or empty
 * name and 1006 when output fails. ZelXmlStream writes to a string, byte array, device or C file
 * stream, and ZelXmlFile writes to a named file. WriterUnderTest runs one call sequence on either
 * writer and returns what it produced, so indentation, attribute wrapping, value quoting and
 * escaping are checked against both. The output is also parsed back with Qt's SAX reader. Failure
 * is forced by an overriding Write, by unusable devices and by a full disk, and ZelXmlFile's
 * naming, open, close, reading and destructor flush are checked as well.
 */
#include <QtTest>
#include <QBuffer>
#include <QXmlDefaultHandler>
#include <QXmlSimpleReader>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "ZelXmlFile.h"
#include "ZelXmlStream.h"

namespace {

// Runs the same calls on either writer: a ZelXmlStream on a string, or a
// ZelXmlFile on a temporary file that is read back when the writer is done.
class WriterUnderTest
{
public:
    // The kind "file" builds a ZelXmlFile in the temporary directory and opens it; any other kind
    // builds a stream on m_text, which needs no opening.
    explicit WriterUnderTest(const QString& kind)
    {
        if (kind == QLatin1String("file")) {
            m_file.reset(new ZelXmlFile(m_dir.filePath(QStringLiteral("out.xml"))));
            m_opened = m_file->open(QIODevice::WriteOnly);
        } else {
            m_stream.reset(new ZelXmlStream(&m_text, QIODevice::WriteOnly));
            m_opened = true;
        }
    }

    bool opened() const { return m_opened; }

    // Hands the callable whichever writer was built and passes back its result code.
    template <typename Call>
    unsigned call(Call c)
    {
        return m_file ? c(*m_file) : c(*m_stream);
    }

    // A stream is flushed because it buffers its text. A file is closed so its contents reach
    // disk, then read back by name as UTF-8; "<unreadable>" makes a later comparison fail visibly.
    QString text()
    {
        if (!m_file) {
            m_stream->flush();
            return m_text;
        }
        m_file->close();
        QFile in(m_file->name());
        if (!in.open(QIODevice::ReadOnly))
            return QStringLiteral("<unreadable>");
        return QString::fromUtf8(in.readAll());
    }

private:
    // Members are destroyed in reverse order, so the file writer goes before the directory is
    // removed, and the stream goes before the string it writes to.
    QTemporaryDir m_dir;
    QString m_text;
    std::unique_ptr<ZelXmlFile> m_file;
    std::unique_ptr<ZelXmlStream> m_stream;
    bool m_opened = false;
};

// A generic lambda lets the same member-call text compile against both writer types.
#define WRITER_CALL(w, expr) (w).call([&](auto& x) { return x.expr; })

// A writer whose output fails: the 1006 path of every operation.
class FailingStream : public ZelXmlStream
{
public:
    // Every operation is expected to report 1006 here, which shows that each one sends its output
    // through the virtual Write.
    explicit FailingStream(QString* s) : ZelXmlStream(s, QIODevice::WriteOnly) {}
    int Write(const QString&) override { return -1; }
};

// What Qt's SAX reader, which the settings and motor readers use, reports
// for the root element's attributes and for the text of its children.
class RecordingHandler : public QXmlDefaultHandler
{
public:
    bool startElement(const QString&, const QString&, const QString& qName,
                      const QXmlAttributes& attributes) override
    {
        // Only the root element, at depth 0, has its attributes recorded.
        if (depth++ == 0) {
            for (int i = 0; i < attributes.count(); ++i)
                rootAttributes.insert(attributes.qName(i), attributes.value(i));
        }
        // Clearing at each start makes current hold just the text since the last element began.
        current.clear();
        element = qName;
        return true;
    }
    bool endElement(const QString&, const QString&, const QString&) override
    {
        // Depth 1 after decrementing means a direct child of the root has ended; its text is
        // stored under its name, and a later child of the same name overwrites it.
        if (--depth == 1)
            childTexts.insert(element, current);
        return true;
    }
    bool characters(const QString& text) override
    {
        // Text can arrive in several pieces, for instance one per CDATA section, so the pieces are
        // joined.
        current += text;
        return true;
    }

    int depth = 0;
    QString element;
    QString current;
    QHash<QString, QString> rootAttributes;
    QHash<QString, QString> childTexts;
};

// Returns false when the text is not well-formed XML; the handler is also set as the error
// handler.
bool parseWithSax(const QString& xml, RecordingHandler& handler)
{
    QXmlInputSource source;
    source.setData(xml);
    QXmlSimpleReader reader;
    reader.setContentHandler(&handler);
    reader.setErrorHandler(&handler);
    return reader.parse(&source);
}

} // namespace

class TestXmlWriters : public QObject
{
    Q_OBJECT

private slots:
    void writesNestedElementsIndented_data();
    void writesNestedElementsIndented();
    void keepsShortAttributesOnOneLine_data();
    void keepsShortAttributesOnOneLine();
    void wrapsAttributeLineAt81_data();
    void wrapsAttributeLineAt81();
    void indentsByStep();
    void negativeLevelWritesNoIndent();
    void writesElementValue_data();
    void writesElementValue();
    void emptyValueWritesNoElement_data();
    void emptyValueWritesNoElement();
    void escapesAttributeValues_data();
    void escapesAttributeValues();
    void specialTextsSurviveTheReader_data();
    void specialTextsSurviveTheReader();
    void refusesEmptyNames_data();
    void refusesEmptyNames();
    void streamWriteReturnsLengthFileWriteReturnsZero();
    void reportsFailedWriteOfOverride();
    void detectsWriteToUnusableDevice_data();
    void detectsWriteToUnusableDevice();
    void detectsFullDisk();
    void writesToByteArrayAndCFileStream();
    void fileOpensClosesAndNames();
    void fileReadsLinesAfterWriting();
    void fileFlushesOnDestruction();
};

// The two writer kinds; several other data functions reuse these rows.
void TestXmlWriters::writesNestedElementsIndented_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("stream") << "stream";
    QTest::newRow("file") << "file";
}

void TestXmlWriters::writesNestedElementsIndented()
{
    QFETCH(QString, kind);
    WriterUnderTest w(kind);
    QVERIFY(w.opened());

    // With step 1, each level indents two spaces. Start writes the tag on its own line and goes in
    // a level, Open leaves the tag open for attributes, and Close ends it with > and goes in.
    // CloseAndEnd writes /> and keeps the level, and End goes out a level before writing the
    // closing tag.
    QCOMPARE(WRITER_CALL(w, WriteElementStart(QStringLiteral("engine-list"), 1)), 0u);
    QCOMPARE(WRITER_CALL(w, WriteElementOpen(QStringLiteral("engine"), 1)), 0u);
    QCOMPARE(WRITER_CALL(w, WriteAttribute(QStringLiteral("code"), QStringLiteral("C6"))), 0u);
    QCOMPARE(WRITER_CALL(w, WriteElementClose(QStringLiteral("engine"), 1)), 0u);
    QCOMPARE(WRITER_CALL(w, WriteElement(QStringLiteral("comments"), QStringLiteral("fast"))), 0u);
    QCOMPARE(WRITER_CALL(w, WriteElementOpen(QStringLiteral("eng-data"), 1)), 0u);
    QCOMPARE(WRITER_CALL(w, WriteAttribute(QStringLiteral("t"), QStringLiteral("0.1"))), 0u);
    QCOMPARE(WRITER_CALL(w, WriteElementCloseAndEnd(QStringLiteral("eng-data"), 1)), 0u);
    // WriteElementValue writes bare text with neither indentation nor a line end, so the closing
    // tag follows it directly.
    QCOMPARE(WRITER_CALL(w, WriteElementValue(QStringLiteral("note"))), 0u);
    QCOMPARE(WRITER_CALL(w, WriteElementEnd(QStringLiteral("engine"), 1)), 0u);
    QCOMPARE(WRITER_CALL(w, WriteElementEnd(QStringLiteral("engine-list"), 1)), 0u);
    // Back at level 0: no indentation.
    QCOMPARE(WRITER_CALL(w, WriteElement(QStringLiteral("after"), QStringLiteral("x"))), 0u);

    QCOMPARE(w.text(), QStringLiteral(
        "<engine-list>\n"
        "  <engine  code=\"C6\">\n"
        "    <comments>fast</comments>\n"
        "    <eng-data  t=\"0.1\"/>\n"
        "note"
        "  </engine>\n"
        "</engine-list>\n"
        "<after>x</after>\n"));
}

void TestXmlWriters::keepsShortAttributesOnOneLine_data()
{
    writesNestedElementsIndented_data();
}

void TestXmlWriters::keepsShortAttributesOnOneLine()
{
    QFETCH(QString, kind);
    WriterUnderTest w(kind);
    QVERIFY(w.opened());

    // Open writes "<pt " and each attribute adds a blank before itself, hence the two blanks
    // before t.
    WRITER_CALL(w, WriteElementStart(QStringLiteral("root"), 1));
    QCOMPARE(WRITER_CALL(w, WriteElementOpen(QStringLiteral("pt"), 1)), 0u);
    QCOMPARE(WRITER_CALL(w, WriteAttribute(QStringLiteral("t"), QStringLiteral("0.5"))), 0u);
    QCOMPARE(WRITER_CALL(w, WriteAttribute(QStringLiteral("f"), QStringLiteral("12"))), 0u);
    QCOMPARE(WRITER_CALL(w, WriteElementCloseAndEnd(QStringLiteral("pt"), 1)), 0u);
    // The level is 1 again: a sibling gets the same indentation.
    WRITER_CALL(w, WriteElement(QStringLiteral("next"), QStringLiteral("1")));

    QCOMPARE(w.text(), QStringLiteral("<root>\n  <pt  t=\"0.5\" f=\"12\"/>\n  <next>1</next>\n"));
}

void TestXmlWriters::wrapsAttributeLineAt81_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("secondLength");
    QTest::addColumn<bool>("wraps");

    // Each kind gets a row where the pending line of 40 plus b's 40 characters stays on one line,
    // and a row where b's 41 characters make it wrap.
    for (const char* kind : {"stream", "file"}) {
        QTest::addRow("%s 40+40 stays", kind) << kind << 40 << false;
        QTest::addRow("%s 40+41 wraps", kind) << kind << 41 << true;
    }
}

void TestXmlWriters::wrapsAttributeLineAt81()
{
    QFETCH(QString, kind);
    QFETCH(int, secondLength);
    QFETCH(bool, wraps);
    WriterUnderTest w(kind);
    QVERIFY(w.opened());

    // a="…" of 39 characters becomes a pending line of 40 (with its blank).
    const QString first = QString(35, QLatin1Char('x'));
    // Subtracting 4 for b, =, and the two quotes gives b="…" exactly secondLength characters.
    const QString second = QString(secondLength - 4, QLatin1Char('y'));

    WRITER_CALL(w, WriteElementStart(QStringLiteral("root"), 1));
    WRITER_CALL(w, WriteElementOpen(QStringLiteral("e"), 1));
    QCOMPARE(WRITER_CALL(w, WriteAttribute(QStringLiteral("a"), first)), 0u);
    QCOMPARE(WRITER_CALL(w, WriteAttribute(QStringLiteral("b"), second)), 0u);
    WRITER_CALL(w, WriteElementCloseAndEnd(QStringLiteral("e"), 1));

    const QString a = QStringLiteral("a=\"%1\"").arg(first);
    const QString b = QStringLiteral("b=\"%1\"").arg(second);
    // These guards confirm the lengths that the row names rely on.
    QCOMPARE(a.length(), 39);
    QCOMPARE(b.length(), secondLength);

    // On a wrap, the pending line is written, and b starts the next line with neither blank nor
    // indentation.
    const QString expected = wraps
        ? QStringLiteral("<root>\n  <e  %1\n%2/>\n").arg(a, b)
        : QStringLiteral("<root>\n  <e  %1 %2/>\n").arg(a, b);
    QCOMPARE(w.text(), expected);
}

void TestXmlWriters::indentsByStep()
{
    QString out;
    ZelXmlStream xml(&out, QIODevice::WriteOnly);
    // With step 2, the child is indented four spaces, and ending with 2 brings "a" back to no
    // indentation.
    xml.WriteElementStart(QStringLiteral("a"), 2);
    xml.WriteElement(QStringLiteral("b"), QStringLiteral("1"));
    xml.WriteElementEnd(QStringLiteral("a"), 2);
    xml.flush();
    QCOMPARE(out, QStringLiteral("<a>\n    <b>1</b>\n</a>\n"));
}

void TestXmlWriters::negativeLevelWritesNoIndent()
{
    QString out;
    ZelXmlStream xml(&out, QIODevice::WriteOnly);
    // An End with no matching Start takes the level to -1, and a negative level writes no
    // indentation.
    QCOMPARE(xml.WriteElementEnd(QStringLiteral("stray"), 1), 0u);
    QCOMPARE(xml.WriteElement(QStringLiteral("b"), QStringLiteral("1")), 0u);
    // Back from -1 to 0, still without indentation.
    xml.WriteElementStart(QStringLiteral("c"), 1);
    xml.WriteElement(QStringLiteral("d"), QStringLiteral("2"));
    xml.flush();
    QCOMPARE(out, QStringLiteral("</stray>\n<b>1</b>\n<c>\n<d>2</d>\n"));
}

void TestXmlWriters::writesElementValue_data()
{
    // Rows for WriteElementValue: a value containing a backslash, &, <, > or " is wrapped whole in
    // CDATA, while an apostrophe or ]] alone is written as it is.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain") << "C6-3" << "C6-3";
    QTest::newRow("apostrophe alone") << "Estes' motor" << "Estes' motor";
    QTest::newRow("square brackets alone") << "a]]b" << "a]]b";
    QTest::newRow("backslash") << "C:\\motors" << "<![CDATA[C:\\motors]]>";
    QTest::newRow("ampersand") << "A&B" << "<![CDATA[A&B]]>";
    QTest::newRow("less than") << "a<b" << "<![CDATA[a<b]]>";
    QTest::newRow("greater than") << "a>b" << "<![CDATA[a>b]]>";
    QTest::newRow("double quote") << "6\" long" << "<![CDATA[6\" long]]>";
    // Each ]]> is split across two sections: "x]]" ends one section and ">y" starts the next, so
    // no section holds its own end marker.
    QTest::newRow("end marker") << "x]]>y" << "<![CDATA[x]]]]><![CDATA[>y]]>";
    QTest::newRow("two end markers") << "]]>]]>" << "<![CDATA[]]]]><![CDATA[>]]]]><![CDATA[>]]>";
    // An empty value writes nothing and still returns 0.
    QTest::newRow("empty") << "" << "";
}

void TestXmlWriters::writesElementValue()
{
    QFETCH(QString, value);
    QFETCH(QString, written);

    QString out;
    ZelXmlStream xml(&out, QIODevice::WriteOnly);
    QCOMPARE(xml.WriteElementValue(value), 0u);
    xml.flush();
    QCOMPARE(out, written);
}

void TestXmlWriters::emptyValueWritesNoElement_data()
{
    writesNestedElementsIndented_data();
}

void TestXmlWriters::emptyValueWritesNoElement()
{
    QFETCH(QString, kind);
    WriterUnderTest w(kind);
    QVERIFY(w.opened());
    WRITER_CALL(w, WriteElementStart(QStringLiteral("root"), 1));
    // A null value and an empty value both write no element at all, yet still return 0.
    QCOMPARE(WRITER_CALL(w, WriteElement(QStringLiteral("comments"), QString())), 0u);
    QCOMPARE(WRITER_CALL(w, WriteElement(QStringLiteral("comments"), QStringLiteral(""))), 0u);
    QCOMPARE(w.text(), QStringLiteral("<root>\n"));
}

void TestXmlWriters::escapesAttributeValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");

    // In attribute values, &, < and " become entity references, while ', > and backslash pass
    // unchanged.
    QTest::newRow("plain") << "Estes" << "Estes";
    QTest::newRow("ampersand") << "A&B" << "A&amp;B";
    QTest::newRow("less than") << "<5" << "&lt;5";
    QTest::newRow("double quote") << "6\"" << "6&quot;";
    // Since & is always escaped, text that already looks like a reference is escaped again and
    // reads back literally.
    QTest::newRow("reference kept literal") << "&lt;" << "&amp;lt;";
    QTest::newRow("others unchanged") << "'>\\" << "'>\\";
}

void TestXmlWriters::escapesAttributeValues()
{
    QFETCH(QString, value);
    QFETCH(QString, written);

    QString out;
    ZelXmlStream xml(&out, QIODevice::WriteOnly);
    xml.WriteElementOpen(QStringLiteral("e"), 1);
    QCOMPARE(xml.WriteAttribute(QStringLiteral("v"), value), 0u);
    xml.WriteElementCloseAndEnd(QStringLiteral("e"), 1);
    xml.flush();
    QCOMPARE(out, QStringLiteral("<e  v=\"%1\"/>\n").arg(written));
}

void TestXmlWriters::specialTextsSurviveTheReader_data()
{
    QTest::addColumn<QString>("value");
    // Each value is written once as an attribute and once as element text, and must read back
    // unchanged.
    QTest::newRow("quote") << "6\" casing";
    QTest::newRow("all specials") << "A&B <c> \"d\" 'e' \\f";
    QTest::newRow("end marker") << "x]]>y]]>";
    QTest::newRow("reference text") << "&amp;";
}

void TestXmlWriters::specialTextsSurviveTheReader()
{
    QFETCH(QString, value);

    QString out;
    ZelXmlStream xml(&out, QIODevice::WriteOnly);
    xml.WriteElementOpen(QStringLiteral("engine"), 1);
    xml.WriteAttribute(QStringLiteral("mfg"), value);
    xml.WriteElementClose(QStringLiteral("engine"), 1);
    xml.WriteElement(QStringLiteral("comments"), value);
    xml.WriteElementEnd(QStringLiteral("engine"), 1);
    xml.flush();

    RecordingHandler handler;
    // The output is shown if parsing fails.
    QVERIFY2(parseWithSax(out, handler), qPrintable(out));
    QCOMPARE(handler.rootAttributes.value(QStringLiteral("mfg")), value);
    QCOMPARE(handler.childTexts.value(QStringLiteral("comments")), value);
}

void TestXmlWriters::refusesEmptyNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("null") << QString();
    QTest::newRow("empty") << QStringLiteral("");
}

void TestXmlWriters::refusesEmptyNames()
{
    QFETCH(QString, name);

    QString out;
    ZelXmlStream xml(&out, QIODevice::WriteOnly);
    xml.WriteElementStart(QStringLiteral("root"), 1);
    xml.flush();
    const QString before = out;

    // Each named operation refuses a null or empty name with 1005 and writes nothing.
    QCOMPARE(xml.WriteElementStart(name, 1), 1005u);
    QCOMPARE(xml.WriteElementEnd(name, 1), 1005u);
    QCOMPARE(xml.WriteElementOpen(name, 1), 1005u);
    QCOMPARE(xml.WriteElement(name, QStringLiteral("v")), 1005u);
    QCOMPARE(xml.WriteAttribute(name, QStringLiteral("v")), 1005u);
    xml.flush();
    QCOMPARE(out, before);

    // Close and CloseAndEnd refuse too, and drop the pending attributes.
    xml.WriteElementOpen(QStringLiteral("a"), 1);
    xml.WriteAttribute(QStringLiteral("lost"), QStringLiteral("1"));
    QCOMPARE(xml.WriteElementClose(name, 1), 1005u);
    xml.WriteAttribute(QStringLiteral("lost"), QStringLiteral("2"));
    QCOMPARE(xml.WriteElementCloseAndEnd(name, 1), 1005u);
    QCOMPARE(xml.WriteElementCloseAndEnd(QStringLiteral("a"), 1), 0u);

    // None of the refusals moved the level: "b" sits one level inside "root".
    xml.WriteElement(QStringLiteral("b"), QStringLiteral("1"));
    xml.flush();
    // "a" lost both pending attributes, leaving only the blank that Open wrote.
    QCOMPARE(out, before + QStringLiteral("  <a />\n  <b>1</b>\n"));
}

void TestXmlWriters::streamWriteReturnsLengthFileWriteReturnsZero()
{
    QString out;
    ZelXmlStream xml(&out, QIODevice::WriteOnly);
    // The stream's Write returns the length written (0 for a null string), while ZelXmlFile's
    // Write returns 0 for the same text.
    QCOMPARE(xml.Write(QStringLiteral("abc")), 3);
    QCOMPARE(xml.Write(QString()), 0);

    QTemporaryDir dir;
    ZelXmlFile file(dir.filePath(QStringLiteral("w.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.Write(QStringLiteral("abc")), 0);
}

void TestXmlWriters::reportsFailedWriteOfOverride()
{
    QString out;
    FailingStream xml(&out);
    QCOMPARE(xml.WriteElementStart(QStringLiteral("a"), 1), 1006u);
    QCOMPARE(xml.WriteElementOpen(QStringLiteral("a"), 1), 1006u);
    QCOMPARE(xml.WriteElementClose(QStringLiteral("a"), 1), 1006u);
    QCOMPARE(xml.WriteElementCloseAndEnd(QStringLiteral("a"), 1), 1006u);
    QCOMPARE(xml.WriteElementEnd(QStringLiteral("a"), 1), 1006u);
    QCOMPARE(xml.WriteElement(QStringLiteral("a"), QStringLiteral("v")), 1006u);
    QCOMPARE(xml.WriteElementValue(QStringLiteral("v")), 1006u);
    // An attribute only writes when its line overflows.
    QCOMPARE(xml.WriteAttribute(QStringLiteral("a"), QString(100, QLatin1Char('x'))), 1006u);
}

void TestXmlWriters::detectsWriteToUnusableDevice_data()
{
    QTest::addColumn<QString>("device");
    // The buffer is left closed, opened read-only, or closed after one successful write.
    QTest::newRow("closed buffer") << "closed";
    QTest::newRow("read-only buffer") << "readonly";
    QTest::newRow("closed after first write") << "closedlater";
}

void TestXmlWriters::detectsWriteToUnusableDevice()
{
    QFETCH(QString, device);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (device == QLatin1String("readonly"))
        QVERIFY(buffer.open(QIODevice::ReadOnly));
    else if (device == QLatin1String("closedlater"))
        QVERIFY(buffer.open(QIODevice::WriteOnly));

    // No open mode is passed here, so the buffer's own state decides whether writing can work.
    ZelXmlStream xml(&buffer);
    if (device == QLatin1String("closedlater")) {
        QCOMPARE(xml.WriteElement(QStringLiteral("a"), QStringLiteral("1")), 0u);
        buffer.close();
    }
    QCOMPARE(xml.WriteElement(QStringLiteral("b"), QStringLiteral("2")), 1006u);
    // The failure also shows in the QTextStream status.
    QCOMPARE(xml.status(), QTextStream::WriteFailed);
    // Once failed, the writer keeps saying so.
    QCOMPARE(xml.WriteElementStart(QStringLiteral("c"), 1), 1006u);

    // The file writer before its file is opened, and after it is closed.
    QTemporaryDir dir;
    ZelXmlFile file(dir.filePath(QStringLiteral("x.xml")));
    // A file written before open reports 1006. Opening clears that failure, so the status is Ok
    // again, and after close, writes fail once more.
    QCOMPARE(file.WriteElement(QStringLiteral("a"), QStringLiteral("1")), 1006u);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.status(), QTextStream::Ok);
    QCOMPARE(file.WriteElement(QStringLiteral("a"), QStringLiteral("1")), 0u);
    file.close();
    QCOMPARE(file.WriteElement(QStringLiteral("a"), QStringLiteral("1")), 1006u);

    // A stream without any target.
    ZelXmlStream nowhere;
    // A default-built stream has no target, so it reports 1006.
    QCOMPARE(nowhere.WriteElement(QStringLiteral("a"), QStringLiteral("1")), 1006u);
}

void TestXmlWriters::detectsFullDisk()
{
    // /dev/full rejects every write as a full disk; without it the test is skipped.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full on this system");

    // Through the writer's result.
    {
        ZelXmlFile file(QStringLiteral("/dev/full"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A Start reports the failure in its own result code.
        QCOMPARE(file.WriteElementStart(QStringLiteral("engine-list"), 1), 1006u);
        QCOMPARE(file.status(), QTextStream::WriteFailed);
        file.close();
    }
    // Through the stream's status after plain text output and close.
    {
        ZelXmlFile file(QStringLiteral("/dev/full"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Text written with << is only buffered, so the failure shows in the status once close
        // flushes it.
        file << "C6 18 70 3-5-7 0.0108 0.0231 Estes\n";
        file.close();
        QCOMPARE(file.status(), QTextStream::WriteFailed);
    }
    // A stream on a C file stream.
    {
        FILE* full = std::fopen("/dev/full", "w");
        QVERIFY(full);
        {
            // The inner scope destroys the stream before fclose, so the FILE handle outlives it.
            ZelXmlStream xml(full, QIODevice::WriteOnly);
            QCOMPARE(xml.WriteElement(QStringLiteral("a"), QStringLiteral("1")), 1006u);
        }
        std::fclose(full);
    }
}

void TestXmlWriters::writesToByteArrayAndCFileStream()
{
    QByteArray bytes;
    {
        // The scope ends the stream so that its buffered text reaches the byte array before the
        // comparison.
        ZelXmlStream xml(&bytes, QIODevice::WriteOnly);
        QCOMPARE(xml.WriteElement(QStringLiteral("a"), QStringLiteral("1")), 0u);
    }
    QCOMPARE(bytes, QByteArray("<a>1</a>\n"));

    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("c.xml")));
    FILE* handle = std::fopen(path.constData(), "w");
    QVERIFY(handle);
    {
        // The stream is destroyed before fclose, which flushes its text into the FILE; that text
        // is then read back from disk.
        ZelXmlStream xml(handle, QIODevice::WriteOnly);
        QCOMPARE(xml.WriteElement(QStringLiteral("b"), QStringLiteral("2")), 0u);
    }
    std::fclose(handle);
    QFile in(QFile::decodeName(path));
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), QByteArray("<b>2</b>\n"));
}

void TestXmlWriters::fileOpensClosesAndNames()
{
    QTemporaryDir dir;
    // A default-built file has an empty name and is not open.
    ZelXmlFile file;
    QVERIFY(file.name().isEmpty());
    QVERIFY(!file.isOpen());

    const QString missing = dir.filePath(QStringLiteral("no/such/folder/x.xml"));
    file.setName(missing);
    QCOMPARE(file.name(), missing);
    // A path in a folder that does not exist fails to open and leaves an error string.
    QVERIFY(!file.open(QIODevice::WriteOnly));
    QVERIFY(!file.isOpen());
    QVERIFY(!file.errorString().isEmpty());

    const QString good = dir.filePath(QStringLiteral("x.xml"));
    file.setName(good);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.isOpen());
    QCOMPARE(file.WriteElement(QStringLiteral("a"), QStringLiteral("1")), 0u);
    file.close();
    QVERIFY(!file.isOpen());
    QCOMPARE(file.status(), QTextStream::Ok);

    QFile in(good);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), QByteArray("<a>1</a>\n"));
}

void TestXmlWriters::fileReadsLinesAfterWriting()
{
    QTemporaryDir dir;
    ZelXmlFile file(dir.filePath(QStringLiteral("m.eng")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // These lines are written and closed, then the file is reopened for reading.
    file << "; comment\n" << "C6 18 70\n";
    file.close();

    // Reopened for reading, the stream starts afresh at the top of the file.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList lines;
    while (!file.atEnd())
        lines << file.readLine();
    file.close();
    QCOMPARE(lines, QStringList({QStringLiteral("; comment"), QStringLiteral("C6 18 70")}));

    QVERIFY(file.open(QIODevice::ReadOnly));
    // A third open starts again from the first line.
    QCOMPARE(file.readLine(), QStringLiteral("; comment"));
}

void TestXmlWriters::fileFlushesOnDestruction()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.xml"));
    {
        ZelXmlFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The text has no line end and is still written out as it stands.
        file << "unflushed text";
        // No close: the destructor writes it out before its file goes.
    }
    QFile in(path);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), QByteArray("unflushed text"));
}

// Runs the tests without a GUI application; the moc include is needed for the Q_OBJECT class in
// this file.
QTEST_GUILESS_MAIN(TestXmlWriters)
#include "tst_xmlwriters.moc"
