/*
 * Edits one calibration target: white point, intensity, contrast ratio, gamma and colour gamut.
 * White point, gamut and custom curve go into m_target as soon as they are chosen, while gamma,
 * luminance and contrast reach it only in my_Accept(). InitDialogData() goes the other way and
 * loads the widgets from m_target, clicking radio buttons so that the group handlers run. The
 * white-point list is rebuilt with its signals blocked, so callers of InitWhitePointList() refresh
 * the caption themselves. On a monitor offering only native and sRGB, picking sRGB forces gamma
 * 2.2 and D65 and locks the white-point, contrast and gamma groups.
 */
#include "ui/dialogs/lw_edit_target_dialog.h"

#include "colour/xyz_rgb_transform.h"
#include "services/string_resource.h"
#include "ui/calibration/display_units.h"
#include "ui/dialogs/dialog_services.h"
#include "ui/dialogs/lw_custom_color_gamut_dialog.h"
#include "ui/dialogs/lw_custom_gamma_curve_dialog.h"
#include "ui/dialogs/lw_custom_white_point_dialog.h"
#include "ui_lw_edit_target_dialog.h"

#include <QButtonGroup>
#include <QMessageBox>
#include <QSignalBlocker>

#include <cmath>

namespace {

// Item data of the custom white-point entry; the fixed entries carry 0.
constexpr int kCustomWhitePointData = -1;

// The fixed colour temperatures of the white-point list, after the four
// daylight illuminants.
constexpr unsigned short kListKelvins[] = {4500, 5000, 5500, 6500, 7500, 9300};
// Row of D65 in the daylight illuminant table.
constexpr int kD65Row = 2;

// Each ratio is also the item data of its entry; the Default entry carries 0 instead.
constexpr int kContrastRatios[] = {500, 450, 400, 350, 300, 250, 200, 150, 100, 75, 50};

// String-table texts of the gamut list: Native, then sRGB to CRT.
constexpr unsigned int kGamutNativeText = 1000;
constexpr unsigned int kGamutCustomText = 1001;
// The constructor reads kGamutSRGBText + type - 1, so type 1 gets text 1002 and type 2 gets 1003.
// A gamut type added between sRGB and CRT needs its text at the matching place in the string
// table.
constexpr unsigned int kGamutSRGBText = 1002;
constexpr unsigned int kUseMeasuredIntensityQuestion = 155;

// Luminance limits of the intensity entry, cd/m2.
constexpr double kLowestLuminance = 40.0;
constexpr double kHighestLuminance = 800.0;
// A measured white dimmer than this is not offered as the target intensity.
constexpr double kLowestOfferedLuminance = 40.0;

constexpr double kSRGBGamma = 2.2;

const QString kBlankCircle = QStringLiteral(":/images/Resources/blank circle icon.png");
const QString kRedCircle = QStringLiteral(":/images/Resources/red circle icon.png");

int indexOfData(const QComboBox *box, qint64 data)
{
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i).toLongLong() == data)
            return i;
    }
    return -1;
}

} // namespace

