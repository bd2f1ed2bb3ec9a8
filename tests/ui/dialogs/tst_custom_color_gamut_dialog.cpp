// The custom colour gamut editor: the list follows the six fields, presets
// and native primaries load them, the answer after OK, the field ranges of a
// monitor with corrected gamut limits, and corners dragged on the diagram.

#include "../calibration/widget_pixels.h"
#include "display/ddc_monitor.h"
#include "display/target_display.h"
#include "picture_folder.h"
#include "test_controller.h"
#include "ui/calibration/lw_gamut_graph.h"
#include "ui/dialogs/lw_custom_color_gamut_dialog.h"
#include "ui/widgets/my_multi_line_label.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QtTest>

#include <array>
#include <memory>

namespace {

using Six = std::array<double, 6>;

// Order: red x, red y, green x, green y, blue x, blue y. No value has more than three decimals,
// which is what the fields hold, so they can be compared exactly.
const Six kSRGB = {0.64, 0.33, 0.30, 0.60, 0.15, 0.06};
// Differs from sRGB in the green corner only.
const Six kAdobe = {0.64, 0.33, 0.21, 0.71, 0.15, 0.06};
// The lower ends of the six ranges when no monitor widens them. A new dialog's fields hold these
// until something is loaded.
const Six kFormMinimum = {0.55, 0.25, 0.15, 0.50, 0.10, 0.04};

// In the same order as Six, so one index serves both: an even index is an x, an odd one the y of
// the same corner.
const char *const kFieldNames[6] = {"red_x_doubleSpinBox",   "red_y_doubleSpinBox",
                                    "green_x_doubleSpinBox", "green_y_doubleSpinBox",
                                    "blue_x_doubleSpinBox",  "blue_y_doubleSpinBox"};

// Answers the one question that decides the field ranges, with the value it was constructed with.
class LimitsMonitor : public CDDCMonitor
{
public:
    explicit LimitsMonitor(bool corrected)
        : m_corrected(corrected)
    { }
    bool MonitorHasCorrectedGamutLimits() override { return m_corrected; }

private:
    bool m_corrected;
};

// Y is set to 1.0 on purpose: GetGamutValues writes 0.0 there for a custom gamut, so a corner it
// has written can be told from one built here.
std::array<CCIEYxy, 3> primaries(const Six &v)
{
    return {CCIEYxy(1.0, v[0], v[1]), CCIEYxy(1.0, v[2], v[3]), CCIEYxy(1.0, v[4], v[5])};
}

// Gives null when the form has no field of that name; callers use the result unchecked, so a
// renamed field ends the test in a crash.
QDoubleSpinBox *field(QDialog &dialog, int i)
{
    return dialog.findChild<QDoubleSpinBox *>(QLatin1String(kFieldNames[i]));
}

Six fields(QDialog &dialog)
{
    Six v;
    for (int i = 0; i < 6; ++i)
        v[i] = field(dialog, i)->value();
    return v;
}

QComboBox *list(QDialog &dialog)
{
    return dialog.findChild<QComboBox *>(QStringLiteral("gamut_comboBox"));
}

// The data of an entry, not its row: -2 is native, -1 custom, and a preset is its gamut type less
// one, so sRGB, type 1, is entry 0. Tests compare this because the row of the native entry can
// change.
int selectedEntry(QDialog &dialog)
{
    return list(dialog)->currentData().toInt();
}

// Seventeen significant digits tell any two doubles apart, so a failed exact comparison does not
// print two lists that look the same.
QString describe(const Six &v)
{
    QStringList parts;
    for (double d : v)
        parts << QString::number(d, 'g', 17);
    return parts.join(QStringLiteral(", "));
}

} // namespace

