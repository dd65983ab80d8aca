#ifndef CENGINE_H
#define CENGINE_H

// One motor: identity, casing, masses, delays, nozzle, comment, its owned time-ordered thrust curve,
// the values derived from the curve and the axis settings of the editor's graphs. Values are stored
// in millimetres, grams, newtons (newton-seconds) and seconds and converted only at the accessors,
// which take a unit code. Written to XML as "engine".

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "CEngineDataPoint.h"
#include "CEngine_type.h"

class ZelXmlFile;
class ZelXmlStream;

class CEngine
{
public:
    // A delay of this many seconds or more marks a plugged motor (no ejection charge).
    static constexpr int PluggedDelay = 1000;

    CEngine();
    CEngine(const CEngine& other);
    virtual ~CEngine();

    // Judgements (validation, RASP limits, look-up).
    virtual bool IsCode(const char* code) const;
    virtual double GetMassBurnRate(double t) const;

    // Curve derivation and point access.
    virtual bool AlternateCalculateThrustData();
    virtual CEngineDataPoint* GetData(unsigned long n) const;
    virtual bool GetData(unsigned long n, double* t, double* f) const;
    virtual bool GetData(unsigned long n, double* t, double* f, double* m, double* cg) const;
    virtual bool InitThrustData(double t1, double f1, double tEnd);
    virtual bool AddThrustData(double t, double f, double m, double cg);
    virtual bool RemoveThrustData(unsigned long n);
    virtual bool SetNewBurntime(double t);
    virtual void ClearThrustData();
    virtual void Clear();
    virtual bool DiameterMatch(double diameter) const;
    virtual bool CalculateThrustData();
    virtual bool ReplaceThrustData(unsigned long n, double t, double f);
    virtual bool ReplaceTimeData(unsigned long n, double t);
    virtual bool ReplaceThrustData(unsigned long n, double f);
    virtual bool ReplaceMassData(unsigned long n, double m);
    virtual bool ReplaceCGData(unsigned long n, double cg);
    virtual bool SortThrustData(bool recalculate);
    virtual double GetThrustIntegral(double a, double b) const;
    virtual void Reload();
    virtual void Ignite();
    // Mass of the whole motor at time t, in kilograms.
    virtual double GetMass(double t) const;
    // Thrust at time t, in newtons.
    virtual double GetThrust(double t) const;
    virtual void GetLongMfgName(QString& name) const;
    virtual CEngine& operator=(const CEngine& other);
    virtual bool Validate(QString& messages) const;
    virtual bool ExceedsRASPLimitations() const;
    virtual bool ModifyTimeData(unsigned long n, double t);
    virtual bool ModifyThrustData(unsigned long n, double f);
    virtual bool ModifyThrustData(unsigned long n, double t, double f);
    virtual bool ModifyMassData(unsigned long n, double m);
    virtual bool ModifyCGData(unsigned long n, double cg);

    // Element-table interface.
    virtual int GetElementCount() const;
    virtual int GetElementIndex(const char* name) const;
    virtual const char* GetElementName(int index) const;
    virtual bool GetElement(int index, QString& text) const;
    virtual bool GetElement(const char* name, QString& text) const;
    virtual unsigned SetElement(int index, const QString& text);
    virtual unsigned SetElement(const char* name, const QString& text);
    // SetElement that says whether the text converted for the element (a number, the type
    // keyword, every delay of the list; any text for the text members); false as well for an
    // element that takes no text (the curve).
    bool ReadElement(int index, const QString& text);
    // Whether the element's member holds what a new motor holds there: numbers equal as they
    // are held, texts empty, the delays and the curve empty, the type as a new motor's. A value
    // that is never written loses nothing by a save when it is the default.
    bool HoldsDefault(int index) const;
    virtual int GetElementType(int index) const;
    virtual int GetElementDataType(int index) const;
    virtual void* GetElementPointer(int index);
    virtual unsigned WriteXML(ZelXmlFile& writer) const;
    virtual unsigned WriteXMLContent(ZelXmlFile& writer) const;
    virtual unsigned WriteXMLStream(ZelXmlStream& writer) const;
    virtual unsigned WriteXMLContentStream(ZelXmlStream& writer) const;
    virtual bool HasAttributesForOutput() const;
    virtual bool HasNonAttributesForOutput() const;
    virtual int GetContentIndex() const;
    virtual void ClearMembers(bool all);
    virtual CEngine* Clone(CEngine* target) const;
    virtual bool IsIdentical(const CEngine& other) const;

