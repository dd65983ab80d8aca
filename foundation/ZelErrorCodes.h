#ifndef ZELERRORCODES_H
#define ZELERRORCODES_H

// The codes of the foundation's error dictionary (ZelErrors) by name, for the code that raises
// them: the XML writers, the parse-state framework, the value types and the motor code. ZelErrors
// turns a code into its message; 0 is success.

namespace ZelErrorCode {

enum {
    Success = 0,
    // The dictionary's range.
    First = 1000,
    Last = 1064,

    MissingElementName = 1005,
    FileIO = 1006,
    ContentParseFailed = 1014,
    XmlParseFailed = 1015,
    UnknownElement = 1016,
    InvalidCoordinateFormat = 1020,
    InvalidNumberFormat = 1021,
    InvalidColorFormat = 1022,
    EnumValueNotSupported = 1032,
    EnumLengthNotSupported = 1033,
    EnumNumberNotSupported = 1034,
    EnumUrlNotSupported = 1035,
    EnumCannotFormat = 1036,
    NullPointer = 1047
};

} // namespace ZelErrorCode

#endif // ZELERRORCODES_H
