#ifndef ZELERRORDICTIONARY_H
#define ZELERRORDICTIONARY_H

// Base of the error dictionaries: a named range of unsigned error codes that a
// subclass turns into user-readable messages. Code 0 always means success.

#include <QObject>
#include <QString>

class ZelErrorDictionary : public QObject
{
public:
    ZelErrorDictionary(const QString& name, unsigned baseCode);
    ~ZelErrorDictionary() override;

    const QString& name() const { return m_name; }
    unsigned baseErrorCode() const { return m_baseErrorCode; }
    unsigned maxErrorCode() const { return m_maxErrorCode; }
    void setMaxErrorCode(unsigned code) { m_maxErrorCode = code; }

    // Sets text to the message of code; returns whether the code is known.
    // The base dictionary knows no code.
    virtual bool decode(int code, QString& text);

private:
    QString m_name;
    unsigned m_baseErrorCode;
    unsigned m_maxErrorCode;
};

#endif // ZELERRORDICTIONARY_H
