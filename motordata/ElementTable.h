#ifndef ELEMENTTABLE_H
#define ELEMENTTABLE_H

// The persistent motor classes (data point, motor, mounted motor, database) describe their stored
// fields through static element tables: a name, a kind and a data type per field. This header holds
// the kinds and data types and the pieces every table class shares: the text forms of the values and
// the generic operations that only look at the table (attribute/child detection, XML writing).

#include <QString>

// How an element is written in XML.
enum ElementType {
    ELEMENT_CHILD = 0,        // a child element holding the value as its text
    ELEMENT_ATTRIBUTE = 1,    // an attribute of the class's element
    ELEMENT_CONTENT = 3,      // the text content of the class's element itself
    ELEMENT_NOT_WRITTEN = 4,  // never written; still found by name, settable and sortable
    ELEMENT_COLLECTION = 5    // a list of child objects, written by WriteXMLContent
};

// What the member behind an element holds (codes 0 to 16; the tables use these nine).
enum ElementDataType {
    DATA_ANGLE = 2,    // double, radians
    DATA_LENGTH = 6,   // double, millimetres
    DATA_NUMBER = 7,   // double in the element's own unit
    DATA_FORCE = 8,    // double, newtons (newton-seconds for the total impulse)
    DATA_INT = 10,     // int
    DATA_MASS = 11,    // double, grams
    DATA_TEXT = 13,    // QString
    DATA_SECONDS = 14, // double, seconds derived from the curve
    DATA_OTHER = 16    // anything else: enumerations, lists, bools, collections
};

namespace ElementText {

// 'g' with six significant digits and a point when the text has none ("10." , "2.5",
// "1.23457e+06"). A whole mantissa in exponent form gets its point before the exponent
// ("1.e+06") so that the text still reads back as a number.
QString FormatReal(double value);
// Sets value only when text is a number; says whether it was.
bool ParseReal(const QString& text, double& value);

QString FormatInt(int value);
// Sets value only when text is a base-10 integer; says whether it was.
bool ParseInt(const QString& text, int& value);

QString FormatBool(bool value);
// True for any text that is a non-zero integer; everything else is false. isInteger, when
// given, tells whether the text was an integer at all.
bool ParseBool(const QString& text, bool* isInteger = nullptr);

// Index of name in names (exact byte comparison), -1 when absent or name is null.
int IndexOfName(const char* const names[], int count, const char* name);

} // namespace ElementText

namespace ElementTableOps {

// Bounds-checked read of one of a class's static tables: outside for an index out of range.
template <class V>
V TableEntry(const V table[], int count, int index, V outside)
{
    return index < 0 || index >= count ? outside : table[index];
}

template <class T>
bool GetElementByName(const T& object, const char* name, QString& text)
{
    const int index = object.GetElementIndex(name);
    return index >= 0 && object.GetElement(index, text);
}

// 1016 (no such element) when the name is not in the table.
template <class T>
unsigned SetElementByName(T& object, const char* name, const QString& text)
{
    const int index = object.GetElementIndex(name);
    return index < 0 ? 1016u : object.SetElement(index, text);
}

// True when some attribute element, in table order, yields text.
template <class T>
bool HasAttributesForOutput(const T& object)
{
    QString text;
    for (int i = 0; i < object.GetElementCount(); ++i) {
        if (object.GetElementType(i) == ELEMENT_ATTRIBUTE && object.GetElement(i, text))
            return true;
    }
    return false;
}

// True when the table has a child, content or collection element, whatever its value.
template <class T>
bool HasNonAttributesForOutput(const T& object)
{
    for (int i = 0; i < object.GetElementCount(); ++i) {
        const int kind = object.GetElementType(i);
        if (kind == ELEMENT_CHILD || kind == ELEMENT_CONTENT || kind == ELEMENT_COLLECTION)
            return true;
    }
    return false;
}

template <class T>
int GetContentIndex(const T& object)
{
    for (int i = 0; i < object.GetElementCount(); ++i) {
        if (object.GetElementType(i) == ELEMENT_CONTENT)
            return i;
    }
    return -1;
}

// Writes object as one element named elementName on a ZelXmlFile or ZelXmlStream; writeContent
// writes the object's collection (its result is not used).
template <class T, class Writer, class ContentWriter>
unsigned WriteXML(const T& object, const char* elementName, Writer& writer, ContentWriter writeContent)
{
    const QString name = QString::fromUtf8(elementName);
    const bool attributes = object.HasAttributesForOutput();
    const bool children = object.HasNonAttributesForOutput();
    if (!attributes && !children)
        return 0;

    QString text;
    unsigned result = 0;
    if (attributes) {
        result = writer.WriteElementOpen(name, 1);
        if (result != 0)
            return result;
        for (int i = 0; i < object.GetElementCount(); ++i) {
            if (object.GetElementType(i) == ELEMENT_ATTRIBUTE && object.GetElement(i, text)) {
                result = writer.WriteAttribute(QString::fromUtf8(object.GetElementName(i)), text);
                if (result != 0)
                    return result;
            }
        }
        if (!children)
            return writer.WriteElementCloseAndEnd(name, 1);
        result = writer.WriteElementClose(name, 1);
    } else {
        result = writer.WriteElementStart(name, 1);
    }
    if (result != 0)
        return result;

    for (int i = 0; i < object.GetElementCount(); ++i) {
        const int kind = object.GetElementType(i);
        if (kind == ELEMENT_CHILD) {
            if (object.GetElement(i, text)) {
                result = writer.WriteElement(QString::fromUtf8(object.GetElementName(i)), text);
                if (result != 0)
                    return result;
            }
        } else if (kind == ELEMENT_CONTENT) {
            text.clear();
            object.GetElement(i, text);
            result = writer.WriteElementValue(text);
            if (result != 0)
                return result;
        }
    }
    writeContent(writer);
    return writer.WriteElementEnd(name, 1);
}

} // namespace ElementTableOps

#endif // ELEMENTTABLE_H
