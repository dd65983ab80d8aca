// The RASP motor format: reading motor by motor from the line reader, and writing.

#include "CEngineDatabase.h"

#include <QBuffer>

#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>

#include "MotorFileSave.h"
#include "ZelSaveFile.h"
#include "ZelXmlFile.h"
#include "unitslib.h"

namespace {

// Whether value may lie exactly halfway between two six-digit texts: only then is its shortest
// form seven significant digits ending in 5. Such a value is a whole number from 10^6 on, and
// below it a seven-digit number over a power of ten, whose binary significand ends in at least
// 29 zero bits; the cheap test of that spares nearly every value the second conversion.
bool mayBeHalfwayAtSixDigits(double value)
{
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e6) {
        if (magnitude != std::floor(magnitude))
            return false;
    } else {
        quint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        if ((bits & ((quint64(1) << 29) - 1)) != 0)
            return false;
    }
    char buffer[40];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    int digits = 0;
    char last = 0;
    for (const char* c = buffer; c != result.ptr && *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') {
            ++digits;
            last = *c;
        }
    }
    return digits == 7 && last == '5';
}

// Appends the 'g' form with six significant digits that the RASP format uses (no point
// appended), the text QString::number(value, 'g', 6) gives. std::to_chars makes the same text
// several times faster, which counts for a file of millions of points; it rounds an exact
// halfway value to even where Qt rounds it away from zero, so those few take Qt's path.
void appendRASPNumber(QString& text, double value)
{
    if (value == 0.0) { // also -0, which QString::number writes as "0"
        text += QLatin1Char('0');
        return;
    }
    if (std::isnan(value)) {
        text += QLatin1String("nan");
        return;
    }
    if (mayBeHalfwayAtSixDigits(value)) {
        text += QString::number(value, 'g', 6);
        return;
    }
    char buffer[32];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    text += QLatin1String(buffer, static_cast<int>(result.ptr - buffer));
}

// The comment lines the writer writes for a motor's comment text: each line trimmed, without
// the empty lines in front that the reader drops, and without a line for the line feed that
// ends the last one; one empty line for no comment. A CR LF or a lone CR (an XML file may carry
// either in a comment) ends a line as a LF does, since the reader ends a line at each of them.
QStringList raspCommentLines(const QString& text)
{
    QString comments = text;
    comments.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    comments.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (comments.endsWith(QLatin1Char('\n')))
        comments.chop(1);
    QStringList lines;
    for (const QString& line : comments.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() || !lines.isEmpty())
            lines.append(trimmed);
    }
    if (lines.isEmpty())
        lines.append(QString());
    return lines;
}

// The comment text the reader makes of those lines: it drops a first empty line, keeps a single
// line as it is and ends each of two or more with a line feed.
QString raspCommentsReadBack(const QStringList& lines)
{
    if (lines.size() == 1)
        return lines.first();
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    return text;
}

// Whether read is written as six significant digits read back: the 'g' form rounds to within
// half a unit of the sixth digit, 5e-6 of the value at most; the margin covers the rounding of
// the conversion between grams and kilograms on either side.
bool sameToSixDigits(double written, double read)
{
    if (written == read)
        return true;
    return std::fabs(written - read) <= 5.000001e-6 * std::fabs(written);
}

bool sameDelays(const QVector<int>& written, const QVector<int>& read)
{
    // No delay is written as "0", and every plugged delay as "P", which reads as 1000.
    if (written.isEmpty())
        return read.size() == 1 && read.first() == 0;
    if (read.size() != written.size())
        return false;
    for (int i = 0; i < written.size(); ++i) {
        if (qMin(written.at(i), int(CEngine::PluggedDelay)) != read.at(i))
            return false;
    }
    return true;
}

QString motorLabel(int index, const QString& code)
{
    return CEngineDatabase::tr("Engine %1 (%2)")
        .arg(index + 1)
        .arg(code.isEmpty() ? CEngineDatabase::tr("no code") : code);
}

