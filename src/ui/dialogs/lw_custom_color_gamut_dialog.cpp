/*
 * Keeps the edited gamut in six spin boxes, which the list, the diagram and typing all write to. A
 * changed field leads to update_color_gamut_widget, which redraws the triangle and selects the
 * list entry that the values match; choosing an entry or dragging a corner just sets fields and so
 * takes the same path. The list's signals are blocked during that selection, which keeps list and
 * fields from driving each other in a loop. SetMonitorNativeGamutData has to come before
 * SetGamutValues if the native type is to be loaded. GetGamutValues turns the fields back into a
 * type.
 */
#include "ui/dialogs/lw_custom_color_gamut_dialog.h"

#include "colour/xyz_rgb_transform.h"
#include "display/ddc_monitor.h"
#include "display/target_display.h"
#include "services/master_control_services.h"
#include "services/string_resource.h"
#include "ui_lw_custom_color_gamut_dialog.h"

#include <QSignalBlocker>

#include <cmath>

namespace {

// Text of preset row 0; the constructor adds the row number, so row 3 uses 1005.
constexpr unsigned int kFirstPresetText = 1002;
constexpr unsigned int kNativeText = 1000;
constexpr unsigned int kCustomText = 1001;

// The white drawn inside the entered gamut.
constexpr double kWhiteX = 0.313;
constexpr double kWhiteY = 0.329;

// Presets and fields are compared in thousandths, cut toward zero.
int thousandths(double v)
{
    // 0.6404 and 0.6409 both give 640 and count as equal, while 0.6411 gives 641.
    return int(v * 1000.0);
}

// b must point to at least six values in the order of fields(); one differing coordinate is enough
// for a mismatch.
bool sameThousandths(const std::array<double, 6> &a, const double *b)
{
    for (int i = 0; i < 6; ++i) {
        if (thousandths(a[i]) != thousandths(b[i]))
            return false;
    }
    return true;
}

struct FieldRange
{
    double minimum;
    double maximum;
};

// What the fields take on a monitor whose gamut limits were corrected, in
// preset-row order.
constexpr FieldRange kCorrectedRanges[6] = {
    {0.550, 0.800}, {0.200, 0.400}, {0.100, 0.350}, {0.500, 0.900}, {0.080, 0.250}, {0.010, 0.150},
};

// Primaries whose triangle is smaller than this are no gamut: all at one
// point or on one line, as an uncalibrated monitor may report them. The
// narrowest preset gamut encloses about 0.1.
constexpr double kSmallestNativeGamutArea = 0.001;

bool enclosesAGamut(const CCIEYxy primaries[3])
{
    const CCIEYxy &r = primaries[0];
    const CCIEYxy &g = primaries[1];
    const CCIEYxy &b = primaries[2];
    // Half the cross product of two sides, made positive so that the corners may run either way
    // round. Red (0.64, 0.33), green (0.30, 0.60) and blue (0.15, 0.06) give (0.0918 + 0.1323) /
    // 2, about 0.112.
    const double area = std::abs((g.x - r.x) * (b.y - r.y) - (b.x - r.x) * (g.y - r.y)) / 2.0;
    return area >= kSmallestNativeGamutArea;
}

} // namespace

lw_custom_color_gamut_dialog::lw_custom_color_gamut_dialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::lw_custom_color_gamut_dialogClass>())
{
    ui->setupUi(this);

    // Filled before the signals are connected, because adding the first item already changes the
    // current index. Entries are told apart by item data: preset rows from 0 up, the other two
    // negative.
    ui->gamut_comboBox->addItem(GetStringResource(kNativeText), kNativeEntry);
    ui->gamut_comboBox->addItem(GetStringResource(kCustomText), kCustomEntry);
    for (int row = 0; row < kPresetGamutCount; ++row)
        ui->gamut_comboBox->addItem(GetStringResource(kFirstPresetText + row), row);

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this,
            &lw_custom_color_gamut_dialog::my_accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->color_gamut_widget, &LW_gamut_graph::dragging_point, this,
            &lw_custom_color_gamut_dialog::gamut_dragging_point);
    using Slot = void (lw_custom_color_gamut_dialog::*)(double);
    // Same order as fields(), since the loop below pairs the two by index.
    const Slot handlers[6] = {
        &lw_custom_color_gamut_dialog::onRed_CIE_x_changed,
        &lw_custom_color_gamut_dialog::onRed_CIE_y_changed,
        &lw_custom_color_gamut_dialog::onGreen_CIE_x_changed,
        &lw_custom_color_gamut_dialog::onGreen_CIE_y_changed,
        &lw_custom_color_gamut_dialog::onBlue_CIE_x_changed,
        &lw_custom_color_gamut_dialog::onBlue_CIE_y_changed,
    };
    const auto all = fields();
    for (int i = 0; i < 6; ++i)
        connect(all[i], &QDoubleSpinBox::valueChanged, this, handlers[i]);
    connect(ui->gamut_comboBox, &QComboBox::currentIndexChanged, this,
            &lw_custom_color_gamut_dialog::selected_gamut_changed);

    if (pMasterControl != nullptr)
        m_targetDisplay = pMasterControl->GetTargetDisplay();
    if (m_targetDisplay != nullptr)
        m_monitor = m_targetDisplay->pDDCMonitor;

    LW_gamut_graph *graph = ui->color_gamut_widget;
    graph->SetBlockUpdates(true);
    graph->SetHasAdjustablePoints(true);
    graph->SetOnlyAdjustRGB(true);
    graph->SetGraphLabelString(tr("CIE 1931 xy"));
    graph->SetShowGraphLabel(true);
    graph->SetShowXAxisLabel(true);
    graph->SetShowYAxisLabel(true);
    graph->SetBlockUpdates(false);

    if (m_monitor != nullptr && m_monitor->MonitorHasCorrectedGamutLimits()) {
        // A spin box clamps what it is given, so on such a monitor a blue x of 0.070 is loaded as
        // 0.080, whether it comes from a preset, the diagram or the caller.
        for (int i = 0; i < 6; ++i)
            all[i]->setRange(kCorrectedRanges[i].minimum, kCorrectedRanges[i].maximum);
    }

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

