#pragma once

// What the layers below reach of the shell through the hooks they offer: the
// two sensor dialogs the sensor preparation steps open, the shell's steps,
// pattern window and error box that the target dialogs use, and the profile
// name dialog the profile writer asks through. The controller installs them
// for its lifetime.

// Installs every hook.
void InstallShellHooks();
// Takes them out again; the layers below fall back to their defaults.
void RemoveShellHooks();