    // Accessors. Unit codes are those of the units library; conversions are not rounded.
    virtual QString GetMfg() const;
    virtual void SetMfg(const QString& mfg);
    virtual void SetMfg(const char* mfg);
    virtual QString GetCode() const;
    virtual void SetCode(const QString& code);
    virtual void SetCode(const char* code);
    virtual unsigned GetType() const;
    virtual void SetType(const CEngine_type& type);
    // 1032 and no change for a value outside 1 to 4.
    virtual unsigned SetType(unsigned value);
    // A text that is no keyword leaves the type unchanged.
    virtual unsigned SetType(const char* keyword);
    virtual double GetDiameter(int dimUnits) const;
    virtual double SetDiameter(double value, int dimUnits);
    virtual double GetLength(int dimUnits) const;
    virtual double SetLength(double value, int dimUnits);
    virtual double GetInitMass(int massUnits) const;
    virtual double SetInitMass(double value, int massUnits);
    virtual double GetPropMass(int massUnits) const;
    virtual double SetPropMass(double value, int massUnits);
    virtual void SetDelays(const QVector<int>& delays);
    virtual QVector<int>& GetDelays();
    virtual bool GetAutoCalcMass() const;
    virtual void SetAutoCalcMass(bool on);
    virtual bool GetAutoCalcCG() const;
    virtual void SetAutoCalcCG(bool on);
    virtual double GetAvgThrust(int forceUnits) const;
    virtual double SetAvgThrust(double value, int forceUnits);
    virtual double GetPeakThrust(int forceUnits) const;
    virtual double SetPeakThrust(double value, int forceUnits);
    virtual double GetThroatDia(int dimUnits) const;
    virtual double SetThroatDia(double value, int dimUnits);
    virtual double GetExitDia(int dimUnits) const;
    virtual double SetExitDia(double value, int dimUnits);
    // Newton-seconds converted with the force factor (pound-force-seconds for code 1).
    virtual double GetTotalImpulse(int forceUnits) const;
    virtual double SetTotalImpulse(double value, int forceUnits);
    virtual double GetTimeToBurnout() const;
    virtual double SetTimeToBurnout(double seconds);
    virtual double GetMassFraction() const;
    virtual double SetMassFraction(double percent);
    virtual double GetSpecificImpulse() const;
    virtual double SetSpecificImpulse(double seconds);
    virtual int GetTimeDivisions() const;
    virtual void SetTimeDivisions(int divisions);
    virtual double GetTimeStepSize() const;
    virtual double SetTimeStepSize(double step);
    virtual bool GetTimeFixedDivisions() const;
    virtual void SetTimeFixedDivisions(bool fixed);
    virtual int GetThrustDivisions() const;
    virtual void SetThrustDivisions(int divisions);
    virtual double GetThrustStepSize() const;
    virtual double SetThrustStepSize(double step);
    virtual bool GetThrustFixedDivisions() const;
    virtual void SetThrustFixedDivisions(bool fixed);
    virtual int GetMassDivisions() const;
    virtual void SetMassDivisions(int divisions);
    virtual double GetMassStepSize() const;
    virtual double SetMassStepSize(double step);
    virtual bool GetMassFixedDivisions() const;
    virtual void SetMassFixedDivisions(bool fixed);
    virtual int GetCGDivisions() const;
    virtual void SetCGDivisions(int divisions);
    virtual double GetCGStepSize() const;
    virtual double SetCGStepSize(double step);
    virtual bool GetCGFixedDivisions() const;
    virtual void SetCGFixedDivisions(bool fixed);
    // Takes ownership of the given point objects; the own points are deleted.
    virtual void SetData(QList<CEngineDataPoint*>& data);
    virtual QList<CEngineDataPoint*>& GetData();
    virtual QString GetComments() const;
    virtual void SetComments(const QString& comments);
    virtual void SetComments(const char* comments);
    virtual bool GetIgnited() const;
    virtual void SetIgnited(bool ignited);
    virtual double GetTempBurnTime() const;
    virtual double SetTempBurnTime(double seconds);
    virtual double GetTempPeakThrust(int forceUnits) const;
    virtual double SetTempPeakThrust(double value, int forceUnits);
    virtual double GetEmptyMass(int massUnits) const;
    virtual double SetEmptyMass(double value, int massUnits);
    virtual QString GetFileSpec() const;
    virtual void SetFileSpec(const QString& fileSpec);
    virtual void SetFileSpec(const char* fileSpec);
    // One refinement step of the trapezoid rule over the thrust curve; s carries the estimate.
    virtual double TrapRule(double a, double b, double& s, int n) const;

