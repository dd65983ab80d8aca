/*
 * Asks one replace-file question per call. It builds a fresh dialog, connects the four answer
 * buttons to slots that record an answer and then accept the dialog, and connects Cancel straight
 * to reject. The recorded answer starts at cancel, so any ending that bypasses the four slots
 * reports cancel. After the modal run the dialog is deleted and the recorded value is returned.
 */
#include "CReplaceFilesController.h"

#include "CReplaceFilesDlg.h"
#include "DialogSeam.h"
#include "ui_CReplaceFilesDlg.h"

// The answers are the message-box button values, as the split reads them.
static_assert(int(CReplaceFilesController::AnswerYes) == int(QMessageBox::Yes),
              "answer values");
static_assert(int(CReplaceFilesController::AnswerYesToAll) == int(QMessageBox::YesToAll),
              "answer values");
static_assert(int(CReplaceFilesController::AnswerNo) == int(QMessageBox::No),
              "answer values");
static_assert(int(CReplaceFilesController::AnswerNoToAll) == int(QMessageBox::NoToAll),
              "answer values");
// Cancel maps to Abort, not to QMessageBox::Cancel, so a caller testing for Abort sees the user's
// Cancel.
static_assert(int(CReplaceFilesController::AnswerCancel) == int(QMessageBox::Abort),
              "answer values");

CReplaceFilesController::CReplaceFilesController()
    : QWidget(nullptr)
{
}

CReplaceFilesController::~CReplaceFilesController() = default;

int CReplaceFilesController::queryReplaceFile(QWidget* parent, const QString& fileName)
{
    m_pDialog = new CReplaceFilesDlg(parent, "qrepfiles", true);
    // Reset on every call, so a run that ends without an answer button never returns an earlier
    // answer.
    m_nAnswer = AnswerCancel;
    Ui::CReplaceFilesDlg_gui& form = m_pDialog->ui;

    connect(form.noAllButton, &QPushButton::clicked, this, &CReplaceFilesController::noAll);
    connect(form.noButton, &QPushButton::clicked, this, &CReplaceFilesController::no);
    connect(form.yesAllButton, &QPushButton::clicked, this, &CReplaceFilesController::yesAll);
    connect(form.yesButton, &QPushButton::clicked, this, &CReplaceFilesController::yes);
    connect(this, &CReplaceFilesController::questionAnswered, m_pDialog, &QDialog::accept);
    connect(form.cancelButton, &QPushButton::clicked, m_pDialog, &QDialog::reject);

    form.nameEdit->setText(fileName);
    DialogSeam::current().exec(m_pDialog);

    // The connections to the dialog go with it; the outcome of the run is read from m_nAnswer, not
    // from the dialog.
    delete m_pDialog;
    m_pDialog = nullptr;
    return m_nAnswer;
}

void CReplaceFilesController::yes()
{
    answer(AnswerYes);
}

void CReplaceFilesController::yesAll()
{
    answer(AnswerYesToAll);
}

void CReplaceFilesController::no()
{
    answer(AnswerNo);
}

void CReplaceFilesController::noAll()
{
    answer(AnswerNoToAll);
}

void CReplaceFilesController::answer(int value)
{
    // Stored before the signal, because the signal accepts the dialog and ends the run that reads
    // this value.
    m_nAnswer = value;
    emit questionAnswered();
}