// Each row gets its own display and controller. The dialog is constructed without arguments and
// reaches the monitor through them, so what a test changes on the display has to be set before the
// dialog is made.
class TestCustomColorGamutDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listEntries();
    void gamutTypesLoadFields_data();
    void gamutTypesLoadFields();
    void fieldEditsSelectTheMatchingEntry_data();
    void fieldEditsSelectTheMatchingEntry();
    void choosingEntries();
    void nativeEqualToPreset();
    void nativeWithMoreDecimals();
    void nativeWithdrawnAndGivenAgain();
    void primariesThatEncloseNoGamut_data();
    void primariesThatEncloseNoGamut();
    void fieldRanges_data();
    void fieldRanges();
    void customOutsideRangesIsLimited();
    void draggingCorners_data();
    void draggingCorners();
    void dragOnTheDiagramMovesTheCorner();

private:
    std::unique_ptr<CTargetDisplay> m_display;
    std::unique_ptr<TestController> m_control;
};

void TestCustomColorGamutDialog::init()
{
    m_display = std::make_unique<CTargetDisplay>();
    m_control = std::make_unique<TestController>();
    m_control->targetDisplay = m_display.get();
}

// The controller points at the display, so it goes first.
void TestCustomColorGamutDialog::cleanup()
{
    m_control.reset();
    m_display.reset();
}

void TestCustomColorGamutDialog::listEntries()
{
    lw_custom_color_gamut_dialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("lw_custom_color_gamut_dialogClass"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Custom Color Gamut"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // In the order of the entry data, which starts at -2: the first text is -2, "sRGB" in third
    // place is 0, and "CRT Display" in tenth is 7.
    const QStringList texts = {"Native (Full)",        "Custom",     "sRGB", "AdobeRGB",
                               "EBU/ITU (PAL/SECAM)",  "SMPTE-C",    "DCI",  "ECI/NTSC(1953)",
                               "ColorMatch (P22-EBU)", "CRT Display"};
    QComboBox *box = list(dialog);
    QCOMPARE(box->count(), int(texts.size()));
    for (int i = 0; i < box->count(); ++i) {
        QCOMPARE(box->itemText(i), texts[i]);
        QCOMPARE(box->itemData(i).toInt(), i - 2);
    }
    auto *graph = dialog.findChild<LW_gamut_graph *>(QStringLiteral("color_gamut_widget"));
    QVERIFY(graph);
    QCOMPARE(graph->GetGraphLabelString(), QStringLiteral("CIE 1931 xy"));
    QVERIFY(graph->GetShowGraphLabel());
    QVERIFY(graph->hasMouseTracking());
    auto *note = dialog.findChild<MyMultiLineLabel *>(QStringLiteral("label"));
    QVERIFY(note);
    QVERIFY(note->toPlainText().startsWith(QStringLiteral("The native color gamut")));
}

// entry is what the list selects, answer the type returned after OK. They are numbered
// differently: DCI is type 5 and entry 4, custom is type 9 and entry -1, native is type 0 and
// entry -2.
void TestCustomColorGamutDialog::gamutTypesLoadFields_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("native");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("answer");
    QTest::addColumn<Six>("shown");

    QTest::newRow("sRGB") << 1 << false << 0 << 1 << kSRGB;
    QTest::newRow("DCI") << 5 << false << 4 << 5 << Six {0.68, 0.32, 0.265, 0.69, 0.15, 0.06};
    QTest::newRow("CRT") << 8 << false << 7 << 8 << Six {0.625, 0.34, 0.28, 0.595, 0.155, 0.07};
    QTest::newRow("custom") << 9 << false << -1 << 9 << Six {0.66, 0.31, 0.25, 0.68, 0.14, 0.07};
    QTest::newRow("native with primaries")
        << 0 << true << -2 << 0 << Six {0.68, 0.31, 0.2, 0.72, 0.145, 0.05};
    // Without native primaries the fields keep what they hold: the lower ends
    // of their ranges, which make a custom gamut.
    QTest::newRow("native without primaries") << 0 << false << -1 << 9 << kFormMinimum;
    // A type the dialog does not know loads nothing, just like native without primaries, and the
    // untouched fields are answered as custom.
    QTest::newRow("unknown type") << 42 << false << -1 << 9 << kFormMinimum;
}

