// The line reader and tokeniser of the text formats (RASP and ".tqm").

#include "CEngineDatabase.h"

#include <charconv>
#include <climits>
#include <cstring>

#include <QIODevice>
#include <QTextStream>

namespace {

bool isTokenSeparator(char c)
{
    return c == ' ' || c == '\t';
}

// Neither white space nor a control character, as the Latin-1 character of the byte.
bool isPrintable(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u > 0x20 && (u < 0x7f || u > 0xa0);
}

// A CR that ends a line alone: p[1] must be readable.
bool isLoneCarriageReturn(const char* p)
{
    return p[0] == '\r' && p[1] != '\n';
}

} // namespace

const char* CEngineDatabase::ReadRawLine(char* buffer, unsigned maxLength)
{
    int start = 0;
    const int length = FindRawLine(start);
    if (length < 0)
        return nullptr;
    CopyRawLine(buffer, start, qMin(length, static_cast<int>(qMin<unsigned>(maxLength, INT_MAX))));
    return buffer;
}

// The next line of the open file, not yet copied: its characters start at start in the read
// buffer (a file read from its bytes) or in m_RawLine (one read through the text stream). Returns
// the number of characters, or -1 at the end of the input.
int CEngineDatabase::FindRawLine(int& start)
{
    start = 0;
    if (!m_pInput)
        return -1;
    if (m_bDirectRead) {
        int end = 0;
        if (!NextRawLine(start, end))
            return -1;
        return end - start;
    }
    if (m_nRawLinePos < 0) {
        if (!m_pInputStream->readLineInto(&m_RawLine))
            return -1;
        m_nRawLinePos = 0;
    }
    // The stream ends its lines at LF and CR LF only; a lone CR it leaves inside one ends a line
    // too, as it does in a file read from its bytes.
    start = m_nRawLinePos;
    const int carriageReturn = m_RawLine.indexOf(QLatin1Char('\r'), start);
    if (carriageReturn < 0) {
        m_nRawLinePos = -1;
        return m_RawLine.size() - start;
    }
    m_nRawLinePos = carriageReturn + 1;
    return carriageReturn - start;
}

// Copies the first length characters of the line FindRawLine found into buffer as Latin-1 (a
// character beyond it becomes "?"), with a terminating zero, and counts the line.
void CEngineDatabase::CopyRawLine(char* buffer, int start, int length)
{
    m_nRawLineLength = length;
    if (m_bDirectRead) {
        std::memcpy(buffer, m_ReadBuffer.constData() + start, static_cast<size_t>(length));
        // A zero byte ends the line as the terminating zero would.
        const void* zero = m_bZeroInBuffer ? std::memchr(buffer, 0, static_cast<size_t>(length)) : nullptr;
        if (zero)
            m_nRawLineLength = static_cast<int>(static_cast<const char*>(zero) - buffer);
    } else {
        const QChar* source = m_RawLine.constData() + start;
        for (int i = 0; i < length; ++i) {
            const ushort c = source[i].unicode();
            buffer[i] = c > 0xff ? '?' : static_cast<char>(c);
            if (c > 0xff)
                NoteUnreadableCharacter(source, i, length);
            if (c == 0 && m_nRawLineLength == length)
                m_nRawLineLength = i;
        }
    }
    buffer[length] = 0;
    ++m_nLineNumber;
}

// A character of a text decoded by its byte-order mark that the Latin-1 line buffer cannot hold
// (it reads as "?"): counted, and the first one kept with its line, so that the read can tell.
// The low half of a surrogate pair is part of the character before it.
void CEngineDatabase::NoteUnreadableCharacter(const QChar* line, int i, int length)
{
    if (line[i].isLowSurrogate() && i > 0 && line[i - 1].isHighSurrogate())
        return;
    if (m_nUnreadableCharacters++ > 0)
        return;
    m_nFirstUnreadableLine = m_nLineNumber + 1; // the line is counted once copied
    const bool pair = line[i].isHighSurrogate() && i + 1 < length && line[i + 1].isLowSurrogate();
    m_nFirstUnreadableCharacter = pair ? QChar::surrogateToUcs4(line[i], line[i + 1]) : line[i].unicode();
}