// Defined here because the header only declares the Ui class, and unique_ptr needs the complete
// type to delete it.
lw_custom_color_gamut_dialog::~lw_custom_color_gamut_dialog() = default;

std::array<QDoubleSpinBox *, 6> lw_custom_color_gamut_dialog::fields() const
{
    return {ui->red_x_doubleSpinBox,   ui->red_y_doubleSpinBox,  ui->green_x_doubleSpinBox,
            ui->green_y_doubleSpinBox, ui->blue_x_doubleSpinBox, ui->blue_y_doubleSpinBox};
}

std::array<double, 6> lw_custom_color_gamut_dialog::fieldValues() const
{
    std::array<double, 6> values;
    const auto all = fields();
    for (int i = 0; i < 6; ++i)
        values[i] = all[i]->value();
    return values;
}

// Flattened in the order of fields() and the preset rows, so all three can be loaded and compared
// index by index.
std::array<double, 6> lw_custom_color_gamut_dialog::nativeValues() const
{
    return {m_native[0].x, m_native[0].y, m_native[1].x,
            m_native[1].y, m_native[2].x, m_native[2].y};
}

void lw_custom_color_gamut_dialog::loadFields(const std::array<double, 6> &values)
{
    const auto all = fields();
    // Unless the caller has blocked them, the fields signal one by one, so diagram and list pass
    // through mixtures of old and new primaries until the last changed field settles them.
    for (int i = 0; i < 6; ++i)
        all[i]->setValue(values[i]);
}

void lw_custom_color_gamut_dialog::selectEntry(int itemData)
{
    const int index = ui->gamut_comboBox->findData(itemData);
    // An entry missing from the list, such as a withdrawn native one, leaves the selection alone.
    if (index >= 0)
        ui->gamut_comboBox->setCurrentIndex(index);
}

void lw_custom_color_gamut_dialog::SetMonitorNativeGamutData(bool given,
                                                             CCIEYxy monitor_native_color_gamut[])
{
    // Primaries that enclose no gamut are treated as none given.
    const bool valid = given && enclosesAGamut(monitor_native_color_gamut);
    ui->color_gamut_widget->SetMonitorNativeGamutData(valid, monitor_native_color_gamut);
    // On withdrawal m_native keeps its old values; this flag is what keeps them from being
    // matched.
    m_nativeGamutValid = valid;
    const int nativeIndex = ui->gamut_comboBox->findData(kNativeEntry);
    if (valid) {
        for (int i = 0; i < 3; ++i)
            m_native[i] = monitor_native_color_gamut[i];
        // Goes to the end of the list, not to the first place it has after construction, so
        // entries must be looked up by item data and not by a fixed index.
        if (nativeIndex < 0)
            ui->gamut_comboBox->addItem(tr("Native Gamut"), kNativeEntry);
    } else if (nativeIndex >= 0) {
        ui->gamut_comboBox->removeItem(nativeIndex);
    }
    ui->color_gamut_widget->SetShowMonitorNativeGamut(valid);
    // The note explains the native triangle; without one it has nothing to
    // explain.
    ui->label->setVisible(valid);
}

void lw_custom_color_gamut_dialog::SetGamutValues(CTargetValue::typeColorGamutType in_type,
                                                  CCIEYxy monitor_native_color_gamut[])
{
    const auto all = fields();
    // Holds the signals back so that six setValue calls lead to one redraw below, with the full
    // set of values.
    for (QDoubleSpinBox *field : all)
        field->blockSignals(true);
    if (in_type == CTargetValue::ColorGamutNative) {
        // Without valid native primaries the fields keep what they hold.
        if (m_nativeGamutValid)
            loadFields(nativeValues());
    } else if (in_type >= CTargetValue::ColorGamutSRGB && in_type <= CTargetValue::ColorGamutCRT) {
        // A preset's type is its row plus one, so type 3 reads row 2; GetGamutValues adds the one
        // back.
        const double *row = presets_gamuts[in_type - 1];
        loadFields({row[0], row[1], row[2], row[3], row[4], row[5]});
    } else if (in_type == CTargetValue::ColorGamutCustom) {
        // The array is read for the custom type alone and must then hold red, green and blue in
        // this order.
        const CCIEYxy *p = monitor_native_color_gamut;
        loadFields({p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y});
    }
    update_color_gamut_widget();
    for (QDoubleSpinBox *field : all)
        field->blockSignals(false);
}

