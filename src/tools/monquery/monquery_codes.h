#pragma once

// Result codes and exit statuses of the monitor query tool.

namespace monquery {

// Exit statuses: an error line that ends what was asked gives a failure, so
// scripts can tell "no monitor" or "bad port" from success.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;

// parse_command_line
inline constexpr int kRunContinues = 0;
inline constexpr int kRunEnds = -1;

// parse_port
inline constexpr int kPortParsed = 0;
inline constexpr int kPortInvalid = -1;

// probe_monitor_ports and the port number: no port.
inline constexpr int kNoPort = -1;

// get_asset_tag_string: the capability string declares no asset storage.
inline constexpr int kNoAssetStorage = -1;

} // namespace monquery
