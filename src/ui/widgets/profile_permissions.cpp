/*
 * Tests the profile folder for write permission and, when the test fails, lets the answer to a
 * Yes/No warning decide the result.
 */
#include "ui/widgets/profile_permissions.h"

#include "colour/preferences.h"
#include "services/folders.h"
#include "services/master_control_services.h"
#include "services/string_resource.h"

#include <QFile>
#include <QMessageBox>

#include <unistd.h>

namespace {

constexpr unsigned int kProfileFolderNotWritable = 152;

} // namespace

int CheckProfilePermissions(QWidget *parent)
{
    CPreferences *preferences = pMasterControl ? pMasterControl->GetPreferences() : nullptr;
    // Location 1 stands in while there is no master control or it has no preferences.
    const QString path =
        GetDefaultProfileLocationPath(preferences ? preferences->GetProfileStorageLocation() : 1);
    // A folder that does not exist fails this test too, so it also leads to the question.
    if (access(QFile::encodeName(path).constData(), W_OK) == 0)
        return 0;
    QMessageBox box(QMessageBox::Warning, GetStringResource(StringResourceId::kApplicationName),
                    GetStringResource(kProfileFolderNotWritable).arg(path.toHtmlEscaped()),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? 0 : -1;
}
