/*
 * Keeps settings in memory as named sections of key/value strings, and reads and writes them as
 * XML with a root element, one element per section and one element per item whose text is its
 * value. Load runs an XML reader with a document handler built on this object; the element
 * callbacks elementStarted, elementText and elementEnded track the current section and the flags
 * that decide whether text belongs to an item. The typed Read and Write methods turn ints, bools,
 * colours, fonts, sizes and window geometry into item strings and back. Save writes the whole map
 * through a save file committed at the end. The object owns its sections and deletes them in
 * Clear, AppendSection and the destructor.
 */
#include "ZelConfigFile.h"

#include "ZelConfigFileDocHandler.h"
#include "ZelConfigFileSection.h"
#include "ZelErrorHandler.h"
#include "ZelLog.h"
#include "ZelSaveFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QXmlInputSource>
#include <QXmlSimpleReader>

#include <climits>

namespace {

// Section names and keys are stored without spaces, so "My Key" and "MyKey" name the same item.
QString withoutBlanks(const QString& name)
{
    QString result = name;
    result.remove(QLatin1Char(' '));
    return result;
}

// Element text that XML would misread goes into a CDATA section; a CDATA
// end marker inside the value is split across two sections.
QString filteredValue(const QString& value)
{
    // Static, so the pattern is compiled once. A value with none of these characters is written
    // unchanged.
    static const QRegularExpression special(QStringLiteral("[&'<>\"]"));
    if (!value.contains(special))
        return value;
    QString inner = value;
    // For example, "a]]>b" is written as <![CDATA[a]]]]><![CDATA[>b]]>.
    inner.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
    return QStringLiteral("<![CDATA[%1]]>").arg(inner);
}

// Colours and sizes split at commas and minus signs alike, empty parts kept.
QStringList splitNumbers(const QString& text)
{
    // "255-0-128" and "255,0,128" both give three parts; a minus sign in front of a number yields
    // an extra empty part instead.
    static const QRegularExpression separators(QStringLiteral("[,\\-]"));
    return text.split(separators, Qt::KeepEmptyParts);
}

// The desktop's size when there is one: only a widget application has a
// desktop (asking for it in any other application aborts). The size is that
// of the primary screen's virtual desktop, which is what the desktop widget
// spans.
bool desktopSize(QSize& size)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || !app->inherits("QApplication"))
        return false;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    size = screen->virtualGeometry().size();
    return true;
}

// One axis of FitToDesktop: position p and extent w on a desktop of extent
// full, with the smallest extent minimum. Worked in 64 bits so that absurd
// stored numbers cannot overflow.
void fitAxis(int& position, int& extent, int full, int minimum)
{
    // Example on a 1920 desktop with minimum 320, position 1800 and extent 400: w2 = 400 and far =
    // 2200 ≥ 1920. So p = 1920 - 1 - 400 = 1519, far = 1919, and the extent stays 400.
    qint64 p = position;
    const qint64 w = extent;
    // A negative extent is replaced by the minimum, and one wider than the desktop by full - 1.
    const qint64 w1 = w >= 0 ? w : minimum;
    const qint64 w2 = w1 > full ? full - 1 : w1;
    // far is the far edge; for a negative position it is the extent alone, since the position is
    // moved to 0 below.
    qint64 far = p < 0 ? w2 : p + w;
    // A too-small extent grows to the minimum from the clamped position, e.g. p = 50, w = 100 and
    // minimum 320 give far = 370.
    if (w2 < minimum)
        far = qMax<qint64>(p, 0) + minimum;
    const qint64 w3 = qMax<qint64>(w2, minimum);
    if (far >= full) {
        p = full - 1 - w3;
        far = full - 1;
    }
    p = qMax<qint64>(p, 0);
    // The 64-bit results are bounded to int before they are stored back.
    position = int(qBound<qint64>(INT_MIN, p, INT_MAX));
    extent = int(qBound<qint64>(INT_MIN, far - p, INT_MAX));
}

} // namespace

// Delegates with the program's default root element name.
ZelConfigFile::ZelConfigFile(const QString& fileName)
    : ZelConfigFile(fileName, QStringLiteral("VexalonSettings"))
{
}

// Nothing is read here; Load fills the sections.
ZelConfigFile::ZelConfigFile(const QString& fileName, const QString& rootName)
    : m_FileName(fileName)
    , m_RootName(rootName)
    , m_bRootSeen(false)
    , m_bItemExpected(false)
    , m_bItemContinues(false)
    , m_pCurrentSection(nullptr)
    , m_pDocHandler(nullptr)
    , m_ScreenMetricsSection(QStringLiteral("ApplicationScreens"))
{
}

ZelConfigFile::~ZelConfigFile()
{
    qDeleteAll(m_Sections);
}

