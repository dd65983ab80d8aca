/*
 * Checks two tokenizers with data-driven Qt Test rows. ZelTokenizer::Tokenize splits text at each
 * match of a separator pattern and keeps or drops empty parts as asked. ZelPathTokenizer::Tokenize
 * cuts path data into command letters, numbers and single other characters. Both return the number
 * of tokens, which each test compares with the size of the expected list, and both replace
 * whatever the list held before.
 */
#include <QtTest>

#include "ZelPathTokenizer.h"
#include "ZelTokenizer.h"

class TestTokenizers : public QObject
{
    Q_OBJECT

private slots:
    void splitsAtSeparator_data();
    void splitsAtSeparator();
    void replacesPreviousList();
    void cutsPathData_data();
    void cutsPathData();
};

// Each row gives text, a separator pattern, the keep-empty flag and the parts expected; with the
// flag false every empty part goes, with true the empty parts at the edges and between adjacent
// separators stay.
void TestTokenizers::splitsAtSeparator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("keepEmpty");
    QTest::addColumn<QStringList>("parts");

    QTest::newRow("empty part dropped") << "255,,0" << "[,]" << false << QStringList{"255", "0"};
    QTest::newRow("empty part kept") << "255,,0" << "[,]" << true << QStringList{"255", "", "0"};
    QTest::newRow("empty text dropped") << "" << "[,]" << false << QStringList{};
    // Kept empty text gives one empty part rather than none, so the count is 1.
    QTest::newRow("empty text kept") << "" << "[,]" << true << QStringList{""};
    QTest::newRow("edges dropped") << ",a," << "[,]" << false << QStringList{"a"};
    QTest::newRow("edges kept") << ",a," << "[,]" << true << QStringList{"", "a", ""};
    QTest::newRow("font fields") << "Arial,12pt,-,-,italic,-,bold" << "[,]" << false
                                 << QStringList{"Arial", "12pt", "-", "-", "italic", "-", "bold"};
    QTest::newRow("tab or comma") << "a\tb,c" << "[\t,]" << false << QStringList{"a", "b", "c"};
    // The + in the pattern makes a run of blanks or brackets a single cut; the empty part after
    // the closing bracket is dropped.
    QTest::newRow("blank runs") << "rgb( 1  2 )" << "[ ()]+" << false
                                << QStringList{"rgb", "1", "2"};
}

void TestTokenizers::splitsAtSeparator()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, keepEmpty);
    QFETCH(QStringList, parts);

    QStringList list;
    // The return value is checked as the number of parts, then the parts themselves.
    QCOMPARE(ZelTokenizer::Tokenize(list, text, QRegExp(pattern), keepEmpty), parts.size());
    QCOMPARE(list, parts);
}

// The list starts filled so that the tests show each tokenizer clearing it first; an empty path
// gives 0 tokens and an empty list.
void TestTokenizers::replacesPreviousList()
{
    QStringList list{"old", "tokens", "here"};
    QCOMPARE(ZelTokenizer::Tokenize(list, QStringLiteral("a"), QRegExp(QStringLiteral("[,]")), false), 1);
    QCOMPARE(list, QStringList{"a"});

    list = QStringList{"old"};
    QCOMPARE(ZelPathTokenizer::Tokenize(list, QString(), QStringLiteral("M"), QRegExp()), 0);
    QVERIFY(list.isEmpty());
}

void TestTokenizers::cutsPathData_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QStringList>("tokens");

    // Letters named in the commands string are tokens of their own; blanks and commas only
    // separate.
    QTest::newRow("commands and numbers") << "M10,20 L-5.5 .5z" << "MLz"
        << QStringList{"M", "10", "20", "L", "-5.5", ".5", "z"};
    // Letters outside the commands string, such as Q or an exponent's e, also come out alone. A
    // sign or a second decimal point begins a new number, and a lone sign or point stays a token.
    QTest::newRow("signs start numbers") << "-5-6" << "" << QStringList{"-5", "-6"};
    QTest::newRow("second point starts a number") << "10.5.5" << "" << QStringList{"10.5", ".5"};
    QTest::newRow("lone plus") << "+" << "" << QStringList{"+"};
    QTest::newRow("lone minus") << "M -" << "M" << QStringList{"M", "-"};
    QTest::newRow("lone point") << "." << "" << QStringList{"."};
    QTest::newRow("commands case-sensitive") << "m1" << "M" << QStringList{"m", "1"};
    QTest::newRow("exponent") << "1e5" << "MLz" << QStringList{"1", "e", "5"};
    QTest::newRow("exponent with sign") << "2.5E-3" << "" << QStringList{"2.5", "E", "-3"};
    QTest::newRow("unknown letter") << "M1 Q2" << "ML" << QStringList{"M", "1", "Q", "2"};
    // Blanks, tabs, line ends and commas only separate and never become tokens, so this row yields
    // none.
    QTest::newRow("only separators") << " \t,\n\r\v\f" << "M" << QStringList{};
    QTest::newRow("no-break and next-line blanks")
        << QString::fromUtf8("M\xC2\xA0" "1\xC2\x85" "2\xE2\x80\x83" "3") << "M"
        << QStringList{"M", "1", "2", "3"};
    QTest::newRow("symbols") << "#%(" << "" << QStringList{"#", "%", "("};
}

void TestTokenizers::cutsPathData()
{
    QFETCH(QString, path);
    QFETCH(QString, commands);
    QFETCH(QStringList, tokens);

    // The list is filled beforehand so that stale content would show if it were not replaced.
    QStringList list{"stale"};
    // The last argument is ignored: the tokenizer's own number pattern applies.
    QCOMPARE(ZelPathTokenizer::Tokenize(list, path, commands, QRegExp(QStringLiteral("x"))),
             tokens.size());
    QCOMPARE(list, tokens);
}

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// lives in this source file.
QTEST_GUILESS_MAIN(TestTokenizers)
#include "tst_tokenizers.moc"