// The pointer primaries must lead to three entries, which are read here. The order of the body
// matters: limits are set before values, and the lists are filled before InitDialogData() looks
// for the target's entries in them.
LW_edit_target_dialog::LW_edit_target_dialog(CTargetValue target,
                                             CDDCMonitor::typeColorGamutAdjustability adjustability,
                                             CCIEYxy *primaries, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LW_edit_target_dialogClass>())
    , m_intensityGroup(new QButtonGroup(this))
    , m_gammaGroup(new QButtonGroup(this))
    , m_target(target)
    , m_primaries {primaries[0], primaries[1], primaries[2]}
    , m_adjustability(adjustability)
{
    ui->setupUi(this);

    connect(ui->target_Edit_White_Point_pushButton, &QPushButton::clicked, this,
            &LW_edit_target_dialog::edit_white_point);
    connect(ui->target_Edit_Custom_Gamma_Curve_pushButton, &QPushButton::clicked, this,
            &LW_edit_target_dialog::edit_custom_gamma_curve);
    connect(ui->target_Edit_color_gamut_pushButton, &QPushButton::clicked, this,
            &LW_edit_target_dialog::edit_custom_color_gamut);
    connect(ui->target_reset_six_axis_color_pushButton, &QPushButton::clicked, this,
            &LW_edit_target_dialog::reset_six_axis_color);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &LW_edit_target_dialog::my_Accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_intensityGroup->addButton(ui->target_Intensity_Specific_Level_radioButton,
                                CTargetValue::IntensityValue);
    m_intensityGroup->addButton(ui->target_Intensity_Maximum_Possible_radioButton,
                                CTargetValue::IntensityMaximum);
    connect(m_intensityGroup, &QButtonGroup::idClicked, this,
            &LW_edit_target_dialog::IntensityButtonGroup);
    // Connected before the list is filled, so adding the first entry already calls
    // update_contrast_ratio(). Default carries 0, so that call only clears the black level.
    connect(ui->target_Contrast_Radio_comboBox, &QComboBox::currentIndexChanged, this,
            &LW_edit_target_dialog::update_contrast_ratio);
    connect(ui->target_Intensity_Specific_Level_doubleSpinBox, &QDoubleSpinBox::valueChanged, this,
            &LW_edit_target_dialog::update_contrast_ratio);

    ui->target_Contrast_Radio_comboBox->addItem(tr("Default"), 0);
    for (int ratio : kContrastRatios)
        ui->target_Contrast_Radio_comboBox->addItem(tr("%1:1").arg(ratio), ratio);

    ui->color_gamut_comboBox->addItem(gamutIcon(CTargetValue::ColorGamutNative),
                                      GetStringResource(kGamutNativeText),
                                      int(CTargetValue::ColorGamutNative));
    for (int type = CTargetValue::ColorGamutSRGB; type <= CTargetValue::ColorGamutCRT; ++type)
        ui->color_gamut_comboBox->addItem(gamutIcon(type),
                                          GetStringResource(kGamutSRGBText + type - 1), type);
    if (offersNativeAndSRGBOnly())
        ui->target_Edit_color_gamut_pushButton->setEnabled(false);

    m_gammaGroup->addButton(ui->target_Native_Gamma_radioButton, CTargetValue::GammaNative);
    m_gammaGroup->addButton(ui->target_Gamma_Value_radioButton, CTargetValue::GammaValue);
    m_gammaGroup->addButton(ui->target_DICOM_radioButton, CTargetValue::GammaDICOM);
    m_gammaGroup->addButton(ui->target_Custom_Curve_radioButton, CTargetValue::GammaCustom);
    m_gammaGroup->addButton(ui->target_BT1886_Curve_radioButton, CTargetValue::GammaBT1886);
    connect(m_gammaGroup, &QButtonGroup::idClicked, this, &LW_edit_target_dialog::GammaButtonGroup);
    connect(ui->target_DICOM_use_scale_factor_checkBox, &QCheckBox::stateChanged, this,
            &LW_edit_target_dialog::use_scale_factor_checkBox_stateChanged);
    connect(ui->target_white_point_comboBox, &QComboBox::currentIndexChanged, this,
            &LW_edit_target_dialog::target_white_point_comboBox_currentIndexChanged);
    // Connected only after the gamut entries are in. The first entry added becomes the current
    // one, and selected_gamut_changed() would then overwrite the target's gamut with Native before
    // InitDialogData() has read it.
    connect(ui->color_gamut_comboBox, &QComboBox::currentIndexChanged, this,
            &LW_edit_target_dialog::selected_gamut_changed);

    m_hasCustomWhitePoint = false;
    ui->target_Intensity_Specific_Level_units_label->setText(UILuminanceUnitsText());
    QDoubleSpinBox *intensity = ui->target_Intensity_Specific_Level_doubleSpinBox;
    const bool footLamberts = IsFootLambertsUnits();
    // The decimals come first because the spin box rounds its limits to the number of decimals in
    // force.
    intensity->setDecimals(footLamberts ? 2 : 1);
    intensity->setMaximum(CandelasToUIUnits(kHighestLuminance));
    intensity->setMinimum(CandelasToUIUnits(kLowestLuminance));
    intensity->setSingleStep(footLamberts ? 1.0 : 5.0);

    // Only the group is locked; InitDialogData() still shows the target's gamut in it.
    if (m_adjustability == CDDCMonitor::kNoGamutChoice)
        ui->color_gamut_groupBox->setEnabled(false);

    InitWhitePointList();
    InitDialogData();
    // InitWhitePointList() selects its row with signals blocked, so the change handler has not
    // written the caption.
    SetWhitePointCaption();

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

LW_edit_target_dialog::~LW_edit_target_dialog() = default;

// Such a monitor gets red marks on the other gamuts, no access to the custom gamut editor, and
// locked settings under sRGB.
bool LW_edit_target_dialog::offersNativeAndSRGBOnly() const
{
    return m_adjustability == CDDCMonitor::kNativeAndSRGBOnly
        || m_adjustability == CDDCMonitor::kNativeAndSRGBOnly2;
}

QIcon LW_edit_target_dialog::gamutIcon(int gamutType) const
{
    // The red mark tells that the monitor cannot show that gamut; the entry
    // stays selectable.
    const bool unsupported = offersNativeAndSRGBOnly() && gamutType > CTargetValue::ColorGamutSRGB;
    return QIcon(unsupported ? kRedCircle : kBlankCircle);
}

// Uses click() rather than setChecked() because only a click makes the group send idClicked and so
// run its handler, even for a button that is already checked. Qt ignores a click on a disabled
// button. The fallback serves a stored type that no button stands for, and must itself be an id in
// the group.
void LW_edit_target_dialog::clickButton(QButtonGroup *group, int id, int fallback)
{
    QAbstractButton *button = group->button(id);
    if (button == nullptr)
        button = group->button(fallback);
    button->click();
}

// The rows of the combo box and of m_whitePoints must stay in step, since the handlers use the
// combo index to look up the white point. The daylight illuminants come first, then the kelvin
// list, one more fixed entry and, if needed, the custom one.
void LW_edit_target_dialog::InitWhitePointList()
{
    // Has to be reset together with the lists: were it still true, SetCustomWhitePoint() would
    // overwrite the last fixed entry instead of appending a row.
    m_hasCustomWhitePoint = false;
    const QSignalBlocker blocker(ui->target_white_point_comboBox);
    ui->target_white_point_comboBox->clear();
    m_whitePoints.clear();

    for (const DaylightIlluminant &row : gDaylightIlluminant_tbl)
        m_whitePoints.append(CColorTemperature(_CIExy {row.x, row.y}));
    for (unsigned short kelvin : kListKelvins)
        m_whitePoints.append(CColorTemperature(kelvin));
    m_whitePoints.append(CColorTemperature(static_cast<unsigned short>(0)));
    for (const CColorTemperature &white : m_whitePoints)
        ui->target_white_point_comboBox->addItem(white.GetCaptionStr(), 0);

    // The custom row goes in before the search below, so that a white outside the fixed entries is
    // found as well. A target equal to a fixed entry leaves the rebuilt list without a custom row.
    if (IsCustomWhitePoint(m_target.whitePoint))
        SetCustomWhitePoint(m_target.whitePoint);

    for (int i = 0; i < m_whitePoints.size(); ++i) {
        if (m_whitePoints[i] == m_target.whitePoint) {
            ui->target_white_point_comboBox->setCurrentIndex(i);
            break;
        }
    }
}

bool LW_edit_target_dialog::IsCustomWhitePoint(CColorTemperature white) const
{
    for (const CColorTemperature &entry : m_whitePoints) {
        if (entry == white)
            return false;
    }
    return true;
}

void LW_edit_target_dialog::SetCustomWhitePoint(const CColorTemperature &white)
{
    // There is at most one custom row and it is the last, so a new white replaces the old one
    // without touching the combo box.
    if (m_hasCustomWhitePoint) {
        m_whitePoints.last() = white;
        return;
    }
    ui->target_white_point_comboBox->addItem(tr("Custom"), kCustomWhitePointData);
    m_whitePoints.append(white);
    m_hasCustomWhitePoint = true;
}

void LW_edit_target_dialog::target_white_point_comboBox_currentIndexChanged(int index)
{
    if (index >= 0 && index < m_whitePoints.size()) {
        m_target.whitePoint = m_whitePoints[index];
        // Native goes with maximum intensity. The type stays at maximum when another white point
        // is chosen afterwards.
        if (m_target.whitePoint.isNative())
            m_target.intensityType = CTargetValue::IntensityMaximum;
    }
    SetWhitePointCaption();
    clickButton(m_intensityGroup, m_target.intensityType, CTargetValue::IntensityValue);
    Enable_state_intensity_radio_buttons();
}

// Goes by the current row and not by m_target, so the list must be up to date before the call.
// Native locks both the specific level and the white-point editor.
void LW_edit_target_dialog::Enable_state_intensity_radio_buttons()
{
    const int index = ui->target_white_point_comboBox->currentIndex();
    const bool native =
        index >= 0 && index < m_whitePoints.size() && m_whitePoints[index].isNative();
    ui->target_Intensity_Specific_Level_radioButton->setEnabled(!native);
    ui->target_Edit_White_Point_pushButton->setEnabled(!native);
}

void LW_edit_target_dialog::SetWhitePointCaption()
{
    const CColorTemperature &white = m_target.whitePoint;
    if (white.isNative()) {
        ui->target_white_point_color_temp_label->setText(QStringLiteral("-"));
        ui->target_white_point_CIE_xy_label->setText(QStringLiteral("-"));
        return;
    }
    // The sign of the distance is dropped, so -0.0032 shows as 0.0032. %L writes numbers the
    // locale's way: 6500 reads 6,500 in US English.
    ui->target_white_point_color_temp_label->setText(
        QStringLiteral("%L1 K (%L2 %3 uv)")
            .arg(int(white.colorTemperature()))
            .arg(std::abs(white.locusDistance()), 0, 'f', 4)
            .arg(QChar(0x0394)));
    ui->target_white_point_CIE_xy_label->setText(
        QStringLiteral("x=%L1 y=%L2").arg(white.x(), 0, 'f', 4).arg(white.y(), 0, 'f', 4));
}

void LW_edit_target_dialog::IntensityButtonGroup(int value)
{
    const bool specific = value == CTargetValue::IntensityValue;
    ui->target_Intensity_Specific_Level_doubleSpinBox->setEnabled(specific);
    ui->target_Intensity_Specific_Level_units_label->setEnabled(specific);
    update_contrast_ratio();
}

// The black level is the white luminance divided by the ratio, so it needs both a specific level
// and a real ratio: 120 cd/m2 at 500:1 gives 0.24 cd/m2. With maximum intensity or the Default
// ratio the label is emptied. The entry is in the user's unit and is converted before the
// division.
void LW_edit_target_dialog::update_contrast_ratio()
{
    const int ratio = ui->target_Contrast_Radio_comboBox->currentData().toInt();
    if (m_intensityGroup->checkedId() != CTargetValue::IntensityValue || ratio <= 0) {
        ui->target_Contrast_BlackLevel_label->clear();
        return;
    }
    const double luminance =
        UIUnitsToCandelas(ui->target_Intensity_Specific_Level_doubleSpinBox->value());
    ui->target_Contrast_BlackLevel_label->setText(
        tr("Black Level: ") + CandelasToDisplayText(luminance / ratio, 2, true));
}

// Leaves m_target alone, as my_Accept() reads the checked button. The scale factor can be edited
// only with DICOM chosen and its check box set.
void LW_edit_target_dialog::GammaButtonGroup(int value)
{
    const bool dicom = value == CTargetValue::GammaDICOM;
    ui->target_DICOM_use_scale_factor_checkBox->setEnabled(dicom);
    ui->target_DICOM_scale_factor_doubleSpinBox->setEnabled(
        dicom && ui->target_DICOM_use_scale_factor_checkBox->isChecked());
    ui->target_gamma_doubleSpinBox->setEnabled(value == CTargetValue::GammaValue);
    ui->target_Edit_Custom_Gamma_Curve_pushButton->setEnabled(value == CTargetValue::GammaCustom);
}

void LW_edit_target_dialog::use_scale_factor_checkBox_stateChanged(int state)
{
    ui->target_DICOM_scale_factor_doubleSpinBox->setEnabled(state == Qt::Checked);
}

void LW_edit_target_dialog::InitDialogData()
{
    QComboBox *contrast = ui->target_Contrast_Radio_comboBox;
    int contrastIndex = indexOfData(contrast, m_target.contrastRatio);
    // A stored ratio that the list lacks, such as 120, shows as Default, and my_Accept() then
    // stores 0.
    if (contrastIndex < 0)
        contrastIndex = indexOfData(contrast, 0);
    contrast->setCurrentIndex(contrastIndex);

    ui->target_gamma_doubleSpinBox->setValue(m_target.gamma);
    ui->target_DICOM_scale_factor_doubleSpinBox->setValue(m_target.dicomScaleFactor);
    ui->target_DICOM_use_scale_factor_checkBox->setChecked(m_target.useDicomScaleFactor);
    // The spin box keeps the value within its limits, so a stored 30 cd/m2 shows as the 40 cd/m2
    // minimum and is saved as that when the dialog is accepted.
    ui->target_Intensity_Specific_Level_doubleSpinBox->setValue(
        CandelasToUIUnits(m_target.luminance));

    // The clicks come after the values. Setting the check box can enable the scale factor through
    // its own handler whatever the gamma type, and GammaButtonGroup() then puts that right.
    clickButton(m_gammaGroup, m_target.gammaType, CTargetValue::GammaValue);
    clickButton(m_intensityGroup, m_target.intensityType, CTargetValue::IntensityValue);

    Enable_state_intensity_radio_buttons();
    // Has to come before the search, or a custom gamut would find no entry and fall back to
    // Native.
    add_custom_color_gamut_point_item();
    // A gamut type no entry stands for (a damaged or foreign file) becomes
    // the record's default, Native.
    int gamutIndex = indexOfData(ui->color_gamut_comboBox, m_target.colorGamutType);
    if (gamutIndex < 0) {
        m_target.colorGamutType = CTargetValue::ColorGamutNative;
        gamutIndex = indexOfData(ui->color_gamut_comboBox, CTargetValue::ColorGamutNative);
    }
    // A change of row runs selected_gamut_changed(), which applies the sRGB lock on a monitor
    // offering only native and sRGB.
    ui->color_gamut_comboBox->setCurrentIndex(gamutIndex);

    ui->target_six_axis_color_label->setText(m_target.GetSixAxisColorValuesString(true));
    ui->target_reset_six_axis_color_pushButton->setEnabled(m_target.HasSixAxisColorOffsetValue());
}

void LW_edit_target_dialog::add_custom_color_gamut_point_item()
{
    QComboBox *gamut = ui->color_gamut_comboBox;
    const int customIndex = indexOfData(gamut, CTargetValue::ColorGamutCustom);
    // The custom entry is added only for a target that uses it. Removing it can change the current
    // row and so run selected_gamut_changed(), unless the caller has blocked the list's signals.
    if (m_target.colorGamutType == CTargetValue::ColorGamutCustom) {
        if (customIndex < 0)
            gamut->addItem(gamutIcon(CTargetValue::ColorGamutCustom),
                           GetStringResource(kGamutCustomText),
                           int(CTargetValue::ColorGamutCustom));
    } else if (customIndex >= 0) {
        gamut->removeItem(customIndex);
    }
}

void LW_edit_target_dialog::selected_gamut_changed(int index)
{
    if (index < 0)
        return;
    m_target.colorGamutType = static_cast<CTargetValue::typeColorGamutType>(
        ui->color_gamut_comboBox->itemData(index).toInt());
    if (!offersNativeAndSRGBOnly())
        return;
    const bool sRGB = m_target.colorGamutType == CTargetValue::ColorGamutSRGB;
    if (sRGB) {
        ui->target_Gamma_Value_radioButton->click();
        ui->target_gamma_doubleSpinBox->setValue(kSRGBGamma);
        const DaylightIlluminant &d65 = gDaylightIlluminant_tbl[kD65Row];
        // The white point goes into m_target first because InitWhitePointList() selects the row
        // equal to it. It is built from the table row in the same way as the list's own D65 entry,
        // so it is not taken for a custom white.
        m_target.whitePoint = CColorTemperature(_CIExy {d65.x, d65.y});
        InitWhitePointList();
        // The list is rebuilt without its change signal: the captions and the
        // intensity buttons follow the new white point here.
        SetWhitePointCaption();
        Enable_state_intensity_radio_buttons();
    }
    // Leaving sRGB only unlocks the groups; gamma 2.2 and D65 stay until the user changes them.
    ui->target_WhitePoint_groupBox->setEnabled(!sRGB);
    ui->target_ContrastRatio_groupBox->setEnabled(!sRGB);
    ui->target_Gamma_groupBox->setEnabled(!sRGB);
}

void LW_edit_target_dialog::reset_six_axis_color()
{
    for (unsigned int axis = 0; axis < CTargetValue::kSixAxisCount; ++axis) {
        (void)m_target.SetSixAxisColorHueOffsetValue(axis, 0);
        (void)m_target.SetSixAxisColorSaturationOffsetValue(axis, 0);
        (void)m_target.SetSixAxisColorOffsetOffsetValue(axis, 0);
    }
    InitDialogData();
    // The reload cannot click the buttons of the groups that sRGB locks on a
    // monitor offering only native and sRGB, and would leave the gamma entry
    // at the copy's value; the lock is applied again.
    if (offersNativeAndSRGBOnly() && m_target.colorGamutType == CTargetValue::ColorGamutSRGB)
        selected_gamut_changed(ui->color_gamut_comboBox->currentIndex());
}

void LW_edit_target_dialog::edit_white_point()
{
    LW_Custom_White_Point_Dialog editor(m_target.whitePoint, dialogServices().testPatternWindow());
    if (editor.exec() != QDialog::Accepted)
        return;
    // The new white point is kept whatever the answer to the intensity question below.
    m_target.whitePoint = editor.GetWhitePoint();
    InitWhitePointList();
    SetWhitePointCaption();

    const double measured = editor.GetMeasuredIntensity();
    // The negated test also turns away NaN, and a white of exactly 40 cd/m2 is not offered either.
    if (!(measured > kLowestOfferedLuminance))
        return;
    const QString question = GetStringResource(kUseMeasuredIntensityQuestion)
                                 .arg(CandelasToDisplayText(measured, 1, true));
    if (QMessageBox::question(this, GetStringResource(StringResourceId::kApplicationName), question,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The spin box caps the value at 800 cd/m2. The type is stored as well as clicked because a
    // later change of white point clicks the button that m_target names.
    ui->target_Intensity_Specific_Level_doubleSpinBox->setValue(CandelasToUIUnits(measured));
    m_target.intensityType = CTargetValue::IntensityValue;
    ui->target_Intensity_Specific_Level_radioButton->click();
}

void LW_edit_target_dialog::edit_custom_gamma_curve()
{
    LW_Custom_Gamma_Curve_Dialog editor;
    editor.SetCustomTargetSpline(m_target.customCurve);
    editor.SetCustomTargetCurveType(m_target.customCurveType);
    if (editor.exec() != QDialog::Accepted)
        return;
    if (editor.GetCustomTargetSpline() != m_target.customCurve) {
        m_target.customCurve = editor.GetCustomTargetSpline();
        m_target.customCurveType = editor.GetCustomTargetCurveType();
    }
}

void LW_edit_target_dialog::edit_custom_color_gamut()
{
    lw_custom_color_gamut_dialog editor;
    // Without the monitor's primaries the native entry would stand for
    // nothing, so it is not offered.
    editor.SetMonitorNativeGamutData(m_primaries[0].x > 0.0, m_primaries);
    CCIEYxy custom[3];
    m_target.GetCustomColorGamutValues(custom[0], custom[1], custom[2]);
    editor.SetGamutValues(m_target.colorGamutType, custom);
    if (editor.exec() != QDialog::Accepted)
        return;

    CTargetValue::typeColorGamutType type = m_target.colorGamutType;
    editor.GetGamutValues(type, custom);
    m_target.colorGamutType = type;
    // When a standard gamut was chosen, the custom primaries already in m_target stay as they
    // were.
    if (type == CTargetValue::ColorGamutCustom)
        m_target.SetCustomColorGamutValues(custom[0], custom[1], custom[2]);

    {
        // Removing the custom entry while it is current makes the combo box move to another row.
        // Without the blocker selected_gamut_changed() would store that row's gamut over the one
        // just taken from the editor.
        const QSignalBlocker blocker(ui->color_gamut_comboBox);
        add_custom_color_gamut_point_item();
    }
    ui->color_gamut_comboBox->setCurrentIndex(
        indexOfData(ui->color_gamut_comboBox, m_target.colorGamutType));
}

void LW_edit_target_dialog::my_Accept()
{
    // With no button checked checkedId() is -1 and the type in m_target stands. Ids given to the
    // buttons must therefore be above 0 to be stored.
    if (m_gammaGroup->checkedId() > 0)
        m_target.gammaType = static_cast<CTargetValue::typeGammaCurve>(m_gammaGroup->checkedId());
    m_target.gamma = ui->target_gamma_doubleSpinBox->value();
    m_target.dicomScaleFactor = ui->target_DICOM_scale_factor_doubleSpinBox->value();
    m_target.useDicomScaleFactor = ui->target_DICOM_use_scale_factor_checkBox->isChecked();
    m_target.contrastRatio = quint32(ui->target_Contrast_Radio_comboBox->currentData().toInt());
    // Stored for maximum intensity too, so the level is still there when the user returns to a
    // specific one.
    m_target.luminance =
        UIUnitsToCandelas(ui->target_Intensity_Specific_Level_doubleSpinBox->value());
    if (m_intensityGroup->checkedId() > 0)
        m_target.intensityType =
            static_cast<CTargetValue::typeIntensity>(m_intensityGroup->checkedId());
    accept();
}
