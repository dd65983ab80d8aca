/*
 * Stores the dictionary's name and base code; the maximum code stays 0 until a subclass sets it.
 */
#include "ZelErrorDictionary.h"

ZelErrorDictionary::ZelErrorDictionary(const QString& name, unsigned baseCode)
    : QObject(nullptr)
    , m_name(name)
    , m_baseErrorCode(baseCode)
    , m_maxErrorCode(0)
{
}

ZelErrorDictionary::~ZelErrorDictionary() = default;

bool ZelErrorDictionary::decode(int /*code*/, QString& text)
{
    text = QString();
    return false;
}
