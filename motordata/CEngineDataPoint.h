#ifndef CENGINEDATAPOINT_H
#define CENGINEDATAPOINT_H

// One sample of a motor's curve: time, thrust, propellant mass left and centre-of-gravity location.
// Values are stored in seconds, newtons, grams and millimetres and converted at the accessors,
// which take a unit code. Written to XML as "eng-data" with four attributes.

#include <QString>

class ZelXmlFile;
class ZelXmlStream;

class CEngineDataPoint
{
public:
    CEngineDataPoint() = default;
    // The point owns nothing; the destructor is virtual only because owners delete through
    // a plain pointer to a class with virtual operations.
    virtual ~CEngineDataPoint() = default;

    // Element-table interface.
    virtual int GetElementCount() const;
    virtual int GetElementIndex(const char* name) const;
    virtual const char* GetElementName(int index) const;
    virtual bool GetElement(int index, QString& text) const;
    virtual bool GetElement(const char* name, QString& text) const;
    virtual unsigned SetElement(int index, const QString& text);
    virtual unsigned SetElement(const char* name, const QString& text);
    // SetElement that says whether the text was a number.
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
    virtual void ClearMembers(bool all);
    virtual CEngineDataPoint* Clone(CEngineDataPoint* target) const;
    virtual bool IsIdentical(const CEngineDataPoint& other) const;

    // Accessors; the unit codes are those of the units library.
    virtual double GetTime() const;
    virtual double SetTime(double seconds);
    virtual double GetThrust(int forceUnits) const;
    virtual double SetThrust(double value, int forceUnits);
    virtual double GetMass(int massUnits) const;
    virtual double SetMass(double value, int massUnits);
    virtual double GetCG(int dimUnits) const;
    virtual double SetCG(double value, int dimUnits);

    // Reads "time,thrust,mass,cg" (separators: comma, minus sign, vertical bar).
    bool Parse(const QString& text);
    // Writes "time,thrust,mass,cg" with 2, 3, 3 and 3 decimals.
    bool FormatAs(QString& text, bool append) const;
    void Cleanup_CEngineDataPoint_Resources();

    static const char* m_CEngineDataPoint_ElementName;
    static const char* const m_CEngineDataPoint_ElementNames[];
    static const int m_CEngineDataPoint_ElementType[];
    static const int m_CEngineDataPoint_ElementDataType[];
    static const int m_CEngineDataPoint_ElementCount;

private:
    // The motor's curve loops read and write the stored values directly: they run over every point
    // after each edit, and the accessors' unit conversions would be identities there.
    friend class CEngine;

    // Declared in element order.
    double m_dTime = 0.0;   // s
    double m_dThrust = 0.0; // N
    double m_dMass = 0.0;   // g
    double m_dCG = 0.0;     // mm
};

#endif // CENGINEDATAPOINT_H
