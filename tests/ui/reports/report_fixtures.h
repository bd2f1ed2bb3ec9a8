#pragma once

// Shared by the report window tests: a calibration made by hand (target and
// result with every value the report shows), a monitor object that answers
// from a script and records what it was asked, and reading the report's
// widgets by their names.

#include "colour/adjust_value.h"
#include "colour/preferences.h"
#include "colour/target_value.h"
#include "display/ddc_monitor.h"
#include "test_controller.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <cmath>
#include <memory>

namespace reporttest {

inline const QDateTime kCalibrated(QDate(2024, 3, 9), QTime(17, 45, 0));

// D65 chromaticity at luminance Y.
inline CCIEXYZ d65(double Y, double x = 0.3127, double y = 0.3290)
{
    return CCIEYxy(Y, x, y).GetCIEXYZ();
}

// Three curves 0..1 rising with the exponent.
inline void fillCurves(CColorValue &m, int first, double exponent)
{
    for (int c = 0; c < 3; ++c) {
        CSpline &curve = m.curves[first + c];
        (void)curve.InitSpline(SplineCatmullRom, 11, 0.0, 1.0);
        for (int i = 0; i <= 10; ++i)
            curve.SetY(i, std::pow(i / 10.0, exponent));
        curve.setValid(true);
    }
}

// A grey series of n steps from black to white along gamma 2.2, at D65.
inline QList<CCIEXYZ> greySeries(int n, double white, double black)
{
    QList<CCIEXYZ> series;
    for (int i = 0; i < n; ++i) {
        const double level = n > 1 ? double(i) / (n - 1) : 1.0;
        series.append(d65(black + (white - black) * std::pow(level, 2.2)));
    }
    return series;
}

// Gamma 2.2 to 120 cd/m2 at D65 (given as x, y), sRGB gamut.
inline CTargetValue sampleTarget()
{
    CTargetValue t;
    (void)t.CreateDefault();
    t.name = QStringLiteral("Office");
    t.whitePoint = CColorTemperature(_CIExy {0.3127, 0.3290});
    t.intensityType = CTargetValue::IntensityValue;
    t.luminance = 120.0;
    t.gammaType = CTargetValue::GammaValue;
    t.gamma = 2.2;
    t.contrastRatio = 0;
    t.colorGamutType = CTargetValue::ColorGamutSRGB;
    return t;
}

// A complete calibration of KV-2420 "24C00789" to the sample target.
inline CAdjustValue sampleResult()
{
    CAdjustValue r;
    r.monitorName = QStringLiteral("KV-2420");
    r.monitorSerial = QStringLiteral("24C00789");
    r.vendorProductCode = 0x2F362420;
    r.calibrationDateTime = kCalibrated;
    r.hoursOnWhenCalibrated = 1200.0;
    r.autoLuminanceState = CAdjustValue::AutoLuminanceUsed;
    r.sensorModelName = QStringLiteral("X-Rite i1 Display Pro");
    r.sensorSerial = QStringLiteral("1234567");
    r.profileName = QStringLiteral("KV-2420 Office.icc");
    r.profileDescription = QStringLiteral("Office D65");
    r.brightness = 61;
    r.contrast = 52;
    r.gainRed = 97;
    r.gainGreen = 93;
    r.gainBlue = 88;
    CColorValue &m = r.colorValue;
    m.correctedWhite = d65(120.0);
    m.correctedBlack = d65(0.3);
    m.correctedRed = CCIEYxy(25.5, 0.64, 0.33).GetCIEXYZ();
    m.correctedGreen = CCIEYxy(86.0, 0.30, 0.60).GetCIEXYZ();
    m.correctedBlue = CCIEYxy(8.5, 0.15, 0.06).GetCIEXYZ();
    m.factoryRed = CCIEYxy(1.0, 0.68, 0.31).GetCIEXYZ();
    m.factoryGreen = CCIEYxy(1.0, 0.21, 0.71).GetCIEXYZ();
    m.factoryBlue = CCIEYxy(1.0, 0.15, 0.05).GetCIEXYZ();
    m.uncorrectedGreySeries = greySeries(32, 130.0, 0.3);
    m.correctedGreySeries = greySeries(32, 120.0, 0.3);
    fillCurves(m, CColorValue::kCurveMeasured, 2.4);
    fillCurves(m, CColorValue::kCurveCorrected, 2.2);
    fillCurves(m, CColorValue::kCurveCorrection, 0.9);
    return r;
}

// A monitor object that answers the report's questions from its members and
// records the order in which they were asked.
class ScriptedMonitor : public CDDCMonitor
{
public:
    using CDDCMonitor::GetMonitorMPUVersion;

    QString GetMonitorModelName() override
    {
        asked << QStringLiteral("model");
        return modelName;
    }
    QString GetMonitorSerialNumber() override
    {
        asked << QStringLiteral("serial");
        return serialNumber;
    }
    int GetPowerOnHours(double *out) override
    {
        asked << QStringLiteral("hours");
        if (hoursResult == 0)
            *out = hours;
        return hoursResult;
    }
    QString GetMonitorMPUVersion() override
    {
        asked << QStringLiteral("firmware");
        return firmware;
    }
    int GetMonitorEDIDColorCoordinates(CCIEYxy *primaries) override
    {
        asked << QStringLiteral("edid");
        if (edidResult != 0)
            return edidResult;
        for (int i = 0; i < 3; ++i)
            primaries[i] = edid[i];
        return 0;
    }
    bool IsSixAxisColorSupported() override
    {
        asked << QStringLiteral("six axis");
        return sixAxis;
    }

    QString modelName = QStringLiteral("KV-2420");
    QString serialNumber = QStringLiteral("24C00789");
    double hours = 1234.5;
    int hoursResult = 0;
    QString firmware = QStringLiteral("1.02");
    CCIEYxy edid[3] = {CCIEYxy(1, 0.655, 0.335), CCIEYxy(1, 0.205, 0.705),
                       CCIEYxy(1, 0.148, 0.052)};
    int edidResult = 0;
    bool sixAxis = false;
    QStringList asked;
};

// Settings under a home folder of the test's own, never written to a file.
class ReportSettings
{
public:
    ReportSettings()
    {
        qputenv("HOME", m_home.path().toLocal8Bit());
        preferences = std::make_unique<CPreferences>();
        preferences->SetWritePreferencesOnClose(false);
        control.preferences = preferences.get();
    }

    QTemporaryDir m_home;
    std::unique_ptr<CPreferences> preferences;
    TestController control;
};

inline QString text(const QWidget &window, const char *name)
{
    const auto *label = window.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
}

template<typename Widget = QWidget>
Widget *child(const QWidget &window, const char *name)
{
    auto *widget = window.findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

inline bool checked(const QWidget &window, const char *name)
{
    return child<QAbstractButton>(window, name)->isChecked();
}

} // namespace reporttest