void TestCustomColorGamutDialog::gamutTypesLoadFields()
{
    QFETCH(int, type);
    QFETCH(bool, native);
    QFETCH(int, entry);
    QFETCH(int, answer);
    QFETCH(Six, shown);

    lw_custom_color_gamut_dialog dialog;
    const Six nativeValues = {0.68, 0.31, 0.2, 0.72, 0.145, 0.05};
    auto nativePrimaries = primaries(nativeValues);
    // Given before SetGamutValues, which can load the native gamut only if it is already known.
    if (native)
        dialog.SetMonitorNativeGamutData(true, nativePrimaries.data());
    // Passed in every row, but its values may appear only in the custom row; elsewhere they would
    // show that the type was ignored.
    auto custom = primaries({0.66, 0.31, 0.25, 0.68, 0.14, 0.07});
    dialog.SetGamutValues(static_cast<CTargetValue::typeColorGamutType>(type), custom.data());

    QVERIFY2(fields(dialog) == shown, qPrintable(describe(fields(dialog))));
    QCOMPARE(selectedEntry(dialog), entry);

    CTargetValue::typeColorGamutType result = CTargetValue::ColorGamutNative;
    // No real coordinate is -1, so a value left at -1 shows that the call did not write it.
    std::array<CCIEYxy, 3> out = primaries({-1, -1, -1, -1, -1, -1});
    dialog.GetGamutValues(result, out.data());
    QCOMPARE(int(result), answer);
    if (answer == CTargetValue::ColorGamutCustom) {
        for (int i = 0; i < 3; ++i) {
            // Corner i takes the values at 2i and 2i + 1, so green, corner 1, is compared with
            // entries 2 and 3.
            QCOMPARE(out[i].x, shown[2 * i]);
            QCOMPARE(out[i].y, shown[2 * i + 1]);
            QCOMPARE(out[i].Y, 0.0);
        }
    } else {
        // Only a custom gamut writes the primaries.
        QCOMPARE(out[0].x, -1.0);
    }
}

// The other five values stay those of sRGB. They are also those of EBU/ITU, so green x alone
// decides: 0.300 is sRGB, 0.290 is EBU/ITU, and 0.291, one step further, is neither.
void TestCustomColorGamutDialog::fieldEditsSelectTheMatchingEntry_data()
{
    QTest::addColumn<double>("greenX");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("answer");
    QTest::newRow("0.290: EBU/ITU") << 0.290 << 2 << 3;
    QTest::newRow("0.291: custom") << 0.291 << -1 << 9;
    QTest::newRow("back to 0.300: sRGB") << 0.300 << 0 << 1;
}

void TestCustomColorGamutDialog::fieldEditsSelectTheMatchingEntry()
{
    QFETCH(double, greenX);
    QFETCH(int, entry);
    QFETCH(int, answer);
    lw_custom_color_gamut_dialog dialog;
    auto none = primaries(kSRGB);
    dialog.SetGamutValues(CTargetValue::ColorGamutSRGB, none.data());
    QCOMPARE(list(dialog)->currentText(), QStringLiteral("sRGB"));
    // Moves away first, so that the next line is a change in every row: a spin box sends no signal
    // when it is set to the value it already has, as 0.300 would be.
    field(dialog, 2)->setValue(0.31);
    field(dialog, 2)->setValue(greenX);
    QCOMPARE(selectedEntry(dialog), entry);

    CTargetValue::typeColorGamutType result = CTargetValue::ColorGamutNative;
    std::array<CCIEYxy, 3> out;
    dialog.GetGamutValues(result, out.data());
    QCOMPARE(int(result), answer);
    // Reached by the 0.291 row only, hence the fixed number for green x.
    if (answer == CTargetValue::ColorGamutCustom) {
        QCOMPARE(out[0].x, 0.64);
        QCOMPARE(out[0].y, 0.33);
        QCOMPARE(out[1].x, 0.291);
        QCOMPARE(out[1].y, 0.6);
        QCOMPARE(out[2].x, 0.15);
        QCOMPARE(out[2].y, 0.06);
    }
}

