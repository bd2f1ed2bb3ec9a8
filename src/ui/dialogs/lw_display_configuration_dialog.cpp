/*
 * Assigns a monitor's control port to each screen and offers two tests that show which screen or
 * monitor is meant. A choice in the monitor list goes straight into the shared CMultiMonitor map,
 * so the constructor keeps a copy that my_reject writes back on Cancel, while OK has nothing left
 * to store. Selecting a screen, in its list or in the layout picture, makes the monitor list
 * follow the map. A negative port means no monitor, both in the map and in the list data.
 */
#include "ui/dialogs/lw_display_configuration_dialog.h"

#include "display/ddc_monitor.h"
#include "display/enum_ddcci_monitors.h"
#include "display/target_display.h"
#include "measure/profile/video_card_gamma.h"
#include "services/master_control_services.h"
#include "services/string_resource.h"
#include "services/wait_ms.h"
#include "ui/dialogs/monitor_operation.h"
#include "ui/dialogs/wait_cursor.h"
#include "ui_lw_display_configuration_dialog.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QVector>

#include <vector>

namespace {

constexpr unsigned int kNoneText = 16;

// Test LUT: the screen stays dimmed to a half ramp this long.
constexpr int kHalfRampMs = 500;
// Test Monitor: the LED blinks four times, each state held 300 ms; the
// screen's brightness and contrast flash with 500 ms per state.
constexpr int kLedBlinks = 4;
// With colour the blink takes 300 + 4 * 600 = 2700 ms, with brightness alone 2400 ms. The waits
// run inside the button's slot, so the test returns only when they are over.
constexpr int kLedStepMs = 300;
constexpr int kScreenStepMs = 500;
constexpr unsigned int kLedGreen = 1;
constexpr unsigned int kLedBlue = 2;
constexpr unsigned int kLedDimmest = 1;

CMultiMonitor *multiMonitor()
{
    return pMasterControl != nullptr ? pMasterControl->GetMultiMonitor() : nullptr;
}

// Falls back to -1, the data of the None item, so callers can look the result up in the list
// without a special case.
int mapEntry(int screen)
{
    CMultiMonitor *monitors = multiMonitor();
    return monitors != nullptr ? monitors->GetMonitorToPortMap(screen) : -1;
}

// Blinks the power LED: its colour between green and blue at full
// brightness, or, where the monitor has no colour choice, its brightness
// between full and dimmest. True when the monitor took the LED back to how
// it was; false when it has no LED controls or did not take them back.
bool blinkPowerLED(CDDCMonitor &monitor)
{
    unsigned int brightness = 0;
    unsigned int maximum = 0;
    // Without a brightness reading there is nothing to put back, so the LED is left untouched and
    // the caller flashes the screen instead.
    if (monitor.GetPowerLEDBrightness(&brightness, &maximum) != 0)
        return false;
    unsigned int colour = 0;
    const int colourRead = monitor.GetPowerLEDColor(&colour);
    unsigned int value = 0;
    if (colourRead == 0) {
        // The setters take a non-const pointer, so value is assigned anew before each call.
        value = maximum;
        (void)monitor.SetPowerLEDBrightness(&value);
        WaitMS(kLedStepMs);
        for (int i = 0; i < kLedBlinks; ++i) {
            value = kLedGreen;
            (void)monitor.SetPowerLEDColor(&value);
            WaitMS(kLedStepMs);
            value = kLedBlue;
            // A refused second colour ends the blinking early, but the break still leads to the
            // restoring calls below.
            if (monitor.SetPowerLEDColor(&value) != 0)
                break;
            WaitMS(kLedStepMs);
        }
        value = colour;
        // The result rests on the colour alone; the brightness is put back whether or not the
        // colour was accepted.
        const int colourBack = monitor.SetPowerLEDColor(&value);
        value = brightness;
        (void)monitor.SetPowerLEDBrightness(&value);
        return colourBack == 0;
    }
    // Only a monitor that reports the colour as unsupported is blinked by brightness. Another read
    // error returns before anything was written.
    if (colourRead != CDDCMonitor::kNotSupported)
        return false;
    for (int i = 0; i < kLedBlinks; ++i) {
        value = maximum;
        (void)monitor.SetPowerLEDBrightness(&value);
        WaitMS(kLedStepMs);
        value = kLedDimmest;
        if (monitor.SetPowerLEDBrightness(&value) != 0)
            break;
        WaitMS(kLedStepMs);
    }
    value = brightness;
    return monitor.SetPowerLEDBrightness(&value) == 0;
}

// Flashes one screen control between 0 and its maximum, `changes` times,
// then sets it back; nothing when it cannot be read.
void flashControl(CDDCMonitor &monitor, int (CDDCMonitor::*get)(unsigned int *, unsigned int *),
                  int (CDDCMonitor::*set)(unsigned int *), int changes)
{
    // Even steps set 0 and odd steps the maximum: four changes give 0, maximum, 0, maximum over 2
    // seconds, three give 0, maximum, 0 over 1.5 seconds. The value read first is written last, so
    // either count ends where the control began.
    unsigned int current = 0;
    unsigned int maximum = 0;
    if ((monitor.*get)(&current, &maximum) != 0)
        return;
    for (int i = 0; i < changes; ++i) {
        unsigned int value = i % 2 == 0 ? 0 : maximum;
        (void)(monitor.*set)(&value);
        WaitMS(kScreenStepMs);
    }
    (void)(monitor.*set)(&current);
}

} // namespace

