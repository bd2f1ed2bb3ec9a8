/*
 * Lets the user edit the program's preferences and choose the sensor. The constructor fills the
 * boxes and button groups so that each entry carries the value to be stored, InitValues selects
 * the entries that match the preferences, and onAccept writes them back. Not everything waits for
 * OK: a new sensor type, serial port, profile folder or a reset to defaults takes effect at once,
 * and Cancel does not undo it. Several handlers are connected before the values are loaded, so
 * blocked signals and m_keepUnlistedPort keep loading apart from choosing.
 */
#include "ui/reports/lw_preferences_dialog.h"

#include "colour/preferences.h"
#include "measure/sensors/sensor.h"
#include "measure/sensors/serial_port_access.h"
#include "measure/sensors/target_sensor.h"
#include "services/language.h"
#include "services/master_control_services.h"
#include "services/string_resource.h"
#include "ui/dialogs/wait_cursor.h"
#include "ui/widgets/calibration_helpers.h"
#include "ui_lw_preferences_dialog.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QShowEvent>
#include <QTimer>

namespace {

// Makes the entry whose data is `value` current; with none, the box is left
// without a current entry. False when there is none.
bool selectByData(QComboBox *box, int value)
{
    const int index = box->findData(value);
    box->setCurrentIndex(index);
    return index >= 0;
}

// Checks the button of `id` (also a disabled one); a value without a button
// leaves the group as it is.
void checkById(QButtonGroup &group, int id)
{
    // button() gives null for an id that was never added, for instance a stored value of 7 in a
    // group with ids 0 to 2.
    if (QAbstractButton *button = group.button(id))
        button->setChecked(true);
}

// The language a settings index stands for: the system's for 0.
int effectiveLanguage(int index)
{
    // Lets two settings be compared by the language they lead to. If the system's language maps to
    // 4, the indices 0 and 4 both give 4 and count as the same.
    return index == 0 ? uiLanguageStringToIndex(getSystemUILanguageString()) : index;
}

} // namespace

