#ifndef GRAPHPAPER_P_H
#define GRAPHPAPER_P_H

// What several of the graph paper's sources share and nobody else needs.

namespace GraphPaperPrivate {

// A full turn, to the digits that the test pattern and the chamfer arcs count in.
constexpr double kTwoPi = 6.2831853071796;

} // namespace GraphPaperPrivate

#endif // GRAPHPAPER_P_H
