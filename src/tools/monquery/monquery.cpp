#include "tools/monquery/monquery.h"

#include "display/ddc/monapi2.h"
#include "display/ddc/zov_ddc_control.h"
#include "tools/monquery/any_option.h"
#include "tools/monquery/edid_text_dump.h"
#include "tools/monquery/hex_dump.h"
#include "tools/monquery/monquery_codes.h"
#include "tools/monquery/text_format.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ostream>

using namespace monquery;

namespace {

constexpr const char *kBanner = "Monquery Copyright (C) The Lumenvale project\n"
                                "Written by the Lumenvale developers\n"
                                "Build 170429\n";

constexpr const char *kUsagePort = "-port N\n"
                                   "\tSpecifies the communications port number to use.\n"
                                   "\tIf no port is specified, the first port that a monitor\n"
                                   "\tis detected on will be used.";
constexpr const char *kUsageProbe = "-probe\n\tProbes all available ports for displays.";
constexpr const char *kUsageProbeTest =
    "-probe_test\n\tProbes all available ports and tests reading and writing to the display.";
constexpr const char *kUsageTiming =
    "-timing\n\tShows the current video frequency and sync polarity.";
constexpr const char *kUsageShowEdid = "-show_edid\n\tShows the decoded monitor EDID.";
constexpr const char *kUsageShowEdidHex =
    "-show_edid_hex\n\tShows the undecoded monitor EDID in hex.";
constexpr const char *kUsageInfo =
    "-info\n"
    "\tShows the additional information about the monitor such as\n"
    "\tserial number, model name, power on hours and the asset tag string.";
constexpr const char *kUsageUsbOnly = "-usb_only\n\tSkips DDC/CI type ports.";
constexpr const char *kUsageAll = "-all\n\tSame as specifying: -timing -info";

constexpr unsigned char kSyncHPositive = 0x02;
constexpr unsigned char kSyncVPositive = 0x01;
constexpr unsigned char kSyncUnstable = 0x40;
constexpr unsigned char kSyncOutOfRange = 0x80;

// The record's texts are fixed arrays that a device may fill to the brim.
template<std::size_t N>
std::string fieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

} // namespace

Monquery::Monquery(std::ostream &out)
    : m_out(out)
{ }

// run already releases everything on a normal return; this covers leaving it by an exception. The
// control goes first, while the facade still exists, and pCMonAPIDummy is cleared only if it still
// points to this object's facade.
Monquery::~Monquery()
{
    theDDCCIControl.reset();
    if (pCMonAPIDummy == m_facade.get())
        pCMonAPIDummy = nullptr;
}

void Monquery::print(const std::string &text)
{
    m_out << text;
}

// For text that came from a device: printableText is applied to the value, while the key is
// printed as given. print itself filters nothing.
void Monquery::printDeviceText(const char *key, std::string_view text)
{
    print(std::string(key) + ": " + printableText(text) + "\n");
}

int Monquery::run(int argc, char **argv)
{
    // Everything is set back first, so a second call does not inherit flags, EDID bytes or
    // capability data. Clearing the parser also matters within a run: read_cap_string leaves it
    // untouched when the read fails, so report_port then works with the cleared one.
    m_PortNumberVal = kNoPort;
    probe_ports = test_communications = show_edid = show_edid_hex = false;
    get_timing_data = show_info = usb_only = false;
    verbosity = kDefaultVerbosity;
    m_failed = false;
    std::memset(edid, 0, sizeof edid);
    theParseCapabilityString.Clear();

    m_facade = std::make_unique<CMonAPIDummy>();
    pCMonAPIDummy = m_facade.get();

    print(kBanner);
    if (parse_command_line(argc, argv) == kRunContinues) {
        pCMonAPIDummy->EnumerateInterfaces(CMONAPI2::kEnumerateReadEdid, 0);
        // Probing wins over reporting: when it is on, flags such as -info or -show_edid have no
        // effect in this run.
        if (probe_ports) {
            probe_monitor_ports(false);
        } else {
            // A negative number stands for no port. parse_port lets values such as -1 through, and
            // they count as a missing option; the first port with a monitor is then used.
            if (m_PortNumberVal < 0) {
                m_PortNumberVal = probe_monitor_ports(true);
                if (m_PortNumberVal < 0) {
                    print("Error: No port specified and no monitor found\n");
                    m_failed = true;
                }
            }
            // Without a report flag there is nothing to read, so a run with just -port 1 ends here
            // without opening the port.
            if (m_PortNumberVal >= 0
                && (show_edid || show_edid_hex || get_timing_data || show_info))
                report_port(m_PortNumberVal);
        }
    }

    // The connection is released before the facade, and pCMonAPIDummy is cleared before its object
    // is destroyed, so that it does not dangle.
    theDDCCIControl.reset();
    pCMonAPIDummy = nullptr;
    m_facade.reset();
    m_out.flush();
    return m_failed ? kExitFailure : kExitSuccess;
}

