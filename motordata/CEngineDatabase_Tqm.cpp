// The fixed-column ".tqm" motor format, read only.

#include "CEngineDatabase.h"

#include <cmath>
#include <memory>

#include "unitslib.h"

namespace {

// Record codes of the fixed-column format.
enum TQMRecord {
    TQMCode = 1,
    TQMManufacturer = 3,
    TQMDiameter = 7,
    TQMLength = 8,
    TQMMassUnit = 9,
    TQMPropMass = 11,
    TQMInitMass = 12,
    TQMCommentLine = 18,
    TQMCommentText = 19,
    TQMPoint = 20
};

// Columns of a fixed-column record, counted from 0.
const int kTQMMinRecordLength = 18;
const int kTQMLabelColumn = 4;
const int kTQMLabelLength = 14;
const int kTQMValueColumn = 19;

// Splits at every blank and TAB, keeping empty parts.
QStringList splitAtBlanks(const QString& text)
{
    QStringList parts;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            parts.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    parts.append(text.mid(start));
    return parts;
}

// A time or thrust of a point record. An empty part (two blanks, a blank in front) stands for 0;
// any other text must be a finite number, or the point's values would be lost without a word.
bool readPointValue(const QString& part, double& value)
{
    if (part.isEmpty()) {
        value = 0.0;
        return true;
    }
    bool ok = false;
    value = part.toDouble(&ok);
    return ok && std::isfinite(value);
}

// The header number a record holds, as a message names it.
QString tqmFieldName(int record)
{
    switch (record) {
    case TQMDiameter: return CEngineDatabase::tr("diameter");
    case TQMLength: return CEngineDatabase::tr("length");
    case TQMPropMass: return CEngineDatabase::tr("propellant mass");
    default: return CEngineDatabase::tr("initial mass");
    }
}

// A motor as a statement names it.
QString tqmEngineName(const QString& code)
{
    return code.isEmpty() ? CEngineDatabase::tr("an engine without a code") : code;
}

} // namespace

void CEngineDatabase::TQMNote::add(int atLine, const QString& value, const QString& about)
{
    if (count++ > 0)
        return;
    line = atLine;
    text = ShortQuote(value);
    what = about;
}

void CEngineDatabase::TQMNote::add(const TQMNote& motorNotes, const QString& engineCode)
{
    if (motorNotes.count == 0)
        return;
    if (count == 0) {
        *this = motorNotes;
        engine = engineCode;
    } else {
        count += motorNotes.count;
    }
}

void CEngineDatabase::KeepTQMNotes(const CEngine& motor)
{
    m_TQMBadNumbers.add(m_TQMEntry.badNumbers, motor.GetCode());
    m_TQMInnerCodes.add(m_TQMEntry.innerCodes, motor.GetCode());
}

QString CEngineDatabase::TQMNumbersStatement() const
{
    const TQMNote& note = m_TQMBadNumbers;
    if (note.count == 0)
        return QString();
    const QString line = QString::number(note.line);
    const QString engine = tqmEngineName(note.engine);
    return note.count == 1
        ? tr("Line %1: the %2 \"%3\" of %4 is not a number and reads as 0.").arg(line, note.what, note.text, engine)
        : tr("Line %1: the %2 \"%3\" of %4 is not a number and reads as 0 (and %5 more).")
              .arg(line, note.what, note.text, engine, QString::number(note.count - 1));
}

QString CEngineDatabase::TQMInnerCodesStatement() const
{
    const TQMNote& note = m_TQMInnerCodes;
    if (note.count == 0)
        return QString();
    const QString line = QString::number(note.line);
    const QString engine = tqmEngineName(note.what);
    return note.count == 1
        ? tr("Line %1: the engine code \"%2\" stands inside %3, with no separator line in front of it; "
             "both are read as one engine.")
              .arg(line, note.text, engine)
        : tr("Line %1: the engine code \"%2\" stands inside %3, with no separator line in front of it; "
             "both are read as one engine (and %4 more).")
              .arg(line, note.text, engine, QString::number(note.count - 1));
}

