// The target editor: every control loads from the target and goes back into
// it on OK, a damaged file's types open with the defaults, the white-point
// list, intensity and black level, the gamut rules of monitors that offer
// only native and sRGB, the six-axis reset, and the three sub-editors
// answered as the user would.

#include "colour/preferences.h"
#include "colour/tone_curves.h"
#include "dialog_test_support.h"
#include "reading_sensor.h"
#include "scripted_dialog_services.h"
#include "test_controller.h"
#include "ui/calibration/display_units.h"
#include "ui/dialogs/lw_custom_color_gamut_dialog.h"
#include "ui/dialogs/lw_custom_gamma_curve_dialog.h"
#include "ui/dialogs/lw_custom_white_point_dialog.h"
#include "ui/dialogs/lw_edit_target_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using Adjustability = CDDCMonitor::typeColorGamutAdjustability;

// The lookups from here to blackLevelText reach the dialog's widgets by object name, so renaming a
// widget in the form breaks the tests that use that name.
QRadioButton *radio(QWidget &d, const char *name)
{
    return child<QRadioButton>(d, name);
}

QComboBox *whiteList(QWidget &d)
{
    return child<QComboBox>(d, "target_white_point_comboBox");
}
QComboBox *contrastList(QWidget &d)
{
    return child<QComboBox>(d, "target_Contrast_Radio_comboBox");
}
QComboBox *gamutList(QWidget &d)
{
    return child<QComboBox>(d, "color_gamut_comboBox");
}
QDoubleSpinBox *intensitySpin(QWidget &d)
{
    return child<QDoubleSpinBox>(d, "target_Intensity_Specific_Level_doubleSpinBox");
}
// Reads the label's text at the moment of the call, so a test has to make its changes to the
// intensity or the ratio first.
QString blackLevelText(QWidget &d)
{
    return child<QLabel>(d, "target_Contrast_BlackLevel_label")->text();
}

// The position in this array is the number of the gamma type the radio button stands for, so
// kGammaRadios[3] is the button of GammaDICOM. No button belongs to 0, and its null slot must not
// be passed to radio().
const char *const kGammaRadios[6] = {nullptr,
                                     "target_Native_Gamma_radioButton",
                                     "target_Gamma_Value_radioButton",
                                     "target_DICOM_radioButton",
                                     "target_Custom_Curve_radioButton",
                                     "target_BT1886_Curve_radioButton"};

// Returns the checked button's index in kGammaRadios, which can be compared directly with
// int(target.gammaType). The result is -1 when none of the five is checked, a number no gamma type
// in the rows of controlsLoadAndStore uses.
int checkedGamma(QWidget &d)
{
    // Starts at 1 because slot 0 holds a null name.
    for (int id = 1; id <= 5; ++id) {
        if (radio(d, kGammaRadios[id])->isChecked())
            return id;
    }
    return -1;
}

// Answers with the numbers of the intensity types themselves, 1 for IntensityMaximum and 3 for
// IntensityValue, so tests compare it with int(target.intensityType). There is no button for 2,
// and -1 means neither button is checked.
int checkedIntensity(QWidget &d)
{
    if (radio(d, "target_Intensity_Maximum_Possible_radioButton")->isChecked())
        return 1;
    if (radio(d, "target_Intensity_Specific_Level_radioButton")->isChecked())
        return 3;
    return -1;
}

// Goes through the button box and not through accept(), so the route from the OK button to the
// stored target is tested as well. Most controls reach GetTargetValue() only after this call.
void clickOk(QWidget &d)
{
    clickButtonBox(d, QDialogButtonBox::Ok);
}

// Chooses the entry by its item data, as a change of the current index and not as a mouse click.
// findData() returns the first match, and -1 if there is none, which would leave the box without a
// selection. The presets of the white-point list share the value 0, so tests pick those by text or
// index.
void selectData(QComboBox *box, int data)
{
    box->setCurrentIndex(box->findData(data));
}

// Builds a white point from chromaticity coordinates. This is not the same as one built from
// kelvins: the D entries of the white-point list are chromaticities, while entries such as 6500K
// are temperatures.
CColorTemperature fromXy(double x, double y)
{
    return CColorTemperature(_CIExy {x, y});
}

// The starting target of the tests. They change just the fields they are about, so an altered
// value here shifts the expectations of many tests, for example the text D65 and gamma type 2.
CTargetValue photoEditing()
{
    CTargetValue t;
    t.name = QStringLiteral("Photo Editing");
    t.whitePoint = fromXy(0.3127, 0.329);
    t.luminance = 140;
    t.intensityType = CTargetValue::IntensityValue;
    t.gammaType = CTargetValue::GammaValue;
    // The sRGB lock also forces 2.2. Tests of the lock must therefore set another gamma first, or
    // they could not tell a forced value from one left alone.
    t.gamma = 2.2;
    // A ratio of 0 is the "Default" entry of the contrast list, for which no black level is shown.
    t.contrastRatio = 0;
    return t;
}

// Builds the curve afresh on each call. Tests rely on two results comparing equal, once in the
// target and once in the expectation.
CSpline srgbCurve()
{
    CSpline curve;
    (void)CreatesRGBCurveSpline(&curve);
    return curve;
}

// Callers keep the array in a local declared before the dialog, because the dialog receives only
// the bare pointer from data(). Locals are destroyed in reverse order, so the array outlives the
// dialog.
std::array<CCIEYxy, 3> noPrimaries()
{
    return {};
}

} // namespace

// QtTest runs the private slots as tests, except for the _data slots, which supply rows, and the
// three fixture slots. init() and cleanup() surround every single row, so each row starts with new
// preferences and a new controller. The dialogs take no preferences as an argument, so the fixture
// has to be in place before one is built.
class TestEditTargetDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void gamutIcons_data();
    void gamutIcons();
    void controlsLoadAndStore_data();
    void controlsLoadAndStore();
    void editedControlsReachTheTarget();
    void contrastNotInTheList();
    void damagedFileOpensWithDefaults_data();
    void damagedFileOpensWithDefaults();
    void whitePointList();
    void customWhitePointEntry();
    void choosingNative();
    void blackLevel_data();
    void blackLevel();
    void footLamberts();
    void sRGBOnMonitorsOfferingOnlyNativeAndSRGB_data();
    void sRGBOnMonitorsOfferingOnlyNativeAndSRGB();
    void sRGBTargetOpensLockedToItsCurve();
    void noGamutChoice();
    void sixAxisReset();
    void sixAxisResetKeepsTheSRGBCurve_data();
    void sixAxisResetKeepsTheSRGBCurve();
    void editWhitePoint_data();
    void editWhitePoint();
    void editCustomCurve_data();
    void editCustomCurve();
    void editGamut();
    void gamutEditorOffersNativeOnlyWithPrimaries_data();
    void gamutEditorOffersNativeOnlyWithPrimaries();

private:
    // Not a slot, so QtTest does not run it as a test. A test may call it again to replace what
    // init() set up, as long as no dialog exists yet.
    void useUnits(unsigned char units);

    // One directory for the whole run. It serves as HOME and holds the crafted target file, and it
    // is removed with the test object.
    QTemporaryDir m_home;
    // Owned here, while the controller keeps a raw pointer to it. Members are destroyed in reverse
    // order of declaration, so the controller must stay declared after the preferences.
    std::unique_ptr<CPreferences> m_preferences;
    std::unique_ptr<TestController> m_control;
};