// The next line of the read buffer, without its line end: a LF, a CR LF or a lone CR, as files
// from older Macintosh tools end their lines. The last line may lack its line end.
bool CEngineDatabase::NextRawLine(int& start, int& end)
{
    // Bytes of the line already searched for its line feed are not searched again when a very
    // long line needs further blocks; otherwise a file without line feeds takes quadratic time.
    int searched = 0;
    for (;;) {
        // Without a lone CR ahead, which is what nearly every file has, a line ends at its LF.
        if (m_nLastLoneCarriageReturn >= m_nReadPos)
            return NextRawLineAtAnyEnd(start, end);
        const char* data = m_ReadBuffer.constData();
        const int size = m_ReadBuffer.size();
        const int from = m_nReadPos + searched;
        const void* newline = std::memchr(data + from, '\n', static_cast<size_t>(size - from));
        searched = size - m_nReadPos;
        if (newline || !FillReadBuffer()) {
            data = m_ReadBuffer.constData();
            start = m_nReadPos;
            if (newline) {
                end = static_cast<int>(static_cast<const char*>(newline) - data);
                m_nReadPos = end + 1;
            } else {
                if (m_nReadPos >= m_ReadBuffer.size())
                    return false;
                end = m_ReadBuffer.size();
                m_nReadPos = end;
            }
            // The CR of a CR LF, or a CR that ends the file.
            if (end > start && data[end - 1] == '\r')
                --end;
            return true;
        }
    }
}

// NextRawLine where a lone CR lies ahead in the buffer: the line ends at the first LF or CR, which
// that CR bounds, and a CR LF is one line end.
bool CEngineDatabase::NextRawLineAtAnyEnd(int& start, int& end)
{
    const int lineFeed = NextByteInBuffer('\n', m_nNextLineFeed);
    const int carriageReturn = NextByteInBuffer('\r', m_nNextCarriageReturn);
    start = m_nReadPos;
    end = qMin(lineFeed, carriageReturn);
    m_nReadPos = end + 1;
    // A CR found here is the lone CR ahead at the latest, which is not the buffer's last byte.
    if (end == carriageReturn && m_ReadBuffer.constData()[m_nReadPos] == '\n')
        ++m_nReadPos;
    return true;
}

// The position of the first byte b from the read position on, or the buffer's size when there is
// none. searched keeps where the last search for b stopped (at a b, or at the end of the buffer
// then), so that no byte is searched twice for it: a file without any CR is searched for one once
// per block, and a very long line is not searched again for every block it needs.
int CEngineDatabase::NextByteInBuffer(char b, int& searched) const
{
    const char* data = m_ReadBuffer.constData();
    const int size = m_ReadBuffer.size();
    if (searched < m_nReadPos)
        searched = m_nReadPos;
    if (searched < size && data[searched] != b) {
        const void* found = std::memchr(data + searched, b, static_cast<size_t>(size - searched));
        searched = found ? static_cast<int>(static_cast<const char*>(found) - data) : size;
    }
    return searched;
}

bool CEngineDatabase::FillReadBuffer()
{
    const int readBlock = 65536;
    const int consumed = m_nReadPos;
    m_ReadBuffer.remove(0, consumed);
    m_nReadPos = 0;
    m_nNextLineFeed = qMax(0, m_nNextLineFeed - consumed);
    m_nNextCarriageReturn = qMax(0, m_nNextCarriageReturn - consumed);
    m_nLastLoneCarriageReturn = qMax(-1, m_nLastLoneCarriageReturn - consumed);
    const int kept = m_ReadBuffer.size();
    m_ReadBuffer.resize(kept + readBlock);
    const qint64 got = m_pInput->read(m_ReadBuffer.data() + kept, readBlock);
    const int added = static_cast<int>(qMax<qint64>(got, 0));
    m_ReadBuffer.resize(kept + added);
    // The last kept byte may be a CR whose LF, or other byte, only came now.
    const int lone = LastLoneCarriageReturn(qMax(kept - 1, 0));
    if (lone >= 0)
        m_nLastLoneCarriageReturn = lone;
    // Zero bytes are rare; without one in the buffer no line needs to be searched for one. Only
    // the new block is searched: a zero seen in the kept bytes keeps the flag.
    m_bZeroInBuffer = (kept > 0 && m_bZeroInBuffer)
        || std::memchr(m_ReadBuffer.constData() + kept, 0, static_cast<size_t>(added)) != nullptr;
    return got > 0;
}

