#pragma once

// Which DDC/CI monitor drives which desktop screen: the screen-to-port map of
// CMultiMonitor, edited one screen at a time and written the moment the user
// picks a monitor. Test LUT dims the chosen screen for a moment through its
// video-card ramps; Test Monitor blinks the chosen monitor's power LED, or
// its screen. Cancel puts the ten map entries back as they were at opening;
// Ok, Escape and the close control keep the edited map.

#include "display/multi_monitor.h"

#include <QDialog>

#include <array>
#include <memory>

class CEnumDDCCI_Monitors;

namespace Ui {
class LW_Display_Configuration_DialogClass;
}

class LW_Display_Configuration_Dialog : public QDialog
{
    Q_OBJECT

public:
    // Scans the monitors and fills the lists; the caller runs exec().
    explicit LW_Display_Configuration_Dialog(QWidget *parent = nullptr);
    ~LW_Display_Configuration_Dialog() override;

    // The ten map entries as they stood when the dialog opened.
    const std::array<int, CMultiMonitor::kMapSize> &savedMap() const
    {
        return savedMonitorToPortMap;
    }

public slots:
    void update_info();
    void on_display_configuration_Test_Monitor_pushButton_clicked();
    void on_display_configuration_Test_LUT_pushButton_clicked();
    void on_display_configuration_Auto_Configure_pushButton_clicked();
    void onDisplaySelectionChanged(int index);
    void onMonitorSelectionChanged(int index);
    void my_reject();

private:
    void PopulateMonitorList();
    void PopulateDisplayList();
    void PopulateWidget();

    std::unique_ptr<Ui::LW_Display_Configuration_DialogClass> ui;
    std::unique_ptr<CEnumDDCCI_Monitors> m_monitors;
    std::array<int, CMultiMonitor::kMapSize> savedMonitorToPortMap {};
};
