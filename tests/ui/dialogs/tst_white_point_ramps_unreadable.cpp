// Ramps that could not be read when the white-point editor opened are never
// written: before, the editor wrote back the empty ramps, which load as
// identity and wipe the calibration. Run on a private ":0" (DUMMY0
// 1920x1080): while the editor opens, DISPLAY names a display that is not
// there, so the ramp size still comes from ":0" but reading the ramps fails;
// DISPLAY is ":0" again before anything could be written.

#include "measure/profile/video_card_gamma.h"
#include "ui/dialogs/lw_custom_white_point_dialog.h"
#include "white_point_ramps_fixture.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QtTest>

class TestWhitePointRampsUnreadable : public QObject
{
    Q_OBJECT

private slots:
    void unreadableRampsAreNeverWritten();
};

void TestWhitePointRampsUnreadable::unreadableRampsAreNeverWritten()
{
    if (qgetenv("DISPLAY") != ":0")
        QSKIP("needs the private display :0");
    WhitePointRampsFixture fixture;
    const XRamps calibrated = WhitePointRampsFixture::calibrated();
    QVERIFY(xtest::setCrtcGamma(kOutput, calibrated));

    qputenv("DISPLAY", ":37");
    {
        // The state the editor meets: a ramp size, but no ramps.
        CVideoCardGamma gamma(fixture.display.GetMonitorData());
        int maximum = 0;
        int size = 0;
        QCOMPARE(gamma.GetLUTSize(maximum, size), 0);
        QCOMPARE(size, kRampSize);
        QVector<unsigned int> r, g, b;
        QVERIFY(gamma.GetVideoCardGamma(r, g, b) != 0);
    }
    auto dialog = std::make_unique<LW_Custom_White_Point_Dialog>(
        CColorTemperature(static_cast<unsigned short>(6500)));
    qputenv("DISPLAY", ":0");

    QVERIFY(!dialog->HasSavedRamps());
    auto *match = dialog->findChild<QGroupBox *>(QStringLiteral("visual_match_groupBox"));
    QVERIFY(!match->isEnabled());
    match->setChecked(true);
    dialog
        ->findChild<QDoubleSpinBox *>(QStringLiteral("custom_white_point_RGB_Green_doubleSpinBox"))
        ->setValue(10);
    match->setChecked(false);
    QVERIFY(xtest::crtcGamma(kOutput) == calibrated);
    dialog.reset();
    QVERIFY(xtest::crtcGamma(kOutput) == calibrated);
}

QTEST_MAIN(TestWhitePointRampsUnreadable)
#include "tst_white_point_ramps_unreadable.moc"