LW_Display_Configuration_Dialog::LW_Display_Configuration_Dialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LW_Display_Configuration_DialogClass>())
    , m_monitors(std::make_unique<CEnumDDCCI_Monitors>())
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this,
            &LW_Display_Configuration_Dialog::my_reject);
    connect(ui->display_configuration_Monitor_List_comboBox, &QComboBox::currentIndexChanged, this,
            &LW_Display_Configuration_Dialog::onMonitorSelectionChanged);
    connect(ui->display_configuration_Display_List_comboBox, &QComboBox::currentIndexChanged, this,
            &LW_Display_Configuration_Dialog::onDisplaySelectionChanged);
    // The picture reports a screen index, which is also the list index. Setting it runs
    // onDisplaySelectionChanged as if the user had chosen it in the list.
    connect(ui->display_configuration_layout_widget,
            &LW_display_configuration_widget::clicked_display,
            ui->display_configuration_Display_List_comboBox, &QComboBox::setCurrentIndex);

    ui->display_configuration_Auto_Configure_label->hide();
    ui->display_configuration_Auto_Configure_pushButton->hide();

    update_info();

    // Taken after update_info, which reads the map but does not write it, and before the user can
    // change an entry.
    for (int i = 0; i < CMultiMonitor::kMapSize; ++i)
        savedMonitorToPortMap[std::size_t(i)] = mapEntry(i);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Ties the dialog to its layout's size hint, so it follows the contents and cannot be resized
    // by hand.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

LW_Display_Configuration_Dialog::~LW_Display_Configuration_Dialog() = default;

void LW_Display_Configuration_Dialog::update_info()
{
    const WaitCursor cursor;
    {
        // An empty combo box selects its first item as soon as one is added and signals the
        // change. Unblocked, refilling could run onMonitorSelectionChanged and store None for a
        // screen.
        const QSignalBlocker monitors(ui->display_configuration_Monitor_List_comboBox);
        const QSignalBlocker displays(ui->display_configuration_Display_List_comboBox);
        PopulateMonitorList();
        PopulateDisplayList();
        PopulateWidget();
    }
    // The blocked signals reported no selection, so the monitor list and the Test Monitor button
    // are matched to the first screen here.
    onDisplaySelectionChanged(0);
}