// What of written does not come back in read, the motor the RASP reader made of written's text:
// the names of the differing fields, empty when it came back whole. Mass and CG curves, type,
// nozzle and the derived values are not in the format.
QStringList raspDifferences(const CEngine& written, const CEngine& read)
{
    QStringList fields;
    const QString code = written.GetCode();
    if (read.GetCode() != (code.isEmpty() ? QStringLiteral("X?") : code))
        fields << CEngineDatabase::tr("code");
    QString mfg = written.GetMfg();
    if (mfg.isEmpty())
        mfg = QStringLiteral("MFG?");
    else if (mfg.contains(QLatin1Char('_')))
        mfg.replace(QLatin1Char('_'), QLatin1Char(' '));
    if (read.GetMfg() != mfg)
        fields << CEngineDatabase::tr("manufacturer");
    if (!sameDelays(written.GetDelays(), read.GetDelays()))
        fields << CEngineDatabase::tr("delays");
    if (!sameToSixDigits(written.GetDiameter(DIM_MILLIMETERS), read.GetDiameter(DIM_MILLIMETERS)))
        fields << CEngineDatabase::tr("diameter");
    if (!sameToSixDigits(written.GetLength(DIM_MILLIMETERS), read.GetLength(DIM_MILLIMETERS)))
        fields << CEngineDatabase::tr("length");
    if (!sameToSixDigits(written.GetPropMass(MASS_GRAMS), read.GetPropMass(MASS_GRAMS)))
        fields << CEngineDatabase::tr("propellant mass");
    if (!sameToSixDigits(written.GetInitMass(MASS_GRAMS), read.GetInitMass(MASS_GRAMS)))
        fields << CEngineDatabase::tr("initial mass");
    const QString comments = written.GetComments();
    const bool sameComments = comments.isEmpty()
        ? read.GetComments().isEmpty()
        : read.GetComments() == raspCommentsReadBack(raspCommentLines(comments));
    if (!sameComments)
        fields << CEngineDatabase::tr("comments");

    // The reader puts the origin in front of the pairs; the writer left out a first (0, 0).
    const QList<CEngineDataPoint*>& ours = written.GetData();
    const QList<CEngineDataPoint*>& theirs = read.GetData();
    const bool startsAtOrigin = !ours.isEmpty() && ours.first()->GetTime() == 0.0
        && ours.first()->GetThrust(FORCE_NEWTONS) == 0.0;
    const int offset = startsAtOrigin ? 0 : 1;
    bool sameCurve = theirs.size() == ours.size() + offset;
    if (sameCurve && offset == 1)
        sameCurve = theirs.first()->GetTime() == 0.0 && theirs.first()->GetThrust(FORCE_NEWTONS) == 0.0;
    for (int i = 0; sameCurve && i < ours.size(); ++i) {
        const CEngineDataPoint* a = ours.at(i);
        const CEngineDataPoint* b = theirs.at(i + offset);
        sameCurve = sameToSixDigits(a->GetTime(), b->GetTime())
            && sameToSixDigits(a->GetThrust(FORCE_NEWTONS), b->GetThrust(FORCE_NEWTONS));
    }
    if (!sameCurve)
        fields << CEngineDatabase::tr("thrust curve");
    return fields;
}

// At most this many motors are named in the message of a refused save.
const int kListedMotors = 10;
// A RASP save writes and reads back its text in pieces of about this many bytes.
const int kPieceSize = 1 << 20;

} // namespace

bool CEngineDatabase::ReadRASPFile()
{
    if (!Rewind())
        return false;
    m_nCurrentEngine = 0;
    const int before = m_EngineList.size();
    // Each motor is read straight into the object the list will own; a copy would only double
    // the allocations of every curve.
    std::unique_ptr<CEngine> motor(new CEngine());
    while (ReadNextRASPEngine(*motor)) {
        // The reader has derived the motor's values already; the file name takes no part.
        motor->SetFileSpec(m_DatabaseName);
        m_EngineList.append(motor.release());
        motor.reset(new CEngine());
    }
    Close();
    if (m_EngineList.size() == before) {
        // Opened as an empty list, a file of something else would be replaced by an empty one
        // at the next save.
        if (m_bContentSeen)
            return RefuseContentWithoutMotors(tr("it is not a RASP engine file"));
        NoteCommentsWithoutMotors();
    } else {
        KeepTrailingComments(*m_EngineList.last());
    }
    TellSkippedLines();
    m_bReadOK = true;
    return true;
}

