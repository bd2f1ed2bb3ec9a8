#pragma once

// The preferences dialog: edits the one settings record of the run and
// chooses the calibration sensor. Sensor type, serial port, profile folder
// and Defaults take effect at once; every other control is stored on OK
// only. The dialog never writes the settings file (the record is written
// when the program ends).
//
// The main window runs it modally: LW_Preferences_Dialog dialog(nullptr);
// dialog.exec();

#include <QButtonGroup>
#include <QDialog>

#include <memory>

class CPreferences;
class CTargetSensor;
class QComboBox;

namespace Ui {
class LW_Preferences_DialogClass;
}

class LW_Preferences_Dialog : public QDialog
{
    Q_OBJECT

public:
    explicit LW_Preferences_Dialog(QWidget *parent = nullptr);
    ~LW_Preferences_Dialog() override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void onSensorAutoDetect();
    void onAccept();
    void on_preferences_Defaults_pushButton_clicked();
    void onSensorSelectionChanged(int index);
    void onEditProfileSaveToLocation();
    void com_port_comboBox_SelectionChanged(int index);
    void makeSizeSmallest();

private:
    // Loads every control from the settings record.
    void InitValues();
    // Model, serial number and picture of the current sensor.
    void UpdateSensorInfo();
    // Shows the serial-port row exactly when the last sensor type asked for
    // uses a serial port; hides it without a sensor owner.
    void showSerialPortRowForSensor();

    CPreferences *preferences() const;
    CTargetSensor *sensorOwner() const;

    std::unique_ptr<Ui::LW_Preferences_DialogClass> ui;
    QButtonGroup m_osdLockGroup;
    QButtonGroup m_priorityGroup;
    QButtonGroup m_primarySourceGroup;
    QButtonGroup m_luminanceUnitsGroup;
    QButtonGroup m_profileNamingGroup;
    QButtonGroup m_gammaInterfaceGroup;
    int m_activationChanges = 0;
    // The language index InitValues loaded last: the baseline of the notice.
    unsigned char m_loadedLanguageIndex = 0;
    // The stored serial port is not in the list (its adapter is unplugged):
    // OK keeps it until the user picks an entry.
    bool m_keepUnlistedPort = false;
};