// Follows the list in the other direction: choosing an entry loads the fields, and the loading
// must not make the list jump to another entry.
void TestCustomColorGamutDialog::choosingEntries()
{
    lw_custom_color_gamut_dialog dialog;
    auto native = primaries({0.68, 0.31, 0.2, 0.72, 0.145, 0.05});
    dialog.SetMonitorNativeGamutData(true, native.data());
    auto custom = primaries(kSRGB);
    dialog.SetGamutValues(CTargetValue::ColorGamutSRGB, custom.data());

    QComboBox *box = list(dialog);
    box->setCurrentIndex(box->findData(1));
    QVERIFY(fields(dialog) == kAdobe);
    QCOMPARE(box->currentText(), QStringLiteral("AdobeRGB"));

    // Red x 0.65 with the other AdobeRGB values matches no preset, so the list falls back to
    // custom.
    field(dialog, 0)->setValue(0.65);
    QCOMPARE(selectedEntry(dialog), -1);
    // Custom has no values of its own to load, so the edited field must keep 0.65.
    box->setCurrentIndex(box->findData(-1));
    QCOMPARE(fields(dialog)[0], 0.65);

    box->setCurrentIndex(box->findData(-2));
    QVERIFY(fields(dialog) == (Six {0.68, 0.31, 0.2, 0.72, 0.145, 0.05}));
    QCOMPARE(selectedEntry(dialog), -2);
}

// When the native primaries equal a preset, the list and the answer differ: the list stays on the
// native entry that was asked for, while the returned type is sRGB.
void TestCustomColorGamutDialog::nativeEqualToPreset()
{
    lw_custom_color_gamut_dialog dialog;
    auto native = primaries(kSRGB);
    dialog.SetMonitorNativeGamutData(true, native.data());
    dialog.SetGamutValues(CTargetValue::ColorGamutNative, native.data());
    QCOMPARE(list(dialog)->currentText(), QStringLiteral("Native (Full)"));
    // Starts at a value other than the expected one, so the check cannot pass if the call writes
    // nothing.
    CTargetValue::typeColorGamutType result = CTargetValue::ColorGamutCustom;
    std::array<CCIEYxy, 3> out;
    dialog.GetGamutValues(result, out.data());
    QCOMPARE(result, CTargetValue::ColorGamutSRGB);
}

void TestCustomColorGamutDialog::nativeWithMoreDecimals()
{
    lw_custom_color_gamut_dialog dialog;
    // Multiples of 1/1024, the step in which EDID stores primaries, written to six decimals:
    // 656/1024 is 0.640625.
    auto native = primaries({0.640625, 0.330078, 0.299805, 0.599609, 0.150391, 0.059570});
    dialog.SetMonitorNativeGamutData(true, native.data());
    dialog.SetGamutValues(CTargetValue::ColorGamutNative, native.data());
    const Six shown = fields(dialog);
    // The fields round to three decimals: 0.640625 becomes 0.641 and 0.059570 becomes 0.060.
    QVERIFY2(shown == (Six {0.641, 0.330, 0.300, 0.600, 0.150, 0.060}),
             qPrintable(describe(shown)));
    // 641 against 640 in thousandths: not the native entry, and no preset.
    QCOMPARE(selectedEntry(dialog), -1);
    CTargetValue::typeColorGamutType result = CTargetValue::ColorGamutNative;
    std::array<CCIEYxy, 3> out;
    dialog.GetGamutValues(result, out.data());
    QCOMPARE(result, CTargetValue::ColorGamutCustom);
    // The answer is the rounded value from the field, not the 0.640625 that was loaded.
    QCOMPARE(out[0].x, 0.641);
}

