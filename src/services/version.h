#pragma once

// The program's version and build number, and the text that shows them on the
// splash screen and in the About box.

#include <QString>

namespace ProgramVersion {
// Also sent with the update check, which compares build numbers.
inline constexpr char kVersion[] = "1.1.34";
inline constexpr char kBuild[] = "170331";
} // namespace ProgramVersion

// "Version 1.1.34 (Build 170331)", translated under the context "QObject".
QString GetVersionString();
