/*
 * Asks once per call for a new manufacturer name. It builds the dialog under the controller's
 * window and binds its combo box to m_MfgName through one owned binder. The controller fills the
 * combo before the dialog runs. OK and Cancel map to accept and reject through the two signals.
 * Only an accepted run reads the combo back into m_MfgName and then into name.
 */
#include "CReplaceMfgNameController.h"

#include "BrennixController.h"
#include "CReplaceMfgName.h"
#include "DialogSeam.h"
#include "MainScreen.h"
#include "UIComboBoxValue.h"
#include "ui_CReplaceMfgName.h"

CReplaceMfgNameController::CReplaceMfgNameController()
    : QWidget(nullptr)
{
}

CReplaceMfgNameController::~CReplaceMfgNameController()
{
    deleteBinders();
}

bool CReplaceMfgNameController::selectNewMfgName(BrennixController* controller, QString& name)
{
    // Without a controller there is no parent window and no name list, so nothing is asked and
    // name stays as it was.
    if (!controller)
        return false;
    // Cleared so that an untouched combo can be detected after the run.
    m_MfgName.clear();
    m_pDialog = new CReplaceMfgName(controller->UI(), "rmfgname", true);
    Ui::CReplaceMfgName_gui& form = m_pDialog->ui;

    connect(form.buttonOk, &QPushButton::clicked, this, &CReplaceMfgNameController::okClicked);
    connect(form.buttonCancel, &QPushButton::clicked, this,
            &CReplaceMfgNameController::cancelClicked);
    connect(this, &CReplaceMfgNameController::changeNames, m_pDialog, &QDialog::accept);
    connect(this, &CReplaceMfgNameController::keepNames, m_pDialog, &QDialog::reject);

    auto* binder = new UIComboBoxValue(nullptr, "mfg", form.NewMfgNameCombo, &m_MfgName);
    m_Binders.append(binder);
    controller->loadManufacturerCombo(binder);
    UIDataMapBase::Value_to_GUI(m_Binders);

    const bool accepted = DialogSeam::current().exec(m_pDialog) == QDialog::Accepted;
    if (accepted) {
        UIDataMapBase::GUI_to_Value(m_Binders);
        // The box opens on its first name; confirming it untouched chooses that name.
        if (m_MfgName.isEmpty() && form.NewMfgNameCombo->currentIndex() >= 0)
            binder->selectionChanged(form.NewMfgNameCombo->currentIndex());
        name = m_MfgName;
    }

    // Binders go before the dialog because the binder holds the combo box that the dialog owns.
    deleteBinders();
    delete m_pDialog;
    m_pDialog = nullptr;
    return accepted;
}

void CReplaceMfgNameController::okClicked()
{
    emit changeNames();
}

void CReplaceMfgNameController::cancelClicked()
{
    emit keepNames();
}

void CReplaceMfgNameController::deleteBinders()
{
    // Clearing after the delete lets the destructor call this again without deleting a binder
    // twice.
    qDeleteAll(m_Binders);
    m_Binders.clear();
}