// Tracing goes only to the global log and does nothing when no log is set.
void ZelConfigFile::trace(const QString& text) const
{
    if (ZelLog::m_gLog)
        ZelLog::m_gLog->trace(text);
}

bool ZelConfigFile::Load()
{
    trace(QCoreApplication::translate("QObject", "Loading configuration from %1").arg(m_FileName));

    if (m_FileName.isEmpty()) {
        m_ErrorString = QCoreApplication::translate("QObject", "ConfigFile - Load failed - No file name specified.");
        trace(m_ErrorString);
        return false;
    }
    QFile file(m_FileName);
    if (!file.exists()) {
        m_ErrorString = QCoreApplication::translate("QObject", "ConfigFile - File not found.");
        trace(m_ErrorString);
        return false;
    }

    // Earlier settings and the parse flags are reset only once the file is known to exist, so a
    // missing file keeps what was loaded before.
    m_ErrorString.clear();
    Clear();
    m_bRootSeen = false;
    m_bItemExpected = false;
    m_bItemContinues = false;
    m_CurrentElementName.clear();

    // A file that cannot be opened reads as empty and fails to parse below.
    file.open(QIODevice::ReadOnly);
    QXmlInputSource source(&file);
    ZelConfigFileDocHandler handler(this);
    ZelErrorHandler errorHandler(ZelLog::m_gLog);
    QXmlSimpleReader reader;
    reader.setContentHandler(&handler);
    reader.setErrorHandler(&errorHandler);
    // handler is a local, so the pointer to it is valid only during parse and is cleared right
    // after.
    m_pDocHandler = &handler;
    const bool parsed = reader.parse(&source);
    m_pDocHandler = nullptr;

    // Sections read before a parse error stay in memory.
    if (!parsed) {
        m_ErrorString = QCoreApplication::translate("QObject", "ConfigFile - Could not parse the input file.");
        trace(m_ErrorString);
        return false;
    }
    return true;
}

// Going by the file layout, depth 2 is a section and depth 3 an item whose first text becomes its
// value. An element named like the root is recognised by name at any depth.
void ZelConfigFile::elementStarted(const QString& name, int depth)
{
    m_CurrentElementName = name;
    m_bItemContinues = false;
    if (name == m_RootName) {
        m_bRootSeen = true;
        return;
    }
    // m_bRootSeen stays set only while the root element itself is current, so text directly inside
    // the root is skipped.
    m_bRootSeen = false;
    if (depth == 2) {
        // FindSection also makes an existing section current.
        m_pCurrentSection = FindSection(name);
        if (!m_pCurrentSection) {
            m_pCurrentSection = new ZelConfigFileSection(name.toUtf8().constData());
            m_Sections.insert(m_pCurrentSection->name(), m_pCurrentSection);
        }
    } else if (depth == 3) {
        m_bItemExpected = true;
    } else {
        // Elements below the items carry no settings.
        m_bItemExpected = false;
    }
}

// Text can arrive in pieces. The first piece of an item creates it through WriteItem, which strips
// blanks, and later pieces are appended to the stored value.
void ZelConfigFile::elementText(const QString& text, bool firstPiece)
{
    if (!m_pCurrentSection)
        return;
    if (firstPiece) {
        if (m_bRootSeen || !m_bItemExpected)
            return;
        WriteItem(m_pCurrentSection->name(), m_CurrentElementName, text);
        m_bItemExpected = false;
        // From here only further pieces of the same element append; another element's text needs a
        // new elementStarted.
        m_bItemContinues = true;
    } else if (m_bItemContinues) {
        QString value;
        // The value is looked up by the raw element name. XML names contain no spaces, so this
        // matches the key WriteItem stored.
        m_pCurrentSection->FindValue(m_CurrentElementName, value);
        m_pCurrentSection->AddValue(m_CurrentElementName, value + text);
    }
}

void ZelConfigFile::elementEnded()
{
    m_CurrentElementName.clear();
    m_bItemExpected = false;
    m_bItemContinues = false;
}

// Sections and items come out in QHash iteration order, not the order in which they were read or
// written.
QString ZelConfigFile::toText() const
{
    QString text = QStringLiteral("<%1>\n").arg(m_RootName);
    for (auto section = m_Sections.cbegin(); section != m_Sections.cend(); ++section) {
        text += QStringLiteral("<%1>\n").arg(section.key());
        const QHash<QString, QString>& values = section.value()->values();
        for (auto item = values.cbegin(); item != values.cend(); ++item) {
            // Keys are written as element names unchanged; only the value is filtered.
            text += QLatin1Char('<') + item.key() + QLatin1Char('>') + filteredValue(item.value())
                    + QLatin1String("</") + item.key() + QLatin1String(">\n");
        }
        text += QStringLiteral("</%1>\n").arg(section.key());
    }
    text += QStringLiteral("</%1>\n").arg(m_RootName);
    return text;
}

