#ifndef UIVALUEWITHUNITS_H
#define UIVALUEWITHUNITS_H

// Binds a number the program keeps in one fixed storage unit (millimetres,
// grams, newtons ...) to a label, a line edit that shows it in the unit the
// user chose, a box of the quantity's units and optionally a slider or dial.
// The display unit lives in a variable of the caller (a unit preference), so
// every binder of that preference shares it.
//
// The binder writes into its variable only what the user changed: a field
// that still shows what the binder put there is never written back, so the
// rounding of the display cannot creep into stored values. A field that is
// left holding text the binder does not take shows the variable again, as a
// spin box does.

#include "UIDataMapBase.h"
#include "UIUnitQuantity.h"

#include <QPointer>
#include <QString>
#include <QVector>

class QAbstractSlider;
class QComboBox;
class QLabel;
class QLineEdit;

class UIValueWithUnits : public UIDataMapBase
{
    Q_OBJECT

public:
    UIValueWithUnits(QWidget* parent, const char* name);

    bool Value_to_GUI() override;
    bool GUI_to_Value() override;
    void backupUserData() override;
    void restoreUserData() override;
    using UIDataMapBase::Value_to_GUI;
    using UIDataMapBase::GUI_to_Value;
    using UIDataMapBase::backupUserData;
    using UIDataMapBase::restoreUserData;

    // quantity, variable (null: the binder's own value), storage unit,
    // display-unit variable (null: the binder's own display unit). Bounds are
    // in storage units, in either order.
    virtual bool ConnectUserValue(int quantity, double* value, int storageUnit, int* displayUnit);
    virtual bool ConnectUserValue(int quantity, double* value, int storageUnit, double min, double max,
                                  int* displayUnit);
    virtual bool ConnectUserValue(int quantity, ZelCoordinate* value, int storageUnit, int* displayUnit);
    virtual bool ConnectUserValue(int quantity, ZelCoordinate* value, int storageUnit, double min,
                                  double max, int* displayUnit);
    virtual bool ConnectDimension(double* value, double min, double max, int* displayUnit);
    virtual bool ConnectFineDimension(double* value, double min, double max, int* displayUnit);
    virtual bool ConnectMass(double* value, double min, double max, int* displayUnit);
    virtual bool ConnectForce(double* value, double min, double max, int* displayUnit);
    virtual bool ConnectVelocity(double* value, double min, double max, int* displayUnit);
    virtual bool ConnectAcceleration(double* value, double min, double max, int* displayUnit);
    virtual bool ConnectPressure(double* value, double min, double max, int* displayUnit);
    virtual bool ConnectTemperature(double* value, double min, double max, int* displayUnit);
    // The coordinate's own unit is the display unit; the two numbers are not used.
    virtual bool ConnectSvgCoordinate(ZelCoordinate* value, double min, double max);
    // The shape type is the display unit: the box lists the nose shapes.
    virtual bool ConnectShapeParam(double* value, int* shapeType);
    virtual bool ConnectAngle(double* value, double min, double max, int* displayUnit);
    virtual bool ConnectAltitude(double* value, double min, double max, int* displayUnit);
    virtual bool ConnectLevel(double* value);
    // Keeps the widgets and connects them; a slider whose object name holds
    // "slider" is driven as the slider, else one whose name holds "dial" as
    // the dial (any letter case); any other is ignored. Call it before the
    // connect operation.
    virtual bool ConnectUI(QLabel* label, QLineEdit* edit, QComboBox* units, QWidget* slider = nullptr);

    // Picks conversion, names, records and offered units; false (the quantity
    // recorded and the offered units emptied) for an unknown quantity.
    bool SetType(int quantity);
    int GetType() const { return m_nQuantity; }

    // Texts around every unit name listed afterwards: set them before the
    // connect operation.
    void SetUnitNamePrefix(const QString& prefix);
    void SetUnitNameSuffix(const QString& suffix);
    void SetDefaultDisplayUnits(int unit);
    // Selects the unit as if the user had chosen it in the box.
    void SetCurrentDisplayUnits(int unit);
    // While on, typed and shown values stay within the display bounds.
    void SetLockSliderRange(bool lock);
    bool LockSliderRange() const { return m_bLockRange; }

