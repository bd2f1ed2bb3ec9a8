#pragma once

// Where the program keeps its per-user files: the preferences folder under the
// home folder with the calibration history and target folders inside it, and
// the default folders for ICC profiles and saved reports.

#include <QString>

// The user's home folder.
QString GetMyDocumentsFolder();
// The folder offered for saving reports: the home folder, no trailing slash.
QString GetDesktopFolderPath();

// Home folder + "/" + company name + "/" + application name (string-table
// entries 11 and 1). Only builds the path: it neither creates the folder nor fails.
QString GetPreferencesFolder();

// The user's home folder, whatever the location argument: this platform has one
// place for profiles.
QString GetDefaultProfileLocationPath(unsigned char location);

// The calibration history folder (preferences folder + "/Calibration
// Settings/", ending with "/"). With create, a missing folder is made with its
// parents, with the permissions the umask gives (never writable by others
// unless the umask says so). "" when the home folder is unknown, when the
// folder is missing and create is false, or when it cannot be made.
QString GetMCSFolder(bool create);
// The target folder (preferences folder + "/Targets/"), same rules.
QString GetTargetsFolder(bool create);