bool ZelConfigFile::Save()
{
    // A name shorter than two characters, the empty name included, saves nothing and still returns
    // true.
    if (m_FileName.length() < 2)
        return true;

    ZelSaveFile file(m_FileName);
    if (!file.open(QIODevice::WriteOnly)) {
        m_ErrorString = QStringLiteral("Unable to open file: %1").arg(m_FileName);
        return false;
    }
    // A settings file is small enough to sit in the device's buffer until the
    // end, so a full disk shows only when the commit writes it out.
    file.write(toText().toUtf8());
    QString reason;
    if (!file.Commit(reason)) {
        // The temporary file is dropped; the previous settings stay.
        m_ErrorString = QStringLiteral("Unable to write file: %1\nError: %2").arg(m_FileName, reason);
        return false;
    }
    return true;
}

void ZelConfigFile::Clear()
{
    // The current-section pointer refers into the deleted sections, so it is reset too.
    qDeleteAll(m_Sections);
    m_Sections.clear();
    m_pCurrentSection = nullptr;
}

bool ZelConfigFile::WriteItem(const QString& section, const QString& key, const QString& value)
{
    // A null key or value is refused, while an empty non-null string is stored.
    if (key.isNull() || value.isNull())
        return false;
    const QString sectionName = withoutBlanks(section);
    ZelConfigFileSection* target = FindSection(sectionName);
    if (!target) {
        target = new ZelConfigFileSection(sectionName.toUtf8().constData());
        m_Sections.insert(sectionName, target);
        // Only a new section is made current here; an existing one became current inside
        // FindSection.
        m_pCurrentSection = target;
    }
    return target->AddValue(withoutBlanks(key), value);
}

// out receives defaultValue whenever the section or key is missing, and the result tells whether
// the item was found.
bool ZelConfigFile::ReadItem(const QString& section, const QString& key,
                             const QString& defaultValue, QString& out)
{
    if (ZelConfigFileSection* found = FindSection(section)) {
        if (found->FindValue(withoutBlanks(key), out))
            return true;
    }
    out = defaultValue;
    return false;
}

bool ZelConfigFile::HasSection(const QString& name)
{
    return FindSection(name) != nullptr;
}

// Every lookup, including those from HasSection and ReadItem, moves the current section that
// elementText writes to during Load.
ZelConfigFileSection* ZelConfigFile::FindSection(const QString& name)
{
    ZelConfigFileSection* section = m_Sections.value(withoutBlanks(name), nullptr);
    if (section)
        m_pCurrentSection = section;
    return section;
}

void ZelConfigFile::ClearSection(const QString& name)
{
    // The section stays in the map after its Clear, so HasSection still reports it.
    if (ZelConfigFileSection* section = FindSection(name))
        section->Clear();
}

QStringList ZelConfigFile::keyList(const QString& section)
{
    ZelConfigFileSection* found = FindSection(section);
    return found ? found->keyList() : QStringList();
}

// Takes ownership of section and deletes any other section stored under its name. Passing the
// pointer already stored changes nothing.
void ZelConfigFile::AppendSection(ZelConfigFileSection* section)
{
    if (!section)
        return;
    ZelConfigFileSection* previous = m_Sections.value(section->name(), nullptr);
    if (previous == section)
        return;
    // The current pointer is dropped if it pointed at the section about to be deleted.
    if (previous == m_pCurrentSection)
        m_pCurrentSection = nullptr;
    delete previous;
    m_Sections.insert(section->name(), section);
}

bool ZelConfigFile::WriteItem(const QString& section, const QString& key, int value)
{
    return WriteItem(section, key, QString::number(value));
}

// A present item that is no base-10 int, such as "12abc", gives the default and false.
bool ZelConfigFile::ReadInt(const QString& section, const QString& key, int defaultValue, int& out)
{
    QString text;
    if (ReadItem(section, key, QString(), text)) {
        bool ok = false;
        const int value = text.toInt(&ok, 10);
        if (ok) {
            out = value;
            return true;
        }
    }
    out = defaultValue;
    return false;
}

bool ZelConfigFile::WriteItem(const QString& section, const QString& key, unsigned value)
{
    return WriteItem(section, key, QString::number(value));
}

bool ZelConfigFile::ReadUint(const QString& section, const QString& key, unsigned defaultValue,
                             unsigned& out)
{
    // Stored files hold these as signed decimals, so that is how they parse.
    QString text;
    // For a missing item the default's decimal text is parsed in its place. A negative stored
    // value such as -1 converts to unsigned by wrapping, and a text that does not parse returns
    // false with out unchanged.
    ReadItem(section, key, QString::number(defaultValue), text);
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return false;
    out = unsigned(value);
    return true;
}

