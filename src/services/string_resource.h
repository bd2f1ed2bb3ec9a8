#pragma once

// The numbered table of shared user texts: file names, errors, questions,
// preset names. Translatable entries are looked up under the context "QObject"
// with their key as disambiguation, so existing translation files keep matching.

#include <QString>

// Numbers of the entries that code outside the user interface asks for by name.
namespace StringResourceId {
constexpr unsigned int kApplicationName = 1;
constexpr unsigned int kTargetFileExtension = 3;
constexpr unsigned int kMcsFileExtension = 7;
constexpr unsigned int kTargetsFolderName = 9;
constexpr unsigned int kMcsFolderName = 10;
constexpr unsigned int kCompanyName = 11;
constexpr unsigned int kPreferencesFileName = 12;
constexpr unsigned int kConfigFileName = 13;
constexpr unsigned int kProfileCopyright = 15;
constexpr unsigned int kIccFileExtension = 17;
constexpr unsigned int kUnknownDisplay = 19;
constexpr unsigned int kNotApplicable = 500;
constexpr unsigned int kAutoLuminanceOff = 900;
constexpr unsigned int kAutoLuminanceOn = 901;
constexpr unsigned int kPrimarySourceSensor = 902;
constexpr unsigned int kPrimarySourceFactory = 903;
constexpr unsigned int kGamutNative = 1000;
constexpr unsigned int kGamutCustom = 1001;
constexpr unsigned int kGamutSRGB = 1002;
} // namespace StringResourceId

// The text of entry `id`, translated where the entry is translatable; an id
// without an entry gives "Missing message text". Never fails.
QString GetStringResource(unsigned int id);