// Comment lines after the last motor belong to no motor, and a save would drop them. At the end
// of the last motor's comments a save writes them in front of it, and they read back there.
void CEngineDatabase::KeepTrailingComments(CEngine& motor)
{
    QStringList trailing = m_TrailingComments;
    // Empty ones at the end carry nothing; one of them is the end line a save writes after every
    // motor.
    while (!trailing.isEmpty() && trailing.last().isEmpty())
        trailing.removeLast();
    if (trailing.isEmpty())
        return;
    const QString comments = motor.GetComments();
    const QStringList lines = comments.isEmpty() ? QStringList() : raspCommentLines(comments);
    motor.SetComments(raspCommentsReadBack(lines + trailing));
}

bool CEngineDatabase::ParseData(QVector<int>& delays)
{
    if (!NextToken())
        return false;
    delays.clear();
    int start = 0;
    const char* token = m_LineBuffer.data() + m_nTokenStart;
    for (int i = 0; i <= m_nTokenLength; ++i) {
        if (i < m_nTokenLength && token[i] != ',' && token[i] != '-')
            continue;
        const QString part = QString::fromLatin1(token + start, i - start);
        start = i + 1;
        const QString lower = part.toLower();
        if (lower == QLatin1String("p") || lower == QLatin1String("plugged")) {
            delays.append(CEngine::PluggedDelay);
            continue;
        }
        bool ok = false;
        const int delay = part.toInt(&ok, 10);
        if (ok)
            delays.append(delay);
    }
    return true;
}

bool CEngineDatabase::ParseData(QList<CEngineDataPoint*>& curve)
{
    // The pairs are gathered first so that the list grows once, to its final size.
    m_CurvePairs.clear();
    const bool complete = ParseCurvePairs();
    curve.reserve(curve.size() + 1 + static_cast<int>(m_CurvePairs.size()));
    curve.append(new CEngineDataPoint()); // the origin
    for (const auto& pair : m_CurvePairs) {
        CEngineDataPoint* point = new CEngineDataPoint();
        point->SetTime(pair.first);
        point->SetThrust(pair.second, FORCE_NEWTONS);
        curve.append(point);
    }
    return complete;
}

// Time and thrust pairs up to and with the first zero thrust; false when the input ends or a
// token is no number first. A first pair "0 0" stands for the origin and is dropped.
bool CEngineDatabase::ParseCurvePairs()
{
    // NextToken and TokenToDouble are ParseData(double&) without its call through the table.
    double t = 0.0;
    if (!NextToken() || !TokenToDouble(t))
        return false;
    for (;;) {
        double f = 0.0;
        if (!NextToken() || !TokenToDouble(f))
            return false;
        if (!(m_CurvePairs.empty() && t == 0.0 && f == 0.0)) {
            m_CurvePairs.emplace_back(t, f);
            if (f == 0.0)
                return true;
        }
        t = 0.0;
        if (!NextToken() || !TokenToDouble(t))
            return false;
    }
}