LW_Preferences_Dialog::LW_Preferences_Dialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LW_Preferences_DialogClass>())
{
    ui->setupUi(this);

    // OK goes through onAccept, which stores the values before it closes the dialog; Cancel goes
    // straight to reject and stores nothing.
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &LW_Preferences_Dialog::onAccept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->preferences_SensorAutoDetect_pushButton, &QPushButton::clicked, this,
            &LW_Preferences_Dialog::onSensorAutoDetect);
    connect(ui->preferences_SensorType_comboBox, &QComboBox::currentIndexChanged, this,
            &LW_Preferences_Dialog::onSensorSelectionChanged);
    connect(ui->preferences_ProfileSaveToLocationEdit_pushButton, &QPushButton::clicked, this,
            &LW_Preferences_Dialog::onEditProfileSaveToLocation);

    // Filling the sensor list never selects a sensor.
    ui->preferences_SensorType_comboBox->blockSignals(true);
    if (CTargetSensor *owner = sensorOwner()) {
        QString name;
        // The loop ends at the first type for which GetSensorListNames returns false. Each name
        // goes in at row 0, so the highest type stands first; the type travels as item data, and a
        // row number must not be taken for it.
        for (int type = 0;
             CTargetSensor::GetSensorListNames(CTargetSensor::typeTargetSensor(type), name); ++type)
            ui->preferences_SensorType_comboBox->insertItem(0, name, type);
        // Shows the type already in use. With the signals still blocked, this does not reach
        // onSensorSelectionChanged and select the sensor a second time.
        selectByData(ui->preferences_SensorType_comboBox, owner->GetSensorType());
    }
    ui->preferences_SensorType_comboBox->blockSignals(false);

    // Inserting at row 0 reverses the order: the box reads 52, 32, 16, 8 from the top. The number
    // of steps is the item data, so the texts can change without touching the stored value.
    for (int steps : {8, 16, 32, 52}) {
        const QString text = steps == 52 ? tr("52 (Highest Quality)")
            : steps == 32                ? tr("32 (Default)")
                                         : QString::number(steps);
        ui->preferences_CalibrationSteps_comboBox->insertItem(0, text, steps);
    }
    // Days are the item data. Being inserted at row 0 as well, "6 Months" ends up first and
    // "Never" last. onAccept narrows the value to an unsigned char, so a new period must not
    // exceed 255 days.
    const std::pair<QString, int> periods[] = {
        {tr("Never"), 0},    {tr("2 Days"), 2},   {tr("3 Days"), 3},    {tr("1 Week"), 7},
        {tr("2 Weeks"), 14}, {tr("4 Weeks"), 28}, {tr("3 Months"), 91}, {tr("6 Months"), 182},
    };
    for (const auto &[text, days] : periods)
        ui->preferences_RecalibrationPeriod_comboBox->insertItem(0, text, days);
    // The numbers are the stored language indices, not the rows. German stands in row 2 but
    // carries 4, and renumbering the entries would change the meaning of settings already saved.
    const std::pair<QString, int> languages[] = {
        {tr("Auto (System Language)"), 0},
        {tr("English"), 1},
        {tr("German"), 4},
        {tr("Spanish"), 3},
        {tr("French"), 7},
        {tr("Italian"), 2},
        {tr("Russian"), 5},
        {tr("Chinese"), 6},
    };
    int position = 0;
    // Here the row counts up, so the entries keep the order of the table.
    for (const auto &[text, index] : languages)
        ui->ui_language_comboBox->insertItem(position++, text, index);

    // No profile storage choice and no gamma loader on this platform.
    ui->preferences_ProfileStorageLocation_label->hide();
    ui->preferences_ProfileStorageLocation_PerUser_radioButton->hide();
    ui->preferences_ProfileStorageLocation_AllUsers_radioButton->hide();
    ui->preferences_DelayGammaLoader_checkBox->hide();
    ui->preferences_DelayGammaLoader_label->hide();

    // The button ids in these groups are the very values kept in the preferences: InitValues looks
    // a button up by its stored value and onAccept stores the checked id. A button added with
    // another id would silently change the setting.
    m_osdLockGroup.addButton(ui->preferences_OSDLock_DontLock_radioButton, 0);
    m_osdLockGroup.addButton(ui->preferences_OSDLock_DontLockBRTCNT_radioButton, 1);
    m_osdLockGroup.addButton(ui->preferences_OSDLock_LockAll_radioButton, 2);
    m_priorityGroup.addButton(ui->preferences_Priority_BestContrast_radioButton, 0);
    m_priorityGroup.addButton(ui->preferences_Priority_BestGreyscale_radioButton, 1);
    m_primarySourceGroup.addButton(ui->preferences_ProfilePrimaryColorsSource_Sensor_radioButton,
                                   0);
    m_primarySourceGroup.addButton(ui->preferences_ProfilePrimaryColorsSource_EDID_radioButton, 1);
    m_primarySourceGroup.addButton(ui->preferences_ProfilePrimaryColorsSource_Automatic_radioButton,
                                   2);
    m_luminanceUnitsGroup.addButton(ui->preferences_LuminanceUnits_Candelas_radioButton, 0);
    m_luminanceUnitsGroup.addButton(ui->preferences_LuminanceUnits_FootLamberts_radioButton, 1);
    // Automatic naming has id 1 and manual 0, to match AutoSaveICC as true and false.
    m_profileNamingGroup.addButton(ui->preferences_ProfileName_Automatic_radioButton, 1);
    m_profileNamingGroup.addButton(ui->preferences_ProfileName_Manual_radioButton, 0);
    m_gammaInterfaceGroup.addButton(ui->preferences_linux_use_xrandr_radioButton, 1);
    m_gammaInterfaceGroup.addButton(ui->preferences_linux_use_x86_radioButton, 0);

    // The same list, in the same order, as the PR-655 driver opens its port from.
    ui->preferences_com_port_comboBox->addItem(tr("None"), 0);
    // "None" is 0 and the ports count from 1 in list order, so the second port name carries 2.
    int port = 0;
    for (const QString &name : lumenvale::serialPortNames())
        ui->preferences_com_port_comboBox->addItem(name, ++port);
    // Connected only after the box is filled: the first addItem makes "None" current, and with the
    // handler attached that alone would overwrite the stored port with 0.
    connect(ui->preferences_com_port_comboBox, &QComboBox::currentIndexChanged, this,
            &LW_Preferences_Dialog::com_port_comboBox_SelectionChanged);
    // Picking the entry already shown ("None" over a port that is not
    // listed) is a choice too.
    connect(ui->preferences_com_port_comboBox, &QComboBox::activated, this, [this](int index) {
        if (m_keepUnlistedPort)
            com_port_comboBox_SelectionChanged(index);
    });

    // Needs the filled boxes and the complete groups, since it finds entries by their data and
    // buttons by their ids.
    InitValues();

    // A dialog has no help button in its title bar unless asked for.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    UpdateSensorInfo();

    // The buttons are disabled after InitValues has checked one of them. A disabled button still
    // counts as checked, so onAccept writes the stored priority back unchanged.
    if (!isDisplaySupportingLUTCalibrationPriorityPresent()) {
        ui->preferences_Priority_BestContrast_radioButton->setEnabled(false);
        ui->preferences_max_contrast_ratio_label->setEnabled(false);
        ui->preferences_Priority_BestGreyscale_radioButton->setEnabled(false);
        ui->preferences_best_grayscale_label->setEnabled(false);
    }
    if (!isDisplaySupportingAutoLuminancePresent()) {
        ui->preferences_UseAutoLuminance_checkBox->setEnabled(false);
        ui->preferences_UseAutoLuminance_label->setEnabled(false);
    }

    adjustSize();
    // Runs once control is back in the event loop, and fixes the maximum size only then.
    QTimer::singleShot(0, this, &LW_Preferences_Dialog::makeSizeSmallest);
}