void lw_custom_color_gamut_dialog::update_color_gamut_widget()
{
    const std::array<double, 6> v = fieldValues();
    CCIEYxy display[4] = {CCIEYxy(0.0, v[0], v[1]), CCIEYxy(0.0, v[2], v[3]),
                          CCIEYxy(0.0, v[4], v[5]), CCIEYxy(0.0, kWhiteX, kWhiteY)};
    ui->color_gamut_widget->SetMonitorData(true, display);
    ui->color_gamut_widget->SetShowGamutDisplay(true);

    // Without the blocker, selecting an entry would call selected_gamut_changed, which would load
    // the entry's own values over entered ones that merely match in thousandths.
    const QSignalBlocker blocker(ui->gamut_comboBox);
    bool presetMatched = false;
    for (int row = 0; row < kPresetGamutCount; ++row) {
        if (sameThousandths(v, presets_gamuts[row])) {
            selectEntry(row);
            presetMatched = true;
        }
    }
    const std::array<double, 6> native = nativeValues();
    // Tested after the presets, so a native gamut that also matches a preset is listed as native.
    // Custom is what remains when nothing matches.
    if (m_nativeGamutValid && sameThousandths(v, native.data()))
        selectEntry(kNativeEntry);
    else if (!presetMatched)
        selectEntry(kCustomEntry);
}

void lw_custom_color_gamut_dialog::selected_gamut_changed(int index)
{
    // Read once before loading, because loadFields can move the list's selection along the way.
    // The custom entry loads nothing and leaves the fields as they are.
    const int entry = ui->gamut_comboBox->itemData(index).toInt();
    if (entry >= 0 && entry < kPresetGamutCount) {
        const double *row = presets_gamuts[entry];
        loadFields({row[0], row[1], row[2], row[3], row[4], row[5]});
    } else if (entry == kNativeEntry) {
        loadFields(nativeValues());
    }
}

void lw_custom_color_gamut_dialog::gamut_dragging_point(int type, QPointF xy)
{
    const auto all = fields();
    if (type < 1 || type > 3)
        return;
    // Types 1, 2 and 3 are red, green and blue: type 2 gives index 2 for green x, and 3 for green
    // y.
    const int first = (type - 1) * 2;
    // The field may clamp the dragged coordinate to its range; the redraw uses the field's value,
    // so the corner stops at the limit.
    all[first]->setValue(xy.x());
    all[first + 1]->setValue(xy.y());
}

// The passed value is not needed: this handler and the other five reread all fields, so the
// triangle is built from one consistent set.
void lw_custom_color_gamut_dialog::onRed_CIE_x_changed(double)
{
    update_color_gamut_widget();
}

void lw_custom_color_gamut_dialog::onRed_CIE_y_changed(double)
{
    update_color_gamut_widget();
}

void lw_custom_color_gamut_dialog::onGreen_CIE_x_changed(double)
{
    update_color_gamut_widget();
}

void lw_custom_color_gamut_dialog::onGreen_CIE_y_changed(double)
{
    update_color_gamut_widget();
}

void lw_custom_color_gamut_dialog::onBlue_CIE_x_changed(double)
{
    update_color_gamut_widget();
}

void lw_custom_color_gamut_dialog::onBlue_CIE_y_changed(double)
{
    update_color_gamut_widget();
}

void lw_custom_color_gamut_dialog::GetGamutValues(CTargetValue::typeColorGamutType &in_type,
                                                  CCIEYxy monitor_custom_gamut[])
{
    const std::array<double, 6> v = fieldValues();
    for (int row = 0; row < kPresetGamutCount; ++row) {
        if (sameThousandths(v, presets_gamuts[row])) {
            in_type = static_cast<CTargetValue::typeColorGamutType>(row + 1);
            return;
        }
    }
    if (m_nativeGamutValid && v == nativeValues()) {
        in_type = CTargetValue::ColorGamutNative;
        return;
    }
    // Only this case writes the array, which needs room for three entries; for a preset or the
    // native gamut it stays untouched.
    in_type = CTargetValue::ColorGamutCustom;
    monitor_custom_gamut[0] = CCIEYxy(0.0, v[0], v[1]);
    monitor_custom_gamut[1] = CCIEYxy(0.0, v[2], v[3]);
    monitor_custom_gamut[2] = CCIEYxy(0.0, v[4], v[5]);
}

void lw_custom_color_gamut_dialog::my_accept()
{
    // Nothing is stored on OK. The fields keep their values after closing, and GetGamutValues
    // reads them from there.
    accept();
}
