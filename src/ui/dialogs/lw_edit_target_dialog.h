#pragma once

// The editor of one calibration target: white point, intensity, contrast
// ratio, tone curve, colour gamut and the reset of the six-axis trim, with
// the white-point, curve and gamut editors behind its Edit buttons. It edits
// a copy, which the caller reads after exec() returned Accepted; it writes no
// file and does not talk to the monitor.

#include "colour/colour_temperature.h"
#include "colour/colour_values.h"
#include "colour/target_value.h"
#include "display/ddc_monitor.h"

#include <QDialog>
#include <QVector>

#include <memory>

class QButtonGroup;

namespace Ui {
class LW_edit_target_dialogClass;
}

class LW_edit_target_dialog : public QDialog
{
    Q_OBJECT

public:
    // `primaries` points to at least three values (red, green, blue: the
    // monitor's EDID chromaticities); the first three are copied.
    LW_edit_target_dialog(CTargetValue target,
                          CDDCMonitor::typeColorGamutAdjustability adjustability,
                          CCIEYxy *primaries, QWidget *parent = nullptr);
    ~LW_edit_target_dialog() override;

    // The edited copy; what the caller stores after Accepted.
    const CTargetValue &GetTargetValue() const { return m_target; }

private slots:
    void my_Accept();
    void edit_white_point();
    void edit_custom_gamma_curve();
    void edit_custom_color_gamut();
    void IntensityButtonGroup(int value);
    void GammaButtonGroup(int value);
    void use_scale_factor_checkBox_stateChanged(int state);
    void target_white_point_comboBox_currentIndexChanged(int index);
    void update_contrast_ratio();
    void selected_gamut_changed(int index);
    void reset_six_axis_color();

private:
    void InitWhitePointList();
    void InitDialogData();
    void SetWhitePointCaption();
    void SetCustomWhitePoint(const CColorTemperature &white);
    bool IsCustomWhitePoint(CColorTemperature white) const;
    void Enable_state_intensity_radio_buttons();
    void add_custom_color_gamut_point_item();

    // Monitors of adjustability 1 and 2 offer only native and sRGB.
    bool offersNativeAndSRGBOnly() const;
    QIcon gamutIcon(int gamutType) const;
    // Clicks the button of `id`, or of `fallback` when no button has `id`
    // (a type a damaged or foreign target file holds).
    static void clickButton(QButtonGroup *group, int id, int fallback);

    std::unique_ptr<Ui::LW_edit_target_dialogClass> ui;
    QButtonGroup *m_intensityGroup;
    QButtonGroup *m_gammaGroup;
    QVector<CColorTemperature> m_whitePoints;
    bool m_hasCustomWhitePoint = false;
    CTargetValue m_target;
    CCIEYxy m_primaries[3];
    CDDCMonitor::typeColorGamutAdjustability m_adjustability;
};
