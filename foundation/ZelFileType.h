#ifndef ZELFILETYPE_H
#define ZELFILETYPE_H

// Registration of the program's document types with the desktop: a stub
// that accepts any type and reports success.

#include <QObject>
#include <QString>

class ZelFileType : public QObject
{
    Q_OBJECT

public:
    ZelFileType();
    ~ZelFileType() override;

    // Accepts an extension, a type name, a description and an icon index;
    // registers nothing and returns true.
    static bool registerType(const QString& extension, const QString& typeName,
                             const QString& description, int iconIndex);
};

#endif // ZELFILETYPE_H
