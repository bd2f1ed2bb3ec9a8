// Writes seed inputs for the fuzz targets: every stored record as the
// program writes it, sessions of each sensor as a working instrument answers
// them, and an update list. Usage:
//   fuzz_seed_corpus <records folder> <instrument replies folder> <update list folder>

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
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// Builds starting inputs for the fuzz targets by letting the program's own classes write the
// bytes, so the seeds follow the format those classes stream. main fills the objects, turns them
// into bytes with streamed or with the class's own writer, passes the bytes to input together with
// the constant of the fuzz target, and saves the result under a short name. The instrument
// sessions are put together from the answer helpers and joinedReplies. A file that cannot be
// written does not stop the rest; it only changes the exit code.
template<typename... Records>
QByteArray streamed(const Records &...records)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Set before the first record goes in, because the version decides how Qt types are laid out.
    // The fold below writes from left to right, so the order of the arguments is the order of the
    // bytes.
    out.setVersion(QDataStream::Qt_4_8);
    (out << ... << records);
    return bytes;
}

// False when the file cannot be opened or takes fewer bytes than given. An older seed of the same
// name is replaced.
bool write(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(QDir(folder).filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The body must bring its own line end, or the prompt would run on in its last line. An empty body
// leaves just the status line and the prompt.
QByteArray i1d3Answer(const QByteArray &body)
{
    return "Status: 0\n" + body + "Command:\n";
}

QByteArray i1d2Answer(const QByteArray &body)
{
    return "Status: 0\n" + body;
}

// Adds the line end itself, so the line is passed without one, unlike the bodies of the two
// helpers above.
QByteArray pr655Answer(const QByteArray &line)
{
    return line + "\r\n";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <records> <instrument replies> <update list>\n", argv[0]);
        return 2;
    }
    // The settings record reads no file of the user's; the monitor map counts
    // the screens of Qt's offscreen platform.
    QTemporaryDir home;
    // Both variables must be set before the application object exists: Qt picks its platform
    // plugin while constructing it.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString records = QString::fromLocal8Bit(argv[1]);
    const QString instruments = QString::fromLocal8Bit(argv[2]);
    const QString updates = QString::fromLocal8Bit(argv[3]);
    // The result of mkpath is not looked at; a folder that could not be made shows up later, when
    // write fails to open a file in it.
    for (const QString &folder : {records, instruments, updates})
        QDir().mkpath(folder);

    using namespace fuzzinput;
    CTargetValue target;
    (void)target.CreateDefault();
    CTargetValue nativeTarget = target;
    nativeTarget.whitePoint = CColorTemperature(0);
    CAdjustValue result;
    CSpline curve;
    CColorTemperature white(6500);
    CPreferences settings;
    settings.SetWritePreferencesOnClose(false);
    // The settings are written by WriteFile and not by a stream operator, so they cannot go
    // through streamed and need the same stream version set here.
    QByteArray settingsBytes;
    {
        QDataStream out(&settingsBytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_8);
        (void)settings.WriteFile(out);
    }
    CMultiMonitor map;
    CMonitorTracker tracker;
    // Has to be in the tracker before recordSeeds is built, since both monitor-records and
    // config-file stream the tracker.
    _MonitorTrackerRecord record;
    record.vendorProductCode = 0x362F2301;
    record.serialNumber = QStringLiteral("23V00401");
    record.target = target;
    record.result = result;
    (void)tracker.UpdateMonitorTrackerRecord(record);

    CIccTagvcgt vcgt;
    // Three channels one after another. The cast to a byte wraps at 256, so each channel runs from
    // 0 to 255: entry 255 is 255, entry 256 is 0 again.
    std::vector<uint8_t> ramp(3 * 256);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = uint8_t(i);
    // The sizes must agree with ramp: 3 channels of 256 entries of 1 byte are its 768 bytes. The
    // table is a bare pointer into ramp, which keeps ownership.
    icvcgtstruct contents;
    contents.channels = 3;
    contents.entryCount = 256;
    contents.entrySize = 1;
    contents.table = ramp.data();
    vcgt.SetVCGT(contents);
    CIccMemIO vcgtBytes;
    (void)vcgt.Write(&vcgtBytes);
    CIccTagmmod mmod;
    icmmodstruct ids {};
    ids.manufacturer = 0x3412;
    ids.model = 0x5678;
    mmod.Setmmod(ids);
    CIccMemIO mmodBytes;
    (void)mmod.Write(&mmodBytes);

    const std::vector<std::pair<const char *, QByteArray>> recordSeeds {
        {"target", input(kTarget, streamed(target))},
        {"target-native", input(kTarget, streamed(nativeTarget))},
        {"result", input(kResult, streamed(result))},
        {"measurements", input(kMeasurements, streamed(result.colorValue))},
        {"curve", input(kCurve, streamed(curve))},
        {"white-point", input(kWhitePoint, streamed(white))},
        {"settings", input(kSettings, settingsBytes)},
        {"monitor-map", input(kMonitorMap, streamed(map))},
        {"monitor-records", input(kMonitorRecords, streamed(tracker))},
        {"history-file", input(kHistoryFile, streamed(target, result))},
        {"config-file", input(kConfigFile, streamed(map, tracker))},
        {"vcgt", input(kVcgtTag, vcgtBytes.bytes())},
        {"mmod", input(kMmodTag, mmodBytes.bytes())},
    };
    bool written = true;
    // write stands left of the && so that it still runs after an earlier failure.
    for (const auto &[name, bytes] : recordSeeds)
        written = write(records, QString::fromLatin1(name), bytes) && written;

    // Each session in the order the fuzz target asks: identity, model and
    // serial number, two readings, an ambient reading.
    const QByteArray reading = "12.5 40.1 8.0\n";
    // The banner is given as it is because it has no status line. Each of the two readings takes
    // three replies: a 0, the values and an empty answer.
    const QByteArray i1d3 =
        joinedReplies({"Simulated i1d3 program\nready\nCommand:\n", i1d3Answer("i1d3 found\n"),
                       i1d3Answer("2\n"), i1d3Answer("J0123456\n"), i1d3Answer("0\n"),
                       i1d3Answer(reading), i1d3Answer(""), i1d3Answer("0\n"), i1d3Answer(reading),
                       i1d3Answer(""), i1d3Answer("1\n"), i1d3Answer("100 0.33 0.31\n")});
    const QByteArray i1d2 = joinedReplies(
        {"Simulated i1d2 program\nready\n", i1d2Answer("i1Display 2 found\n"),
         i1d2Answer("2000123\n"), i1d2Answer(reading), i1d2Answer(reading), i1d2Answer(reading)});
    const QByteArray pr655 =
        joinedReplies({"", "", pr655Answer(" REMOTE MODE"), pr655Answer("00000,PR-655"),
                       pr655Answer("00000,PR-655"), pr655Answer("00000,65512345"),
                       pr655Answer("00000,0,12.5,40.1,8.0"), pr655Answer("00000,0,12.5,40.1,8.0")});
    // The same reply in pieces: lines cut across reads.
    QByteArray i1d3InPieces = i1d3;
    // Replaces every match, so both readings are cut: the line arrives as "12.5 4" and then "0.1
    // 8.0". The ambient line does not match and stays whole.
    i1d3InPieces.replace("12.5 40", QByteArray("12.5 4") + kPieceSeparator + "0");
    const std::vector<std::pair<const char *, QByteArray>> instrumentSeeds {
        {"reply", input(kReplyParser, i1d3Answer(reading))},
        {"i1d3", input(kI1d3Program, i1d3)},
        {"i1d3-in-pieces", input(kI1d3Program, i1d3InPieces)},
        {"i1d2", input(kI1d2Program, i1d2)},
        {"pr655", input(kPr655Port, pr655)},
    };
    for (const auto &[name, bytes] : instrumentSeeds)
        written = write(instruments, QString::fromLatin1(name), bytes) && written;

    // Two platform blocks with different builds. Both builds, and both numbers in the CHANGES
    // lines, lie above the current build of 100 that fuzz_update_list.cpp sets.
    written = write(updates, QStringLiteral("list"),
                    "PLATFORM=WINDOWS\nBUILD=900\n"
                    "PLATFORM=LINUX\nBUILD=250\nVERSION=2.5.0\n"
                    "URL=https://www.kyv.example/download/lumenvale-2.5.0.tar.gz\n"
                    "README=https://www.kyv.example/readme.html\n"
                    "CHANGES=240=Faster calibration\nCHANGES=250=New sensors\n")
        && written;
    return written ? 0 : 1;
}
