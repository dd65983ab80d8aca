/*
 * Every callback runs format first, so errorString always describes the most recent exception,
 * warnings included. Warnings send only the detail to qWarning. Errors and fatal errors send the
 * full error text with a method prefix to qCritical.
 */
#include "ZelErrorHandler.h"

#include <QDebug>

ZelErrorHandler::ZelErrorHandler(ZelLog* log)
    : m_pLog(log)
{
    // The log is kept for callers that hand it over; messages reach it
    // through Qt's message handler instead.
    Q_UNUSED(m_pLog)
}

ZelErrorHandler::~ZelErrorHandler() = default;

QString ZelErrorHandler::format(const QXmlParseException& exception)
{
    m_Detail = QStringLiteral("%1\nPublic ID: %2, System ID: %3\nLine: %4, Column: %5")
                   .arg(exception.message(), exception.publicId(), exception.systemId(),
                        QString::number(exception.lineNumber()),
                        QString::number(exception.columnNumber()));
    // The error text is the same detail under a fixed first line.
    m_ErrorString = QStringLiteral("Xml Parse Failure.\n%1").arg(m_Detail);
    return m_Detail;
}

bool ZelErrorHandler::warning(const QXmlParseException& exception)
{
    qWarning() << format(exception);
    return true;
}

bool ZelErrorHandler::error(const QXmlParseException& exception)
{
    format(exception);
    qCritical() << (QStringLiteral("ZelErrorHandler::error ") + m_ErrorString);
    return true;
}

bool ZelErrorHandler::fatalError(const QXmlParseException& exception)
{
    format(exception);
    qCritical() << (QStringLiteral("ZelErrorHandler::fatalError: ") + m_ErrorString);
    // Returning false tells the reader to stop parsing.
    return false;
}

QString ZelErrorHandler::errorString() const
{
    return m_ErrorString;
}