// The position of the last CR from from on that another byte than a LF follows, or -1. A CR that
// is the buffer's last byte does not count yet. Every block of a file is looked through once, so
// this must be quick for CR LF files, where a search per CR would cost as much as one per line:
// pieces of 64 bytes are tested at once, in a loop the compiler turns into vector instructions,
// and only a piece with a lone CR is looked at byte by byte.
int CEngineDatabase::LastLoneCarriageReturn(int from) const
{
    const char* data = m_ReadBuffer.constData();
    const int size = m_ReadBuffer.size();
    const int piece = 64;
    int last = -1;
    int i = from;
    for (; i + piece < size; i += piece) {
        const char* p = data + i;
        unsigned char lone = 0;
        for (int k = 0; k < piece; ++k)
            lone |= static_cast<unsigned char>((p[k] == '\r') & (p[k + 1] != '\n'));
        if (!lone)
            continue;
        for (int k = 0; k < piece; ++k) {
            if (isLoneCarriageReturn(p + k))
                last = i + k;
        }
    }
    for (; i + 1 < size; ++i) {
        if (isLoneCarriageReturn(data + i))
            last = i;
    }
    return last;
}

bool CEngineDatabase::AtInputEnd()
{
    if (!m_pInput)
        return true;
    if (m_bDirectRead)
        return m_nReadPos >= m_ReadBuffer.size() && m_pInput->atEnd();
    return m_nRawLinePos < 0 && m_pInputStream->atEnd();
}

bool CEngineDatabase::ReadNextLine()
{
    for (;;) {
        // The line is taken whole, however long: a curve written on one line or a long comment
        // must read back as it was written.
        int start = 0;
        const int rawLength = FindRawLine(start);
        if (rawLength < 0) {
            m_nLinePos = 0;
            m_nLineLength = 0;
            return false;
        }
        if (!m_bContentSeen)
            NoteLineContent(start, rawLength);
        // Room for the line, the blank appended below and the terminating zero.
        if (m_LineBuffer.size() < static_cast<size_t>(rawLength) + 2)
            m_LineBuffer.resize(static_cast<size_t>(rawLength) + 2);
        CopyRawLine(m_LineBuffer.data(), start, rawLength);
        int length = m_nRawLineLength; // the bytes up to the terminating zero
        m_nLineLength = length;

        if (m_LineBuffer[0] == ';') {
            if (m_nCommentLines++ == 0)
                m_nFirstCommentLine = m_nLineNumber;
            while (length > 0 && (m_LineBuffer[length - 1] == '\r' || m_LineBuffer[length - 1] == '\n'))
                m_LineBuffer[--length] = 0;
            const QString comment = QString::fromLatin1(m_LineBuffer.data() + 1, length - 1).trimmed();
            // The end line ";" of the motor before reads as an empty comment in front of this one.
            if (!comment.isEmpty() || !m_PendingComments.isEmpty())
                m_PendingComments.append(comment);
            continue;
        }

        // The appended blank ends the line's last token.
        m_LineBuffer[length] = ' ';
        m_LineBuffer[length + 1] = 0;
        m_nLineLength = length + 1;
        // A line of one character is data when that character is: a curve written one value per
        // line has one-digit values. Only a line of nothing but white space or a control byte
        // (a DOS end-of-file mark) is passed over.
        if (length == 0 || (length == 1 && !isPrintable(m_LineBuffer[0])))
            continue;
        m_nLinePos = 0;
        return true;
    }
}