// Passing false takes the native entry out of the list, leaving nine, and passing true puts it
// back. Asking for the native gamut in between must load nothing, although primaries came with
// both calls.
void TestCustomColorGamutDialog::nativeWithdrawnAndGivenAgain()
{
    lw_custom_color_gamut_dialog dialog;
    auto native = primaries({0.68, 0.31, 0.2, 0.72, 0.145, 0.05});
    dialog.SetMonitorNativeGamutData(false, native.data());
    QCOMPARE(list(dialog)->findData(-2), -1);
    QCOMPARE(list(dialog)->count(), 9);
    dialog.SetGamutValues(CTargetValue::ColorGamutNative, native.data());
    QVERIFY(fields(dialog) == kFormMinimum);

    dialog.SetMonitorNativeGamutData(true, native.data());
    const int index = list(dialog)->findData(-2);
    // The entry returns at the end of the list, not in its first place, and with another text.
    // Code that looks for it has to go by the data -2, never by the row.
    QCOMPARE(index, list(dialog)->count() - 1);
    QCOMPARE(list(dialog)->itemText(index), QStringLiteral("Native Gamut"));
    // Giving the primaries again while the entry is there must not add a second one.
    dialog.SetMonitorNativeGamutData(true, native.data());
    QCOMPARE(list(dialog)->count(), 10);
}

// The area of the triangle decides. The three points on a line give 0, and raising green y from
// 0.400 to 0.402 gives only 0.0004, which still counts as none; the real gamut in the last row has
// about 0.17.
void TestCustomColorGamutDialog::primariesThatEncloseNoGamut_data()
{
    QTest::addColumn<Six>("native");
    QTest::addColumn<bool>("offered");
    // An uncalibrated monitor may report every primary at the white.
    QTest::newRow("one point") << Six {0.333, 0.333, 0.333, 0.333, 0.333, 0.333} << false;
    QTest::newRow("on one line") << Six {0.6, 0.3, 0.4, 0.4, 0.2, 0.5} << false;
    QTest::newRow("a sliver") << Six {0.6, 0.3, 0.4, 0.402, 0.2, 0.5} << false;
    QTest::newRow("a gamut") << Six {0.68, 0.31, 0.2, 0.72, 0.145, 0.05} << true;
}

void TestCustomColorGamutDialog::primariesThatEncloseNoGamut()
{
    QFETCH(Six, native);
    QFETCH(bool, offered);
    lw_custom_color_gamut_dialog dialog;
    auto given = primaries(native);
    dialog.SetMonitorNativeGamutData(true, given.data());
    // Asks for native in every row, so a refused triangle also shows what happens to the fields
    // when the request cannot be met.
    dialog.SetGamutValues(CTargetValue::ColorGamutNative, given.data());

    QCOMPARE(list(dialog)->findData(-2) >= 0, offered);
    // The note speaks of the native triangle.
    dialog.show();
    // The note is visible only while its window is, so the dialog has to be shown before the note
    // is checked; otherwise the rows that expect it hidden would pass for the wrong reason.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.findChild<MyMultiLineLabel *>(QStringLiteral("label"))->isVisible(), offered);
    if (offered) {
        QVERIFY(fields(dialog) == native);
        QCOMPARE(selectedEntry(dialog), -2);
    } else {
        // As without primaries: the fields keep the lower ends of their ranges.
        QVERIFY2(fields(dialog) == kFormMinimum, qPrintable(describe(fields(dialog))));
        QCOMPARE(selectedEntry(dialog), -1);
    }
    // The row's tag with hyphens for spaces names the picture, so "a gamut" becomes
    // "gamut-editor-a-gamut".
    picturefolder::save(dialog,
                        QStringLiteral("gamut-editor-")
                            + QString::fromLatin1(QTest::currentDataTag())
                                  .replace(QLatin1Char(' '), QLatin1Char('-')));
}

