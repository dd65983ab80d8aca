#ifndef PRODUCTVERSIONINFO_H
#define PRODUCTVERSIONINFO_H

// The product's name, version and build text, fixed at compile time. Built on the stack where
// it is needed: by the entry point (the application name carries the major version) and by
// the about box.

#include <QString>

class ProductVersionInfo
{
public:
    ProductVersionInfo();

    // The major version as the application name uses it: the version's first two characters.
    QString majorVersion() const;
    // The about box's rich text: product name, version and build text.
    QString aboutText() const;

    QString m_ProductName;
    QString m_Version;
    QString m_BuildText;
};

#endif // PRODUCTVERSIONINFO_H