int Monquery::parse_command_line(int argc, char **argv)
{
    probe_ports = test_communications = show_edid = show_edid_hex = false;
    get_timing_data = show_info = false;

    AnyOption options;
    options.setOutputStream(m_out);
    // The long names stand behind a single dash, as in -probe_test, so POSIX-style parsing is
    // switched off.
    options.noPOSIX();
    options.setVerbose();

    for (const char *usage :
         {kUsagePort, kUsageProbe, kUsageProbeTest, kUsageTiming, kUsageShowEdid, kUsageShowEdidHex,
          kUsageInfo, kUsageUsbOnly, kUsageAll})
        options.addUsage(usage);
    for (const char *flag : {"help", "h", "probe", "probe_test", "timing", "show_edid",
                             "show_edid_hex", "info", "usb_only", "all"})
        options.setFlag(flag);
    options.setOption("port");

    options.processCommandArgs(argc, argv);

    if (options.getFlag("help") || options.getFlag("h")) {
        options.printUsage();
        return kRunEnds;
    }
    if (!options.hasOptions()) {
        print("-h or -help for options\n");
        probe_ports = true;
    }
    if (options.getFlag("probe"))
        probe_ports = true;
    // The tests run inside the probe loop, so this flag has to switch the probe on as well.
    if (options.getFlag("probe_test")) {
        test_communications = true;
        probe_ports = true;
    }
    if (options.getFlag("show_edid"))
        show_edid = true;
    if (options.getFlag("show_edid_hex"))
        show_edid_hex = true;
    if (options.getFlag("info"))
        show_info = true;
    if (options.getFlag("timing"))
        get_timing_data = true;

    if (options.getValue("port") == nullptr) {
        m_PortNumberVal = kNoPort;
    } else if (parse_port(&options) != kPortParsed) {
        print("Error: invalid monitor port\n");
        m_failed = true;
    }

    if (options.getFlag("usb_only")) {
        usb_only = true;
        print("Checking USB ports only\n");
    } else {
        usb_only = false;
    }
    if (options.getFlag("all")) {
        show_info = true;
        get_timing_data = true;
    }
    return kRunContinues;
}

