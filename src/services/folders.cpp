/*
 * Builds the per-user paths from the home folder and string-table entries. The history and target
 * getters share one helper that looks at the disk and makes the folder on request, while the
 * others return a path without checking it. The folder names pass through the translated string
 * table, so translating those entries would move the folders.
 */
#include "services/folders.h"

#include "services/string_resource.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString userFolder(unsigned int folderNameId, bool create)
{
    const QString home = GetMyDocumentsFolder();
    if (home.isEmpty())
        return {};
    // No separator is added: the folder name brings its own slashes, as in home + "/Kyv/Lumenvale
    // II" + "/Targets/".
    const QString path = GetPreferencesFolder() + GetStringResource(folderNameId);
    if (QFileInfo(path).isDir())
        return path;
    if (!create)
        return {};
    // mkpath leaves the permissions to the umask: other local users must not
    // be able to replace stored calibrations and targets.
    return QDir().mkpath(path) ? path : QString();
}

} // namespace

QString GetMyDocumentsFolder()
{
    return QDir::homePath();
}

QString GetDesktopFolderPath()
{
    return QDir::homePath();
}

QString GetPreferencesFolder()
{
    return QDir::homePath() + QLatin1Char('/') + GetStringResource(StringResourceId::kCompanyName)
        + QLatin1Char('/') + GetStringResource(StringResourceId::kApplicationName);
}

QString GetDefaultProfileLocationPath(unsigned char location)
{
    Q_UNUSED(location);
    return QDir::homePath();
}

QString GetMCSFolder(bool create)
{
    return userFolder(StringResourceId::kMcsFolderName, create);
}

QString GetTargetsFolder(bool create)
{
    return userFolder(StringResourceId::kTargetsFolderName, create);
}
