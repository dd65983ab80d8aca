#ifndef ZELXMLTEXT_H
#define ZELXMLTEXT_H

// Text forms shared by the two XML writers (ZelXmlStream, ZelXmlFile): how an
// attribute and an element's text are put into markup.

#include <QString>

namespace ZelXmlText {

// name="value" with the value's "&", "<" and '"' as entity references, so
// that any value gives a well-formed attribute.
QString Attribute(const QString& name, const QString& value);

// The element text as written: unchanged, or as a CDATA section when it holds
// a character that markup would misread. An empty value stays empty.
QString ElementValue(const QString& value);

} // namespace ZelXmlText

#endif // ZELXMLTEXT_H
