#pragma once

// File names built from text the program did not choose (monitor names and
// serial numbers from the EDID or the USB link, target names read from
// files): such text must not reach outside the folder it is saved in, and
// the name must stay within what the file system accepts.

#include <QString>

// The longest file name, in bytes, that Linux file systems take.
inline constexpr int kMaxFileNameBytes = 255;

// `text` made safe as part of one file name: "/", NUL and control characters
// become "_".
QString SafeFileNamePart(const QString &text);

// The file name `stem` + `suffix` (the suffix holds what the program adds:
// a " (2)" and the extension), with both made safe and the stem shortened
// on a character boundary so that the whole name takes at most 255 bytes of
// UTF-8. A name that would be empty, "." or ".." gets a "_" in front.
QString MakeFileName(const QString &stem, const QString &suffix);
