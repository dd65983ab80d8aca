#ifndef ELEMENTPARSEOPS_H
#define ELEMENTPARSEOPS_H

// What the parse states of the table classes (data point, motor, mounted motor, database) have in
// common: an element of the object's table is taken in either form, as an attribute of the
// object's element or as a child element whose text the object's state reads itself.

#include <QByteArray>
#include <QString>

#include "CEngineDatabase_ParseManager.h"
#include "ElementTable.h"
#include "ZelErrorCodes.h"
#include "ZelXml_ParseManager_Base.h"

namespace ElementParseOps {

// True when text holds nothing but XML white space (the line breaks and indentation between
// elements).
inline bool IsWhiteSpace(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u != ' ' && u != '\n' && u != '\t' && u != '\r')
            return false;
    }
    return true;
}

// An attribute or text of a list element ("engine-list", "data"), which takes neither: anything
// but the white space between the list's children is told to the motor-file manager (reader; may
// be null).
inline void SkipListContent(CEngineDatabase_ParseManager* reader, const QString& listElementName,
                            const QString& name, const QString& text)
{
    if (!reader)
        return;
    if (reader->ReadingAttributes())
        reader->SkipAttribute(name, listElementName);
    else if (!IsWhiteSpace(text))
        reader->SkipText(listElementName, text);
}

// True when child names a table element that carries text (anything but a collection), so that the
// object's own state reads the child's text.
template <class T>
bool CanHandleElement(const T& object, const QString& child)
{
    const QByteArray name = child.toUtf8();
    const int index = object.GetElementIndex(name.constData());
    return index >= 0 && object.GetElementType(index) != ELEMENT_COLLECTION;
}

// An attribute of the object's element, or text inside it or inside a child it handles. Text
// directly inside the object's element goes to its content element, if the table has one (the
// indentation between children is dropped this way). A name that is no element of the table is
// recorded with code 1016 and gives false. Whatever the object does not take (such a name, a
// value that does not convert, text where the table has no content) is told to the motor-file
// manager, since a save would not write it back. So is a value taken into an element that is never
// written (ELEMENT_NOT_WRITTEN), when holdsDefault is given and says that the member no longer
// holds its default: a save drops it, while a default it leaves out reads back the same. taken,
// when given, learns whether a value for an element of the table converted.
template <class T>
bool ProcessContent(T& object, const QString& ownElementName, const char* className,
                    ZelXml_ParseManager_Base* manager, const QString& name, const QString& text,
                    bool (T::*holdsDefault)(int) const = nullptr, bool* taken = nullptr)
{
    if (name == ownElementName) {
        CEngineDatabase_ParseManager* reader = CEngineDatabase_ParseManager::Of(manager);
        if (reader && reader->ReadingAttributes()) {
            // An attribute named like the element itself is no element of its table.
            reader->SkipAttribute(name, ownElementName);
            return true;
        }
        const int content = object.GetContentIndex();
        if (content >= 0)
            object.SetElement(content, text);
        else if (reader && !IsWhiteSpace(text))
            reader->SkipText(ownElementName, text);
        return true;
    }

    const QByteArray key = name.toUtf8();
    const int index = object.GetElementIndex(key.constData());
    if (index < 0) {
        if (manager) {
            manager->AppendError(QStringLiteral("Unknown element %1 for class %2.")
                                     .arg(name, QString::fromLatin1(className)),
                                 ZelErrorCode::UnknownElement);
        }
        if (CEngineDatabase_ParseManager* reader = CEngineDatabase_ParseManager::Of(manager))
            reader->SkipAttribute(name, ownElementName);
        return false;
    }
    // A value that does not convert keeps the member as SetElement leaves it, without an error:
    // files of other programs hold such values, and the rest of the motor is still worth having.
    CEngineDatabase_ParseManager* reader = CEngineDatabase_ParseManager::Of(manager);
    const bool read = object.ReadElement(index, text);
    if (taken)
        *taken = read;
    if (!read) {
        if (reader) {
            if (object.GetElementType(index) == ELEMENT_COLLECTION)
                reader->SkipAttribute(name, ownElementName);
            else
                reader->SkipValue(name, text, ownElementName);
        }
    } else if (reader && holdsDefault && object.GetElementType(index) == ELEMENT_NOT_WRITTEN
               && !(object.*holdsDefault)(index)) {
        if (reader->ReadingAttributes())
            reader->SkipAttribute(name, ownElementName);
        else
            reader->SkipElement(name, ownElementName);
    }
    return true;
}

} // namespace ElementParseOps

#endif // ELEMENTPARSEOPS_H
