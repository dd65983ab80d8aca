#ifndef CSPLASHPATTERNENGINEERRORS_H
#define CSPLASHPATTERNENGINEERRORS_H

// The motor deviations of one landing-dispersion flight: three whole numbers
// and four reals, stored in one field as "|"-separated text.

#include <QString>

class CSplashPatternEngineErrors
{
public:
    CSplashPatternEngineErrors() = default;

    // Reads "i|i|i|d|d|d|d"; false at the first part that is no number, with
    // the members up to it set and the failing one 0.
    bool Parse(const QString& text);

    int m_nValues[3] = {0, 0, 0};
    double m_dValues[4] = {0.0, 0.0, 0.0, 0.0};
};

#endif // CSPLASHPATTERNENGINEERRORS_H
