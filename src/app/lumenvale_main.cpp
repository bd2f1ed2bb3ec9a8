/*
 * Takes the program from main to its event loop: toolkit settings first, then the QApplication,
 * then the run with its language and controller. PrepareToolkit has to come before the
 * QApplication is made. The controller is published through the global pMasterControl just for the
 * time of the run.
 */
#include "app/lumenvale_main.h"

#include "app/master_control.h"
#include "app/startup.h"
#include "display/linux_enum_monitors.h"
#include "services/language.h"
#include "services/wait_ms.h"

#include <QApplication>
#include <QStyleFactory>

namespace {

// The trace level the display-interface scan passes to the DDC/CI layer.
constexpr int kTraceLevel = 3;

} // namespace

void PrepareToolkit(bool ownStyle)
{
    verbosity = kTraceLevel;
    UseDevicePixelsForDesktopGeometry();
    if (ownStyle)
        QApplication::setStyle(QStyleFactory::create(QLatin1String(Startup::kNoArgumentStyle)));
}

int LumenvaleMain(int argc, char **argv)
{
    PrepareToolkit(Startup::UsesOwnStyle(argc));
    QApplication application(argc, argv);
    return RunLumenvale(QApplication::arguments());
}

int RunLumenvale(const QStringList &arguments)
{
    // Declared ahead of the controller, so the translators outlive both it and the event loop.
    Startup::Translators translators;
    (void)Startup::InstallTranslators(translators,
                                      Startup::ChooseLanguageCode(getSystemUILanguageString(),
                                                                  Startup::StoredLanguageIndex(),
                                                                  arguments));
    const bool loginTimeRun = Startup::IsLoginTimeRun(arguments);

    int status = 0;
    {
        MasterControl control;
        // The old pointer is put back before the block ends and destroys control, so
        // pMasterControl is not left pointing at a dead controller.
        MasterControlServices *previous = pMasterControl;
        pMasterControl = &control;
        if (Startup::MayRun(loginTimeRun, *control.GetPreferences())) {
            control.Startup(loginTimeRun);
            status = QApplication::exec();
        }
        // The controller writes config.dat and, through its settings,
        // preferences.dat as it goes.
        pMasterControl = previous;
    }
    return status;
}
