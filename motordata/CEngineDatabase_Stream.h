#ifndef CENGINEDATABASE_STREAM_H
#define CENGINEDATABASE_STREAM_H

// Reads and writes a whole motor database as XML motor text in a byte array (UTF-8). Results are
// error codes of the foundation's dictionary: 0, 1006 (the text could not be written), 1015 (the
// XML did not parse), 1047 (no database or no byte array); getLastErrors() words the last failure.

#include <QIODevice>
#include <QString>

#include "ZelXmlStream.h"

class CEngineDatabase;
class QByteArray;

class CEngineDatabase_Stream : public ZelXmlStream
{
public:
    CEngineDatabase_Stream();
    CEngineDatabase_Stream(QByteArray* array, QIODevice::OpenMode mode);
    ~CEngineDatabase_Stream() override;

    // Appends the motors of the text from the stream's current position to the database's list.
    unsigned ReadStream(CEngineDatabase* database);
    unsigned WriteStream(CEngineDatabase* database);

    QString getLastErrors() const;

private:
    QString m_LastErrors;
};

#endif // CENGINEDATABASE_STREAM_H
