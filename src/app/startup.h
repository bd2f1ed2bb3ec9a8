#pragma once

// What main decides before the controller exists: the style, the interface
// language and its translators, and whether a login-time run may go on.

#include <QString>
#include <QStringList>
#include <QTranslator>

class CPreferences;

namespace Startup {

// Qt 6 has no "cleanlooks"; Fusion takes its place. Set only when the program
// was started with no argument at all.
inline constexpr char kNoArgumentStyle[] = "Fusion";
bool UsesOwnStyle(int argc);

// The language of this run: the system language (when one of the seven),
// replaced by a stored index other than 0, replaced by the switches tested in
// the order -fr, -it, -es, -en, -de, -ru, -zh (the last one present wins).
// An index outside 1..7 gives "" (no translation).
QString ChooseLanguageCode(const QString &systemCode, unsigned char storedIndex,
                           const QStringList &arguments);
// The stored language index, read from a settings object that is never
// written back.
unsigned char StoredLanguageIndex();

// The application's and the toolkit's translators of one run.
struct Translators
{
    QTranslator application;
    QTranslator toolkit;
};
// Loads ":/translations/Resources/lumenvale_<code>" and installs it whether it
// loaded or not; for a code other than "en" loads the toolkit's catalogue of
// that language and installs it only when it loaded. Returns whether the
// application's catalogue loaded.
bool InstallTranslators(Translators &translators, const QString &code);

// "-auto" is among the arguments.
bool IsLoginTimeRun(const QStringList &arguments);
// A login-time run goes on only when the settings allow it (bit 0x02 of
// CheckCalibrationStatusOnLaunch); a normal run always does.
bool MayRun(bool loginTimeRun, const CPreferences &preferences);

} // namespace Startup