LW_Preferences_Dialog::~LW_Preferences_Dialog() = default;

CPreferences *LW_Preferences_Dialog::preferences() const
{
    return pMasterControl ? pMasterControl->GetPreferences() : nullptr;
}

CTargetSensor *LW_Preferences_Dialog::sensorOwner() const
{
    return pMasterControl ? pMasterControl->GetTargetSensor() : nullptr;
}

// Loads all controls from the preferences, both at the start and after a reset to defaults. It
// must therefore set each control explicitly and cannot rely on what the form started with.
void LW_Preferences_Dialog::InitValues()
{
    CPreferences *prefs = preferences();
    if (!prefs)
        return;

    // A stored value that no entry carries leaves its box empty; OK then
    // keeps it.
    selectByData(ui->preferences_RecalibrationPeriod_comboBox, prefs->RecalibrationPeriod);
    selectByData(ui->preferences_CalibrationSteps_comboBox, prefs->CalibrationSteps);
    selectByData(ui->ui_language_comboBox, prefs->UILanguageIndex);
    // Kept so that onAccept can tell whether the language was changed.
    m_loadedLanguageIndex = prefs->UILanguageIndex;

    checkById(m_osdLockGroup, prefs->OSDLockLevel);
    checkById(m_priorityGroup, prefs->CalibrationPriority);
    checkById(m_primarySourceGroup, prefs->PrimaryColorSource);
    checkById(m_luminanceUnitsGroup, prefs->LuminanceUnits);
    checkById(m_profileNamingGroup, prefs->AutoSaveICC ? 1 : 0);

    ui->preferences_SensorAverageMeasurements_checkBox->setChecked(
        prefs->AverageLowLightMeasurements != 0);
    // One stored value holds two flags: bit 0x01 is the check at launch, bit 0x02 the check at
    // login. A value of 2 ticks the login box alone, 3 ticks both.
    ui->preferences_CheckCalibrationStatusOnLaunch_checkBox->setChecked(
        (prefs->CheckCalibrationStatusOnLaunch & 0x01) != 0);
    ui->preferences_CheckCalibrationStatusOnLogin_checkBox->setChecked(
        (prefs->CheckCalibrationStatusOnLaunch & 0x02) != 0);
    ui->preferences_AutoLoadOnTargetChange_checkBox->setChecked(prefs->AutoLoadMCSOnTargetChange
                                                                != 0);
    ui->preferences_ProfileGenerateAfterCalibration_checkBox->setChecked(prefs->ICCAfterCalibration
                                                                         != 0);
    ui->preferences_ProfileSetAsDefault_checkBox->setChecked(prefs->SetProfileAsDefault != 0);
    ui->preferences_UseAutoLuminance_checkBox->setChecked(prefs->UseAutoLuminanceIfAvailable != 0);
    ui->preferences_ProfileSaveToLocation_lineEdit->setText(prefs->GetICCProfileLocation());
    ui->preferences_ExtendedLuminanceStabilizationTime_checkBox->setChecked(
        prefs->UseExtendedLuminanceStabilizationTime != 0);
    // The box is hidden but still loaded, so that onAccept writes the stored value back instead of
    // the form's initial state.
    ui->preferences_DelayGammaLoader_checkBox->setChecked(prefs->DelayGammaLoader != 0);
    checkById(m_gammaInterfaceGroup, prefs->GetUseLinuxXRR_LUT_API());
    ui->preferences_AutoCheckForUpdates_checkBox->setChecked(prefs->AutoCheckForUpdates != 0);

    // The handler is connected: a listed port other than "None" stores it
    // again and re-selects the sensor type on it.
    const unsigned char storedPort = prefs->RS232COMPortIndex;
    const int portEntry = ui->preferences_com_port_comboBox->findData(int(storedPort));
    ui->preferences_com_port_comboBox->setCurrentIndex(portEntry < 0 ? 0 : portEntry);
    // Set after the selection, because the handler clears the flag. With port 5 stored and two
    // ports listed, findData gives -1, the box shows "None" and the flag becomes true, so OK
    // leaves the 5 alone.
    m_keepUnlistedPort = portEntry < 0;

    showSerialPortRowForSensor();
}

