// Reads arbitrary bytes as each stored record (settings, targets, results,
// history and monitor files) and as the profile tags vcgt and mmod. A record
// that reads is written again, and what was written must read back.

#include "colour/adjust_value.h"
#include "colour/color_value.h"
#include "colour/colour_temperature.h"
#include "colour/preferences.h"
#include "colour/spline.h"
#include "colour/target_value.h"
#include "display/monitor_tracker.h"
#include "display/multi_monitor.h"
#include "fuzz_input.h"
#include "measure/profile/icc_io.h"
#include "measure/profile/icc_tags.h"

#include <QByteArray>
#include <QDataStream>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> home;

// Reads `first` (and `second` with `pair`) from `bytes` in the stream form
// of every stored file (big-endian, stream version 12); when they read,
// writes them and reads what was written into fresh objects.
template<typename First, typename Second = First>
void streamed(const QByteArray &bytes, bool pair = false)
{
    First first;
    Second second;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_8);
    in >> first;
    if (pair)
        in >> second;
    if (in.status() != QDataStream::Ok)
        return;
    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_8);
    out << first;
    if (pair)
        out << second;
    First firstAgain;
    Second secondAgain;
    QDataStream again(written);
    again.setVersion(QDataStream::Qt_4_8);
    again >> firstAgain;
    if (pair)
        again >> secondAgain;
    if (out.status() != QDataStream::Ok || again.status() != QDataStream::Ok)
        __builtin_trap();
}

void settings(const QByteArray &bytes)
{
    static CPreferences preferences;
    preferences.SetWritePreferencesOnClose(false);
    (void)preferences.InitPreferences();
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_8);
    if (preferences.ReadFile(in) != 0)
        return;
    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_8);
    if (preferences.WriteFile(out) != 0)
        __builtin_trap();
    QDataStream again(written);
    again.setVersion(QDataStream::Qt_4_8);
    if (preferences.ReadFile(again) != 0)
        __builtin_trap();
}

template<typename Tag>
void tag(const QByteArray &bytes)
{
    CIccMemIO io(bytes);
    Tag read;
    if (!read.Read(std::uint32_t(bytes.size()), &io))
        return;
    CIccMemIO written;
    if (!read.Write(&written))
        __builtin_trap();
    CIccMemIO again(written.bytes());
    Tag readAgain;
    if (!readAgain.Read(std::uint32_t(written.bytes().size()), &again))
        __builtin_trap();
    std::string text;
    readAgain.Describe(text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The settings record finds no file of its own in an empty home folder;
    // the monitor map counts the desktop's screens on Qt's offscreen platform.
    home = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home->path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until the process ends: Qt's own globals go first at exit.
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    switch (data[0] % fuzzinput::kRecordCount) {
    case fuzzinput::kTarget:
        streamed<CTargetValue>(bytes);
        break;
    case fuzzinput::kResult:
        streamed<CAdjustValue>(bytes);
        break;
    case fuzzinput::kMeasurements:
        streamed<CColorValue>(bytes);
        break;
    case fuzzinput::kCurve:
        streamed<CSpline>(bytes);
        break;
    case fuzzinput::kWhitePoint:
        streamed<CColorTemperature>(bytes);
        break;
    case fuzzinput::kSettings:
        settings(bytes);
        break;
    case fuzzinput::kMonitorMap:
        streamed<CMultiMonitor>(bytes);
        break;
    case fuzzinput::kMonitorRecords:
        streamed<CMonitorTracker>(bytes);
        break;
    case fuzzinput::kHistoryFile:
        streamed<CTargetValue, CAdjustValue>(bytes, true);
        break;
    case fuzzinput::kConfigFile:
        streamed<CMultiMonitor, CMonitorTracker>(bytes, true);
        break;
    case fuzzinput::kVcgtTag:
        tag<CIccTagvcgt>(bytes);
        break;
    case fuzzinput::kMmodTag:
        tag<CIccTagmmod>(bytes);
        break;
    }
    return 0;
}
