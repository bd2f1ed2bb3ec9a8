#pragma once

// Asks which kind of display is measured when the monitor's identity does not
// tell it; the caller hands the answer to the sensor (CSensor::SetScreenType).

#include "display/target_display.h"

#include <QDialog>

#include <memory>

namespace Ui {
class lw_select_display_technology_type_dialogClass;
}

class lw_select_display_technology_type_dialog : public QDialog
{
    Q_OBJECT

public:
    // The list starts at its first entry, a standard-gamut CCFL-lit LCD.
    explicit lw_select_display_technology_type_dialog(QWidget *parent = nullptr);
    ~lw_select_display_technology_type_dialog() override;

    // The chosen entry as a screen type (0 LCD, 1 CRT) and a backlight gamut
    // (0 to 3; a CRT gives 0). A null pointer is skipped. Always 0.
    int GetSelectedTargetDisplayType(CTargetDisplay::typeMonitorScreenType *screen,
                                     CTargetDisplay::typeMonitorColorGamutType *gamut) const;

private:
    std::unique_ptr<Ui::lw_select_display_technology_type_dialogClass> ui;
};
