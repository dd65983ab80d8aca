/*
 * The foundation's error dictionary: it maps each code from 1000 to 1064 to a fixed English
 * message and gives it translated. The messages sit in a table whose position is the code minus
 * the base, so the order of entries is the code assignment itself. The named codes in ZelErrorCode
 * pick entries from it, for example InvalidCoordinateFormat 1020 is entry 20 and NullPointer 1047
 * is entry 47. The texts are only marked for translation where they are defined and are translated
 * each time decode is called, so a translator installed later still takes effect.
 */
#include "ZelErrors.h"

#include <QCoreApplication>
#include <iterator>

namespace {

// Indexed by code - ZelErrorCode::First. The texts are stored messages that existing
// translations are keyed on: keep them byte for byte, slips included.
const char* const kMessages[] = {
    QT_TRANSLATE_NOOP("QObject", "The specified element index is out of range. Possible dictionary error. (Internal code)."), // 1000
    QT_TRANSLATE_NOOP("QObject", "The specified element name is invalid. Possible dictionary error. (Internal code)."), // 1001
    QT_TRANSLATE_NOOP("QObject", "The specified element is a complex class element (Internal code)."), // 1002
    QT_TRANSLATE_NOOP("QObject", "The specified element is an attribute that has no set value (Internal code)."), // 1003
    QT_TRANSLATE_NOOP("QObject", "The auto code generation perl script is not handling a data type specified in the dictionary."), // 1004
    QT_TRANSLATE_NOOP("QObject", "An expected element name parameter is missing. Internal logic error."), // 1005
    QT_TRANSLATE_NOOP("QObject", "File I/O error."), // 1006
    QT_TRANSLATE_NOOP("QObject", "File not found."), // 1007
    QT_TRANSLATE_NOOP("QObject", "File open failure."), // 1008
    QT_TRANSLATE_NOOP("QObject", "File close failure."), // 1009
    QT_TRANSLATE_NOOP("QObject", "File read failure."), // 1010
    QT_TRANSLATE_NOOP("QObject", "File write failure."), // 1011
    QT_TRANSLATE_NOOP("QObject", "File delete failure."), // 1012
    QT_TRANSLATE_NOOP("QObject", "File creation failure."), // 1013
    QT_TRANSLATE_NOOP("QObject", "The content of an xml element failed to parse correctly. See the documentation for the associated class."), // 1014
    QT_TRANSLATE_NOOP("QObject", "An XML parse failure was encountered. See the error details for additional information."), // 1015
    QT_TRANSLATE_NOOP("QObject", "An unknown element name was encountered."), // 1016
    QT_TRANSLATE_NOOP("QObject", "NULL Pointer passed to parse method."), // 1017
    QT_TRANSLATE_NOOP("QObject", "Invalid length units. See svgCoordinate class for supported units."), // 1018
    QT_TRANSLATE_NOOP("QObject", "Invalid length format. See svgCoordinate class for supported formats."), // 1019
    QT_TRANSLATE_NOOP("QObject", "Invalid coordinate format. See svgCoordinate class for supported formats."), // 1020
    QT_TRANSLATE_NOOP("QObject", "Invalid number format. See documentation for details."), // 1021
    QT_TRANSLATE_NOOP("QObject", "Invalid color format. See color class for supported formats."), // 1022
    QT_TRANSLATE_NOOP("QObject", "Invalid integer format. Expecting [+|-][digits]."), // 1023
    QT_TRANSLATE_NOOP("QObject", "Invalid double format. Expecting [+|-][digits|digits.[digits|.digits][e|E[+|-]digits]."), // 1024
    QT_TRANSLATE_NOOP("QObject", "Invalid unsigned integer format. Expecting [+][digits]."), // 1025
    QT_TRANSLATE_NOOP("QObject", "The Coordinate value less than minimum."), // 1026
    QT_TRANSLATE_NOOP("QObject", "The Coordinate value greater than maximum."), // 1027
    QT_TRANSLATE_NOOP("QObject", "The Length value less that minimum."), // 1028
    QT_TRANSLATE_NOOP("QObject", "The Length value greater than the maximum."), // 1029
    QT_TRANSLATE_NOOP("QObject", "Unknown attribute value string."), // 1030
    QT_TRANSLATE_NOOP("QObject", "The data value was out of range."), // 1031
    QT_TRANSLATE_NOOP("QObject", "The specified enum attribute value is not supported."), // 1032
    QT_TRANSLATE_NOOP("QObject", "The specified enum attribute does not support svgLength override."), // 1033
    QT_TRANSLATE_NOOP("QObject", "The specified enum attribute does not support number override."), // 1034
    QT_TRANSLATE_NOOP("QObject", "The specified enum attribute does not support url override."), // 1035
    QT_TRANSLATE_NOOP("QObject", "The enum attribute cannot be formatted by this base class."), // 1036
    QT_TRANSLATE_NOOP("QObject", "Invalid format for preserveAspectRatio. Expected: xxxyyy meet|slice."), // 1037
    QT_TRANSLATE_NOOP("QObject", "The number is infinite or contains invalid information. Possible overflow condition."), // 1038
    QT_TRANSLATE_NOOP("QObject", "Too many parameters encountered. The value cannot be processed."), // 1039
    QT_TRANSLATE_NOOP("QObject", "Unknown transform name encountered."), // 1040
    QT_TRANSLATE_NOOP("QObject", "Invalid numeric format. Expecting [+|-][digits|digits.[digits|.digits][e|E[+|-]digits]"), // 1041
    QT_TRANSLATE_NOOP("QObject", "Not enough parameters specified. The value cannot be processed."), // 1042
    QT_TRANSLATE_NOOP("QObject", "Invalid point format. Expecting digits space digits."), // 1043
    QT_TRANSLATE_NOOP("QObject", "Invalid path command letter."), // 1044
    QT_TRANSLATE_NOOP("QObject", "Invalid path parameter. A path command was expected."), // 1045
    QT_TRANSLATE_NOOP("QObject", "Invalid parameter count. A path command is incorrect."), // 1046
    QT_TRANSLATE_NOOP("QObject", "NULL Pointer value. Possible logic error."), // 1047
    QT_TRANSLATE_NOOP("QObject", "Parse test case failure. See comments for details."), // 1048
    QT_TRANSLATE_NOOP("QObject", "Value test case failure. See comments for details."), // 1049
    QT_TRANSLATE_NOOP("QObject", "Format test case failure. See comments for details."), // 1050
    QT_TRANSLATE_NOOP("QObject", "Svg rendering information cannot be resolved because the DPI resolution was not set."), // 1051
    QT_TRANSLATE_NOOP("QObject", "Svg rendering information cannot be resolved because the rendering device size was not set."), // 1052
    QT_TRANSLATE_NOOP("QObject", "Svg rendering information cannot be resolved because the rendering device em font metrics were not set."), // 1053
    QT_TRANSLATE_NOOP("QObject", "Svg rendering information cannot be resolved because the rendering device en font metrics were not set."), // 1054
    QT_TRANSLATE_NOOP("QObject", "Rendering failure due to missing svg root element."), // 1055
    QT_TRANSLATE_NOOP("QObject", "Rendering failure do to null QPainter."), // 1056
    QT_TRANSLATE_NOOP("QObject", "The specified transform was empty. No CWT change."), // 1057
    QT_TRANSLATE_NOOP("QObject", "Null pointer passed to createSvgTransform."), // 1058
    QT_TRANSLATE_NOOP("QObject", "Non svg element type passed to createSvgTransform."), // 1059
    QT_TRANSLATE_NOOP("QObject", "Null pointer passed to handleMarkerTransform."), // 1060
    QT_TRANSLATE_NOOP("QObject", "Non marker element type passed to handleMarkerTransform."), // 1061
    QT_TRANSLATE_NOOP("QObject", "Duplicate id attribute in svg defs element."), // 1062
    QT_TRANSLATE_NOOP("QObject", "A null defs pointer was passed to registerDefs."), // 1063
    QT_TRANSLATE_NOOP("QObject", "An empty id string was found in registerDefs."), // 1064
};

// The table has 65 entries, one for each code from 1000 to 1064. Inserting or removing an entry
// moves the message of every later code, so new messages go at the end.
const int kMessageCount = int(std::size(kMessages));
// Adding a message without raising ZelErrorCode::Last, or the other way round, stops the build
// here. This keeps maxErrorCode and the table in step.
static_assert(kMessageCount == ZelErrorCode::Last - ZelErrorCode::First + 1, "one message per code");

} // namespace

// The base code passed here is ZelErrorCode::First, so baseErrorCode reports 1000.
ZelErrors::ZelErrors()
    : ZelErrorDictionary(QStringLiteral("ZELGL Error"), ZelErrorCode::First)
{
    // The upper end is inclusive: 1064 is the last code with a message.
    setMaxErrorCode(ZelErrorCode::Last);
}

ZelErrors::~ZelErrors() = default;

// Code 1020 gives entry 20, the coordinate-format message, and true. Code 999, code 1065, success
// (0) and negative codes all fall outside and give false.
bool ZelErrors::decode(int code, QString& text)
{
    // The range is that of the message table, whatever the members say.
    if (code >= ZelErrorCode::First && code < ZelErrorCode::First + kMessageCount) {
        // The context "QObject" matches the one the table marks its texts with, so a loaded
        // translation finds them; without one, the English text is returned as written.
        text = QCoreApplication::translate("QObject", kMessages[code - ZelErrorCode::First]);
        return true;
    }
    // An unknown code comes back as its decimal number, so 999 gives "999" and the caller still
    // has something to show.
    text = QStringLiteral("%1").arg(code);
    return false;
}
