#pragma once

// Where the program keeps its per-user files: the preferences folder under the
// home folder, and the default folder for ICC profiles.

#include <QString>

// Home folder + "/" + company name + "/" + application name (string-table
// entries 11 and 1). Only builds the path: it neither creates the folder nor fails.
QString GetPreferencesFolder();

// The user's home folder, whatever the location argument: this platform has one
// place for profiles.
QString GetDefaultProfileLocationPath(unsigned char location);
