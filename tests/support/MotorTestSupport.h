#ifndef MOTORTESTSUPPORT_H
#define MOTORTESTSUPPORT_H

// Support for the motor-data tests: the file helpers, and a recorder that stands in for the
// record databases' message boxes so that no test waits on a modal box.

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include "CVXDatabase.h"
#include "TestFiles.h"

// One message box a record database would have shown.
struct ShownMessage
{
    bool question;
    QString text;
};

// Records every message box a record database shows while it lives, and answers it: an error
// box with its only button, a question with the given answer.
class MessageRecorder
{
public:
    explicit MessageRecorder(int answer = QMessageBox::Yes)
    {
        CVXDatabase::SetMessageBoxHook([this, answer](bool question, const QString& text, int button0, int, int) {
            messages.append({question, text});
            return question ? answer : button0;
        });
    }
    ~MessageRecorder() { CVXDatabase::SetMessageBoxHook(nullptr); }

    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // The texts of the messages, in the order shown.
    QStringList texts() const
    {
        QStringList result;
        for (const ShownMessage& message : messages)
            result.append(message.text);
        return result;
    }

    QList<ShownMessage> messages;
};

#endif // MOTORTESTSUPPORT_H