bool CEngineDatabase::ReadTQMFile()
{
    if (!Rewind())
        return false;
    m_nCurrentEngine = 0;
    const int before = m_EngineList.size();
    std::unique_ptr<CEngine> motor(new CEngine());
    while (ReadNextTQMEngine(*motor)) {
        KeepTQMNotes(*motor);
        motor->AlternateCalculateThrustData();
        motor->SetEmptyMass(motor->GetInitMass(MASS_GRAMS) - motor->GetPropMass(MASS_GRAMS), MASS_GRAMS);
        m_EngineList.append(motor.release());
        motor.reset(new CEngine());
    }
    ReportUnreadTQMEntries();
    Close();
    if (m_EngineList.size() == before) {
        // Opened as an empty list, a file of something else would be replaced by an empty one
        // at the next save.
        if (m_bContentSeen)
            return RefuseContentWithoutMotors(tr("it is not a fixed-column (.tqm) engine file"));
        NoteCommentsWithoutMotors();
    }
    TellSkippedLines();
    m_bReadOK = true;
    return true;
}

int CEngineDatabase::ParseNextTQMLine(QString& code, QString& label, QString& value)
{
    // A line of one character holds no record and is passed over, as a blank line is, so
    // that it neither ends the motor nor goes into it.
    int length = 0;
    do {
        if (!ReadNextLine())
            return -1;
        length = m_nLineLength - 1; // without the appended blank
    } while (length == 1);
    m_nLinePos = m_nLineLength; // the line is consumed whatever it holds
    if (length < kTQMMinRecordLength)
        return -1;
    code = QString::fromLatin1(m_LineBuffer.data(), 2);
    label = QString::fromLatin1(m_LineBuffer.data() + kTQMLabelColumn, kTQMLabelLength);
    value = length > kTQMValueColumn
        ? QString::fromLatin1(m_LineBuffer.data() + kTQMValueColumn, length - kTQMValueColumn)
        : QString();
    bool ok = false;
    const int record = code.toInt(&ok, 10);
    return ok ? record : -1;
}

