// The RASP motor format: reading motor by motor from the line reader, and writing.

#include "CEngineDatabase.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>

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

} // namespace

bool CEngineDatabase::ReadRASPFile()
{
    if (!Rewind())
        return false;
    m_nCurrentEngine = 0;
    // Each motor is read straight into the object the list will own; a copy would only double
    // the allocations of every curve.
    std::unique_ptr<CEngine> motor(new CEngine());
    while (ReadNextRASPEngine(*motor)) {
        // The reader has derived the motor's values already; the file name takes no part.
        motor->SetFileSpec(m_DatabaseName);
        m_EngineList.append(motor.release());
        motor.reset(new CEngine());
    }
    m_bReadOK = true;
    Close();
    return true;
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
    // Start on a fresh data line, gathering the comment lines in front of it; the end of the
    // input shows as a missing code.
    ReadNextLine();

    if (m_PendingComments.size() == 1) {
        motor.SetComments(m_PendingComments.first());
    } else if (!m_PendingComments.isEmpty()) {
        QString comments;
        for (const QString& line : qAsConst(m_PendingComments)) {
            comments += line;
            comments += QLatin1Char('\n');
        }
        motor.SetComments(comments);
    }

    QString text;
    if (!ParseData(text))
        return false; // the end of the input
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

    motor.CalculateThrustData();
    motor.SetEmptyMass(motor.GetInitMass(MASS_GRAMS) - motor.GetPropMass(MASS_GRAMS), MASS_GRAMS);
    return true;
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

bool CEngineDatabase::SaveRASPFile()
{
    if (!Open(nullptr, false))
        return false;
    bool allWritten = true;
    for (CEngine* motor : qAsConst(m_EngineList)) {
        if (!WriteRASPEngine(*motor)) {
            allWritten = false;
            break;
        }
    }
    return FinishWriting(allWritten);
}

int CEngineDatabase::WriteRawLine(const QString& text)
{
    if (m_pWriter)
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

    // The comment lines are written as the reader gives them back: trimmed, without the empty
    // lines in front that it drops, and without a line for the line feed that ends the last
    // one, so that a file read and written again keeps its bytes.
    QString comments = motor.GetComments();
    if (comments.endsWith(QLatin1Char('\n')))
        comments.chop(1);
    m_PendingComments.clear();
    for (const QString& line : comments.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() || !m_PendingComments.isEmpty())
            m_PendingComments.append(trimmed);
    }
    if (m_PendingComments.isEmpty())
        m_PendingComments.append(QString());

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