void TestEditTargetDialog::initTestCase()
{
    // Without a valid directory HOME would be set to an unusable path, so the run stops here.
    QVERIFY(m_home.isValid());
    // Keeps whatever is looked up through HOME inside the temporary directory, away from the
    // settings of the user who runs the tests.
    qputenv("HOME", m_home.path().toLocal8Bit());
    // Texts with grouped digits and decimal points depend on the locale. whitePointList expects
    // "6,500 K", which would read differently under, say, a German locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestEditTargetDialog::init()
{
    // 0 selects cd/m2, the unit form() finds on the intensity label. footLamberts() is the one
    // test that switches to 1.
    useUnits(0);
}

void TestEditTargetDialog::cleanup()
{
    // The controller goes first, because it still points to the preferences.
    m_control.reset();
    m_preferences.reset();
}

// Rebuilds preferences and controller as a pair. The order matters: the old controller has to be
// gone before the assignment below destroys the preferences it points to.
void TestEditTargetDialog::useUnits(unsigned char units)
{
    m_control.reset();
    m_preferences = std::make_unique<CPreferences>();
    // Keeps a test's units from being saved when the preferences are destroyed, so that they
    // cannot reach a later test through the settings.
    m_preferences->SetWritePreferencesOnClose(false);
    m_preferences->SetLuminanceUnits(units);
    m_control = std::make_unique<TestController>();
    // Passes a borrowed pointer; m_preferences remains the owner.
    m_control->preferences = m_preferences.get();
}

// Checks what does not depend on the user's choices: window properties, pictures, list contents
// and the unit. The target is a plain preset one, so neither list has a "Custom" entry here.
void TestEditTargetDialog::form()
{
    auto primaries = noPrimaries();
    LW_edit_target_dialog dialog(photoEditing(), CDDCMonitor::kAllGamutPresetsAndCustom,
                                 primaries.data());
    QCOMPARE(dialog.objectName(), QStringLiteral("LW_edit_target_dialogClass"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Calibration Target"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // With this constraint the layout fixes the window at its size hint, so the user cannot resize
    // it.
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    // A label whose image resource is missing has a null pixmap and raises no other error. The
    // picture's name is the failure message, since the loop would otherwise not tell which one is
    // absent.
    for (const char *picture : {"target_WhitePoint_picture_label", "target_Intensity_picture_label",
                                "target_ContrastRatio_picture_label", "target_Gamma_picture_label",
                                "color_gamut_picture_label", "six_axis_picture_label"})
        QVERIFY2(!child<QLabel>(dialog, picture)->pixmap().isNull(), picture);

    QComboBox *contrast = contrastList(dialog);
    // The order is the order of the entries. Each text but the first is derived from the number,
    // so 450 must appear as "450:1"; entry 0 is left out because it reads "Default" and not "0:1".
    const QList<int> ratios = {0, 500, 450, 400, 350, 300, 250, 200, 150, 100, 75, 50};
    QCOMPARE(contrast->count(), int(ratios.size()));
    QCOMPARE(contrast->itemText(0), QStringLiteral("Default"));
    for (int i = 0; i < contrast->count(); ++i) {
        QCOMPARE(contrast->itemData(i).toInt(), ratios[i]);
        if (i > 0)
            QCOMPARE(contrast->itemText(i), QStringLiteral("%1:1").arg(ratios[i]));
    }

    // The position is at the same time the number of the gamut type stored as item data, so DCI is
    // 5 and ECI/NTSC(1953) is 6. The order of these texts must therefore follow the enumeration.
    // Custom is 9 and appears only for a target that uses it.
    const QStringList gamuts = {"Native (Full)", "sRGB", "AdobeRGB",       "EBU/ITU (PAL/SECAM)",
                                "SMPTE-C",       "DCI",  "ECI/NTSC(1953)", "ColorMatch (P22-EBU)",
                                "CRT Display"};
    QCOMPARE(gamutList(dialog)->count(), int(gamuts.size()));
    for (int i = 0; i < gamuts.size(); ++i) {
        QCOMPARE(gamutList(dialog)->itemText(i), gamuts[i]);
        QCOMPARE(gamutList(dialog)->itemData(i).toInt(), i);
    }
    QCOMPARE(child<QLabel>(dialog, "target_Intensity_Specific_Level_units_label")->text(),
             QStringLiteral("cd/m2"));
}

// A row gives the monitor's adjustability as a number, the first gamut to be marked red and the
// state of the edit button. With firstRed at 2, native (0) and sRGB (1) stay blank, and everything
// from AdobeRGB to Custom is red.
void TestEditTargetDialog::gamutIcons_data()
{
    QTest::addColumn<int>("adjustability");
    QTest::addColumn<int>("firstRed"); // item data of the first red entry; 99 for none
    QTest::addColumn<bool>("editEnabled");
    // No gamut can be chosen here, yet no entry is red and the button itself counts as enabled. It
    // is the group around it that is switched off.
    QTest::newRow("no choice") << 0 << 99 << true;
    QTest::newRow("native and sRGB (1)") << 1 << 2 << false;
    QTest::newRow("native and sRGB (2)") << 2 << 2 << false;
    QTest::newRow("everything") << 3 << 99 << true;
}

// Compares the icons pixel by pixel with the two resource images, and checks the group and its
// edit button for each kind of monitor.
void TestEditTargetDialog::gamutIcons()
{
    QFETCH(int, adjustability);
    QFETCH(int, firstRed);
    QFETCH(bool, editEnabled);
    CTargetValue target = photoEditing();
    // Makes the list carry its extra "Custom" entry, so that its icon is checked too.
    target.colorGamutType = CTargetValue::ColorGamutCustom;
    auto primaries = noPrimaries();
    LW_edit_target_dialog dialog(target, static_cast<Adjustability>(adjustability),
                                 primaries.data());
    const QImage blank(QStringLiteral(":/images/Resources/blank circle icon.png"));
    const QImage red(QStringLiteral(":/images/Resources/red circle icon.png"));
    // Has to come before the comparisons: if neither resource could be loaded, null images might
    // be compared with each other and the test would prove nothing.
    QVERIFY(!blank.isNull() && !red.isNull());
    QComboBox *box = gamutList(dialog);
    QCOMPARE(box->itemData(box->count() - 1).toInt(), 9);
    QCOMPARE(box->itemText(box->count() - 1), QStringLiteral("Custom"));
    for (int i = 0; i < box->count(); ++i) {
        // QImage's comparison also requires equal size and format. The icon is therefore rendered
        // at the size of the blank image and converted to that image's format, as is the red one
        // below.
        const QImage shown =
            box->itemIcon(i).pixmap(blank.size()).toImage().convertToFormat(blank.format());
        // With firstRed at 2, item 1 gives false and items 2 to 9 give true. With 99 the condition
        // is false for every entry, since the highest item data is 9.
        const bool isRed = box->itemData(i).toInt() >= firstRed;
        QVERIFY2(shown == (isRed ? red.convertToFormat(blank.format()) : blank),
                 qPrintable(box->itemText(i)));
    }
    // Without a gamut choice the whole group is off, the button with it.
    auto *group = child<QGroupBox>(dialog, "color_gamut_groupBox");
    // isEnabled() on the button would be false whenever the group is disabled. isEnabledTo(group)
    // leaves the group out of account and reports the button's own state, which is why the "no
    // choice" row can expect true.
    QCOMPARE(group->isEnabled(), adjustability != 0);
    QCOMPARE(child<QPushButton>(dialog, "target_Edit_color_gamut_pushButton")->isEnabledTo(group),
             editEnabled);
}

// The rows are chosen so that together they use the five gamma types, both intensity types, and
// white points given as chromaticity, as kelvins and as native. Each target must already be
// consistent, or the dialog would adjust it and the round trip would not return it unchanged.
void TestEditTargetDialog::controlsLoadAndStore_data()
{
    QTest::addColumn<CTargetValue>("target");
    QTest::addColumn<QString>("whiteText");

    QTest::newRow("photo editing") << photoEditing() << "D65";

    CTargetValue dicom = photoEditing();
    // Matches none of the presets, so the list has to show "Custom".
    dicom.whitePoint = fromXy(0.292, 0.321);
    dicom.intensityType = CTargetValue::IntensityMaximum;
    // Luminance and gamma have no effect on this target, which uses maximum intensity and DICOM.
    // They differ from the base values to show that the disabled controls still load them and give
    // them back.
    dicom.luminance = 80;
    dicom.gammaType = CTargetValue::GammaDICOM;
    dicom.gamma = 1.8;
    dicom.dicomScaleFactor = 0.75;
    dicom.useDicomScaleFactor = true;
    dicom.contrastRatio = 300;
    QTest::newRow("DICOM with scale factor, custom white") << dicom << "Custom";

    CTargetValue native = photoEditing();
    // Zero kelvins stands for the native white. The cast picks the constructor that takes a
    // temperature.
    native.whitePoint = CColorTemperature(static_cast<unsigned short>(0));
    // Needed for a native white, because the dialog allows no specific intensity with it. With
    // IntensityValue this row would not come back unchanged.
    native.intensityType = CTargetValue::IntensityMaximum;
    native.gammaType = CTargetValue::GammaNative;
    QTest::newRow("native white and gamma") << native << "Native";

    CTargetValue bt1886 = photoEditing();
    // A white point given as 5000 K has to select "5000K" and not its neighbour D50, which is a
    // chromaticity.
    bt1886.whitePoint = CColorTemperature(static_cast<unsigned short>(5000));
    bt1886.gammaType = CTargetValue::GammaBT1886;
    bt1886.luminance = 80;
    bt1886.contrastRatio = 50;
    bt1886.colorGamutType = CTargetValue::ColorGamutDCI;
    QTest::newRow("BT.1886 at 5000 K, DCI") << bt1886 << "5000K";

    CTargetValue custom = photoEditing();
    custom.whitePoint = CColorTemperature(static_cast<unsigned short>(9300));
    custom.gammaType = CTargetValue::GammaCustom;
    custom.customCurve = srgbCurve();
    // The curve and its type are separate fields and are set together; both must survive OK.
    custom.customCurveType = CTargetValue::CustomCurveSRGB;
    custom.luminance = 800;
    custom.contrastRatio = 500;
    custom.colorGamutType = CTargetValue::ColorGamutCustom;
    custom.SetCustomColorGamutValues(CCIEYxy(0, 0.66, 0.32), CCIEYxy(0, 0.25, 0.68),
                                     CCIEYxy(0, 0.14, 0.07));
    (void)custom.SetSixAxisColorHueOffsetValue(2, 5);
    QTest::newRow("custom curve and gamut, six-axis") << custom << "9300K";
}

// First compares the controls with the loaded target, including which of them are enabled. Then it
// presses OK without touching anything, and the result must equal the target that went in.
void TestEditTargetDialog::controlsLoadAndStore()
{
    QFETCH(CTargetValue, target);
    QFETCH(QString, whiteText);
    auto primaries = noPrimaries();
    LW_edit_target_dialog dialog(target, CDDCMonitor::kAllGamutPresetsAndCustom, primaries.data());

    QCOMPARE(whiteList(dialog)->currentText(), whiteText);
    QCOMPARE(checkedGamma(dialog), int(target.gammaType));
    // A native white switches off two controls below: the button for a specific intensity and the
    // button that edits the white point.
    const bool nativeWhite = target.whitePoint.isNative();
    QCOMPARE(checkedIntensity(dialog), int(target.intensityType));
    QCOMPARE(intensitySpin(dialog)->value(), target.luminance);
    // The field can be used only while the specific intensity is chosen, but its value is loaded
    // either way.
    QCOMPARE(intensitySpin(dialog)->isEnabled(),
             target.intensityType == CTargetValue::IntensityValue);
    QCOMPARE(radio(dialog, "target_Intensity_Specific_Level_radioButton")->isEnabled(),
             !nativeWhite);
    QCOMPARE(child<QDoubleSpinBox>(dialog, "target_gamma_doubleSpinBox")->value(), target.gamma);
    QCOMPARE(child<QDoubleSpinBox>(dialog, "target_gamma_doubleSpinBox")->isEnabled(),
             target.gammaType == CTargetValue::GammaValue);
    const bool dicom = target.gammaType == CTargetValue::GammaDICOM;
    QCOMPARE(child<QCheckBox>(dialog, "target_DICOM_use_scale_factor_checkBox")->isChecked(),
             target.useDicomScaleFactor);
    QCOMPARE(child<QCheckBox>(dialog, "target_DICOM_use_scale_factor_checkBox")->isEnabled(),
             dicom);
    QCOMPARE(child<QDoubleSpinBox>(dialog, "target_DICOM_scale_factor_doubleSpinBox")->value(),
             target.dicomScaleFactor);
    // Takes both conditions. A target with the check box ticked but another gamma type would still
    // leave the factor disabled.
    QCOMPARE(child<QDoubleSpinBox>(dialog, "target_DICOM_scale_factor_doubleSpinBox")->isEnabled(),
             dicom && target.useDicomScaleFactor);
    QCOMPARE(child<QPushButton>(dialog, "target_Edit_Custom_Gamma_Curve_pushButton")->isEnabled(),
             target.gammaType == CTargetValue::GammaCustom);
    QCOMPARE(contrastList(dialog)->currentData().toInt(), int(target.contrastRatio));
    // The contrast ratio can be set for every curve type except the native one.
    QCOMPARE(child<QGroupBox>(dialog, "target_ContrastRatio_groupBox")->isEnabled(),
             target.gammaType != CTargetValue::GammaNative);
    QCOMPARE(gamutList(dialog)->currentData().toInt(), int(target.colorGamutType));
    QCOMPARE(child<QPushButton>(dialog, "target_reset_six_axis_color_pushButton")->isEnabled(),
             target.HasSixAxisColorOffsetValue());
    QCOMPARE(child<QLabel>(dialog, "target_six_axis_color_label")->text(),
             target.GetSixAxisColorValuesString(true));
    QCOMPARE(child<QPushButton>(dialog, "target_Edit_White_Point_pushButton")->isEnabled(),
             !nativeWhite);

    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const CTargetValue out = dialog.GetTargetValue();
    // The fields are compared one by one afterwards as well. QCOMPARE prints both values on a
    // failure, and the test does not have to rest on which fields the target's operator== takes
    // in.
    QVERIFY(out == target);
    QCOMPARE(out.gammaType, target.gammaType);
    QCOMPARE(out.gamma, target.gamma);
    QCOMPARE(out.intensityType, target.intensityType);
    QCOMPARE(out.luminance, target.luminance);
    QCOMPARE(out.contrastRatio, target.contrastRatio);
    QCOMPARE(out.dicomScaleFactor, target.dicomScaleFactor);
    QCOMPARE(out.useDicomScaleFactor, target.useDicomScaleFactor);
    QCOMPARE(out.colorGamutType, target.colorGamutType);
    QVERIFY(out.customCurve == target.customCurve);
    QCOMPARE(out.customCurveType, target.customCurveType);
    QCOMPARE(out.name, target.name);
}

// Works through the controls as a user would and checks two moments: before OK, when only some
// choices have reached the dialog's copy, and after it, when all the edits made here must be
// there.
void TestEditTargetDialog::editedControlsReachTheTarget()
{
    auto primaries = noPrimaries();
    LW_edit_target_dialog dialog(photoEditing(), CDDCMonitor::kAllGamutPresetsAndCustom,
                                 primaries.data());
    radio(dialog, kGammaRadios[3])->click();
    auto *scale = child<QCheckBox>(dialog, "target_DICOM_use_scale_factor_checkBox");
    // Choosing DICOM enables the check box but not the factor next to it. The factor follows only
    // once the box is ticked.
    QVERIFY(scale->isEnabled());
    QVERIFY(!child<QDoubleSpinBox>(dialog, "target_DICOM_scale_factor_doubleSpinBox")->isEnabled());
    scale->setChecked(true);
    QVERIFY(child<QDoubleSpinBox>(dialog, "target_DICOM_scale_factor_doubleSpinBox")->isEnabled());
    child<QDoubleSpinBox>(dialog, "target_DICOM_scale_factor_doubleSpinBox")->setValue(0.85);
    selectData(contrastList(dialog), 400);
    intensitySpin(dialog)->setValue(215);
    selectData(whiteList(dialog), 0);
    whiteList(dialog)->setCurrentIndex(0); // D50
    selectData(gamutList(dialog), CTargetValue::ColorGamutAdobeRGB);

    // Nothing but the white point and gamut reaches the copy before OK.
    QCOMPARE(dialog.GetTargetValue().gammaType, CTargetValue::GammaValue);
    QCOMPARE(dialog.GetTargetValue().colorGamutType, CTargetValue::ColorGamutAdobeRGB);

    clickOk(dialog);
    const CTargetValue out = dialog.GetTargetValue();
    QCOMPARE(out.gammaType, CTargetValue::GammaDICOM);
    QCOMPARE(out.dicomScaleFactor, 0.85);
    QVERIFY(out.useDicomScaleFactor);
    QCOMPARE(out.contrastRatio, 400u);
    QCOMPARE(out.luminance, 215.0);
    // Unchanged from the start, because the white point chosen above is not native and so does not
    // force the maximum.
    QCOMPARE(out.intensityType, CTargetValue::IntensityValue);
    // D50 arrives as its chromaticity and not as a temperature of 5000 K.
    QVERIFY(out.whitePoint == fromXy(0.3457, 0.3585));
    QCOMPARE(out.colorGamutType, CTargetValue::ColorGamutAdobeRGB);
}

// A ratio the list does not offer falls back to the first entry. OK then writes that entry's 0, so
// opening such a target and confirming it replaces 1000 by the default.
void TestEditTargetDialog::contrastNotInTheList()
{
    CTargetValue target = photoEditing();
    target.contrastRatio = 1000;
    auto primaries = noPrimaries();
    LW_edit_target_dialog dialog(target, CDDCMonitor::kAllGamutPresetsAndCustom, primaries.data());
    QCOMPARE(contrastList(dialog)->currentText(), QStringLiteral("Default"));
    clickOk(dialog);
    QCOMPARE(dialog.GetTargetValue().contrastRatio, 0u);
}

// Every row holds an intensity type without a button, mixed with gamma and gamut numbers inside
// and outside their ranges. Valid numbers must survive next to damaged ones: in the second row
// gamut 1 stays, while gamma 0 and intensity 2 are replaced.
void TestEditTargetDialog::damagedFileOpensWithDefaults_data()
{
    QTest::addColumn<int>("gammaType");
    QTest::addColumn<int>("intensityType");
    QTest::addColumn<int>("gamutType");
    QTest::newRow("gamma 9, intensity -1, gamut 42") << 9 << -1 << 42;
    QTest::newRow("gamma 0, intensity 2") << 0 << 2 << 1;
    QTest::newRow("gamma -7, intensity 0, gamut -1") << -7 << 0 << -1;
    QTest::newRow("intensity 4 only") << 3 << 4 << 0;
}

// Sends the numbers through a real file and then into the dialog. Each type is judged by itself,
// so 9, -1 and 42 become gamma 2, intensity 3 and gamut 0.
void TestEditTargetDialog::damagedFileOpensWithDefaults()
{
    QFETCH(int, gammaType);
    QFETCH(int, intensityType);
    QFETCH(int, gamutType);
    CTargetValue crafted = photoEditing();
    crafted.gammaType = static_cast<CTargetValue::typeGammaCurve>(gammaType);
    crafted.intensityType = static_cast<CTargetValue::typeIntensity>(intensityType);
    crafted.colorGamutType = static_cast<CTargetValue::typeColorGamutType>(gamutType);
    // The same name serves all rows; each row writes the file again before reading it.
    const QString path = m_home.filePath(QStringLiteral("crafted.tgt"));
    QCOMPARE(crafted.WriteFile(path), 0);
    CTargetValue target;
    QCOMPARE(target.ReadFile(path), 0);
    // Shows that reading leaves the odd numbers as they are. The defaults found further down are
    // therefore the dialog's doing.
    QCOMPARE(int(target.gammaType), gammaType);
    QCOMPARE(int(target.intensityType), intensityType);

    auto primaries = noPrimaries();
    LW_edit_target_dialog dialog(target, CDDCMonitor::kAllGamutPresetsAndCustom, primaries.data());
    // These ranges repeat what the dialog has controls for: five gamma buttons, intensity 1 or 3
    // and the presets 0 to 8. Gamut 9, the custom one, is valid too but occurs in no row.
    const bool gammaKnown = gammaType >= 1 && gammaType <= 5;
    const bool intensityKnown = intensityType == 1 || intensityType == 3;
    const bool gamutKnown = gamutType >= 0 && gamutType <= 8;
    QCOMPARE(checkedGamma(dialog), gammaKnown ? gammaType : 2);
    QCOMPARE(checkedIntensity(dialog), intensityKnown ? intensityType : 3);
    QCOMPARE(gamutList(dialog)->currentData().toInt(), gamutKnown ? gamutType : 0);
    // Holds for all rows without a condition, because none of their intensity types is known and
    // each falls back to the specific intensity.
    QVERIFY(intensitySpin(dialog)->isEnabled());

    clickOk(dialog);
    // The defaults are not just displayed: OK writes them into the target in place of the damaged
    // numbers.
    const CTargetValue out = dialog.GetTargetValue();
    QCOMPARE(int(out.gammaType), gammaKnown ? gammaType : 2);
    QCOMPARE(int(out.intensityType), intensityKnown ? intensityType : 3);
    QCOMPARE(int(out.colorGamutType), gamutKnown ? gamutType : 0);
}

void TestEditTargetDialog::whitePointList()
{
    auto primaries = noPrimaries();
    LW_edit_target_dialog dialog(photoEditing(), CDDCMonitor::kAllGamutPresetsAndCustom,
                                 primaries.data());
    const QStringList texts = {"D50",   "D55",   "D65",   "D75",   "4500K", "5000K",
                               "5500K", "6500K", "7500K", "9300K", "Native"};
    QComboBox *box = whiteList(dialog);
    QCOMPARE(box->count(), int(texts.size()));
    for (int i = 0; i < box->count(); ++i) {
        QCOMPARE(box->itemText(i), texts[i]);
        // The presets cannot be told apart by item data. The value only separates them from a
        // custom entry, which carries -1.
        QCOMPARE(box->itemData(i).toInt(), 0);
    }
    QCOMPARE(box->currentText(), QStringLiteral("D65"));
    const CColorTemperature d65 = fromXy(0.3127, 0.329);
    // The expected text is computed with the same class the dialog uses, which avoids fixed digits
    // for a derived temperature. %L1 groups the thousands by locale, and the distance is shown
    // without its sign.
    QCOMPARE(child<QLabel>(dialog, "target_white_point_color_temp_label")->text(),
             QStringLiteral("%L1 K (%2 Δ uv)")
                 .arg(d65.colorTemperature())
                 .arg(std::abs(d65.locusDistance()), 0, 'f', 4));
    QCOMPARE(child<QLabel>(dialog, "target_white_point_CIE_xy_label")->text(),
             QStringLiteral("x=0.3127 y=0.3290"));

    box->setCurrentIndex(7);
    // The selection reaches the copy at once, without OK.
    QVERIFY(dialog.GetTargetValue().whitePoint
            == CColorTemperature(static_cast<unsigned short>(6500)));
    // A white point given in kelvins shows exactly that temperature and a distance of zero at four
    // decimals. Only the start is compared, which leaves the unit text to the check above.
    QVERIFY(child<QLabel>(dialog, "target_white_point_color_temp_label")
                ->text()
                .startsWith(QStringLiteral("6,500 K (0.0000")));
}

// A white point outside the presets adds a twelfth entry after the eleven fixed ones and selects
// it.
void TestEditTargetDialog::customWhitePointEntry()
{
    CTargetValue target = photoEditing();
    target.whitePoint = fromXy(0.3, 0.31);
    auto primaries = noPrimaries();
    LW_edit_target_dialog dialog(target, CDDCMonitor::kAllGamutPresetsAndCustom, primaries.data());
    QComboBox *box = whiteList(dialog);
    QCOMPARE(box->count(), 12);
    QCOMPARE(box->currentIndex(), 11);
    QCOMPARE(box->currentText(), QStringLiteral("Custom"));
    // Sets the entry apart from the presets, whose item data is 0.
    QCOMPARE(box->currentData().toInt(), -1);
    QCOMPARE(child<QLabel>(dialog, "target_white_point_CIE_xy_label")->text(),
             QStringLiteral("x=0.3000 y=0.3100"));
    // Away and back: the custom entry still holds it.
    box->setCurrentIndex(0);
    box->setCurrentIndex(11);
    QVERIFY(dialog.GetTargetValue().whitePoint == fromXy(0.3, 0.31));
}

void TestEditTargetDialog::choosingNative()
{
    auto primaries = noPrimaries();
    LW_edit_target_dialog dialog(photoEditing(), CDDCMonitor::kAllGamutPresetsAndCustom,
                                 primaries.data());
    QComboBox *box = whiteList(dialog);
    // Found by its text, since the item data is the same for all presets.
    box->setCurrentIndex(box->findText(QStringLiteral("Native")));
    QVERIFY(dialog.GetTargetValue().whitePoint.isNative());
    // Choosing the native white also changes the intensity to the maximum, in the copy and on the
    // buttons, because a specific intensity is not offered with it.
    QCOMPARE(dialog.GetTargetValue().intensityType, CTargetValue::IntensityMaximum);
    QCOMPARE(checkedIntensity(dialog), 1);
    QVERIFY(!radio(dialog, "target_Intensity_Specific_Level_radioButton")->isEnabled());
    QVERIFY(!child<QPushButton>(dialog, "target_Edit_White_Point_pushButton")->isEnabled());
    QVERIFY(!intensitySpin(dialog)->isEnabled());
    // The native white has no fixed coordinates to show, so both labels carry a dash.
    QCOMPARE(child<QLabel>(dialog, "target_white_point_color_temp_label")->text(),
             QStringLiteral("-"));
    QCOMPARE(child<QLabel>(dialog, "target_white_point_CIE_xy_label")->text(), QStringLiteral("-"));

    box->setCurrentIndex(box->findText(QStringLiteral("D50")));
    QVERIFY(radio(dialog, "target_Intensity_Specific_Level_radioButton")->isEnabled());
    QVERIFY(child<QPushButton>(dialog, "target_Edit_White_Point_pushButton")->isEnabled());
    // Leaving the native white makes the specific intensity available again but does not select
    // it. The maximum stays until the user changes it.
    QCOMPARE(checkedIntensity(dialog), 1);
}

// The black level is the intensity divided by the ratio: 120 / 500 gives 0.24 and 200 / 50 gives
// 4.00. It needs a specific intensity and a ratio other than the default 0; the other two rows
// each lack one of these.
void TestEditTargetDialog::blackLevel_data()
{
    QTest::addColumn<bool>("specific");
    QTest::addColumn<double>("luminance");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QString>("text");
    QTest::newRow("maximum") << false << 120.0 << 500 << QString();
    QTest::newRow("120 at 500:1") << true << 120.0 << 500 << "Black Level: 0.24 cd/m2";
    QTest::newRow("default ratio") << true << 120.0 << 0 << QString();
    QTest::newRow("200 at 50:1") << true << 200.0 << 50 << "Black Level: 4.00 cd/m2";
}

void TestEditTargetDialog::blackLevel()
{
    QFETCH(bool, specific);
    QFETCH(double, luminance);
    QFETCH(int, ratio);
    QFETCH(QString, text);
    auto primaries = noPrimaries();
    LW_edit_target_dialog dialog(photoEditing(), CDDCMonitor::kAllGamutPresetsAndCustom,
                                 primaries.data());
    radio(dialog,
          specific ? "target_Intensity_Specific_Level_radioButton"
                   : "target_Intensity_Maximum_Possible_radioButton")
        ->click();
    // In the "maximum" row the field is disabled by now. A value can still be set from code, which
    // shows that the label stays blank whatever number is in the field.
    intensitySpin(dialog)->setValue(luminance);
    selectData(contrastList(dialog), ratio);
    QCOMPARE(blackLevelText(dialog), text);
}

// Follows a luminance into foot-lamberts and back with the factor 3.426. The field holds two
// decimals, so the value that returns is the rounded one.
void TestEditTargetDialog::footLamberts()
{
    // Must come before the dialog is built, as it replaces the preferences and the controller that
    // init() created.
    useUnits(1);
    CTargetValue target = photoEditing();
    target.luminance = 120;
    target.contrastRatio = 500;
    auto primaries = noPrimaries();
    LW_edit_target_dialog dialog(target, CDDCMonitor::kAllGamutPresetsAndCustom, primaries.data());
    QDoubleSpinBox *spin = intensitySpin(dialog);
    QCOMPARE(spin->decimals(), 2);
    QCOMPARE(spin->singleStep(), 1.0);
    // Corresponds to about 800 cd/m2 (233.51 * 3.426 = 800.01), and the minimum below to about 40
    // cd/m2 (11.68 * 3.426 = 40.02).
    QCOMPARE(spin->maximum(), 233.51);
    QCOMPARE(spin->minimum(), 11.68);
    // 120 / 3.426 is 35.026, which the field rounds to 35.03.
    QCOMPARE(spin->value(), 35.03);
    QCOMPARE(child<QLabel>(dialog, "target_Intensity_Specific_Level_units_label")->text(),
             QStringLiteral("fL"));
    // The black level is calculated from the rounded value in the field and not from the original
    // 120: 35.03 * 3.426 / 500 is about 0.24 cd/m2 before it is converted for display.
    QCOMPARE(blackLevelText(dialog),
             QStringLiteral("Black Level: ") + CandelasToDisplayText(35.03 * 3.426 / 500, 2, true));
    QVERIFY(blackLevelText(dialog).endsWith(QStringLiteral(" fL")));
    clickOk(dialog);
    // OK stores 35.03 * 3.426, about 120.013, so a target loses a little precision on its way
    // through these units.
    QCOMPARE(dialog.GetTargetValue().luminance, 35.03 * 3.426);
}

void TestEditTargetDialog::sRGBOnMonitorsOfferingOnlyNativeAndSRGB_data()
{
    QTest::addColumn<int>("adjustability");
    QTest::addColumn<bool>("locks");
    QTest::newRow("native and sRGB (1)") << 1 << true;
    QTest::newRow("native and sRGB (2)") << 2 << true;
    QTest::newRow("everything") << 3 << false;
}

// On a monitor that offers only native and sRGB, choosing sRGB fixes white point, contrast and
// gamma. On one that offers everything the same choice changes nothing but the gamut. The last
// step goes back to native and expects the groups to be open again.
void TestEditTargetDialog::sRGBOnMonitorsOfferingOnlyNativeAndSRGB()
{
    QFETCH(int, adjustability);
    QFETCH(bool, locks);
    CTargetValue target = photoEditing();
    // White point, curve and gamma all start away from D65 and 2.2, so the values found later can
    // only come from the lock.
    target.whitePoint = fromXy(0.3457, 0.3585);
    target.gammaType = CTargetValue::GammaDICOM;
    target.gamma = 1.8;
    auto primaries = noPrimaries();
    LW_edit_target_dialog dialog(target, static_cast<Adjustability>(adjustability),
                                 primaries.data());
    // Start from the native white: choosing sRGB must also bring back the
    // intensity choice.
    whiteList(dialog)->setCurrentIndex(whiteList(dialog)->findText(QStringLiteral("Native")));
    selectData(gamutList(dialog), CTargetValue::ColorGamutSRGB);
    const char *const groups[] = {"target_WhitePoint_groupBox", "target_ContrastRatio_groupBox",
                                  "target_Gamma_groupBox"};
    for (const char *group : groups)
        QCOMPARE(child<QGroupBox>(dialog, group)->isEnabled(), !locks);
    if (locks) {
        QCOMPARE(checkedGamma(dialog), 2);
        QCOMPARE(child<QDoubleSpinBox>(dialog, "target_gamma_doubleSpinBox")->value(), 2.2);
        QCOMPARE(whiteList(dialog)->currentText(), QStringLiteral("D65"));
        QVERIFY(dialog.GetTargetValue().whitePoint == fromXy(0.3127, 0.329));
        QCOMPARE(child<QLabel>(dialog, "target_white_point_CIE_xy_label")->text(),
                 QStringLiteral("x=0.3127 y=0.3290"));
        // The white is no longer native, so the specific intensity has to be available again.
        QVERIFY(radio(dialog, "target_Intensity_Specific_Level_radioButton")->isEnabled());
    } else {
        // Without the lock both earlier choices stand: DICOM, which is type 3, and the native
        // white.
        QCOMPARE(checkedGamma(dialog), 3);
        QCOMPARE(whiteList(dialog)->currentText(), QStringLiteral("Native"));
    }

    selectData(gamutList(dialog), CTargetValue::ColorGamutNative);
    for (const char *group : groups)
        QVERIFY(child<QGroupBox>(dialog, group)->isEnabled());
}

// The lock also has to apply when a target arrives with sRGB already chosen, not only when the
// user selects it. Here it replaces 5000 K, BT.1886 and gamma 1.9 as the dialog opens.
void TestEditTargetDialog::sRGBTargetOpensLockedToItsCurve()
{
    CTargetValue target = photoEditing();
    target.whitePoint = CColorTemperature(static_cast<unsigned short>(5000));
    target.gammaType = CTargetValue::GammaBT1886;
    target.gamma = 1.9;
    target.colorGamutType = CTargetValue::ColorGamutSRGB;
    auto primaries = noPrimaries();
    LW_edit_target_dialog dialog(target, CDDCMonitor::kNativeAndSRGBOnly2, primaries.data());
    QCOMPARE(whiteList(dialog)->currentText(), QStringLiteral("D65"));
    QCOMPARE(checkedGamma(dialog), 2);
    QCOMPARE(child<QDoubleSpinBox>(dialog, "target_gamma_doubleSpinBox")->value(), 2.2);
    QVERIFY(!child<QGroupBox>(dialog, "target_Gamma_groupBox")->isEnabled());
    // The white point is already replaced in the copy before OK, whereas curve type and gamma are
    // checked after it.
    QVERIFY(dialog.GetTargetValue().whitePoint == fromXy(0.3127, 0.329));
    clickOk(dialog);
    QCOMPARE(dialog.GetTargetValue().gammaType, CTargetValue::GammaValue);
    QCOMPARE(dialog.GetTargetValue().gamma, 2.2);
    QCOMPARE(dialog.GetTargetValue().colorGamutType, CTargetValue::ColorGamutSRGB);
}

// With the group disabled, the list still shows the target's own gamut, and OK returns it
// unchanged and not reset to native.
void TestEditTargetDialog::noGamutChoice()
{
    CTargetValue target = photoEditing();
    target.colorGamutType = CTargetValue::ColorGamutEBU;
    auto primaries = noPrimaries();
    LW_edit_target_dialog dialog(target, CDDCMonitor::kNoGamutChoice, primaries.data());
    QVERIFY(!child<QGroupBox>(dialog, "color_gamut_groupBox")->isEnabled());
    QCOMPARE(gamutList(dialog)->currentText(), QStringLiteral("EBU/ITU (PAL/SECAM)"));
    clickOk(dialog);
    QCOMPARE(dialog.GetTargetValue().colorGamutType, CTargetValue::ColorGamutEBU);
}

// The reset clears the offsets in the dialog's copy and then loads the controls from that copy
// again, which also undoes other edits that had not been stored.
void TestEditTargetDialog::sixAxisReset()
{
    CTargetValue target = photoEditing();
    (void)target.SetSixAxisColorSaturationOffsetValue(0, -3);
    (void)target.SetSixAxisColorOffsetOffsetValue(5, 7);
    auto primaries = noPrimaries();
    LW_edit_target_dialog dialog(target, CDDCMonitor::kAllGamutPresetsAndCustom, primaries.data());
    auto *reset = child<QPushButton>(dialog, "target_reset_six_axis_color_pushButton");
    QVERIFY(reset->isEnabled());
    QVERIFY(child<QLabel>(dialog, "target_six_axis_color_label")->wordWrap());

    // Changes not yet stored are discarded by the reload.
    radio(dialog, kGammaRadios[5])->click();
    selectData(contrastList(dialog), 75);
    // BT.1886 and the ratio 75 exist only in the controls at this point. The reload brings back
    // what the copy holds, gamma type 2 and ratio 0.
    reset->click();
    QVERIFY(!dialog.GetTargetValue().HasSixAxisColorOffsetValue());
    QVERIFY(!reset->isEnabled());
    // A default-constructed target supplies the text for a target without offsets, so its wording
    // is not repeated here.
    QCOMPARE(child<QLabel>(dialog, "target_six_axis_color_label")->text(),
             CTargetValue().GetSixAxisColorValuesString(true));
    QCOMPARE(checkedGamma(dialog), 2);
    QCOMPARE(contrastList(dialog)->currentData().toInt(), 0);
    clickOk(dialog);
    // OK must not write the cleared offsets back.
    QVERIFY(!dialog.GetTargetValue().HasSixAxisColorOffsetValue());
}

// Each row differs from the locked state, the first only in the gamma value and the other two in
// the curve type as well. A reload that brought back the target's own curve would show up in any
// of them.
void TestEditTargetDialog::sixAxisResetKeepsTheSRGBCurve_data()
{
    QTest::addColumn<int>("gammaType");
    QTest::addColumn<double>("gamma");
    QTest::newRow("gamma 1.8") << int(CTargetValue::GammaValue) << 1.8;
    QTest::newRow("BT.1886") << int(CTargetValue::GammaBT1886) << 2.4;
    QTest::newRow("native") << int(CTargetValue::GammaNative) << 1.0;
}

// The reload of the six-axis reset runs while the gamma group is locked by
// sRGB: the target still leaves with the curve the lock shows.
void TestEditTargetDialog::sixAxisResetKeepsTheSRGBCurve()
{
    QFETCH(int, gammaType);
    QFETCH(double, gamma);
    CTargetValue target = photoEditing();
    target.gammaType = static_cast<CTargetValue::typeGammaCurve>(gammaType);
    target.gamma = gamma;
    // The lock has already replaced the row's gamma in the control when the dialog opens, as the
    // check before the reset confirms.
    target.colorGamutType = CTargetValue::ColorGamutSRGB;
    (void)target.SetSixAxisColorHueOffsetValue(2, 4);
    auto primaries = noPrimaries();
    LW_edit_target_dialog dialog(target, CDDCMonitor::kNativeAndSRGBOnly, primaries.data());
    auto *gammaSpin = child<QDoubleSpinBox>(dialog, "target_gamma_doubleSpinBox");
    QCOMPARE(gammaSpin->value(), 2.2);

    // The reload must end with the lock applied again. Otherwise a row such as gamma 1.8 could
    // return to the disabled controls and be stored by OK.
    child<QPushButton>(dialog, "target_reset_six_axis_color_pushButton")->click();
    QVERIFY(!dialog.GetTargetValue().HasSixAxisColorOffsetValue());
    QCOMPARE(checkedGamma(dialog), 2);
    QCOMPARE(gammaSpin->value(), 2.2);
    QVERIFY(!child<QGroupBox>(dialog, "target_Gamma_groupBox")->isEnabled());
    clickOk(dialog);
    QCOMPARE(dialog.GetTargetValue().gammaType, CTargetValue::GammaValue);
    QCOMPARE(dialog.GetTargetValue().gamma, 2.2);
    QVERIFY(dialog.GetTargetValue().whitePoint == fromXy(0.3127, 0.329));
}

// "asked" says whether the question about the measured intensity is expected, and "yes" gives the
// answer, which counts only if it is asked. 160 cd/m2 leads to the question. 35 does not; it lies
// under the field's lower end of about 40 cd/m2, going by the 11.68 fL in footLamberts. Cancelling
// prevents the question even after a measurement.
void TestEditTargetDialog::editWhitePoint_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<double>("measured"); // 0: no measurement
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("yes");
    QTest::newRow("accepted, not measured") << true << 0.0 << false << false;
    QTest::newRow("measured 35 cd/m2") << true << 35.0 << false << false;
    QTest::newRow("measured 160 cd/m2, Yes") << true << 160.0 << true << true;
    QTest::newRow("measured 160 cd/m2, No") << true << 160.0 << true << false;
    QTest::newRow("measured, then cancelled") << false << 160.0 << false << false;
}

// Opens the white-point editor from the dialog, answers it by script and checks what comes back:
// the white point, its list entry and, after a Yes, the intensity.
void TestEditTargetDialog::editWhitePoint()
{
    QFETCH(bool, accept);
    QFETCH(double, measured);
    QFETCH(bool, asked);
    QFETCH(bool, yes);
    ScriptedDialogServices services;
    QWidget patternWindow;
    // The editor is expected to open as a child of this window and not of the target dialog.
    services.patternWindow = &patternWindow;
    SensorOnDesk desk(*m_control);
    // The sensor delivers XYZ, so the wanted luminance and chromaticity are converted. In the row
    // without a measurement the reading has zero luminance and is not used, because the handler
    // does not press the measure button.
    desk.sensor->reading = CCIEYxy(measured, 0.31, 0.33).GetCIEXYZ();

    CTargetValue target = photoEditing();
    // Starting at the maximum makes a Yes visible: only that answer moves the intensity to the
    // specific value.
    target.intensityType = CTargetValue::IntensityMaximum;
    auto primaries = noPrimaries();
    LW_edit_target_dialog dialog(target, CDDCMonitor::kAllGamutPresetsAndCustom, primaries.data());

    // Collects what can be observed only while the editor is open, for checks made after it has
    // closed.
    struct Seen
    {
        QWidget *parent = nullptr;
        std::shared_ptr<SeenMessageBox> question;
    };
    // Shared ownership lets the handler keep its own reference, so the record stays valid for
    // whichever of the two lives longer.
    auto seen = std::make_shared<Seen>();
    // Has to be in place before the button is clicked. The click opens the editor and returns only
    // after the handler has closed it.
    auto editor = answerNext<LW_Custom_White_Point_Dialog>(
        [seen, measured, accept, asked, yes](LW_Custom_White_Point_Dialog &whiteEditor) {
            seen->parent = whiteEditor.parentWidget();
            if (measured > 0.0)
                child<QPushButton>(whiteEditor, "custom_white_point_measure_pushButton")->click();
            else
                child<QDoubleSpinBox>(whiteEditor, "custom_white_point_CIE_x_doubleSpinBox")
                    ->setValue(0.31);
            // The intensity question comes once the editor has closed.
            if (asked)
                seen->question = answerNextMessageBox(yes ? QMessageBox::Yes : QMessageBox::No);
            if (accept)
                whiteEditor.accept();
            else
                whiteEditor.reject();
        });
    child<QPushButton>(dialog, "target_Edit_White_Point_pushButton")->click();
    // Proves that the editor did appear and the handler ran; without this the checks on "seen"
    // would mean little.
    QVERIFY(*editor);
    QCOMPARE(seen->parent, &patternWindow);
    if (asked) {
        QVERIFY(seen->question && seen->question->seen);
        QCOMPARE(seen->question->title, QStringLiteral("Lumenvale II"));
        // Pressing Enter at the question leaves the intensity alone.
        QCOMPARE(seen->question->defaultButton, QMessageBox::No);
        QCOMPARE(seen->question->text,
                 QStringLiteral("Would you like use the measured intensity of %1 as the Intensity "
                                "value for this Target?")
                     .arg(CandelasToDisplayText(measured, 1, true)));
    }

    // After a cancel nothing may have changed, even though the editor had taken a measurement.
    if (!accept) {
        QVERIFY(dialog.GetTargetValue().whitePoint == target.whitePoint);
        QCOMPARE(whiteList(dialog)->currentText(), QStringLiteral("D65"));
        QCOMPARE(checkedIntensity(dialog), 1);
        return;
    }
    const CTargetValue now = dialog.GetTargetValue();
    // Both ways lead to the same x: the sensor reports 0.31 and the unmeasured row types it in.
    QCOMPARE(now.whitePoint.x(), 0.31);
    QCOMPARE(whiteList(dialog)->currentText(), QStringLiteral("Custom"));
    QCOMPARE(whiteList(dialog)->count(), 12);
    // Only the x part is compared. The y part depends on the row, as the measurement brings 0.33
    // while typing a new x changes no other field by hand.
    QCOMPARE(child<QLabel>(dialog, "target_white_point_CIE_xy_label")->text().left(8),
             QStringLiteral("x=0.3100"));
    QCOMPARE(checkedIntensity(dialog), asked && yes ? 3 : 1);
    if (asked && yes) {
        QCOMPARE(now.intensityType, CTargetValue::IntensityValue);
        // The luminance has been through a conversion to XYZ, so a small tolerance replaces an
        // exact comparison.
        QVERIFY(std::abs(intensitySpin(dialog)->value() - 160.0) < 1e-9);
        QVERIFY(intensitySpin(dialog)->isEnabled());
    }

    // A second custom white point replaces the first: still one entry.
    auto again = answerNext<LW_Custom_White_Point_Dialog>([](LW_Custom_White_Point_Dialog &e) {
        child<QDoubleSpinBox>(e, "custom_white_point_CIE_x_doubleSpinBox")->setValue(0.305);
        e.accept();
    });
    child<QPushButton>(dialog, "target_Edit_White_Point_pushButton")->click();
    QVERIFY(*again);
    // Eleven presets and one custom entry, the same count as after the first edit.
    QCOMPARE(whiteList(dialog)->count(), 12);
    QCOMPARE(whiteList(dialog)->currentText(), QStringLiteral("Custom"));
    QCOMPARE(dialog.GetTargetValue().whitePoint.x(), 0.305);
}

// Columns give the curve and its kind before the edit, the way the editor is closed, and both
// afterwards. The third row starts with kind 5 and the very curve the editor's sRGB button
// produces. Had the dialog treated it as new, the kind would be 1, as in the first row.
void TestEditTargetDialog::editCustomCurve_data()
{
    QTest::addColumn<int>("startKind");
    QTest::addColumn<bool>("startWithSRGB");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("kindAfter");
    QTest::addColumn<bool>("srgbAfter");
    QTest::newRow("new curve accepted") << 0 << false << true << 1 << true;
    QTest::newRow("new curve cancelled") << 0 << false << false << 0 << false;
    // The same curve again leaves the kind as it was.
    QTest::newRow("equal curve accepted") << 5 << true << true << 5 << true;
}

// The scripted user presses the sRGB button in the curve editor and then accepts or cancels. The
// kind may change only if the accepted curve differs from the one the target had.
void TestEditTargetDialog::editCustomCurve()
{
    QFETCH(int, startKind);
    QFETCH(bool, startWithSRGB);
    QFETCH(bool, accept);
    QFETCH(int, kindAfter);
    QFETCH(bool, srgbAfter);
    CTargetValue target = photoEditing();
    target.gammaType = CTargetValue::GammaCustom;
    target.customCurveType = static_cast<CTargetValue::typeCustomCurve>(startKind);
    if (startWithSRGB)
        target.customCurve = srgbCurve();
    auto primaries = noPrimaries();
    LW_edit_target_dialog dialog(target, CDDCMonitor::kAllGamutPresetsAndCustom, primaries.data());

    struct Seen
    {
        bool parentless = false;
        CSpline curve;
        // Starts at a number no row uses, so a value that was not filled in cannot pass for
        // startKind 0.
        int kind = -1;
    };
    auto seen = std::make_shared<Seen>();
    auto editor = answerNext<LW_Custom_Gamma_Curve_Dialog>(
        [seen, accept](LW_Custom_Gamma_Curve_Dialog &curveEditor) {
            // The curve editor is expected to open without a parent, in contrast to the
            // white-point editor.
            seen->parentless = curveEditor.parentWidget() == nullptr;
            // Read before the sRGB button is pressed, so this is the curve the dialog handed over
            // and not the one chosen in the editor.
            seen->curve = curveEditor.GetCustomTargetSpline();
            seen->kind = curveEditor.GetCustomTargetCurveType();
            child<QPushButton>(curveEditor, "custom_curve_sRGB_pushButton")->click();
            if (accept)
                curveEditor.accept();
            else
                curveEditor.reject();
        });
    child<QPushButton>(dialog, "target_Edit_Custom_Gamma_Curve_pushButton")->click();
    QVERIFY(*editor);
    QVERIFY(seen->parentless);
    QVERIFY(seen->curve == target.customCurve);
    QCOMPARE(seen->kind, startKind);
    QCOMPARE(int(dialog.GetTargetValue().customCurveType), kindAfter);
    // In the cancelled row the target must still have its initial curve, so the comparison has to
    // give false.
    QCOMPARE(dialog.GetTargetValue().customCurve == srgbCurve(), srgbAfter);
    QCOMPARE(dialog.GetTargetValue().gammaType, CTargetValue::GammaCustom);
}

// Goes from a preset to a custom gamut and back through two visits to the gamut editor, with the
// dialog's list gaining and then losing its "Custom" entry.
void TestEditTargetDialog::editGamut()
{
    CTargetValue target = photoEditing();
    target.colorGamutType = CTargetValue::ColorGamutSRGB;
    auto primaries = noPrimaries();
    LW_edit_target_dialog dialog(target, CDDCMonitor::kAllGamutPresetsAndCustom, primaries.data());

    auto shown = std::make_shared<QString>();
    auto custom =
        answerNext<lw_custom_color_gamut_dialog>([shown](lw_custom_color_gamut_dialog &g) {
            *shown = child<QComboBox>(g, "gamut_comboBox")->currentText();
            // Changing one coordinate is enough to turn sRGB into a custom gamut.
            child<QDoubleSpinBox>(g, "green_x_doubleSpinBox")->setValue(0.291);
            g.accept();
        });
    child<QPushButton>(dialog, "target_Edit_color_gamut_pushButton")->click();
    QVERIFY(*custom);
    QCOMPARE(*shown, QStringLiteral("sRGB"));
    CTargetValue now = dialog.GetTargetValue();
    QCOMPARE(now.colorGamutType, CTargetValue::ColorGamutCustom);
    CCIEYxy r, g, b;
    now.GetCustomColorGamutValues(r, g, b);
    // Red, blue and green y keep the sRGB numbers the editor opened with (0.64, 0.06 and 0.6).
    // Only green x is the edited one.
    QCOMPARE(r.x, 0.64);
    QCOMPARE(g.x, 0.291);
    QCOMPARE(g.y, 0.6);
    QCOMPARE(b.y, 0.06);
    QCOMPARE(gamutList(dialog)->currentText(), QStringLiteral("Custom"));
    QCOMPARE(gamutList(dialog)->currentData().toInt(), 9);

    // Back to a preset: the custom entry goes.
    auto entry = std::make_shared<int>(0);
    auto greenX = std::make_shared<double>(0.0);
    auto preset =
        answerNext<lw_custom_color_gamut_dialog>([entry, greenX](lw_custom_color_gamut_dialog &g) {
            // Read before the preset is chosen, to show that the editor opens with the custom
            // gamut stored on the first visit.
            auto *box = child<QComboBox>(g, "gamut_comboBox");
            *entry = box->currentData().toInt();
            *greenX = child<QDoubleSpinBox>(g, "green_x_doubleSpinBox")->value();
            // The editor numbers its entries differently from this dialog, where the same gamut
            // has the number 6. The two sets of item data must not be mixed.
            box->setCurrentIndex(box->findData(5)); // ECI/NTSC(1953)
            g.accept();
        });
    child<QPushButton>(dialog, "target_Edit_color_gamut_pushButton")->click();
    QVERIFY(*preset);
    // The editor marks a custom gamut with -1, while the dialog's own list uses 9.
    QCOMPARE(*entry, -1);
    QCOMPARE(*greenX, 0.291);
    QCOMPARE(dialog.GetTargetValue().colorGamutType, CTargetValue::ColorGamutNTSC1953);
    // Here -1 is findData()'s answer for "not found": the custom entry has been removed again.
    QCOMPARE(gamutList(dialog)->findData(9), -1);
    QCOMPARE(gamutList(dialog)->currentText(), QStringLiteral("ECI/NTSC(1953)"));

    clickOk(dialog);
    QCOMPARE(dialog.GetTargetValue().colorGamutType, CTargetValue::ColorGamutNTSC1953);
}

// The rows differ only in the x of red. Green and blue keep plausible values in both, so a red x
// of 0 alone must count as having no primaries.
void TestEditTargetDialog::gamutEditorOffersNativeOnlyWithPrimaries_data()
{
    QTest::addColumn<double>("redX");
    QTest::addColumn<bool>("offered");
    QTest::newRow("EDID primaries") << 0.68 << true;
    QTest::newRow("no primaries") << 0.0 << false;
}

void TestEditTargetDialog::gamutEditorOffersNativeOnlyWithPrimaries()
{
    QFETCH(double, redX);
    QFETCH(bool, offered);
    CTargetValue target = photoEditing();
    std::array<CCIEYxy, 3> primaries = {CCIEYxy(1, redX, 0.31), CCIEYxy(1, 0.2, 0.72),
                                        CCIEYxy(1, 0.145, 0.05)};
    LW_edit_target_dialog dialog(target, CDDCMonitor::kAllGamutPresetsAndCustom, primaries.data());
    // A start value that findData() cannot return, as its results are -1 or a valid index.
    auto nativeIndex = std::make_shared<int>(-5);
    auto selected = std::make_shared<QString>();
    auto editor = answerNext<lw_custom_color_gamut_dialog>(
        [nativeIndex, selected](lw_custom_color_gamut_dialog &g) {
            auto *box = child<QComboBox>(g, "gamut_comboBox");
            *nativeIndex = box->findData(-2);
            *selected = box->currentText();
            g.accept();
        });
    child<QPushButton>(dialog, "target_Edit_color_gamut_pushButton")->click();
    QVERIFY(*editor);
    QCOMPARE(*nativeIndex >= 0, offered);
    // When the native gamut is offered it is also the one selected, and accepting without a change
    // leaves the target on native.
    if (offered) {
        QCOMPARE(*selected, QStringLiteral("Native (Full)"));
        QCOMPARE(dialog.GetTargetValue().colorGamutType, CTargetValue::ColorGamutNative);
    }
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestEditTargetDialog)
#include "tst_edit_target_dialog.moc"
