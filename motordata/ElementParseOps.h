#ifndef ELEMENTPARSEOPS_H
#define ELEMENTPARSEOPS_H

// What the parse states of the table classes (data point, motor, mounted motor, database) have in
// common: an element of the object's table is taken in either form, as an attribute of the
// object's element or as a child element whose text the object's state reads itself.

#include <QByteArray>
#include <QString>

#include "ElementTable.h"
#include "ZelErrorCodes.h"
#include "ZelXml_ParseManager_Base.h"

namespace ElementParseOps {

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
// recorded with code 1016; a value the object rejects with code 1014; both give false.
template <class T>
bool ProcessContent(T& object, const QString& ownElementName, const char* className,
                    ZelXml_ParseManager_Base* manager, const QString& name, const QString& text)
{
    if (name == ownElementName) {
        const int content = object.GetContentIndex();
        if (content >= 0)
            object.SetElement(content, text);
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
        return false;
    }
    if (object.SetElement(index, text) == 0)
        return true;
    if (manager)
        manager->AppendError(name, text, ZelErrorCode::ContentParseFailed);
    return false;
}

} // namespace ElementParseOps

#endif // ELEMENTPARSEOPS_H
