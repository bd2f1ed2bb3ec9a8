#pragma once

// How the profile writer asks the user for a profile's file name and
// description when names are not chosen automatically. The dialog lives in
// the shell, above this library: the shell installs the request at start-up.

#include <QString>

#include <functional>

// Shows the name dialog with the two texts; true when the user accepted it,
// with both texts replaced by what the dialog gives.
using ProfileNameRequest = std::function<bool(QString &fileName, QString &description)>;

// Installs the request; an empty one (the default) keeps the default names.
void SetProfileNameRequest(ProfileNameRequest request);
const ProfileNameRequest &GetProfileNameRequest();
