#pragma once

// Result codes of the profile writer.

namespace ProfileCode {
constexpr int kOk = 0;

// CreateProfileFile.
// The profile file cannot be opened (created).
constexpr int kCannotOpen = -1;
// The profile cannot be written.
constexpr int kCannotWrite = -2;
// An existing, different profile file of that name cannot be replaced
// (a calibration-range code).
constexpr int kCannotReplace = -1020;

// AssociateColorProfile.
// The profile file cannot be read.
constexpr int kCannotRead = -1;
// The X display cannot be opened.
constexpr int kNoDisplay = -2;
// The "_ICC_PROFILE" atom cannot be had.
constexpr int kNoAtom = -3;
// No output took the profile (or the server gave no screen resources).
constexpr int kNoOutput = -4;
} // namespace ProfileCode