bool CEngineDatabase::ReadNextRASPEngine(CEngine& motor)
{
    motor.Clear();
    m_PendingComments.clear();
    m_TrailingComments.clear();
    // Start on a fresh data line, gathering the comment lines in front of it; the end of the
    // input shows as a missing code.
    ReadNextLine();

    QString text;
    if (!ParseData(text)) {
        // The end of the input: the comment lines gathered follow the last motor.
        m_TrailingComments.swap(m_PendingComments);
        return false;
    }
    motor.SetCode(text);

    double value = 0.0;
    const bool diameter = ParseData(value);
    motor.SetDiameter(value, DIM_MILLIMETERS);
    if (!diameter) {
        ReportBadRASPField(motor, 1);
        return false;
    }
    value = 0.0;
    const bool length = ParseData(value);
    motor.SetLength(value, DIM_MILLIMETERS);
    if (!length) {
        ReportBadRASPField(motor, 2);
        return false;
    }
    QVector<int> delays;
    if (!ParseData(delays)) {
        ReportBadRASPField(motor, 3);
        return false;
    }
    motor.SetDelays(delays);
    value = 0.0;
    const bool propMass = ParseData(value);
    motor.SetPropMass(value, MASS_KILOGRAMS);
    if (!propMass) {
        ReportBadRASPField(motor, 4);
        return false;
    }
    value = 0.0;
    const bool initMass = ParseData(value);
    motor.SetInitMass(value, MASS_KILOGRAMS);
    if (!initMass) {
        ReportBadRASPField(motor, 5);
        return false;
    }
    if (!ParseData(text)) {
        ReportBadRASPField(motor, 6);
        return false;
    }
    motor.SetMfg(text.replace(QLatin1Char('_'), QLatin1Char(' ')));
    if (!ParseData(motor.GetData())) {
        ReportBadRASPField(motor, 7);
        return false;
    }
    TakeRestOfCurveLine(motor);

    // The comment lines in front of the header, then those between the motor's own lines, which
    // the line reader gathered on the way.
    if (!m_PendingComments.isEmpty())
        motor.SetComments(raspCommentsReadBack(m_PendingComments));
    motor.CalculateThrustData();
    motor.SetEmptyMass(motor.GetInitMass(MASS_GRAMS) - motor.GetPropMass(MASS_GRAMS), MASS_GRAMS);
    return true;
}

// The next motor starts on a new line, so what follows the pair that ends a curve on its line is
// no part of any motor. A ";" note there is one more comment of the motor, as a comment line
// inside it is (a save writes it in front of the header, and it reads back the same); an empty
// one is the end mark ";" and carries nothing. Any other text is not read, and the read says so.
void CEngineDatabase::TakeRestOfCurveLine(const CEngine& motor)
{
    if (m_nLinePos >= m_nLineLength)
        return; // the zero pair ended the line, as nearly always
    const QString rest = RestOfLine();
    if (rest.isEmpty())
        return;
    if (rest.startsWith(QLatin1Char(';'))) {
        const QString note = rest.mid(1).trimmed();
        if (!note.isEmpty())
            m_PendingComments.append(note);
        return;
    }
    if (m_nTextsAfterCurves++ > 0)
        return;
    m_nFirstTextAfterCurveLine = m_nLineNumber;
    m_FirstTextAfterCurve = rest;
    m_FirstTextAfterCurveCode = motor.GetCode();
}

QString CEngineDatabase::TextsAfterCurvesStatement() const
{
    if (m_nTextsAfterCurves == 0)
        return QString();
    const QString text = ShortQuote(m_FirstTextAfterCurve);
    const QString line = QString::number(m_nFirstTextAfterCurveLine);
    return m_nTextsAfterCurves == 1
        ? tr("Line %1: the text \"%2\" after the end of the thrust curve of %3.")
              .arg(line, text, m_FirstTextAfterCurveCode)
        : tr("Line %1: the text \"%2\" after the end of the thrust curve of %3 (and %4 more).")
              .arg(line, text, m_FirstTextAfterCurveCode, QString::number(m_nTextsAfterCurves - 1));
}

void CEngineDatabase::ReportBadRASPField(const CEngine& motor, int field)
{
    static const char* const fieldNames[] = {
        "", QT_TR_NOOP("diameter"), QT_TR_NOOP("length"), QT_TR_NOOP("delays"),
        QT_TR_NOOP("propellant mass"), QT_TR_NOOP("Initial mass"), QT_TR_NOOP("Mfg. code"),
        QT_TR_NOOP("thrust curve")
    };
    const QString fieldName = (field >= 1 && field <= 7) ? tr(fieldNames[field]) : QString();
    // One multi-argument arg(): a "%" in the quoted line must not be taken for a placeholder.
    m_LastError = tr("Error reading the engine database.\nThe file format is incorrect.\n"
                     "Check the following entry:\nLine %1 \"%2\"\n"
                     "Last engine code: %3, Last manufacturer: %4\n"
                     "Data field index: %5 (Engine %6)\n")
                      .arg(QString::number(m_nLineNumber), QuotedLine(),
                           motor.GetCode(), motor.GetMfg(), QString::number(field), fieldName);
}