bool CEngineDatabase::ReadNextTQMEngine(CEngine& motor)
{
    motor.Clear();
    m_TQMEntry = TQMEntry();
    QString comments;
    bool numberOk = false;
    bool pointsAdded = false;
    double previousThrust = 0.0;

    QString code;
    QString label;
    QString value;
    for (;;) {
        const int record = ParseNextTQMLine(code, label, value);
        if (record == -1)
            break;
        if (!m_TQMEntry.handled) {
            m_TQMEntry.handled = true;
            m_TQMEntry.firstLine = m_nLineNumber;
            m_TQMEntry.firstText = QuotedLine();
        }
        const bool numeric =
            record == TQMDiameter || record == TQMLength || record == TQMPropMass || record == TQMInitMass;
        bool ok = false;
        double number = 0.0;
        if (numeric) {
            number = value.toDouble(&ok);
            // A text that is no number reads as 0 (toDouble gives an overflow such as "1e400" as
            // infinity); a stored motor then says so, as the value shown is not the file's.
            if (!ok) {
                number = 0.0;
                m_TQMEntry.badNumbers.add(m_nLineNumber, value, tqmFieldName(record));
            }
        }
        switch (record) {
        case TQMCode:
            // Only a separator line ends a motor: a code record inside one is most likely the
            // next motor's, whose records then overwrite this one's. Where that motor begins is
            // not known (comment records may stand in front of its code), so the motor is read
            // as before and the read tells it.
            if (m_TQMEntry.codeSeen)
                m_TQMEntry.innerCodes.add(m_nLineNumber, value, motor.GetCode());
            m_TQMEntry.codeSeen = true;
            motor.SetCode(value);
            break;
        case TQMManufacturer:
            motor.SetMfg(value);
            break;
        case TQMDiameter:
            motor.SetDiameter(number, DIM_INCHES);
            break;
        case TQMLength:
            motor.SetLength(number, DIM_INCHES);
            break;
        case TQMPropMass:
            motor.SetPropMass(number, MASS_GRAMS);
            break;
        case TQMInitMass:
            motor.SetInitMass(number, MASS_GRAMS);
            break;
        case TQMCommentLine:
            comments += value;
            comments += QLatin1String("\r\n");
            break;
        case TQMCommentText:
            comments += value;
            break;
        case TQMPoint: {
            const QStringList parts = splitAtBlanks(value);
            double t = 0.0;
            // A single number reuses the thrust of the line before; on a motor's first point
            // line there is none, and the thrust is 0.
            double f = previousThrust;
            if (!readPointValue(parts.at(0), t) || (parts.size() > 1 && !readPointValue(parts.at(1), f))) {
                // Like a header number that is not one, this ends the reading here: the motor
                // is not stored, and the last error says where.
                m_TQMEntry.decidingRecord = record;
                m_TQMEntry.decidingLine = m_nLineNumber;
                m_TQMEntry.decidingText = QuotedLine();
                return false;
            }
            previousThrust = f;
            QList<CEngineDataPoint*>& curve = motor.GetData();
            if (curve.isEmpty())
                curve.append(new CEngineDataPoint());
            CEngineDataPoint* point = new CEngineDataPoint();
            point->SetTime(t);
            point->SetThrust(f, FORCE_NEWTONS);
            curve.append(point);
            pointsAdded = true;
            break;
        }
        case TQMMassUnit: // the masses are always grams
        default:
            break;
        }
        if (numeric) {
            numberOk = ok;
            m_TQMEntry.decidingRecord = record;
            m_TQMEntry.decidingLine = m_nLineNumber;
            m_TQMEntry.decidingText = QuotedLine();
        }
    }
    // The points came in file order; they are ordered and the values derived once per motor.
    if (pointsAdded)
        motor.SortThrustData(true);
    if (m_TQMEntry.handled)
        motor.SetComments(comments);
    return numberOk;
}

// The reading stops at the first entry that is not stored. Unless that was the plain end of the
// file, the last error says where, so that the shortened list is not taken for the whole file.
void CEngineDatabase::ReportUnreadTQMEntries()
{
    static const char* const header = QT_TR_NOOP("Error reading the engine database.\n"
                                                  "The file format is incorrect.\n"
                                                  "Check the following entry:\nLine %1 \"%2\"\n%3\n");
    if (m_TQMEntry.decidingRecord != 0) {
        QString field;
        switch (m_TQMEntry.decidingRecord) {
        case TQMDiameter: field = tr("diameter"); break;
        case TQMLength: field = tr("length"); break;
        case TQMPropMass: field = tr("propellant mass"); break;
        case TQMPoint: field = tr("time or thrust of the point"); break;
        default: field = tr("Initial mass"); break;
        }
        m_LastError = tr(header).arg(QString::number(m_TQMEntry.decidingLine), m_TQMEntry.decidingText,
                                     tr("The %1 (record %2) is not a number; the engine and those after it were not read.")
                                         .arg(field, QString::number(m_TQMEntry.decidingRecord)));
        return;
    }
    if (m_TQMEntry.handled) {
        m_LastError = tr(header).arg(QString::number(m_TQMEntry.firstLine), m_TQMEntry.firstText,
                                     tr("The engine has no diameter, length or mass record; it and the engines after it were not read."));
        return;
    }
    // No record at all: the end of the file, unless record lines follow further on.
    QString code;
    QString label;
    QString value;
    while (!AtInputEnd()) {
        if (ParseNextTQMLine(code, label, value) != -1) {
            m_LastError = tr(header).arg(QString::number(m_nLineNumber), QuotedLine(),
                                         tr("The engines from this line on were not read."));
            return;
        }
    }
}
