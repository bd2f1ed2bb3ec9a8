#pragma once

// The application controller: owns the model objects for the whole run and
// hands them out; every component reaches them through the global
// pMasterControl (app/services/master_control_services.h).

#include "app/services/master_control_services.h"
#include "colour/preferences.h"

#include <QObject>

class MasterControl : public QObject, public MasterControlServices
{
    Q_OBJECT

public:
    // Builds the settings, which read preferences.dat.
    explicit MasterControl(QObject *parent = nullptr);
    // The settings write preferences.dat as they are destroyed.
    ~MasterControl() override;

    // The one settings object of the run; never null, never a copy.
    CPreferences *GetPreferences() override { return &m_preferences; }

private:
    CPreferences m_preferences;
};
