/*
 * Makes the start-up choices that depend on the arguments and the stored settings: style, language
 * and whether to go on. ChooseLanguageCode combines the system code, a stored index and the
 * switches into the kind of code InstallTranslators builds its file names from. No state is kept
 * here between calls; the translators belong to the caller.
 */
#include "app/startup.h"

#include "colour/preferences.h"
#include "services/language.h"

#include <QCoreApplication>

namespace {

constexpr char kTranslationFolder[] = ":/translations/Resources/";
// Bit of CheckCalibrationStatusOnLaunch that allows the "-auto" run.
constexpr unsigned char kAllowLoginTimeCheck = 0x02;

} // namespace

namespace Startup {

bool UsesOwnStyle(int argc)
{
    // argc counts the program's own name, so 1 means no argument.
    return argc <= 1;
}

QString ChooseLanguageCode(const QString &systemCode, unsigned char storedIndex,
                           const QStringList &arguments)
{
    QString code = systemCode;
    if (storedIndex != 0)
        code = uiLanguageIndexToString(storedIndex);
    // The order of this list decides, not that of the command line: "-de -fr" gives "de".
    for (const char *language : {"fr", "it", "es", "en", "de", "ru", "zh"}) {
        if (arguments.contains(QLatin1Char('-') + QLatin1String(language)))
            code = QLatin1String(language);
    }
    return code;
}

unsigned char StoredLanguageIndex()
{
    CPreferences temporary;
    temporary.SetWritePreferencesOnClose(false);
    return temporary.UILanguageIndex;
}

bool InstallTranslators(Translators &translators, const QString &code)
{
    const bool loaded = translators.application.load(QLatin1String(kTranslationFolder)
                                                     + QStringLiteral("lumenvale_") + code);
    // Qt keeps only the pointer, so `translators` must live as long as its texts are needed.
    QCoreApplication::installTranslator(&translators.application);
    if (code != QLatin1String("en")) {
        // For "zh" the catalogue is qtbase_zh_CN.qm; other codes are used unchanged.
        const QString catalogue = code == QLatin1String("zh") ? QStringLiteral("zh_CN") : code;
        if (translators.toolkit.load(QLatin1String(kTranslationFolder) + QStringLiteral("qtbase_")
                                     + catalogue + QStringLiteral(".qm")))
            QCoreApplication::installTranslator(&translators.toolkit);
    }
    return loaded;
}

bool IsLoginTimeRun(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("-auto"));
}

bool MayRun(bool loginTimeRun, const CPreferences &preferences)
{
    // A setting of 3 has the bit and lets a login-time run go on; 1 does not.
    return !loginTimeRun || (preferences.CheckCalibrationStatusOnLaunch & kAllowLoginTimeCheck);
}

} // namespace Startup