// Looks at the whole raw line, zero bytes included (the copy ends at the first of them).
void CEngineDatabase::NoteLineContent(int start, int length)
{
    const auto isBlank = [](ushort c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    if (m_bDirectRead) {
        const char* line = m_ReadBuffer.constData() + start;
        if (length == 0 || line[0] == ';')
            return;
        for (int i = 0; i < length; ++i) {
            if (!isBlank(static_cast<unsigned char>(line[i]))) {
                m_bContentSeen = true;
                return;
            }
        }
        return;
    }
    const QChar* line = m_RawLine.constData() + start;
    if (length == 0 || line[0] == QLatin1Char(';'))
        return;
    for (int i = 0; i < length; ++i) {
        if (!isBlank(line[i].unicode())) {
            m_bContentSeen = true;
            return;
        }
    }
}

bool CEngineDatabase::GetNextChar(int& c)
{
    if (!IsOpen() && !Open(true))
        return false;
    if (m_nLinePos >= m_nLineLength && !ReadNextLine())
        return false;
    c = static_cast<unsigned char>(m_LineBuffer[m_nLinePos++]);
    return true;
}

bool CEngineDatabase::IsWhitespace(int c) const
{
    return c == '\t' || c == ' ';
}

// The tokeniser works on the line buffer directly: the RASP reader calls it for every field
// and point, and a call per character would cost more than the rest of the read.
bool CEngineDatabase::NextToken()
{
    m_nTokenStart = m_nLinePos;
    m_nTokenLength = 0;
    if (!IsOpen() && !Open(true))
        return false;
    for (;;) {
        while (m_nLinePos < m_nLineLength && isTokenSeparator(m_LineBuffer[m_nLinePos]))
            ++m_nLinePos;
        if (m_nLinePos < m_nLineLength)
            break;
        if (!ReadNextLine())
            return false;
    }
    // Every data line ends with a blank, so the scan stops at its line's end at the latest.
    int pos = m_nLinePos;
    while (!isTokenSeparator(m_LineBuffer[pos]))
        ++pos;
    m_nTokenStart = m_nLinePos;
    m_nTokenLength = pos - m_nLinePos;
    m_nLinePos = pos + 1; // the separator is consumed
    return true;
}

QString CEngineDatabase::RestOfLine()
{
    // Without the blank the reader appended.
    const int end = m_nLineLength - 1;
    int pos = m_nLinePos;
    m_nLinePos = m_nLineLength;
    while (pos < end && !isPrintable(m_LineBuffer[pos]))
        ++pos;
    if (pos >= end)
        return QString();
    return QString::fromLatin1(m_LineBuffer.data() + pos, end - pos);
}

QString CEngineDatabase::TokenText() const
{
    return QString::fromLatin1(m_LineBuffer.data() + m_nTokenStart, m_nTokenLength);
}

// QString::toDouble in the C locale, without building a QString for the plain decimal numbers
// that make up nearly every token; anything else takes the QString path.
bool CEngineDatabase::TokenToDouble(double& value) const
{
    const char* begin = m_LineBuffer.data() + m_nTokenStart;
    const char* end = begin + m_nTokenLength;
    // A token that starts like a decimal number can only be taken whole by from_chars as one;
    // words such as "inf" or "infinity", where the two differ, take the QString path.
    const char first = m_nTokenLength > 0 ? begin[0] : 0;
    const char second = m_nTokenLength > 1 ? begin[1] : 0;
    const bool plain = (first >= '0' && first <= '9') || first == '.'
        || (first == '-' && ((second >= '0' && second <= '9') || second == '.'));
    if (plain) {
        double parsed = 0.0;
        const std::from_chars_result result = std::from_chars(begin, end, parsed);
        if (result.ec == std::errc() && result.ptr == end) {
            value = parsed;
            return true;
        }
    }
    bool ok = false;
    value = TokenText().toDouble(&ok);
    return ok;
}

bool CEngineDatabase::ParseData(QString& token)
{
    token.clear();
    if (!NextToken())
        return false;
    token = TokenText();
    return true;
}

bool CEngineDatabase::ParseData(double& value)
{
    if (!NextToken())
        return false;
    return TokenToDouble(value);
}

QString CEngineDatabase::ShortQuote(const QString& text)
{
    const int kMaxLength = 30;
    const QString line = text.simplified();
    if (line.size() <= kMaxLength)
        return line;
    return line.left(kMaxLength - 3) + QStringLiteral("...");
}

// The current line as an error message quotes it. Lines are read whole, however long; a message
// shows the first MaxLineLength characters of a longer one, so that it stays readable.
QString CEngineDatabase::QuotedLine() const
{
    const char* line = m_LineBuffer.data();
    const size_t length = std::strlen(line);
    if (length <= static_cast<size_t>(MaxLineLength) + 1) // with the blank the reader appends
        return QString::fromLatin1(line, static_cast<int>(length));
    return QString::fromLatin1(line, MaxLineLength) + QStringLiteral("...");
}
