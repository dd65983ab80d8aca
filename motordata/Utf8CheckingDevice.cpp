#include "Utf8CheckingDevice.h"

#include <QCoreApplication>
#include <QTextCodec>

#include <cstring>

namespace {

// Bytes read from the source at a time; the reader takes them in smaller pieces.
const int kBlockSize = 64 * 1024;
// The reader looks this far for the end of an XML declaration.
const int kDeclarationSearch = 255;
const int kUtf8Mib = 106;

bool startsWith(const QByteArray& bytes, const char* prefix, int length)
{
    return bytes.size() >= length && std::memcmp(bytes.constData(), prefix, size_t(length)) == 0;
}

// UTF-16 and UTF-32, told by a byte-order mark or by the zero bytes around the first "<", as the
// reader tells them.
bool isWideText(const QByteArray& head)
{
    return startsWith(head, "\0\0\xfe\xff", 4) || startsWith(head, "\xff\xfe\0\0", 4)
        || startsWith(head, "<\0\0\0", 4) || startsWith(head, "\0\0\0<", 4)
        || startsWith(head, "\xfe\xff", 2) || startsWith(head, "\xff\xfe", 2)
        || startsWith(head, "<\0", 2) || startsWith(head, "\0<", 2);
}

enum class Decoding { Unknown, Utf8, Other };

// How the reader decodes text that begins with head: the encoding its declaration names when the
// reader knows it, else UTF-8. Unknown while head is too short to tell and more may come.
Decoding decodingOf(const QByteArray& head, bool complete)
{
    if (head.size() < 4 && !complete)
        return Decoding::Unknown;
    if (isWideText(head))
        return Decoding::Other;
    const int start = startsWith(head, "\xef\xbb\xbf", 3) ? 3 : 0;
    const QByteArray text = head.mid(start, kDeclarationSearch);
    const QByteArray xml("<?xml");
    if (!xml.startsWith(text.left(xml.size())))
        return Decoding::Utf8;
    const int end = text.indexOf('>');
    if (end < 0)
        return complete || text.size() >= kDeclarationSearch ? Decoding::Utf8 : Decoding::Unknown;
    const QByteArray declaration = text.left(end);
    int pos = declaration.indexOf("encoding");
    if (pos < 0)
        return Decoding::Utf8;
    const auto isQuote = [&](int at) { return declaration.at(at) == '"' || declaration.at(at) == '\''; };
    while (pos < end && !isQuote(pos))
        ++pos;
    int valueEnd = pos + 1;
    while (valueEnd < end && !isQuote(valueEnd))
        ++valueEnd;
    const QByteArray name = pos < end ? declaration.mid(pos + 1, valueEnd - pos - 1) : QByteArray();
    // An encoding the reader does not know leaves it decoding UTF-8.
    const QTextCodec* codec = name.isEmpty() ? nullptr : QTextCodec::codecForName(name);
    return codec && codec->mibEnum() != kUtf8Mib ? Decoding::Other : Decoding::Utf8;
}

// The length of the UTF-8 character that starts at p: > 0 for a whole one, 0 when the bytes are
// no UTF-8 (also overlong forms, surrogates and values above U+10FFFF), < 0 when end cuts off a
// character that is correct so far.
int characterLength(const unsigned char* p, const unsigned char* end)
{
    const unsigned char lead = *p;
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead < 0xc2) {
        return 0;
    } else if (lead < 0xe0) {
        length = 2;
    } else if (lead < 0xf0) {
        length = 3;
        if (lead == 0xe0)
            low = 0xa0;
        else if (lead == 0xed)
            high = 0x9f;
    } else if (lead < 0xf5) {
        length = 4;
        if (lead == 0xf0)
            low = 0x90;
        else if (lead == 0xf4)
            high = 0x8f;
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if (p + i == end)
            return -i;
        const unsigned char next = p[i];
        if (next < low || next > high)
            return 0;
        low = 0x80;
        high = 0xbf;
    }
    return length;
}

// The number of bytes at the start of [begin, end) that are whole UTF-8 characters. Eight ASCII
// bytes are passed at a time.
int utf8Prefix(const char* begin, const char* end)
{
    const auto* first = reinterpret_cast<const unsigned char*>(begin);
    const auto* last = reinterpret_cast<const unsigned char*>(end);
    const auto* p = first;
    while (p < last) {
        if (last - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, sizeof word);
            if ((word & Q_UINT64_C(0x8080808080808080)) == 0) {
                p += 8;
                continue;
            }
        }
        const int length = characterLength(p, last);
        if (length <= 0)
            break;
        p += length;
    }
    return int(p - first);
}

// Characters in bytes: every byte but the continuation bytes of UTF-8.
qint64 characterCount(const char* bytes, int count)
{
    qint64 characters = 0;
    for (int i = 0; i < count; ++i) {
        if ((static_cast<unsigned char>(bytes[i]) & 0xc0) != 0x80)
            ++characters;
    }
    return characters;
}

} // namespace

Utf8CheckingDevice::Utf8CheckingDevice(QIODevice* source)
    : m_pSource(source)
{
    if (m_pSource && !m_pSource->isOpen())
        m_pSource->open(QIODevice::ReadOnly);
}

Utf8CheckingDevice::~Utf8CheckingDevice() = default;

bool Utf8CheckingDevice::isSequential() const
{
    return true;
}

qint64 Utf8CheckingDevice::bytesAvailable() const
{
    const qint64 ready = m_Ready.size() - m_nReadyPos;
    if (m_bBad || !m_pSource)
        return ready + QIODevice::bytesAvailable();
    return ready + m_pSource->bytesAvailable() + QIODevice::bytesAvailable();
}

