/*
 * Holds how a graph paper looks, which is one font for the grid labels and seven colours, and
 * moves that look between a palette, a config file and comparisons. Both constructors fill the
 * colours through Defaults, and the no-argument one uses a default-constructed QPalette, while the
 * font keeps its QFont default until LoadPreferences or direct assignment replaces it. The load
 * and save overloads use the same key names, and without a section they use the same section, so
 * saving a style and loading it back restores all eight members. Equality compares those same
 * eight members.
 */
#include "GraphPaperStyle.h"

#include "ZelConfigFile.h"

namespace {

// Both the load and the save overload without a section argument use this name, so a style saved
// through one is found by the other.
QString defaultSection()
{
    return QStringLiteral("GraphPaperStyle");
}

} // namespace

GraphPaperStyle::GraphPaperStyle()
{
    Defaults(QPalette());
}

GraphPaperStyle::GraphPaperStyle(const QPalette& palette)
{
    Defaults(palette);
}

GraphPaperStyle::GraphPaperStyle(const GraphPaperStyle& other) = default;
GraphPaperStyle& GraphPaperStyle::operator=(const GraphPaperStyle& other) = default;
GraphPaperStyle::~GraphPaperStyle() = default;

void GraphPaperStyle::Defaults(const QPalette& palette)
{
    rgbBackground = palette.color(QPalette::Window);
    rgbGrid = palette.color(QPalette::Shadow);
    rgbGridLabel = palette.color(QPalette::Text);
    // Lines, points and their selected forms all start from the same palette role, so they look
    // alike until preferences or a style dialog set them apart.
    rgbLine = palette.color(QPalette::HighlightedText);
    rgbPoint = palette.color(QPalette::HighlightedText);
    rgbSelectedLine = palette.color(QPalette::HighlightedText);
    rgbSelectedPoint = palette.color(QPalette::HighlightedText);
}

bool GraphPaperStyle::operator==(const GraphPaperStyle& o) const
{
    return fontGridLabel == o.fontGridLabel && rgbGridLabel == o.rgbGridLabel && rgbBackground == o.rgbBackground
        && rgbGrid == o.rgbGrid && rgbPoint == o.rgbPoint && rgbLine == o.rgbLine
        && rgbSelectedPoint == o.rgbSelectedPoint && rgbSelectedLine == o.rgbSelectedLine;
}

bool GraphPaperStyle::operator!=(const GraphPaperStyle& other) const
{
    return !(*this == other);
}

void GraphPaperStyle::LoadPreferences(ZelConfigFile& config)
{
    LoadPreferences(config, defaultSection());
}

void GraphPaperStyle::LoadPreferences(ZelConfigFile& config, const QString& section)
{
    // Each key name here must match the one written in SavePreferences, or a saved value is never
    // read back.
    config.ReadColor(section, QStringLiteral("rgbBackground"), rgbBackground);
    config.ReadColor(section, QStringLiteral("rgbGrid"), rgbGrid);
    config.ReadColor(section, QStringLiteral("rgbGridLabel"), rgbGridLabel);
    config.ReadColor(section, QStringLiteral("rgbLine"), rgbLine);
    config.ReadColor(section, QStringLiteral("rgbPoint"), rgbPoint);
    config.ReadColor(section, QStringLiteral("rgbSelectedLine"), rgbSelectedLine);
    config.ReadColor(section, QStringLiteral("rgbSelectedPoint"), rgbSelectedPoint);
    // The font key has no rgb prefix, unlike the colour keys, and the same spelling must be kept
    // in SavePreferences.
    config.ReadFont(section, QStringLiteral("GridLabelFont"), fontGridLabel);
}

void GraphPaperStyle::SavePreferences(ZelConfigFile& config)
{
    SavePreferences(config, defaultSection());
}

void GraphPaperStyle::SavePreferences(ZelConfigFile& config, const QString& section)
{
    // All eight members are written on every save, so a later load finds each key whichever
    // members changed.
    config.WriteColor(section, QStringLiteral("rgbBackground"), rgbBackground);
    config.WriteColor(section, QStringLiteral("rgbGrid"), rgbGrid);
    config.WriteColor(section, QStringLiteral("rgbGridLabel"), rgbGridLabel);
    config.WriteColor(section, QStringLiteral("rgbLine"), rgbLine);
    config.WriteColor(section, QStringLiteral("rgbPoint"), rgbPoint);
    config.WriteColor(section, QStringLiteral("rgbSelectedLine"), rgbSelectedLine);
    config.WriteColor(section, QStringLiteral("rgbSelectedPoint"), rgbSelectedPoint);
    config.WriteFont(section, QStringLiteral("GridLabelFont"), fontGridLabel);
}
