/*
 * Looks the pattern up on each call, so the text follows whichever translators are installed then.
 */
#include "services/version.h"

#include <QCoreApplication>

QString GetVersionString()
{
    return QCoreApplication::translate("QObject", "Version %1 (Build %2)",
                                       "software version and build number")
        .arg(QLatin1String(ProgramVersion::kVersion), QLatin1String(ProgramVersion::kBuild));
}