// Reads the number as C's "%i" does (sign, decimal, 0x hexadecimal, leading
// 0 octal, trailing text ignored), but refuses one that does not fit.
int Monquery::parse_port(AnyOption *options)
{
    const char *text = options ? options->getValue("port") : nullptr;
    if (text == nullptr)
        return kPortInvalid;
    // strtol sets errno on overflow but does not reset it on success, so an older error would look
    // like a failure here.
    errno = 0;
    char *end = nullptr;
    const long value = std::strtol(text, &end, 0);
    // Base 0 reads "0x10" as 16, "010" as 8 and "2abc" as 2; "abc" leaves end at text and is
    // refused. The INT_MIN and INT_MAX tests matter where long has 64 bits, since 3000000000 then
    // passes without ERANGE but does not fit an int.
    if (end == text || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return kPortInvalid;
    m_PortNumberVal = static_cast<int>(value);
    return kPortParsed;
}

// make_unique builds the new connection before the assignment destroys the old one, so the callers
// reset theDDCCIControl before they open another port. port must not be negative, because it is
// cast to unsigned.
void Monquery::openTransport(int port)
{
    theDDCCIControl =
        std::make_unique<Zov_ddc_control>(static_cast<unsigned int>(port), kBusSpeed, verbosity);
}

// model and serial must be terminated strings. Callers pass fieldText(...).c_str(), whose
// temporary lives just until the calling statement ends, so the pointers must not be kept.
void Monquery::detectionLine(int port, const char *kind, const char *model, const char *serial)
{
    print(strprintf("PORT: %i (%s) Monitor detected (MODEL_NAME: %s SERIAL_NUMBER: %s)\n", port,
                    kind, printableText(model).c_str(), printableText(serial).c_str()));
}

// With search true this stops at the first monitor and returns its port; otherwise it visits all
// ports and returns kNoPort even when monitors were found. The connection is closed again before
// the return, so report_port opens its own.
int Monquery::probe_monitor_ports(bool search)
{
    const int count = pCMonAPIDummy->GetNumDisplayInterfaces();
    for (int port = 0; port < count; ++port) {
        INTERFACE_INFO info {};
        info.size = sizeof(INTERFACE_INFO);
        if (pCMonAPIDummy->GetDisplayInterfaceInfo(static_cast<unsigned int>(port), &info) != 0) {
            print(strprintf("Error: Unable to open port %i\n", port));
            continue;
        }
        openTransport(port);

        // Set on both branches that reach the tests, since the DDC failures leave the loop body
        // through continue, so it is not null when printed.
        const char *edidTest = nullptr;
        if (info.transportType == kTransportUsb) {
            detectionLine(port, "USB", fieldText(info.modelName).c_str(),
                          fieldText(info.serialNumber).c_str());
            edidTest = "SKIP - Read EDID (because USB)\n";
        } else {
            // A DDC port is passed over in silence under -usb_only or when its record holds no
            // valid EDID. One whose EDID does not decode gets an error line instead.
            if (usb_only || !info.edidValid) {
                theDDCCIControl.reset();
                continue;
            }
            if (theDecompile_EDID.Decompile_EDID(info.edid) != kEdidOk) {
                print(strprintf("Error: No monitor on port %i\n", port));
                theDDCCIControl.reset();
                continue;
            }
            detectionLine(port, "DDC", theDecompile_EDID.modelNameText,
                          theDecompile_EDID.serialNumberText);
            edidTest = "PASS - Read EDID\n";
        }

        if (test_communications) {
            print(edidTest);
            const int caps = read_cap_string();
            if (caps < 0)
                print(strprintf("FAIL - ReadCapabilityString error: %i\n", caps));
            else
                print("PASS - ReadCapabilityString\n");

            unsigned int current = 0;
            unsigned int maximum = 0;
            unsigned char result = 0;
            unsigned char type = 0;
            const int vcp =
                theDDCCIControl->GetVCP(kVcpLuminance, &current, &maximum, &result, &type);
            if (vcp != 0)
                print(strprintf("FAIL - GetVCP error: %i\n", vcp));
            else
                print("PASS - GetVCP\n");
        }

        theDDCCIControl.reset();
        if (search)
            return port;
    }
    return kNoPort;
}

void Monquery::report_port(int port)
{
    INTERFACE_INFO info {};
    info.size = sizeof(INTERFACE_INFO);
    if (port < 0
        || pCMonAPIDummy->GetDisplayInterfaceInfo(static_cast<unsigned int>(port), &info) != 0) {
        print("Error: Invalid port specified\n");
        m_failed = true;
        return;
    }
    openTransport(port);

    const bool usb = info.transportType == kTransportUsb;
    if (!usb) {
        if (usb_only) {
            theDDCCIControl.reset();
            return;
        }
        std::memset(edid, 0, sizeof edid);
        if (theDDCCIControl->ReadEDID(edid, true) != 0) {
            print(strprintf("ERROR: Read EDID failed on PORT %i (DDC)\n", port));
            m_failed = true;
            theDDCCIControl.reset();
            return;
        }
        if (theDecompile_EDID.Decompile_EDID(edid) != kEdidOk) {
            print(strprintf("ERROR: No monitor EDID detected on PORT %i (DDC)\n", port));
            m_failed = true;
            theDDCCIControl.reset();
            return;
        }
        detectionLine(port, "DDC", theDecompile_EDID.modelNameText,
                      theDecompile_EDID.serialNumberText);
        if (show_edid)
            print("EDID:\n" + dump_edid_text(theDecompile_EDID, 0));
        if (show_edid_hex)
            dumphex_normal(m_out, "EDID", info.edid, static_cast<int>(sizeof info.edid));
    } else {
        detectionLine(port, "USB", fieldText(info.modelName).c_str(),
                      fieldText(info.serialNumber).c_str());
        if (show_edid || show_edid_hex)
            print("EDID: No EDID (USB)\n");
    }

    if (get_timing_data)
        read_timing_data();
    // Runs without -info too, but a failure then only prints a message; m_failed is set just when
    // the information was asked for. It has to precede the calls below, which look things up in
    // the parsed string.
    const int caps = read_cap_string();
    if (show_info) {
        if (caps < 0)
            m_failed = true;
        if (usb) {
            printDeviceText("MODEL_NAME", fieldText(info.modelName));
            printDeviceText("SERIAL_NUMBER", fieldText(info.serialNumber));
            print(
                strprintf("USB PNP_ID: %08X\n", static_cast<unsigned int>(info.vendorProductCode)));
        }
        // The EDID keys are left out for USB, because nothing was decoded for that port; the
        // fields of its interface record were printed above instead.
        display_info(!usb);
        get_monitor_hours();
        get_asset_tag_string();
    }
    theDDCCIControl.reset();
}

int Monquery::read_cap_string()
{
    char text[kCapabilityBufferSize] = {};
    const int result = theDDCCIControl->GetCapabilityString(text, sizeof text);
    if (result < 0) {
        print(strprintf("Error: Read Capability string %i\n", result));
        return result;
    }
    text[sizeof text - 1] = '\0';
    theParseCapabilityString.Clear();
    // A string without a VCP list leaves the parser unparsed; the keys that
    // need it are then left out.
    static_cast<void>(theParseCapabilityString.ParseString(text));
    return result;
}

// Keys without a value are skipped, such as empty texts and zero sizes, so a reader of the output
// cannot count on a key being present. The return value is 0 in any case.
int Monquery::display_info(bool edidKeys)
{
    if (edidKeys) {
        const CDecompile_EDID &d = theDecompile_EDID;
        if (d.modelNameText[0] != '\0')
            printDeviceText("MODEL_NAME", d.modelNameText);
        if (d.identifierText[0] != '\0')
            printDeviceText("EDID PNP_ID", d.identifierText);
        if (d.serialNumberText[0] != '\0')
            printDeviceText("SERIAL_NUMBER", d.serialNumberText);
        if (d.maxHeight > 0)
            print(strprintf("MAXIMUM_RESOLUTION: %ix%i\n", d.maxWidth, d.maxHeight));
        if (d.preferredWidth > 0)
            print(strprintf("PREFERRED_RESOLUTION: %ix%i\n", d.preferredWidth, d.preferredHeight));
        if (d.maxImageWidthCm != 0) {
            const int w = d.maxImageWidthCm;
            const int h = d.maxImageHeightCm;
            print(strprintf("SCREEN_SIZE_CM: %ix%i\n", w, h));
            // Pythagoras on whole centimetres: 52 by 29 gives the root of 3545, printed as 59.5.
            const float diagonal = std::sqrt(static_cast<float>(w * w + h * h));
            print(strprintf("SCREEN_DIAGONAL_CM: %.1f\n", static_cast<double>(diagonal)));
        }
    }
    const CParseCapabilityString &caps = theParseCapabilityString;
    if (caps.ParsedOK()) {
        if (caps.typeText()[0] != '\0')
            printDeviceText("MONITOR_TYPE", caps.typeText());
        if (caps.mccsVersion()[0] != '\0')
            printDeviceText("MCCS_VERSION", caps.mccsVersion());
        if (caps.mpuVersion()[0] != '\0')
            printDeviceText("MONITOR_MPU_VERSION", caps.mpuVersion());
    }
    return 0;
}

int Monquery::read_timing_data()
{
    unsigned char status = 0;
    float horizontalKHz = 0.0f;
    float verticalHz = 0.0f;
    const int result = theDDCCIControl->GetTimingReport(&status, &horizontalKHz, &verticalHz);
    if (result < 0)
        return result;
    print(strprintf("CURRENT_H_FREQUENCY: %.2f kHz\n", static_cast<double>(horizontalKHz)));
    print(strprintf("CURRENT_V_FREQUENCY: %.2f Hz\n", static_cast<double>(verticalHz)));
    // A status of 0x42 prints + for H, - for V and then UNSTABLE. The two status tests are
    // independent, so both lines appear when both bits are set.
    print((status & kSyncHPositive) ? "H_SYNC_POLARITY: +\n" : "H_SYNC_POLARITY: -\n");
    print((status & kSyncVPositive) ? "V_SYNC_POLARITY: +\n" : "V_SYNC_POLARITY: -\n");
    if (status & kSyncUnstable)
        print("SYNC_STATUS: UNSTABLE\n");
    if (status & kSyncOutOfRange)
        print("SYNC_STATUS: OUT_OF_RANGE\n");
    return 0;
}

int Monquery::readHours(unsigned int code, const char *key)
{
    unsigned int current = 0;
    unsigned int maximum = 0;
    // Starts at a failure value, so the line below is printed only if the call itself writes 0
    // here.
    unsigned char result = 1;
    unsigned char type = 0;
    const int read = theDDCCIControl->GetVCP(code, &current, &maximum, &result, &type);
    // One count is half an hour, so 2469 prints as 1234.5.
    if (read == 0 && result == 0)
        print(strprintf("%s: %.1f\n", key, static_cast<double>(current) * 0.5));
    return read;
}

// Asks only for the codes that the capability string lists. If both are listed, both are read, but
// the second read decides the return value; with neither it is 0.
int Monquery::get_monitor_hours()
{
    int result = 0;
    if (theParseCapabilityString.IsVCPSupported(kVcpTotalPowerHours))
        result = readHours(kVcpTotalPowerHours, "TOTAL_POWER_HOURS");
    if (theParseCapabilityString.IsVCPSupported(kVcpPowerOnHours))
        result = readHours(kVcpPowerOnHours, "POWER_ON_HOURS");
    return result;
}

int Monquery::get_asset_tag_string()
{
    if (!theParseCapabilityString.ParsedOK() || theParseCapabilityString.assetMemorySize() <= 0)
        return kNoAssetStorage;
    char text[kAssetBufferSize] = {};
    const int result = theDDCCIControl->GetAssetString(text, sizeof text);
    // Zero means no text was read, so no key is printed. A return of 0 therefore does not tell an
    // empty tag from a printed one.
    if (result <= 0)
        return result;
    printDeviceText("ASSET_STRING", fieldText(text));
    return 0;
}

// theDDCCIControl is set only between openTransport and the next reset, so a call outside that
// span returns kInterfaceNotPresent instead of going through a null pointer.
int Monquery::turn_power_on()
{
    if (!theDDCCIControl)
        return lumenvale::ddc::kInterfaceNotPresent;
    return theDDCCIControl->SetPowerManagement(kPowerOn);
}

int Monquery::turn_power_off()
{
    if (!theDDCCIControl)
        return lumenvale::ddc::kInterfaceNotPresent;
    return theDDCCIControl->SetPowerManagement(kPowerOff);
}
