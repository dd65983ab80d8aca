/*
 * Asks the user, in a modal dialog created and deleted within getSplitData, how a motor database
 * is to be split into files: folder, file type, prefix, delimiters and whether the manufacturer is
 * part of the name. Binders tie each field to a setting held by the BrennixController, and the
 * settings are backed up before they are shown. OK and Cancel only end the dialog through
 * changesSaved and changesDiscarded. getSplitData then writes the form into the settings or
 * restores the backup. A sample file name is refreshed whenever a binder reports a change.
 */
#include "CFileSplitController.h"

#include "BrennixController.h"
#include "CEngineDatabase.h"
#include "CFileSplitDlg.h"
#include "DialogSeam.h"
#include "UICheckBoxValue.h"
#include "UIComboBoxValue.h"
#include "UIEditValue.h"
#include "ui_CFileSplitDlg.h"

CFileSplitController::CFileSplitController()
    : QWidget(nullptr)
{
}

CFileSplitController::~CFileSplitController()
{
    deleteBinders();
}

bool CFileSplitController::getSplitData(QWidget* parent, BrennixController* controller)
{
    if (!controller)
        return false;
    m_pDialog = new CFileSplitDlg(parent, "fsplitdlg", true);
    Ui::CFileSplitDlg_gui& form = m_pDialog->ui;
    connect(form.buttonOk, &QPushButton::clicked, this, &CFileSplitController::okClicked);
    connect(form.buttonCancel, &QPushButton::clicked, this, &CFileSplitController::cancelClicked);
    connect(this, &CFileSplitController::changesSaved, m_pDialog, &QDialog::accept);
    connect(this, &CFileSplitController::changesDiscarded, m_pDialog, &QDialog::reject);
    m_pController = controller;

    // Without a working database the field is left as the form sets it.
    if (CEngineDatabase* database = controller->workingDatabase())
        form.fileToSplitEdit->setText(database->m_DatabaseName);

    addBinder(new UIEditValue(nullptr, "path", form.pathEdit, &controller->m_SplitPath));
    auto* fileType = new UIComboBoxValue(nullptr, "ftype", form.splitFileTypeCombo,
                                         &controller->m_nSplitFileType, false);
    fileType->insertItem(tr("RASP/WRASP (.eng)"), 0);
    fileType->insertItem(tr("Vexalon (.vxe)"), 1);
    addBinder(fileType);
    addBinder(new UIEditValue(nullptr, "prefix", form.prefixEdit, &controller->m_SplitPrefix));
    addBinder(new UIEditValue(nullptr, "d1", form.delimiter1, &controller->m_SplitDelimiter1));
    addBinder(new UICheckBoxValue(nullptr, "incMfg", form.includeMmfgCheck,
                                  &controller->m_bSplitIncludeMfg));
    addBinder(new UIEditValue(nullptr, "d2", form.delimiter2, &controller->m_SplitDelimiter2));

    // Backed up before the path is rewritten below, so that restoring on Cancel brings back the
    // stored path rather than the offered folder.
    UIDataMapBase::backupUserData(m_Binders);
    // The output folder may still be its default, the manufacturer list's path: the dialog
    // offers the folder that holds it. Only OK keeps the change.
    controller->m_SplitPath = controller->usableFolder(controller->m_SplitPath);
    UIDataMapBase::Value_to_GUI(m_Binders);
    refreshUIFeedback();

    // Unlike the sort dialog, no setting is written while the dialog runs: only here, after exec
    // returns, are the settings written or restored. Closing the window rejects and so restores.
    const bool accepted = DialogSeam::current().exec(m_pDialog) == QDialog::Accepted;
    if (accepted)
        UIDataMapBase::GUI_to_Value(m_Binders);
    else
        UIDataMapBase::restoreUserData(m_Binders);

    // The binders refer to the form's widgets, so they are deleted before the dialog.
    deleteBinders();
    delete m_pDialog;
    m_pDialog = nullptr;
    return accepted;
}

void CFileSplitController::okClicked()
{
    emit changesSaved();
}

void CFileSplitController::cancelClicked()
{
    emit changesDiscarded();
}

void CFileSplitController::refreshUIFeedback()
{
    if (!m_pDialog || !m_pController)
        return;
    QString name;
    // A fixed sample manufacturer and code, so the preview changes only with the split settings.
    m_pController->CreateSplitFileName(QStringLiteral("Tavrel"), QStringLiteral("C6"), name);
    m_pDialog->ui.exampleFileName->setText(QStringLiteral("\"%1\"").arg(name));
}

void CFileSplitController::addBinder(UIDataMapBase* binder)
{
    m_Binders.append(binder);
    // Every binder added this way refreshes the sample name when it reports a change.
    connect(binder, &UIDataMapBase::valueChanged, this, &CFileSplitController::refreshUIFeedback);
}

void CFileSplitController::deleteBinders()
{
    qDeleteAll(m_Binders);
    m_Binders.clear();
}
