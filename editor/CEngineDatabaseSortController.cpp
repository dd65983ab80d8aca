/*
 * Runs the motor database's Sort dialog modally, creating and deleting it within one call to
 * sortDatabase. Binders tie the two key combo boxes and the direction check box directly to the
 * database's sort fields. Their values are backed up first, then shown. OK writes the form into
 * those fields at once and accepts only when a primary key other than None is chosen; otherwise
 * the dialog stays open with a message. Cancel puts the backed-up values back before rejecting.
 */
#include "CEngineDatabaseSortController.h"

#include "CEngine.h"
#include "CEngineDatabase.h"
#include "CEngineDatabaseSortDlg.h"
#include "DialogSeam.h"
#include "UICheckBoxValue.h"
#include "UIComboBoxValue.h"
#include "ui_CEngineDatabaseSortDlg.h"

#include <memory>

namespace {

// The keys both boxes offer, in their order: item text and the motor element it sorts by.
struct SortKey
{
    const char* text;
    const char* element; // null for "None"
};

// Both boxes get these entries in this order. None has no element, so its key is -1, the value
// okClicked treats as no primary key.
const SortKey s_SortKeys[] = {
    {QT_TRANSLATE_NOOP("CEngineDatabaseSortController", "None"), nullptr},
    {QT_TRANSLATE_NOOP("CEngineDatabaseSortController", "Manufacturer"), "mfg"},
    {QT_TRANSLATE_NOOP("CEngineDatabaseSortController", "Engine code"), "code"},
    {QT_TRANSLATE_NOOP("CEngineDatabaseSortController", "Engine type"), "Type"},
    {QT_TRANSLATE_NOOP("CEngineDatabaseSortController", "Diameter"), "dia"},
    {QT_TRANSLATE_NOOP("CEngineDatabaseSortController", "Length"), "len"},
    {QT_TRANSLATE_NOOP("CEngineDatabaseSortController", "Initial mass"), "initWt"},
    {QT_TRANSLATE_NOOP("CEngineDatabaseSortController", "Propellant mass"), "propWt"},
    {QT_TRANSLATE_NOOP("CEngineDatabaseSortController", "Average thrust"), "avgThrust"},
    {QT_TRANSLATE_NOOP("CEngineDatabaseSortController", "Peak thrust"), "peakThrust"},
    {QT_TRANSLATE_NOOP("CEngineDatabaseSortController", "Total impulse"), "Itot"},
    {QT_TRANSLATE_NOOP("CEngineDatabaseSortController", "Burn time"), "burn-time"},
    {QT_TRANSLATE_NOOP("CEngineDatabaseSortController", "Mass fraction"), "massFrac"},
    {QT_TRANSLATE_NOOP("CEngineDatabaseSortController", "Specific impules"), "Isp"},
    {QT_TRANSLATE_NOOP("CEngineDatabaseSortController", "comments"), "comments"},
};

} // namespace

CEngineDatabaseSortController::CEngineDatabaseSortController()
    : QWidget(nullptr)
{
}

CEngineDatabaseSortController::~CEngineDatabaseSortController()
{
    // m_Binders is cleared after each run; this deletes any binders still held when the controller
    // goes.
    deleteBinders();
}

bool CEngineDatabaseSortController::sortDatabase(QWidget* parent, CEngineDatabase* database)
{
    if (!database)
        return false;
    // Kept for okClicked, which writes the chosen keys into it while the dialog is still open.
    m_pDatabase = database;
    m_pDialog = new CEngineDatabaseSortDlg(parent, "edbsort", true);
    Ui::CEngineDatabaseSortDlg_gui& form = m_pDialog->ui;

    connect(form.okButton, &QPushButton::clicked, this, &CEngineDatabaseSortController::okClicked);
    connect(form.cancelButton, &QPushButton::clicked, this,
            &CEngineDatabaseSortController::cancelClicked);
    connect(form.whatsThisButton, &QToolButton::clicked, this,
            &CEngineDatabaseSortController::whatsThis);
    // The button slots answer through these signals, which end exec with the matching result.
    connect(this, &CEngineDatabaseSortController::cancelTheSort, m_pDialog, &QDialog::reject);
    connect(this, &CEngineDatabaseSortController::doTheSort, m_pDialog, &QDialog::accept);

    // Only for its element table: the keys are element indices of a motor.
    std::unique_ptr<CEngine> lookup(new CEngine);

    auto* primary = new UIComboBoxValue(nullptr, "prikey", form.primarySortKeyCombo,
                                        &database->m_nPrimarySortKey, false);
    m_Binders.append(primary);
    auto* secondary = new UIComboBoxValue(nullptr, "prikey", form.secondarySortKeyCombo,
                                          &database->m_nSecondarySortKey, false);
    m_Binders.append(secondary);

    for (const SortKey& key : s_SortKeys) {
        // Each key is found by element name in a scratch motor; None gets -1 without a lookup.
        const int index = key.element ? lookup->GetElementIndex(key.element) : -1;
        addKey(index, tr(key.text), primary, secondary);
    }

    m_Binders.append(new UICheckBoxValue(nullptr, "srtorder", form.ascendingOrderCheck,
                                         &database->m_bSortAscending));

    // The backup comes before the fields are shown, so Cancel returns the values the database had
    // on entry, even after a refused OK has written the form into them.
    UIDataMapBase::backupUserData(m_Binders);
    UIDataMapBase::Value_to_GUI(m_Binders);

    // Blocks until doTheSort or cancelTheSort ends the dialog; closing the window rejects it.
    const int result = DialogSeam::current().exec(m_pDialog);

    // The binders refer to the form's widgets, so they are deleted before the dialog.
    deleteBinders();
    delete m_pDialog;
    m_pDialog = nullptr;
    return result == QDialog::Accepted;
}

void CEngineDatabaseSortController::addKey(int key, const QString& text, UIComboBoxValue* primary,
                                           UIComboBoxValue* secondary)
{
    // Either box may be null and is then skipped; giving both boxes the same text and key in the
    // same order keeps their items aligned.
    if (primary)
        primary->insertItem(text, key);
    if (secondary)
        secondary->insertItem(text, key);
}

void CEngineDatabaseSortController::whatsThis()
{
}

void CEngineDatabaseSortController::okClicked()
{
    // Outside a sortDatabase run there is no dialog or database, and the click is ignored.
    if (!m_pDialog || !m_pDatabase)
        return;
    // The form reaches the database before the check, so after a refused OK the chosen values stay
    // in its fields until OK succeeds or Cancel restores them.
    UIDataMapBase::GUI_to_Value(m_Binders);
    if (m_pDatabase->m_nPrimarySortKey != -1) {
        emit doTheSort();
        return;
    }
    DialogSeam::information(m_pDialog, tr("Brennix sort"),
                            tr("In order to sort the engine records\nyou must select a primary "
                               "sort key."),
                            QMessageBox::Ok);
}

void CEngineDatabaseSortController::cancelClicked()
{
    UIDataMapBase::restoreUserData(m_Binders);
    emit cancelTheSort();
}

void CEngineDatabaseSortController::deleteBinders()
{
    // Clearing after the delete keeps the destructor from deleting the same binders again.
    qDeleteAll(m_Binders);
    m_Binders.clear();
}
