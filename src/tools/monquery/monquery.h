#pragma once

// The monitor query tool: its command line, the listing and read tests of the
// display interfaces, and the report on one port, over one run state.

#include "display/ddc/decompile_edid.h"
#include "display/ddc/parse_capability_string.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

class AnyOption;
class CMonAPIDummy;
class Zov_ddc_control;
struct INTERFACE_INFO;

class Monquery
{
public:
    static constexpr unsigned long kBusSpeed = 10000;
    static constexpr int kDefaultVerbosity = 4;
    static constexpr unsigned int kCapabilityBufferSize = 4000;
    static constexpr unsigned int kAssetBufferSize = 1000;
    static constexpr unsigned int kEdidBufferSize = 256;
    // VCP codes the tool reads.
    static constexpr unsigned int kVcpLuminance = 0x10;
    static constexpr unsigned int kVcpTotalPowerHours = 0xFA;
    static constexpr unsigned int kVcpPowerOnHours = 0xFF;
    // Power modes of the maker's power command.
    static constexpr unsigned char kPowerOn = 1;
    static constexpr unsigned char kPowerOff = 4;

    explicit Monquery(std::ostream &out);
    ~Monquery();
    Monquery(const Monquery &) = delete;
    Monquery &operator=(const Monquery &) = delete;

    // The whole program; returns the exit status.
    [[nodiscard]] int run(int argc, char **argv);

    [[nodiscard]] int parse_command_line(int argc, char **argv);
    [[nodiscard]] int parse_port(AnyOption *options);
    int probe_monitor_ports(bool search);
    void report_port(int port);
    int read_cap_string();
    int display_info(bool edidKeys);
    int read_timing_data();
    int get_monitor_hours();
    int get_asset_tag_string();
    int turn_power_on();
    int turn_power_off();

    // True once the run met an error that defeats what was asked.
    [[nodiscard]] bool failed() const { return m_failed; }

    // The run state, set from the command line.
    int m_PortNumberVal = -1;
    bool probe_ports = false;
    bool test_communications = false;
    bool show_edid = false;
    bool show_edid_hex = false;
    bool get_timing_data = false;
    bool show_info = false;
    bool usb_only = false;
    int verbosity = kDefaultVerbosity;

    std::unique_ptr<Zov_ddc_control> theDDCCIControl;
    CDecompile_EDID theDecompile_EDID;
    CParseCapabilityString theParseCapabilityString;
    unsigned char edid[kEdidBufferSize] = {};

private:
    void print(const std::string &text);
    // "KEY: text" on a line of its own, the text as a device sent it.
    void printDeviceText(const char *key, std::string_view text);
    void openTransport(int port);
    void detectionLine(int port, const char *kind, const char *model, const char *serial);
    int readHours(unsigned int code, const char *format);

    std::ostream &m_out;
    std::unique_ptr<CMonAPIDummy> m_facade;
    bool m_failed = false;
};
