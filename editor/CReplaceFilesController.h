#ifndef CREPLACEFILESCONTROLLER_H
#define CREPLACEFILESCONTROLLER_H

// Asks, for one output file of a split that already exists, whether to replace it. The answers are
// the values of the message-box buttons Yes, YesToAll, No, NoToAll and Abort (for Cancel).

#include <QString>
#include <QWidget>

class CReplaceFilesDlg;

class CReplaceFilesController : public QWidget
{
    Q_OBJECT

public:
    enum Answer {
        AnswerYes = 0x4000,
        AnswerYesToAll = 0x8000,
        AnswerNo = 0x10000,
        AnswerNoToAll = 0x20000,
        AnswerCancel = 0x40000
    };

    // Created without a parent and never shown; serves one question.
    CReplaceFilesController();
    ~CReplaceFilesController() override;

    // One of the five answers; Cancel, Escape and the window's close button answer cancel.
    virtual int queryReplaceFile(QWidget* parent, const QString& fileName);

    CReplaceFilesDlg* dialog() const { return m_pDialog; }

signals:
    void questionAnswered();

public slots:
    virtual void yes();
    virtual void yesAll();
    virtual void no();
    virtual void noAll();

private:
    void answer(int value);

    CReplaceFilesDlg* m_pDialog = nullptr; // only while the question runs
    int m_nAnswer = AnswerCancel;
};

#endif // CREPLACEFILESCONTROLLER_H