// The port row matters only to sensors on a serial port, so it follows the selected type and is
// refreshed after each change of sensor. Without a sensor owner it is hidden.
void LW_Preferences_Dialog::showSerialPortRowForSensor()
{
    CTargetSensor *owner = sensorOwner();
    const bool show = owner && owner->SensorUsesCOMPort();
    ui->preferences_com_port_label->setVisible(show);
    ui->preferences_com_port_comboBox->setVisible(show);
}

// Shows model, serial number and picture of a connected sensor. With none connected the labels
// read "N/A" and an empty pixmap removes the former picture.
void LW_Preferences_Dialog::UpdateSensorInfo()
{
    QString model = tr("N/A");
    QString serial = tr("N/A");
    QString picture;
    CTargetSensor *owner = sensorOwner();
    if (owner && owner->sensor && owner->sensor->connected) {
        model = owner->sensor->GetModelName();
        serial = owner->sensor->GetSerialNumber();
        sensor_physical_data data;
        owner->sensor->GetSensorPhyscalData(data);
        picture = data.sensor_icon;
    }
    ui->label_sensor_icon->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));
    ui->preferences_SensorModelName_label->setText(model);
    ui->preferences_SensorSerialNumber_label->setText(serial);
}

void LW_Preferences_Dialog::onAccept()
{
    CPreferences *prefs = preferences();
    // Without preferences there is nothing to store, but OK still closes the dialog as accepted.
    if (!prefs) {
        accept();
        return;
    }

    // An empty box (a stored value no entry carries) keeps the stored value.
    if (ui->preferences_RecalibrationPeriod_comboBox->currentIndex() >= 0)
        prefs->SetRecalibrationPeriod(
            (unsigned char)ui->preferences_RecalibrationPeriod_comboBox->currentData().toInt());
    if (ui->preferences_CalibrationSteps_comboBox->currentIndex() >= 0)
        prefs->SetCalibrationSteps(
            (unsigned char)ui->preferences_CalibrationSteps_comboBox->currentData().toInt());
    if (ui->ui_language_comboBox->currentIndex() >= 0)
        prefs->SetUILanguageIndex((unsigned char)ui->ui_language_comboBox->currentData().toInt());

    const int language = prefs->UILanguageIndex;
    // The message appears only when the language really becomes another one. From 0 to 1 on a
    // system whose language maps to 1, the index changes but both sides resolve to 1, and nothing
    // is shown.
    if (language != m_loadedLanguageIndex
        && effectiveLanguage(language) != effectiveLanguage(m_loadedLanguageIndex))
        QMessageBox::information(this, GetStringResource(StringResourceId::kApplicationName),
                                 GetStringResource(606), QMessageBox::Ok);

    // A group with nothing checked (a stored value without a button) keeps
    // the stored value.
    const auto store = [](const QButtonGroup &group, auto &&set) {
        // checkedId() is -1 when no button is checked; passed on as an unsigned char it would be
        // stored as 255.
        if (group.checkedId() >= 0)
            set(group.checkedId());
    };
    store(m_luminanceUnitsGroup, [&](int id) { prefs->SetLuminanceUnits((unsigned char)id); });
    store(m_primarySourceGroup, [&](int id) { prefs->SetPrimaryColorSource((unsigned char)id); });
    store(m_osdLockGroup, [&](int id) { prefs->SetOSDLockLevel((unsigned char)id); });
    store(m_priorityGroup, [&](int id) { prefs->SetCalibrationPriority((unsigned char)id); });
    store(m_profileNamingGroup, [&](int id) { prefs->SetAutoSaveICC(id != 0); });
    store(m_gammaInterfaceGroup, [&](int id) { prefs->SetUseLinuxXRR_LUT_API((unsigned char)id); });

    prefs->SetAverageLowLightMeasurements(
        ui->preferences_SensorAverageMeasurements_checkBox->isChecked());
    // Puts the two flags together again in the layout InitValues reads: launch off and login on
    // gives 0 | 0x02 = 2.
    prefs->SetCheckCalibrationStatusOnLaunch(
        (ui->preferences_CheckCalibrationStatusOnLaunch_checkBox->isChecked() ? 0x01 : 0)
        | (ui->preferences_CheckCalibrationStatusOnLogin_checkBox->isChecked() ? 0x02 : 0));
    prefs->SetAutoLoadMCSOnTargetChange(
        ui->preferences_AutoLoadOnTargetChange_checkBox->isChecked());
    prefs->SetICCAfterCalibration(
        ui->preferences_ProfileGenerateAfterCalibration_checkBox->isChecked());
    prefs->SetSetProfileAsDefault(ui->preferences_ProfileSetAsDefault_checkBox->isChecked());
    prefs->SetUseAutoLuminanceIfAvailable(ui->preferences_UseAutoLuminance_checkBox->isChecked());
    prefs->SetUseExtendedLuminanceStabilizationTime(
        ui->preferences_ExtendedLuminanceStabilizationTime_checkBox->isChecked() ? 1 : 0);
    prefs->SetDelayGammaLoader(ui->preferences_DelayGammaLoader_checkBox->isChecked() ? 1 : 0);
    prefs->SetAutoCheckForUpdates(ui->preferences_AutoCheckForUpdates_checkBox->isChecked());

    // While the flag is set the box shows "None" only because the stored port is not listed, and
    // writing its 0 would lose that port.
    if (!m_keepUnlistedPort)
        prefs->SetRS232COMPortIndex(
            (unsigned char)ui->preferences_com_port_comboBox->currentData().toInt());

    accept();
}

