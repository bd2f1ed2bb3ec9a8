/*
 * Composes per-user paths as plain strings, built afresh on each call.
 */
#include "app/services/folders.h"

#include "app/services/string_resource.h"

#include <QDir>

QString GetPreferencesFolder()
{
    // No slash follows the application name, so a caller adds one before a file name.
    return QDir::homePath() + QLatin1Char('/') + GetStringResource(StringResourceId::kCompanyName)
        + QLatin1Char('/') + GetStringResource(StringResourceId::kApplicationName);
}

QString GetDefaultProfileLocationPath(unsigned char location)
{
    Q_UNUSED(location);
    return QDir::homePath();
}