void LW_Display_Configuration_Dialog::PopulateMonitorList()
{
    QComboBox *list = ui->display_configuration_Monitor_List_comboBox;
    list->clear();
    // None comes first and carries -1, the value findData looks for when a screen has no monitor.
    list->addItem(GetStringResource(kNoneText), -1);
    (void)m_monitors->Enumerate(true, false);
    const int count = m_monitors->GetNumEnumerated();
    std::vector<ddcci_monitor_info> found;
    for (int k = 0; k < count; ++k) {
        ddcci_monitor_info info;
        // Monitors whose details cannot be read are left out of the list.
        if (m_monitors->GetDisplayInfoByEnum(k, &info) == 0)
            found.push_back(info);
    }
    for (std::size_t k = 0; k < found.size(); ++k) {
        const ddcci_monitor_info &info = found[k];
        // The serial number is added only where another entry has the same model name, so two
        // equal models both show theirs and a single one does not.
        bool nameClash = false;
        for (std::size_t j = 0; j < found.size(); ++j)
            nameClash = nameClash || (j != k && found[j].modelName == info.modelName);
        QString text = info.modelName;
        if (info.usb)
            text += QStringLiteral(" (USB)");
        if (nameClash)
            text += QStringLiteral(" S/N: ") + info.serialNumber;
        // The interface number travels as item data and is what the map stores, so the order of
        // the list does not matter.
        list->addItem(text, info.interface);
    }
}

void LW_Display_Configuration_Dialog::PopulateDisplayList()
{
    QComboBox *list = ui->display_configuration_Display_List_comboBox;
    list->clear();
    CMultiMonitor *monitors = multiMonitor();
    const int count = monitors != nullptr ? monitors->GetDisplayCount() : 0;
    // Labels count from 1, but the list index is the screen number used in the map: Display 1 is
    // entry 0.
    for (int i = 0; i < count; ++i)
        list->addItem(tr("Display %1").arg(i + 1));
}

void LW_Display_Configuration_Dialog::PopulateWidget()
{
    const int current = ui->display_configuration_Display_List_comboBox->currentIndex();
    CMultiMonitor *monitors = multiMonitor();
    const int count = monitors != nullptr ? monitors->GetDisplayCount() : 0;
    std::vector<DisplayLayoutInfo> layout;
    for (int i = 0; i < count; ++i) {
        DisplayLayoutInfo record;
        record.rect = monitors->GetMonitorData(unsigned(i)).desktopRect;
        record.displayText = tr("Display %1").arg(i + 1);
        record.selected = i == current;
        const int port = monitors->GetMonitorToPortMap(i);
        if (port >= 0) {
            // Finds the monitor by its interface number; if none matches, the screen is drawn
            // without monitor text.
            for (int k = 0; k < m_monitors->GetNumEnumerated(); ++k) {
                ddcci_monitor_info info;
                if (m_monitors->GetDisplayInfoByEnum(k, &info) == 0 && info.interface == port)
                    record.monitorText = info.modelName + QStringLiteral("\n ")
                        + tr("S/N ", "monitor serial number ") + info.serialNumber;
            }
        }
        layout.push_back(record);
    }
    ui->display_configuration_layout_widget->SetDisplayLayoutInfo(std::move(layout));
}

void LW_Display_Configuration_Dialog::onDisplaySelectionChanged(int index)
{
    const int port = mapEntry(index);
    QComboBox *list = ui->display_configuration_Monitor_List_comboBox;
    {
        // This only displays the stored port; unblocked, it would run onMonitorSelectionChanged
        // and write to the map.
        const QSignalBlocker block(list);
        // For a port that is not in the list findData returns -1, which clears the selection and
        // leaves the map entry as it is.
        list->setCurrentIndex(list->findData(port));
    }
    ui->display_configuration_Test_Monitor_pushButton->setEnabled(port >= 0);
    PopulateWidget();
}