    int DisplayUnits() const;
    int DisplayDecimals() const;
    QString& GetUnitName(QString& text, int unit, bool longName) const;
    double ConvertUnits(double value, int from, int to, int decimals) const;

    // value in storage units; the bounds widen to include it.
    bool SetValue(double value);
    void SendChangeNotification();
    // Applies the range rule (only while the range lock is on); true when it
    // changed v.
    bool constrainDisplayValue(double& v) const;
    void setTextValue(const QString& text);

    double StorageMinimum() const { return m_dStorageMin; }
    double StorageMaximum() const { return m_dStorageMax; }
    double DisplayMinimum() const { return m_dDisplayMin; }
    double DisplayMaximum() const { return m_dDisplayMax; }
    double ShownValue() const { return m_dShownValue; }
    int StorageUnit() const { return m_nStorageUnit; }

signals:
    void unitsChanged();
    // A typed text written as a number was not taken: no double holds it
    // (1e400), or none does once it is converted into the storage unit. The
    // field already shows the variable again. Unfinished texts ("", "-",
    // "1e") go back without it.
    void numberRefused(const QString& text);

public slots:
    void editValueChanged(const QString& text);
    void unitsComboBoxChanged(int index);
    void sliderChanged(int position);
    void sliderMoved(int position);
    void editLostFocus();
    void editReturnPressed();
    void updateDisplay();

protected:
    // Watches the edit for the ways of leaving it that its validator lets
    // pass without a word while the text is unfinished or out of range.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ConnectCommon(int storageUnit, int* displayUnit);
    const UnitInterface* CurrentRecord() const;
    double FromStorage(double value) const;
    double ToStorage(double value) const;
    void ConvertBoundsToDisplay();
    void FillUnitsBox();
    QString FormatShown(double value) const;
    void ShowText(const QString& text);
    bool ParseNumber(const QString& text, double& value) const;
    bool StoreShown(double value);
    void RefuseText(const QString& text);
    void TakeTypedValue();
    int UnitAtIndex(int index) const;
    int IndexOfUnit(int unit) const;
    QAbstractSlider* DrivenSlider() const;
    double SliderOrigin() const;
    double SliderStep() const;
    void SetupSlider();
    void PositionSlider();
    void MoveToSliderPosition(int position);

    int m_nQuantity = UIUnitQuantity::PlainNumber;
    double m_dStorageMin = 0.0;
    double m_dDisplayMin = 0.0;
    double m_dStorageMax = 1000.0;
    double m_dDisplayMax = 1000.0;
    int m_nBoundsUnit = 0; // the display unit the display bounds are in
    int m_nStorageUnit = 0;
    double m_dShownValue = 0.0; // in display units, as last shown or entered
    int* m_pDisplayUnit = nullptr;
    QPointer<QLabel> m_pLabel;
    QPointer<QLineEdit> m_pEdit;
    QPointer<QComboBox> m_pUnits;
    UIUnitQuantity m_Units;
    QPointer<QAbstractSlider> m_pSlider;
    QPointer<QAbstractSlider> m_pDial;
    int m_nLastSliderPosition = -1;
    QString m_UnitNamePrefix;
    QString m_UnitNameSuffix;
    bool m_bPrefixSet = false;
    bool m_bSuffixSet = false;
    int m_nOwnDisplayUnit = 0;
    double m_dOwnValue = 0.0;
    int m_nBackupDisplayUnit = -1;
    bool m_bLockRange = false;
    bool m_bUpdating = false; // set while the binder itself moves the slider or changes the unit
    QString m_TextValue;
    // The edit's text as the binder last put it there or took it: the user
    // changed the field exactly when the edit holds something else.
    QString m_ShownText;
};

#endif // UIVALUEWITHUNITS_H