// The reset works on the live preferences as soon as it is confirmed, without waiting for OK.
// InitValues then reloads the controls, as otherwise OK would write the old values back over the
// defaults.
void LW_Preferences_Dialog::on_preferences_Defaults_pushButton_clicked()
{
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, GetStringResource(StringResourceId::kApplicationName), GetStringResource(160),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::No)
        return;
    CPreferences *prefs = preferences();
    if (!prefs)
        return;
    (void)prefs->InitPreferences();
    InitValues();
}

// Selects the sensor of the entry now shown and then brings the port row and sensor details up to
// date. It ignores its argument and reads the box, so com_port_comboBox_SelectionChanged can call
// it to select the same type again.
void LW_Preferences_Dialog::onSensorSelectionChanged(int)
{
    WaitCursor wait;
    if (CTargetSensor *owner = sensorOwner()) {
        (void)owner->SelectType(CTargetSensor::typeTargetSensor(
            ui->preferences_SensorType_comboBox->currentData().toInt()));
    }
    showSerialPortRowForSensor();
    UpdateSensorInfo();
}

void LW_Preferences_Dialog::onSensorAutoDetect()
{
    WaitCursor wait;
    QComboBox *types = ui->preferences_SensorType_comboBox;
    // Blocked because selectByData may move the box to the type just found, which would start
    // onSensorSelectionChanged and select that sensor again.
    types->blockSignals(true);
    if (CTargetSensor *owner = sensorOwner()) {
        // The type the user left selected first; the full search only when
        // that one does not answer.
        if (owner->SelectType(CTargetSensor::typeTargetSensor(types->currentData().toInt())) != 0) {
            owner->AutoSelect();
            selectByData(types, owner->GetSensorType());
        }
        UpdateSensorInfo();
    }
    showSerialPortRowForSensor();
    types->blockSignals(false);
}

