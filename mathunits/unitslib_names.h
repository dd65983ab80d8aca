#ifndef UNITSLIB_NAMES_H
#define UNITSLIB_NAMES_H

// Unit names and their parsing, formatted values with the decimals that suit
// the target unit, the per-unit display records read by the value binders,
// the names of the product family's component enumerations, a latitude and
// longitude text, and the choice of a graph grid step.

#include <QString>

// Body shapes of nose cones and transitions.
enum ShapeType {
    SHAPE_CONICAL = 0,
    SHAPE_OGIVE = 1,
    SHAPE_PARABOLIC = 2,
    SHAPE_ELLIPTICAL = 3,
    SHAPE_POWER_SERIES = 4,
    SHAPE_PARABOLIC_SERIES = 5,
    SHAPE_SEARS_HAACK = 6,
    SHAPE_SECANT_OGIVE = 7
};

enum DensityKind {
    DENSITY_VOLUME = 0,
    DENSITY_AREA = 1,
    DENSITY_LINEAR = 2
};

// The kind GetDensityFromName reports for a text that names no density.
constexpr int kDensityKindUnknown = 24;

// How values of one unit are shown and driven by a slider. A slider maximum
// of 0 means the binder's own limits apply.
struct UnitInterface
{
    int decimals;
    double sliderStep;
    int pageStep;
    double sliderMin;
    double sliderMax;
};

extern const UnitInterface _DimInterface[8];
extern const UnitInterface _FineDimInterface[7];
extern const UnitInterface _MassInterface[4];
extern const UnitInterface _AngleInterface[2];
extern const UnitInterface _VelocityInterface[5];
extern const UnitInterface _TemperatureInterface[3];
extern const UnitInterface _PressureInterface[5];
extern const UnitInterface _ForceInterface[2];
extern const UnitInterface _ShapeInterface[8];
extern const UnitInterface _LevelInterface[2];

// Name functions: empty out, then for a known code set it to the translated
// long or short name; an unknown code leaves it empty. Returns out.
typedef QString& (*UnitNameFn)(QString& out, int unit, bool longName);

QString& GetDimName(QString& out, int unit, bool longName);
QString& GetMassName(QString& out, int unit, bool longName);
QString& GetForceName(QString& out, int unit, bool longName);
QString& GetAngleName(QString& out, int unit, bool longName);
QString& GetVelocityName(QString& out, int unit, bool longName);
QString& GetPressureName(QString& out, int unit, bool longName);
QString& GetTemperatureName(QString& out, int unit, bool longName);
QString& GetVolumeDensityName(QString& out, int unit, bool longName);
QString& GetLinearDensityName(QString& out, int unit, bool longName);
QString& GetAreaDensityName(QString& out, int unit, bool longName);
QString& GetSvgUnitName(QString& out, int unit, bool longName);
QString& GetShapeName(QString& out, int unit, bool longName); // one name per shape
QString& GetConstructionName(QString& out, int unit, bool longName);
QString& GetFinPlanShapeName(QString& out, int unit, bool longName);
QString& GetFinTipShapeName(QString& out, int unit, bool longName);
QString& GetSweepModeName(QString& out, int unit, bool longName);
QString& GetMassTypeName(QString& out, int unit, bool longName);
QString& GetAccelerationName(QString& out, int unit, bool longName);
QString& GetMOIName(QString& out, int massUnit, int dimUnit, bool longName);

// The first code below count whose short, then long, name equals text
// exactly; -1 when none does.
int GetUnitValue(UnitNameFn nameFn, int count, const QString& text);
int GetUnitValue(UnitNameFn nameFn, int count, const char* text); // UTF-8

// Parsers of names typed in settings and record files.
int GetMassFromName(const char* text);
int GetDimFromName(const char* text);
bool GetDensityFromName(const QString& text, int& kind, int& unit);
int GetShapeFromName(const QString& text);
int GetConstructionFromName(const QString& text);
int GetFinPlanShapeFromName(const QString& text);
int GetFinTipShapeFromName(const QString& text);
int GetSweepModeFromName(const QString& text);
int GetMassTypeFromName(const QString& text);

// Formatted values: "label: number unit", converted from -> to.
QString& FormatDim(QString& out, double value, int from, int to, const QString& label, bool withUnit);
QString& FormatMass(QString& out, double value, int from, int to, const QString& label, bool withUnit);
QString& FormatForce(QString& out, double value, int from, int to, const QString& label, bool withUnit);
QString& FormatVelocity(QString& out, double value, int from, int to, const QString& label, bool withUnit);
QString& FormatPressure(QString& out, double value, int from, int to, const QString& label, bool withUnit);
QString& FormatTemperature(QString& out, double value, int from, int to, const QString& label, bool withUnit);
QString& FormatAcceleration(QString& out, double value, int from, int to, const QString& label, bool withUnit);
QString& FormatAngle(QString& out, double value, int from, int to, const QString& label, bool withUnit);
QString& FormatMOI(QString& out, double value, int massFrom, int dimFrom, int massTo, int dimTo,
                   const QString& label, bool withUnit);
QString& FormatValue(QString& out, double value, const QString& unitText, const QString& label, int decimals);
QString& FmtDouble(QString& out, double value, int decimals, bool append);
QString& FmtAppendSpace(QString& out);
void FmtDropTS(char* text);

QString& FormatLocation(QString& out, double longitude, double latitude, bool dms);
void DegToDMS(double degrees, int& d, int& m, int& s);

// A grid step of 1, 2, 2.5 or 5 times a power of ten, strictly greater than
// range / divisions.
double GetOptimalGraphStep(double range, int divisions);

#endif // UNITSLIB_NAMES_H
