#pragma once

// The editor of a target's colour gamut by its three primaries: a preset
// from the list, six typed coordinates, or the corners of the gamut
// triangle dragged in the CIE 1931 xy diagram, with the monitor's native
// gamut drawn for comparison. After OK the target editor asks it which gamut
// type the primaries make.

#include "colour/colour_values.h"
#include "colour/target_value.h"

#include <QDialog>
#include <QPointF>

#include <array>
#include <memory>

class CDDCMonitor;
class CTargetDisplay;
class QDoubleSpinBox;

namespace Ui {
class lw_custom_color_gamut_dialogClass;
}

class lw_custom_color_gamut_dialog : public QDialog
{
    Q_OBJECT

public:
    // Item data of the list entries that are no preset row.
    static constexpr int kNativeEntry = -2;
    static constexpr int kCustomEntry = -1;

    explicit lw_custom_color_gamut_dialog(QWidget *parent = nullptr);
    ~lw_custom_color_gamut_dialog() override;

public slots:
    // Gives (valid) or withdraws the monitor's native red, green and blue;
    // primaries that enclose no gamut (one point, one line) withdraw them.
    void SetMonitorNativeGamutData(bool valid, CCIEYxy monitor_native_color_gamut[]);
    // Loads the fields for a gamut type; the array holds the primaries of a
    // custom gamut (type 9).
    void SetGamutValues(CTargetValue::typeColorGamutType in_type,
                        CCIEYxy monitor_native_color_gamut[]);
    // The gamut type the fields make; for a custom gamut also its primaries.
    void GetGamutValues(CTargetValue::typeColorGamutType &in_type, CCIEYxy monitor_custom_gamut[]);

    void selected_gamut_changed(int index);
    void gamut_dragging_point(int type, QPointF xy);
    void onRed_CIE_x_changed(double value);
    void onRed_CIE_y_changed(double value);
    void onGreen_CIE_x_changed(double value);
    void onGreen_CIE_y_changed(double value);
    void onBlue_CIE_x_changed(double value);
    void onBlue_CIE_y_changed(double value);
    void my_accept();

private:
    // The six fields in preset-row order: red x, y, green x, y, blue x, y.
    std::array<QDoubleSpinBox *, 6> fields() const;
    std::array<double, 6> fieldValues() const;
    std::array<double, 6> nativeValues() const;
    void loadFields(const std::array<double, 6> &values);
    void selectEntry(int itemData);
    void update_color_gamut_widget();

    std::unique_ptr<Ui::lw_custom_color_gamut_dialogClass> ui;
    CTargetDisplay *m_targetDisplay = nullptr;
    CDDCMonitor *m_monitor = nullptr;
    bool m_nativeGamutValid = false;
    CCIEYxy m_native[3];
};
