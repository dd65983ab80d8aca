#ifndef ZELERRORS_H
#define ZELERRORS_H

// The foundation's error dictionary: codes 1000 to 1064, raised by the XML
// writers, the parse-state framework, the value types and the motor XML code.
// Create one on the stack where a code has to become a message. The codes
// that the code raises are named in ZelErrorCodes.h.

#include "ZelErrorCodes.h"
#include "ZelErrorDictionary.h"

class ZelErrors : public ZelErrorDictionary
{
public:
    ZelErrors();
    ~ZelErrors() override;

    // Known code: the translated message (context "QObject"), true.
    // Any other code: the code's decimal number, false.
    bool decode(int code, QString& text) override;
};

#endif // ZELERRORS_H
