// Reaches the simulated desk the way the shipped programs do: through the
// display-interface table and the command layer, over the system seams, so
// it sees monitors only when the stand-in library is preloaded.
//
//   simdesk_probe scan                      one line per interface
//   simdesk_probe expect-scan LINE...       exit 1 unless scan prints exactly LINE...
//   simdesk_probe edid PORT                 the 256 EDID bytes in hex
//   simdesk_probe get PORT CODE             "value V max M"
//   simdesk_probe set PORT CODE VALUE
//   simdesk_probe caps PORT                 the capability string

#include "display/ddc/monapi2.h"
#include "display/ddc/zov_factory_ddc_control.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned long kBusSpeed = 10000;
constexpr int kUsage = 2;
constexpr unsigned int kCapabilityBufferSize = 4096;

std::vector<std::string> scanLines()
{
    g_CMONAPI2.EnumerateInterfaces(CMONAPI2::kEnumerateReadEdid, 0);
    std::vector<std::string> lines;
    for (int i = 0; i < g_CMONAPI2.GetNumDisplayInterfaces(); ++i) {
        INTERFACE_INFO info {};
        info.size = sizeof info;
        if (g_CMONAPI2.GetDisplayInterfaceInfo(unsigned(i), &info) != 0)
            continue;
        lines.push_back(std::to_string(i) + " " + std::to_string(info.transportType) + " "
                        + info.modelName + " " + info.serialNumber);
    }
    return lines;
}

std::unique_ptr<Zov_factory_ddc_control> controlFor(unsigned int port)
{
    g_CMONAPI2.EnumerateInterfaces(0, 0);
    auto control = std::make_unique<Zov_factory_ddc_control>(port, kBusSpeed, 0);
    INTERFACE_INFO info {};
    info.size = sizeof info;
    if (g_CMONAPI2.GetDisplayInterfaceInfo(port, &info) == 0)
        control->set_is_usb_connection(info.transportType == kTransportUsb);
    return control;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return kUsage;
    const std::string command = argv[1];
    if (command == "scan" || command == "expect-scan") {
        const auto lines = scanLines();
        for (const auto &line : lines)
            std::printf("%s\n", line.c_str());
        if (command == "scan")
            return 0;
        const std::vector<std::string> expected(argv + 2, argv + argc);
        return lines == expected ? 0 : 1;
    }
    if (argc < 3)
        return kUsage;
    const unsigned int port = unsigned(std::strtoul(argv[2], nullptr, 0));
    if (command == "edid") {
        g_CMONAPI2.EnumerateInterfaces(0, 0);
        unsigned char edid[CMONAPI2::kEdidSize] = {};
        const int result = g_CMONAPI2.ReadEDID(port, edid);
        if (result != 0) {
            std::fprintf(stderr, "edid: %d\n", result);
            return 1;
        }
        for (unsigned char b : edid)
            std::printf("%02x", b);
        std::printf("\n");
        return 0;
    }
    auto control = controlFor(port);
    if (command == "caps") {
        std::vector<char> text(kCapabilityBufferSize);
        const int result = control->GetCapabilityString(text.data(), kCapabilityBufferSize);
        if (result < 0) {
            std::fprintf(stderr, "caps: %d\n", result);
            return 1;
        }
        std::printf("%s\n", text.data());
        return 0;
    }
    if (argc < 4)
        return kUsage;
    const unsigned int code = unsigned(std::strtoul(argv[3], nullptr, 0));
    if (command == "get") {
        unsigned int current = 0, maximum = 0;
        unsigned char result = 0, type = 0;
        const int rc = control->GetVCP(code, &current, &maximum, &result, &type);
        if (rc != 0 || result != 0) {
            std::fprintf(stderr, "get: %d result %u\n", rc, result);
            return 1;
        }
        std::printf("value %u max %u\n", current, maximum);
        return 0;
    }
    if (command == "set" && argc >= 5) {
        const int rc = control->SetVCP(code, unsigned(std::strtoul(argv[4], nullptr, 0)));
        if (rc != 0) {
            std::fprintf(stderr, "set: %d\n", rc);
            return 1;
        }
        return 0;
    }
    return kUsage;
}
