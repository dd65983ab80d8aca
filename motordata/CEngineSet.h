#ifndef CENGINESET_H
#define CENGINESET_H

// A motor mounted in a rocket: which motor (code and manufacturer, looked up in a motor database),
// how many the mount holds, when it ignites and ejects, how far it sticks out, the casing's centre
// of gravity, the mount's serial number and two rotations. It embeds the looked-up motor and gives
// thrust and mass over the flight time from it. Written to XML as "EngineSet".

#include <QString>

#include "CEngine.h"

class CEngineDatabase;
class ZelXmlFile;
class ZelXmlStream;

class CEngineSet
{
public:
    CEngineSet();
    // Assignment has its own rules (the count becomes 1, the flags stay): no implicit copies.
    CEngineSet(const CEngineSet& other) = delete;
    virtual ~CEngineSet();

    // Element-table interface.
    virtual int GetElementCount() const;
    virtual int GetElementIndex(const char* name) const;
    virtual const char* GetElementName(int index) const;
    virtual bool GetElement(int index, QString& text) const;
    virtual bool GetElement(const char* name, QString& text) const;
    virtual unsigned SetElement(int index, const QString& text);
    virtual unsigned SetElement(const char* name, const QString& text);
    // SetElement that says whether the text converted for the element (a number for the
    // numeric members; any text for the text members).
    bool ReadElement(int index, const QString& text);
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
    // The twelve elements take their defaults, but the serial number becomes 0.
    virtual void ClearMembers(bool all);
    // Copies the twelve elements only (the count included); a new mounted motor when target is null.
    virtual CEngineSet* Clone(CEngineSet* target) const;
    virtual bool IsIdentical(const CEngineSet& other) const;

    // Accessors. Lengths are stored in millimetres, angles in radians, times in seconds.
    virtual int GetCount() const;
    virtual void SetCount(int count);
    virtual QString GetCode() const;
    virtual void SetCode(const QString& code);
    virtual void SetCode(const char* code);
    virtual double GetIgniteAt() const;
    virtual void SetIgniteAt(double seconds);
    virtual QString GetMfg() const;
    virtual void SetMfg(const QString& mfg);
    virtual void SetMfg(const char* mfg);
    virtual double GetOverhang(int dimUnits) const;
    virtual void SetOverhang(double value, int dimUnits);
    virtual double GetCGCasing(int dimUnits) const;
    virtual void SetCGCasing(double value, int dimUnits);
    virtual int GetMountSerialNo() const;
    virtual void SetMountSerialNo(int serialNo);
    // -1 ejects with all others ("ALL"), -2 is a plugged motor.
    virtual double GetEjectAt() const;
    virtual void SetEjectAt(double seconds);
    virtual double GetRotateXaboutY(int angleUnits) const;
    virtual void SetRotateXaboutY(double value, int angleUnits);
    virtual double GetRotageEngineAxisAboutX(int angleUnits) const;
    virtual void SetRotageEngineAxisAboutX(double value, int angleUnits);
    virtual QString GetMountDescription() const;
    virtual void SetMountDescription(const QString& description);
    virtual void SetMountDescription(const char* description);
    virtual double GetMotorDia(int dimUnits) const;
    virtual void SetMotorDia(double value, int dimUnits);

    // Empty: no motor code.
    virtual bool IsEmpty() const;
    virtual bool HasEngine() const;
    // The elements and the run-time members back to a new mount's values; the description, the
    // motor diameter and the embedded motor stay.
    virtual void Clear();
    // Copies everything but the flags word; the count becomes 1.
    virtual CEngineSet& operator=(const CEngineSet& other);
    // Looks the code and manufacturer up; false when no motor of the database matches.
    virtual bool LoadEngineFromDatabase(CEngineDatabase* database);
    // "Mfg C6-5-0.50": manufacturer (when asked), code, ejection time and a positive ignition time.
    virtual void AppendDesc(QString& text, bool withMfg) const;
    // Newtons at flight time t.
    virtual double GetThrust(double t) const;
    // Kilograms at flight time t.
    virtual double GetMass(double t) const;

    // "*" (short form) or "ALL" for -1, "Plugged" for -2, else the seconds.
    void AppendEjectionDelay(QString& text, bool shortForm) const;
    void Cleanup_CEngineSet_Resources();

    static const char* m_CEngineSet_ElementName;
    static const char* const m_CEngineSet_ElementNames[];
    static const int m_CEngineSet_ElementType[];
    static const int m_CEngineSet_ElementDataType[];
    static const int m_CEngineSet_ElementCount;

    // Bits of the flags word.
    enum Flags {
        FlagNoThrust = 0x1,   // the thrust is 0 at all times
        FlagPulseCurve = 0x2  // a 3 ms pulse of half the motor's impulse replaces its curve
    };

protected:
    void resetRunTimeMembers();
    void copyRunTimeMembers(const CEngineSet& other);

    // Declared in element order.
    int m_nCount;
    QString m_Code;
    double m_dIgniteAt;       // s
    QString m_Mfg;
    double m_dOverhang;       // mm
    double m_dCGCasing;       // mm
    int m_nMountSerialNo;
    double m_dEjectAt;        // s; -1 all, -2 plugged
    double m_dRotateXaboutY;  // rad
    double m_dRotateEngineAxisAboutX; // rad
    QString m_MountDescription;
    double m_dMotorDia;       // mm

    // Run-time members that are no elements. Only the flags, the exit area and the propellant mass
    // have a meaning here; the others are stored, copied and reset for their users.
    void* m_pReference;
    int m_nReferenceIndex;
    CEngine m_Engine;
    QString m_RunText;
    double m_dRunValue[2];
    int m_nFlags;
    bool m_bRunFlag;
    double m_dMotorValues[10]; // [1] nozzle exit area, mm^2; [8] propellant mass, kg
    double m_dMoreValues[7];
};

#endif // CENGINESET_H