bool ZelConfigFile::WriteBool(const QString& section, const QString& key, bool value)
{
    return WriteItem(section, key, value ? QStringLiteral("yes") : QStringLiteral("no"));
}

bool ZelConfigFile::ReadBool(const QString& section, const QString& key, bool defaultValue, bool& out)
{
    QString text;
    if (!ReadItem(section, key, QString(), text)) {
        out = defaultValue;
        return false;
    }
    const QString word = text.toLower();
    // Any other text reads as false, case ignored, e.g. "no", "0" or "maybe". true is still
    // returned because the item exists.
    out = word == QLatin1String("1") || word == QLatin1String("y") || word == QLatin1String("yes")
          || word == QLatin1String("t") || word == QLatin1String("true");
    return true;
}

bool ZelConfigFile::WriteColor(const QString& section, const QString& key, QColor& color)
{
    // Stored as "r,g,b" decimals; the alpha channel is not kept.
    return WriteItem(section, key,
                     QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue()));
}

bool ZelConfigFile::ReadColor(const QString& section, const QString& key, QColor& color)
{
    QString text;
    if (!ReadItem(section, key, QString(), text))
        return false;
    const QStringList parts = splitNumbers(text);
    if (parts.size() != 3)
        return false;
    // Parts that are not numbers read as 0, and the colour always gets full alpha.
    color = QColor(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), 255);
    return true;
}

bool ZelConfigFile::WriteFont(const QString& section, const QString& key, QFont& font)
{
    return WriteItem(section, key, font.toString());
}

bool ZelConfigFile::ReadFont(const QString& section, const QString& key, QFont& font)
{
    QString text;
    if (!ReadItem(section, key, QString(), text))
        return false;
    // Returns true once the item exists, whatever fromString makes of the text.
    font.fromString(text);
    return true;
}

bool ZelConfigFile::WriteSize(const QString& section, const QString& key, QSize& size)
{
    return WriteItem(section, key, QStringLiteral("%1,%2").arg(size.width()).arg(size.height()));
}

bool ZelConfigFile::ReadSize(const QString& section, const QString& key, QSize& size)
{
    QString text;
    if (!ReadItem(section, key, QString(), text))
        return false;
    const QStringList parts = splitNumbers(text);
    if (parts.size() != 2)
        return false;
    // For example, "800,600" gives an 800 x 600 size.
    size = QSize(parts.at(0).toInt(), parts.at(1).toInt());
    return true;
}

bool ZelConfigFile::WriteScreenMetrics(const char* name, QPoint& pos, QSize& size)
{
    // Stored as "x,y,w,h" in the screen metrics section, keyed by the window name.
    return WriteItem(m_ScreenMetricsSection, QString::fromUtf8(name),
                     QStringLiteral("%1,%2,%3,%4")
                         .arg(pos.x())
                         .arg(pos.y())
                         .arg(size.width())
                         .arg(size.height()));
}

bool ZelConfigFile::ReadScreenMetrics(const char* name, QPoint& pos, QSize& size)
{
    QString text;
    const bool found = ReadItem(m_ScreenMetricsSection, QString::fromUtf8(name),
                                QStringLiteral("0,0,0,0"), text);
    // Positions may be negative, so only commas separate the numbers here.
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // A missing item zeros pos and size and returns false. A found item of the wrong shape zeros
    // them too but returns true.
    if (!found || parts.size() != 4) {
        pos = QPoint(0, 0);
        size = QSize(0, 0);
        return found;
    }

    QSize desktop;
    // Without a widget application there is nothing to fit against, so false is returned and pos
    // and size are left unchanged.
    if (!desktopSize(desktop))
        return false;

    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts.at(i).toInt(&ok, 10);
        // A part that is no integer fails before pos or size are touched.
        if (!ok)
            return false;
    }
    QPoint fittedPos(values[0], values[1]);
    QSize fittedSize(values[2], values[3]);
    FitToDesktop(fittedPos, fittedSize, desktop);
    pos = fittedPos;
    size = fittedSize;
    return true;
}

// Each axis is fitted on its own, width with a 320 minimum and height with 200. For example, a
// stored 0,0,100,100 on a 1920 x 1080 desktop becomes 320 x 200 at 0,0.
void ZelConfigFile::FitToDesktop(QPoint& pos, QSize& size, const QSize& desktop)
{
    int x = pos.x();
    int w = size.width();
    fitAxis(x, w, desktop.width(), 320);
    int y = pos.y();
    int h = size.height();
    fitAxis(y, h, desktop.height(), 200);
    pos = QPoint(x, y);
    size = QSize(w, h);
}