// A RASP save either writes a file that reads back as the motors in memory (within what the
// format converts by design) or writes nothing: the old file stays, and the last error names
// the motors that RASP cannot hold.
bool CEngineDatabase::SaveRASPFile()
{
    QStringList refused;
    for (int i = 0; i < m_EngineList.size(); ++i) {
        const QStringList problems = m_EngineList.at(i)->RASPWriteProblems();
        if (!problems.isEmpty())
            refused << tr("%1: %2").arg(motorLabel(i, m_EngineList.at(i)->GetCode()),
                                        problems.join(QStringLiteral("; ")));
    }
    if (!refused.isEmpty()) {
        m_LastError = RASPRefusal(refused);
        return false;
    }

    // The text goes to the temporary file in pieces of about a megabyte, each ending after a
    // motor, and each piece is read back before it is written: what is compared is byte for byte
    // what the file receives, and a large file needs no second copy in memory.
    ZelSaveFile target(m_DatabaseName);
    if (!MotorFileSave::Open(target, m_DatabaseName, m_LastError))
        return false;
    QByteArray piece;
    piece.reserve(kPieceSize + kPieceSize / 4);
    m_pRASPOutput = &piece;
    bool written = true;
    QStringList differences;
    int first = 0;
    for (int i = 0; i < m_EngineList.size() && written; ++i) {
        written = WriteRASPEngine(*m_EngineList.at(i));
        if (!written)
            break;
        if (piece.size() < kPieceSize && i + 1 < m_EngineList.size())
            continue;
        // After a difference the rest is still read back, so that the message names every
        // motor, but nothing more is written.
        const QStringList found = RASPReadBackDifferences(piece, first, i + 1 - first);
        differences << found;
        if (differences.isEmpty())
            written = target.write(piece) == piece.size();
        piece.resize(0);
        first = i + 1;
    }
    m_pRASPOutput = nullptr;
    if (!differences.isEmpty()) {
        target.cancelWriting();
        m_LastError = RASPRefusal(differences);
        return false;
    }
    return MotorFileSave::Finish(target, written, m_DatabaseName, m_LastError);
}

// Every motor's text starts on a line of its own with a comment line, and the reader starts
// every motor afresh on a new line, so a piece of the text that ends after a motor reads as
// those motors read within the whole text; a motor that does not end inside its piece fails.
QStringList CEngineDatabase::RASPReadBackDifferences(const QByteArray& bytes, int first, int count) const
{
    QBuffer buffer;
    buffer.setData(bytes);
    // A reader of its own, named as this file so that it takes the RASP format and its messages
    // name the file; the motors are compared one by one as they are read.
    CEngineDatabase reader;
    reader.m_DatabaseName = m_DatabaseName;
    reader.m_RASP_Ext = m_RASP_Ext;
    reader.m_pSourceDevice = &buffer;
    QStringList differences;
    if (!reader.Rewind()) {
        differences << tr("the text written cannot be read back: %1").arg(reader.m_LastError);
        return differences;
    }
    CEngine motor;
    int read = 0;
    while (reader.ReadNextRASPEngine(motor)) {
        if (read < count) {
            const CEngine& written = *m_EngineList.at(first + read);
            const QStringList fields = raspDifferences(written, motor);
            if (!fields.isEmpty())
                differences << tr("%1: reads back with a different %2")
                                   .arg(motorLabel(first + read, written.GetCode()), fields.join(QStringLiteral(", ")));
        }
        ++read;
    }
    reader.Close();
    reader.m_pSourceDevice = nullptr;
    if (read < count) {
        const int index = first + read;
        const QString readerError = reader.m_LastError.trimmed();
        differences << (readerError.isEmpty()
                            ? tr("%1: does not read back; the text ends before it")
                                  .arg(motorLabel(index, m_EngineList.at(index)->GetCode()))
                            : tr("%1: does not read back; the reader reports:\n%2")
                                  .arg(motorLabel(index, m_EngineList.at(index)->GetCode()), readerError));
    } else if (read > count) {
        if (first == 0 && count == m_EngineList.size())
            differences << tr("the file reads back as %1 engines instead of %2").arg(read).arg(count);
        else
            differences << tr("engines %1 to %2 read back as %3 engines").arg(first + 1).arg(first + count).arg(read);
    }
    return differences;
}

