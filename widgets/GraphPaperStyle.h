#ifndef GRAPHPAPERSTYLE_H
#define GRAPHPAPERSTYLE_H

// How a graph paper looks: the font of its grid numbers and texts and seven
// colours. The members are public so that a style dialog can bind them
// directly; the settings keep a style in its own section.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class ZelConfigFile;

class GraphPaperStyle
{
public:
    GraphPaperStyle();
    explicit GraphPaperStyle(const QPalette& palette);
    GraphPaperStyle(const GraphPaperStyle& other);
    GraphPaperStyle& operator=(const GraphPaperStyle& other);
    virtual ~GraphPaperStyle();

    // The seven colours from the palette's current colour group; the font stays.
    void Defaults(const QPalette& palette);

    bool operator==(const GraphPaperStyle& other) const;
    bool operator!=(const GraphPaperStyle& other) const;

    // A missing item keeps the value the style holds.
    void LoadPreferences(ZelConfigFile& config);
    void LoadPreferences(ZelConfigFile& config, const QString& section);
    void SavePreferences(ZelConfigFile& config);
    void SavePreferences(ZelConfigFile& config, const QString& section);

    QFont fontGridLabel;
    QColor rgbGridLabel;
    QColor rgbBackground;
    QColor rgbGrid;
    QColor rgbPoint;
    QColor rgbLine;
    QColor rgbSelectedPoint;
    QColor rgbSelectedLine;
};

#endif // GRAPHPAPERSTYLE_H