    // Read-only views for callers that hold a const motor.
    const QVector<int>& GetDelays() const { return m_Delays; }
    const QList<CEngineDataPoint*>& GetData() const { return m_Data; }
    const CEngine_type& GetEngineType() const { return m_Type; }

    void ClearDelays();
    void ClearData();
    void Cleanup_CEngine_Resources();
    // True when any delay is 1000 s or more (a plugged motor).
    bool hasPluggedConfiguration() const;
    // Why this motor cannot be written as RASP so that reading the file gives it back (beyond
    // what RASP drops by design, which ExceedsRASPLimitations warns about): one translated
    // reason per fault, empty when it can be written.
    QStringList RASPWriteProblems() const;
    // True when the manufacturer holds "_": RASP writes a blank as "_" and reads every "_" back
    // as a blank, so the name comes back changed.
    bool RASPChangesManufacturer() const;
    // True when any axis setting of the graphs (divisions, step size, fixed divisions) differs
    // from a new motor's; only the Vexalon format keeps them.
    bool HoldsGraphSettings() const;
    // Every point's CG becomes half the motor length.
    void calculateCrudeCG();
    // Replaces the curve by the points of a whitespace-separated text; 0, or 2 when a token fails.
    unsigned ParseTimeData(const QString& text);
    // Linear interpolation of thrust (what 0), propellant mass (1) or CG (2) at time t.
    double Interpolate(double t, unsigned what) const;

    static const char* m_CEngine_ElementName;
    static const char* const m_CEngine_ElementNames[];
    static const int m_CEngine_ElementType[];
    static const int m_CEngine_ElementDataType[];
    static const int m_CEngine_ElementCount;

private:
    void copyFrom(const CEngine& other);
    // True when the sort would change nothing.
    bool inTimeOrder() const;
    void deletePoints();

    // Declared in element order.
    QString m_Mfg;
    QString m_Code;
    CEngine_type m_Type;
    double m_dDiameter = 0.0;      // mm
    double m_dLength = 0.0;        // mm
    double m_dInitMass = 0.0;      // g
    double m_dPropMass = 0.0;      // g
    QVector<int> m_Delays;         // s; PluggedDelay or more is plugged
    bool m_bAutoCalcMass = true;
    bool m_bAutoCalcCG = true;
    double m_dAvgThrust = 0.0;     // N
    double m_dPeakThrust = 0.0;    // N
    double m_dThroatDia = 0.0;     // mm
    double m_dExitDia = 0.0;       // mm
    double m_dTotalImpulse = 0.0;  // N s
    double m_dBurnTime = 0.0;      // s
    double m_dMassFraction = 0.0;  // percent
    double m_dIsp = 0.0;           // s
    int m_nTimeDivisions = 10;
    double m_dTimeStepSize = -1.0;
    bool m_bTimeFixedDivisions = true;
    int m_nThrustDivisions = 10;
    double m_dThrustStepSize = -1.0;
    bool m_bThrustFixedDivisions = true;
    int m_nMassDivisions = 10;
    double m_dMassStepSize = -1.0;
    bool m_bMassFixedDivisions = true;
    int m_nCGDivisions = 10;
    double m_dCGStepSize = -1.0;
    bool m_bCGFixedDivisions = true;
    QList<CEngineDataPoint*> m_Data; // owned, ordered by time
    QString m_Comments;
    bool m_bIgnited = false;
    double m_dTempBurnTime = 0.0;  // s
    double m_dTempPeakThrust = 0.0; // N
    double m_dEmptyMass = 0.0;     // g
    QString m_FileSpec;
};

#endif // CENGINE_H