bool Utf8CheckingDevice::waitForReadyRead(int msecs)
{
    if (m_bBad || m_bSourceDone || !m_pSource)
        return false;
    return m_pSource->waitForReadyRead(msecs);
}

qint64 Utf8CheckingDevice::readData(char* data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;
    while (m_nReadyPos == m_Ready.size()) {
        if (!fill()) {
            // Every byte before the bad one has been handed on: the reader now meets the end.
            if (m_bBad)
                m_bReaderStopped = true;
            return 0;
        }
    }
    const qint64 count = qMin<qint64>(maxSize, m_Ready.size() - m_nReadyPos);
    std::memcpy(data, m_Ready.constData() + m_nReadyPos, size_t(count));
    m_nReadyPos += int(count);
    return count;
}

qint64 Utf8CheckingDevice::writeData(const char*, qint64)
{
    return -1;
}

bool Utf8CheckingDevice::CheckRest()
{
    while (!m_bBad && (m_nReadyPos < m_Ready.size() || fill()))
        m_nReadyPos = m_Ready.size();
    return !m_bBad;
}

QString Utf8CheckingDevice::BadByteText() const
{
    const QString why = QCoreApplication::translate(
        "Utf8CheckingDevice", "a file is read as UTF-8 unless its XML declaration names another encoding");
    if (m_bBadAtEnd) {
        return QCoreApplication::translate("Utf8CheckingDevice", "the text ends inside a UTF-8 character (%1)")
            .arg(why);
    }
    return QCoreApplication::translate("Utf8CheckingDevice", "the byte 0x%1 is not UTF-8 (%2)")
        .arg(QString::number(m_BadByte, 16).toUpper().rightJustified(2, QLatin1Char('0')), why);
}

bool Utf8CheckingDevice::fill()
{
    if (m_bBad || m_bSourceDone || !m_pSource)
        return false;
    m_Ready.clear();
    m_nReadyPos = 0;

    QByteArray block;
    if (!m_bDecided) {
        block = readHead();
    } else {
        block = m_KeptBack;
        appendBlock(block);
    }
    m_KeptBack.clear();

    if (!m_bChecking) {
        m_Ready = block;
    } else if (m_bSourceDone && block.isEmpty()) {
        // Nothing was kept back: the text ended after a whole character.
    } else {
        takeBlock(block);
    }
    return !m_Ready.isEmpty();
}

void Utf8CheckingDevice::appendBlock(QByteArray& bytes)
{
    const int had = bytes.size();
    bytes.resize(had + kBlockSize);
    qint64 count = m_pSource->read(bytes.data() + had, kBlockSize);
    // A device that delivers its bytes later is waited for, as the reader would.
    if (count == 0 && !m_pSource->atEnd() && m_pSource->waitForReadyRead(-1))
        count = m_pSource->read(bytes.data() + had, kBlockSize);
    bytes.resize(had + int(qMax<qint64>(count, 0)));
    if (count <= 0)
        m_bSourceDone = true;
}

QByteArray Utf8CheckingDevice::readHead()
{
    QByteArray head;
    Decoding decoding = Decoding::Unknown;
    while (decoding == Decoding::Unknown) {
        appendBlock(head);
        decoding = decodingOf(head, m_bSourceDone);
    }
    m_bDecided = true;
    m_bChecking = decoding == Decoding::Utf8;
    if (m_bChecking && startsWith(head, "\xef\xbb\xbf", 3)) {
        // The reader drops the byte-order mark: columns count from the character after it.
        m_Ready = head.left(3);
        return head.mid(3);
    }
    return head;
}

void Utf8CheckingDevice::takeBlock(const QByteArray& block)
{
    const char* begin = block.constData();
    const int whole = utf8Prefix(begin, begin + block.size());
    m_Ready.append(begin, whole);
    advance(begin, whole);
    if (whole == block.size())
        return;
    const auto* at = reinterpret_cast<const unsigned char*>(begin + whole);
    const auto* end = reinterpret_cast<const unsigned char*>(begin + block.size());
    if (characterLength(at, end) < 0 && !m_bSourceDone) {
        m_KeptBack = block.mid(whole);
        return;
    }
    stopAt(begin[whole], characterLength(at, end) < 0);
}

void Utf8CheckingDevice::stopAt(char byte, bool atEnd)
{
    m_bBad = true;
    m_bBadAtEnd = atEnd;
    m_BadByte = static_cast<unsigned char>(byte);
    m_nBadLine = m_nLine;
    m_nBadColumn = m_nColumn;
}

void Utf8CheckingDevice::advance(const char* bytes, int count)
{
    if (count <= 0)
        return;
    // Line ends as the reader counts them: LF, CR LF, and a CR alone.
    const char* end = bytes + count;
    if (!m_bAfterCR && !std::memchr(bytes, '\r', size_t(count))) {
        const char* p = bytes;
        while ((p = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p))))) {
            ++m_nLine;
            ++p;
        }
    } else {
        for (const char* p = bytes; p < end; ++p) {
            if (*p == '\r' || (*p == '\n' && !m_bAfterCR))
                ++m_nLine;
            m_bAfterCR = *p == '\r';
        }
    }
    m_bAfterCR = end[-1] == '\r';

    const char* lineStart = end;
    while (lineStart > bytes && lineStart[-1] != '\n' && lineStart[-1] != '\r')
        --lineStart;
    if (lineStart > bytes)
        m_nColumn = 1;
    m_nColumn += characterCount(lineStart, int(end - lineStart));
}