// Corrected limits widen six of the twelve ends: the lower ones of red y, green x, blue x and blue
// y, and the upper ones of red x (0.70 to 0.80) and green y (0.75 to 0.90). The others stay as in
// the form.
void TestCustomColorGamutDialog::fieldRanges_data()
{
    QTest::addColumn<int>("monitor"); // 0 none, 1 plain, 2 corrected limits
    QTest::addColumn<Six>("minimum");
    QTest::addColumn<Six>("maximum");
    const Six formMaximum = {0.70, 0.40, 0.35, 0.75, 0.25, 0.15};
    QTest::newRow("no monitor") << 0 << kFormMinimum << formMaximum;
    QTest::newRow("plain monitor") << 1 << kFormMinimum << formMaximum;
    QTest::newRow("corrected limits") << 2 << Six {0.55, 0.20, 0.10, 0.50, 0.08, 0.01}
                                      << Six {0.80, 0.40, 0.35, 0.90, 0.25, 0.15};
}

void TestCustomColorGamutDialog::fieldRanges()
{
    QFETCH(int, monitor);
    QFETCH(Six, minimum);
    QFETCH(Six, maximum);
    // Set before the dialog is constructed, because the ranges are checked right after it. Monitor
    // 1 gives the answer false and must behave as no monitor does.
    if (monitor > 0)
        m_display->pDDCMonitor = new LimitsMonitor(monitor == 2);
    lw_custom_color_gamut_dialog dialog;
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(field(dialog, i)->minimum(), minimum[i]);
        QCOMPARE(field(dialog, i)->maximum(), maximum[i]);
        QCOMPARE(field(dialog, i)->decimals(), 3);
        QCOMPARE(field(dialog, i)->singleStep(), 0.001);
    }
    // Green y 0.850 is taken only within the corrected limits.
    field(dialog, 3)->setValue(0.85);
    // A spin box limits what it is given instead of refusing it, so 0.85 becomes 0.75 where the
    // range ends there.
    QCOMPARE(field(dialog, 3)->value(), monitor == 2 ? 0.85 : 0.75);
}

// Each of the six values lies outside its range, red x, green y and blue x above it and the other
// three below, so each field must stop at the nearer end: 0.9 becomes 0.70 and 0.05 becomes 0.15.
void TestCustomColorGamutDialog::customOutsideRangesIsLimited()
{
    lw_custom_color_gamut_dialog dialog;
    auto custom = primaries({0.9, 0.1, 0.05, 0.95, 0.3, 0.0});
    dialog.SetGamutValues(CTargetValue::ColorGamutCustom, custom.data());
    const Six limited = {0.70, 0.25, 0.15, 0.75, 0.25, 0.04};
    QVERIFY2(fields(dialog) == limited, qPrintable(describe(fields(dialog))));
    CTargetValue::typeColorGamutType result = CTargetValue::ColorGamutNative;
    std::array<CCIEYxy, 3> out;
    dialog.GetGamutValues(result, out.data());
    QCOMPARE(result, CTargetValue::ColorGamutCustom);
    // The limited values are returned, so a gamut loaded from outside the ranges does not come
    // back as it was given.
    QCOMPARE(out[0].x, 0.70);
    QCOMPARE(out[1].y, 0.75);
    QCOMPARE(out[2].y, 0.04);
}

// Corners count from 1: red, green, blue. The numbers 0 and 4 stand for no corner and the white,
// and dragging them must leave all fields alone.
void TestCustomColorGamutDialog::draggingCorners_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<Six>("expected");
    QTest::newRow("red within range")
        << 1 << QPointF(0.66, 0.32) << Six {0.66, 0.32, 0.30, 0.60, 0.15, 0.06};
    // The two coordinates are limited separately: x stops at 0.700 while y still takes 0.30.
    QTest::newRow("red to x 0.75 stops at 0.700")
        << 1 << QPointF(0.75, 0.30) << Six {0.70, 0.30, 0.30, 0.60, 0.15, 0.06};
    QTest::newRow("green") << 2 << QPointF(0.2, 0.7) << Six {0.64, 0.33, 0.20, 0.70, 0.15, 0.06};
    QTest::newRow("blue") << 3 << QPointF(0.14, 0.05) << Six {0.64, 0.33, 0.30, 0.60, 0.14, 0.05};
    QTest::newRow("white is not a corner") << 4 << QPointF(0.2, 0.2) << kSRGB;
    QTest::newRow("no corner") << 0 << QPointF(0.6, 0.3) << kSRGB;
}