void LW_Preferences_Dialog::com_port_comboBox_SelectionChanged(int index)
{
    // Cleared first: from here on the entry shown is a real choice, "None" included, and OK may
    // store it.
    m_keepUnlistedPort = false;
    if (CPreferences *prefs = preferences())
        prefs->SetRS232COMPortIndex(
            (unsigned char)ui->preferences_com_port_comboBox->itemData(index).toInt());
    // The port is stored before this call, so that the sensor type is selected again with the new
    // port already in the preferences.
    onSensorSelectionChanged(ui->preferences_SensorType_comboBox->currentIndex());
}

void LW_Preferences_Dialog::onEditProfileSaveToLocation()
{
    CPreferences *prefs = preferences();
    if (!prefs)
        return;
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Select location to store ICC Profile"), prefs->GetICCProfileLocation(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // An empty name means the user cancelled, and the stored folder stays.
    if (folder.isEmpty())
        return;
    prefs->SetICCProfileLocation(folder);
    // Read back from the preferences, so the field shows what is actually kept.
    ui->preferences_ProfileSaveToLocation_lineEdit->setText(prefs->GetICCProfileLocation());
}

void LW_Preferences_Dialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Makes each page current in turn before setting it to its smallest height, then returns to
    // the first page, so the dialog opens there each time it is shown.
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        ui->tabWidget->setCurrentIndex(i);
        QWidget *page = ui->tabWidget->widget(i);
        page->resize(page->width(), page->minimumSizeHint().height());
    }
    ui->tabWidget->setCurrentIndex(0);
}

void LW_Preferences_Dialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        // Only the first activation change shrinks the dialog; later ones, such as a switch to
        // another window and back, leave its height alone.
        if (m_activationChanges == 0)
            resize(width(), minimumSizeHint().height());
        ++m_activationChanges;
    }
    QDialog::changeEvent(event);
}

void LW_Preferences_Dialog::makeSizeSmallest()
{
    resize(width(), minimumSizeHint().height());
    // The size reached here becomes the upper limit in both directions: the user can no longer
    // make the dialog larger.
    setMaximumSize(width(), height());
}
