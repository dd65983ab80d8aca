#ifndef ZELCONFIGFILE_H
#define ZELCONFIGFILE_H

// A settings file: named sections of named text items, kept in memory and
// stored as a small XML file (root element, one element per section, one
// element per item whose text is the value). Typed helpers store numbers,
// booleans, colours, fonts, sizes and window positions as text items.
// Section and key names lose every blank before use.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class ZelConfigFileSection;
class ZelConfigFileDocHandler;

class ZelConfigFile
{
public:
    explicit ZelConfigFile(const QString& fileName);
    ZelConfigFile(const QString& fileName, const QString& rootName);
    virtual ~ZelConfigFile();

    ZelConfigFile(const ZelConfigFile&) = delete;
    ZelConfigFile& operator=(const ZelConfigFile&) = delete;

    void SetFileName(const QString& fileName) { m_FileName = fileName; }
    const QString& fileName() const { return m_FileName; }
    const QString& rootName() const { return m_RootName; }
    // The message of the last failed Load or Save.
    const QString& errorString() const { return m_ErrorString; }

    bool Load();
    // Writes the whole file or nothing: the previous file stays until the
    // new one is complete, and a failed write leaves its cause in the error.
    bool Save();
    void Clear();

    bool WriteItem(const QString& section, const QString& key, const QString& value);
    bool ReadItem(const QString& section, const QString& key, const QString& defaultValue,
                  QString& out);

    bool HasSection(const QString& name);
    ZelConfigFileSection* FindSection(const QString& name);
    void ClearSection(const QString& name);
    QStringList keyList(const QString& section);
    // Takes ownership; a section of the same name is replaced and deleted.
    void AppendSection(ZelConfigFileSection* section);

    bool WriteItem(const QString& section, const QString& key, int value);
    bool ReadInt(const QString& section, const QString& key, int defaultValue, int& out);
    bool WriteItem(const QString& section, const QString& key, unsigned value);
    bool ReadUint(const QString& section, const QString& key, unsigned defaultValue, unsigned& out);
    bool WriteBool(const QString& section, const QString& key, bool value);
    bool ReadBool(const QString& section, const QString& key, bool defaultValue, bool& out);
    bool WriteColor(const QString& section, const QString& key, QColor& color);
    bool ReadColor(const QString& section, const QString& key, QColor& color);
    bool WriteFont(const QString& section, const QString& key, QFont& font);
    bool ReadFont(const QString& section, const QString& key, QFont& font);
    bool WriteSize(const QString& section, const QString& key, QSize& size);
    bool ReadSize(const QString& section, const QString& key, QSize& size);
    bool WriteScreenMetrics(const char* name, QPoint& pos, QSize& size);
    // Reads a window's stored position and size and fits them to the desktop.
    bool ReadScreenMetrics(const char* name, QPoint& pos, QSize& size);

    // Fits a stored window rectangle to a desktop of the given size: a
    // window at least 320 by 200, no wider or higher than the desktop,
    // pushed back inside it.
    static void FitToDesktop(QPoint& pos, QSize& size, const QSize& desktop);

private:
    // The file's text as Save writes it.
    QString toText() const;
    friend class ZelConfigFileDocHandler;
    void elementStarted(const QString& name, int depth);
    void elementText(const QString& text, bool firstPiece);
    void elementEnded();
    void trace(const QString& text) const;

    QString m_FileName;
    QString m_RootName;
    bool m_bRootSeen;
    bool m_bItemExpected;
    // Set while the text of a stored item may still come in further pieces.
    bool m_bItemContinues;
    QHash<QString, ZelConfigFileSection*> m_Sections;
    ZelConfigFileSection* m_pCurrentSection;
    ZelConfigFileDocHandler* m_pDocHandler;
    QString m_CurrentElementName;
    QString m_ErrorString;
    QString m_ScreenMetricsSection;
};

#endif // ZELCONFIGFILE_H
