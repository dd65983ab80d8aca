// The block-gathering device under the XML writers: everything written arrives in order, and a
// target that refuses the text makes the writer's stream fail instead of passing for done.

#include <QtTest>

#include <QBuffer>

#include "BufferedWriteDevice.h"
#include "ZelXmlStream.h"

class TestBufferedWriteDevice : public QObject
{
    Q_OBJECT

private slots:
    void passesEverythingOnInOrder_data();
    void passesEverythingOnInOrder();
    void refusingTargetFailsTheWriter();
};

void TestBufferedWriteDevice::passesEverythingOnInOrder_data()
{
    QTest::addColumn<int>("pieces");
    QTest::newRow("nothing") << 0;
    QTest::newRow("less than a block") << 10;
    // Each piece is 15 bytes plus its index digits, so 40000 pieces come to roughly 750 kilobytes.
    QTest::newRow("several blocks") << 40000;
}

void TestBufferedWriteDevice::passesEverythingOnInOrder()
{
    QFETCH(int, pieces);
    QByteArray written;
    QBuffer target(&written);
    QVERIFY(target.open(QIODevice::WriteOnly));
    QByteArray expected;
    {
        BufferedWriteDevice buffer(&target);
        ZelXmlStream stream(&buffer);
        // The UTF-8 codec makes the written bytes comparable with `expected`, which is built with
        // toUtf8; the é takes two bytes, so each piece is 16 to 20 bytes.
        stream.setCodec("UTF-8");
        for (int i = 0; i < pieces; ++i) {
            const QString piece = QStringLiteral("<p n=\"%1\">\u00e9</p>\n").arg(i);
            QVERIFY(stream.Write(piece) >= 0);
            expected += piece.toUtf8();
        }
        // Flushing hands the stream's pending text to the device, and Finish must then report
        // success for the comparison below to hold.
        stream.flush();
        QCOMPARE(stream.status(), QTextStream::Ok);
        QVERIFY(buffer.Finish());
    }
    QCOMPARE(written, expected);
}

void TestBufferedWriteDevice::refusingTargetFailsTheWriter()
{
    QByteArray bytes;
    QBuffer target(&bytes);
    // A read-only QBuffer refuses every write with a warning; each ignoreMessage absorbs one, and
    // QtTest fails the test if an expected warning never arrives.
    QVERIFY(target.open(QIODevice::ReadOnly));
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
    BufferedWriteDevice buffer(&target);
    ZelXmlStream stream(&buffer);

    const QString line(1000, QLatin1Char('x'));
    int result = 0;
    // The loop stops at the first negative result, so up to a million characters are offered
    // before the refusal has to surface.
    for (int i = 0; i < 1000 && result >= 0; ++i)
        result = stream.Write(line);
    QVERIFY(result < 0);
    QVERIFY(stream.status() != QTextStream::Ok);
    QVERIFY(!buffer.Finish());

    // A short text stays gathered until the end, where the refusal shows.
    BufferedWriteDevice late(&target);
    ZelXmlStream lateStream(&late);
    // Four characters are accepted at first, because nothing has reached the target yet.
    QVERIFY(lateStream.Write(QStringLiteral("<a/>")) >= 0);
    QVERIFY(!late.Finish());
    // The target never took a byte.
    QVERIFY(bytes.isEmpty());
}

QTEST_GUILESS_MAIN(TestBufferedWriteDevice)
#include "tst_bufferedwritedevice.moc"