QString CEngineDatabase::RASPRefusal(const QStringList& motorLines) const
{
    QStringList shown = motorLines.mid(0, kListedMotors);
    const int more = motorLines.size() - shown.size();
    if (more > 0)
        shown << tr("and %n more engine(s)", "", more);
    return MotorFileSave::WriteError(m_DatabaseName,
        tr("The RASP format cannot hold these engines so that they read back as they are:\n%1\n"
           "The file was not saved and is unchanged. Use File > Save As and choose "
           "Vexalon (*.vxe) to keep them.")
            .arg(shown.join(QLatin1Char('\n'))));
}

int CEngineDatabase::WriteRawLine(const QString& text)
{
    if (m_pRASPOutput) {
        // As the Latin-1 text stream would write it, a character beyond Latin-1 as "?", without
        // a byte array of its own for every motor.
        const int start = m_pRASPOutput->size();
        m_pRASPOutput->resize(start + text.size());
        char* out = m_pRASPOutput->data() + start;
        const ushort* in = text.utf16();
        for (int i = 0; i < text.size(); ++i)
            out[i] = in[i] > 0xff ? '?' : static_cast<char>(in[i]);
    } else if (m_pWriter)
        *m_pWriter << text;
    return text.size();
}

QString CEngineDatabase::FormatDelaysForRASP(const QVector<int>& delays) const
{
    if (delays.isEmpty())
        return QStringLiteral("0");
    QString text;
    for (int i = 0; i < delays.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('-');
        // "P" is the format's plugged mark; "1000" would read as a 1000-second delay elsewhere.
        if (delays.at(i) >= CEngine::PluggedDelay)
            text += QLatin1Char('P');
        else
            text += QString::number(delays.at(i));
    }
    return text;
}

bool CEngineDatabase::WriteRASPEngine(CEngine& motor)
{
    const QString lineEnd = QStringLiteral("\r\n");

    // The comment lines are written as the reader gives them back, so that a file read and
    // written again keeps its bytes.
    m_PendingComments = raspCommentLines(motor.GetComments());

    QString text;
    for (const QString& line : qAsConst(m_PendingComments)) {
        text += QLatin1Char(';');
        text += line;
        text += lineEnd;
    }

    const QString code = motor.GetCode();
    text += code.isEmpty() ? QStringLiteral("X?") : code;
    text += QLatin1Char(' ');
    appendRASPNumber(text, motor.GetDiameter(DIM_MILLIMETERS));
    text += QLatin1Char(' ');
    appendRASPNumber(text, motor.GetLength(DIM_MILLIMETERS));
    text += QLatin1Char(' ');
    text += FormatDelaysForRASP(motor.GetDelays());
    text += QLatin1Char(' ');
    appendRASPNumber(text, motor.GetPropMass(MASS_KILOGRAMS));
    text += QLatin1Char(' ');
    appendRASPNumber(text, motor.GetInitMass(MASS_KILOGRAMS));
    text += QLatin1Char(' ');
    QString mfg = motor.GetMfg();
    text += mfg.isEmpty() ? QStringLiteral("MFG?") : mfg.replace(QLatin1Char(' '), QLatin1Char('_'));
    text += QLatin1Char(' ');
    text += lineEnd;

    const int count = motor.GetData().size();
    if (count == 0) {
        text += QStringLiteral("0.0 0.0 ");
        text += lineEnd;
    }
    for (int i = 0; i < count; ++i) {
        double t = 0.0;
        double f = 0.0;
        motor.GetData(static_cast<unsigned long>(i), &t, &f);
        if (i == 0 && t == 0.0 && f == 0.0)
            continue; // the reader puts the origin back
        appendRASPNumber(text, t);
        text += QLatin1Char(' ');
        appendRASPNumber(text, f);
        text += lineEnd;
    }
    text += QLatin1Char(';');
    text += lineEnd;

    WriteRawLine(text);
    return true;
}
