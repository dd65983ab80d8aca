#ifndef MOTORFILESAVE_H
#define MOTORFILESAVE_H

// The one way a motor file is saved, and the messages of motor-file reads and saves. A save
// writes into a temporary file beside the target (ZelSaveFile), which replaces the target only
// when everything was written; a failed save leaves the old file as it was. The motor database
// and CEngineDatabase_File both save through here, so a fix lands in every save.

#include <QString>

class ZelSaveFile;

class MotorFileSave
{
public:
    // Opens the temporary file of target. False with error naming fileName and the cause.
    static bool Open(ZelSaveFile& target, const QString& fileName, QString& error);
    // Ends the save: when the writer finished (written) and every byte reached the file, the
    // target is replaced by the new text; otherwise the temporary file is dropped. False with
    // error naming fileName and the cause.
    static bool Finish(ZelSaveFile& target, bool written, const QString& fileName, QString& error);

    // "Unable to read engine data file:" and "Unable to write engine data file:" with the file
    // and the reason.
    static QString ReadError(const QString& fileName, const QString& reason);
    static QString WriteError(const QString& fileName, const QString& reason);
};

#endif // MOTORFILESAVE_H