void LW_Display_Configuration_Dialog::onMonitorSelectionChanged(int index)
{
    // Without a screen (or a monitor item) there is nothing to map.
    const int screen = ui->display_configuration_Display_List_comboBox->currentIndex();
    CMultiMonitor *monitors = multiMonitor();
    if (screen < 0 || index < 0 || monitors == nullptr)
        return;
    // Takes the port from the item data, not from the index; choosing None stores -1 and so
    // removes the assignment.
    const int port = ui->display_configuration_Monitor_List_comboBox->itemData(index).toInt();
    (void)monitors->SetMonitorToPortMap(screen, port);
    ui->display_configuration_Test_Monitor_pushButton->setEnabled(port >= 0);
    PopulateWidget();
}

void LW_Display_Configuration_Dialog::on_display_configuration_Auto_Configure_pushButton_clicked()
{
    CTargetDisplay display;
    (void)RunMonitorOperation(this, &display, MonitorOperationProgressDialog::RedetectDisplays);
    PopulateDisplayList();
    ui->display_configuration_Display_List_comboBox->setCurrentIndex(0);
    // Refilling the list already selects its first item, so setting index 0 may emit nothing; the
    // direct call refreshes the rest in either case.
    onDisplaySelectionChanged(0);
}

void LW_Display_Configuration_Dialog::on_display_configuration_Test_LUT_pushButton_clicked()
{
    CMultiMonitor *monitors = multiMonitor();
    const int screen = ui->display_configuration_Display_List_comboBox->currentIndex();
    if (monitors == nullptr || screen < 0)
        return;
    CVideoCardGamma gamma(monitors->GetMonitorData(unsigned(screen)));
    int maximum = 0;
    int size = 0;
    (void)gamma.GetLUTSize(maximum, size);
    // Ramps that could not be read are not there to give back: loading the
    // empty ones would load identity and wipe the calibration the card holds.
    QVector<unsigned int> red;
    QVector<unsigned int> green;
    QVector<unsigned int> blue;
    // The sizes must agree with the reported one, since the half ramp is built to that size. At
    // least two entries are needed to form a ramp.
    if (gamma.GetVideoCardGamma(red, green, blue) != 0 || size < 2 || red.size() != size
        || green.size() != size || blue.size() != size)
        return;
    // Rises to just under half of the maximum: with 256 entries and a maximum of 65535, entry 128
    // is 16383 and entry 255 is 32639.
    QVector<unsigned int> half(size);
    for (int i = 0; i < size; ++i)
        half[i] = static_cast<unsigned int>(double(i) / size * (maximum * 0.5));
    (void)gamma.SetVideoCardGamma(half, half, half);
    WaitMS(kHalfRampMs);
    (void)gamma.SetVideoCardGamma(red, green, blue);
}

void LW_Display_Configuration_Dialog::on_display_configuration_Test_Monitor_pushButton_clicked()
{
    const WaitCursor cursor;
    QComboBox *list = ui->display_configuration_Monitor_List_comboBox;
    if (list->currentIndex() < 0)
        return;
    const int port = list->currentData().toInt();
    // The None item carries -1, which must not reach the unsigned port below.
    if (port < 0)
        return;
    CDDCMonitor monitor;
    (void)monitor.InitInterface(unsigned(port));
    // The screen is flashed only if the LED test returns false, which includes an LED that was not
    // taken back to its first state.
    if (blinkPowerLED(monitor))
        return;
    flashControl(monitor, &CDDCMonitor::GetBrightness, &CDDCMonitor::SetBrightness, 4);
    flashControl(monitor, &CDDCMonitor::GetContrast, &CDDCMonitor::SetContrast, 3);
}

void LW_Display_Configuration_Dialog::my_reject()
{
    if (CMultiMonitor *monitors = multiMonitor()) {
        // Restores all entries of the map, also those beyond the connected screens, before the
        // dialog closes.
        for (int i = 0; i < CMultiMonitor::kMapSize; ++i)
            (void)monitors->SetMonitorToPortMap(i, savedMonitorToPortMap[std::size_t(i)]);
    }
    reject();
}