void TestCustomColorGamutDialog::draggingCorners()
{
    QFETCH(int, corner);
    QFETCH(QPointF, to);
    QFETCH(Six, expected);
    lw_custom_color_gamut_dialog dialog;
    auto none = primaries(kSRGB);
    dialog.SetGamutValues(CTargetValue::ColorGamutSRGB, none.data());
    // Called directly with chromaticities, which leaves out mouse and pixel handling;
    // dragOnTheDiagramMovesTheCorner covers those.
    dialog.gamut_dragging_point(corner, to);
    QVERIFY2(fields(dialog) == expected, qPrintable(describe(fields(dialog))));
    // The rows that move nothing must also keep the sRGB entry, while any real move ends in
    // custom.
    QCOMPARE(selectedEntry(dialog), expected == kSRGB ? 0 : -1);
}

// Follows a drag all the way: mouse events on the diagram, a new chromaticity, the green fields,
// the list entry, the answer, and finally the corner drawn at its new place.
void TestCustomColorGamutDialog::dragOnTheDiagramMovesTheCorner()
{
    lw_custom_color_gamut_dialog dialog;
    auto custom = primaries(kSRGB);
    dialog.SetGamutValues(CTargetValue::ColorGamutSRGB, custom.data());
    dialog.resize(700, 500);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *graph = dialog.findChild<LW_gamut_graph *>(QStringLiteral("color_gamut_widget"));
    // Painted before handles is read, and once more after the drag, so that the handles belong to
    // the present fields and size.
    renderWidget(*graph);
    QCOMPARE(graph->handles().size(), 3);

    // Drag the green corner 20 pixels left and 10 up.
    const QPoint from = graph->handles()[1].toPoint();
    // Pixel rows grow downwards, so 10 less is up on the screen and a larger y in the diagram.
    const QPoint to = from + QPoint(-20, -10);
    sendMouse(*graph, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // A move is caused by no button, but the left one is still held, which is what makes it a
    // drag.
    sendMouse(*graph, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(*graph, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);

    // Converts the pixel where the drag ended, so the corner is expected right under the pointer.
    const QPointF xy = graph->DrawPointToData(QPointF(to), graph->plotRect());
    const Six now = fields(dialog);
    // The fields keep thousandths, so the exact position is rounded likewise before it is
    // compared: 0.2874 would be expected as 0.287.
    QCOMPARE(now[2], std::round(xy.x() * 1000) / 1000);
    QCOMPARE(now[3], std::round(xy.y() * 1000) / 1000);
    // Checks the direction on its own, as the comparisons above would also pass if the conversion
    // had an axis reversed.
    QVERIFY(now[2] < 0.30 && now[3] > 0.60);
    QCOMPARE(selectedEntry(dialog), -1);

    CTargetValue::typeColorGamutType result = CTargetValue::ColorGamutSRGB;
    std::array<CCIEYxy, 3> out;
    dialog.GetGamutValues(result, out.data());
    QCOMPARE(result, CTargetValue::ColorGamutCustom);
    QCOMPARE(out[1].x, now[2]);
    QCOMPARE(out[1].y, now[3]);
    // The redraw puts the corner where the fields are.
    renderWidget(*graph);
    const QPointF corner = graph->DataToDrawPoint(QPointF(now[2], now[3]), graph->plotRect());
    // Half a pixel is allowed for; the corner is expected at the rounded field values, not at the
    // exact pixel where the mouse was let go.
    QVERIFY(std::abs(graph->handles()[1].x() - corner.x()) < 0.5);
    QVERIFY(std::abs(graph->handles()[1].y() - corner.y()) < 0.5);
}

QTEST_MAIN(TestCustomColorGamutDialog)
#include "tst_custom_color_gamut_dialog.moc"
