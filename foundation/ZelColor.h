#ifndef ZELCOLOR_H
#define ZELCOLOR_H

#include "ZelBaseAttribute.h"

#include <QString>

class QColor;

// An RGB colour with channels as fractions 0..1, or one of the SVG paint
// states "none", "currentColor" and a URL reference. Parses the SVG colour
// forms (keywords, #rgb, #rrggbb, rgb(...)) and the program's own "r|g|b" and
// "r,g,b" lists, and prints itself in six formats.
class ZelColor : public ZelBaseAttribute
{
public:
    ZelColor();
    explicit ZelColor(const QString& text);

    using ZelBaseAttribute::IsIdentical;

    // Returns 0, or 1022 for a text in no supported form.
    virtual unsigned int Parse(const QString& text);
    virtual bool IsIdentical(const ZelColor& other) const;
    // Formats: 1 rgb(r,g,b), 2 rgb(%,%,%), 3 #RRGGBB, 4 keyword, 5 r|g|b
    // fractions, 6 keyword or else format 1. "none" prints as "none" in all.
    virtual bool FormatAs(unsigned int format, QString& out) const;
    virtual bool FormatAs(QString& out) const;
    virtual QString& toString(QString& out) const;
    virtual QString& toString(unsigned int format, QString& out) const;

    // The setters clamp every channel to 0..1.
    void Set(int red, int green, int blue);
    void Set(double red, double green, double blue);
    void SetToNone();
    void SetToNoneIfWhite();
    void SetToCurrentColor();
    // Hue in degrees; sets the channels only.
    void SetHSV(double h, double s, double v);

    bool isNone() const { return m_bNone; }
    bool isCurrentColor() const { return m_bCurrentColor; }
    void Get(double& red, double& green, double& blue) const;
    // Each channel as (int)(c * 255 + 0.5).
    void Get(int& red, int& green, int& blue) const;
    void Get(QColor& color) const;
    // h = -1 when the colour has no hue (black or grey).
    void GetHSV(double& h, double& s, double& v) const;

    bool operator==(const ZelColor& other) const;
    bool operator!=(const ZelColor& other) const;

private:
    unsigned int ParseHex(const QString& text);
    unsigned int ParseFunctional(const QString& text);
    unsigned int ParseList(const QString& text, const QString& separator);
    unsigned int ParseKeyword(const QString& text);
    void SetParsedChannels(double red, double green, double blue);

    bool m_bNone = false;
    bool m_bCurrentColor = false;
    double m_dRed = 0.0;
    double m_dGreen = 0.0;
    double m_dBlue = 0.0;
    const char* m_pszKeyword = nullptr; // name in the named-colour table
    bool m_bURL = false;
    QString m_URL;
};

#endif // ZELCOLOR_H
