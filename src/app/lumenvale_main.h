#pragma once

// The program's start: what main does, kept in the shell's library so that
// the executable is only its call.

#include <QStringList>

// What is prepared before the application object exists: the trace level,
// device pixels for the desktop's geometry and, with ownStyle, the style the
// program has when started without arguments.
void PrepareToolkit(bool ownStyle);

// Prepares the toolkit (as above, the style when the program was started
// without arguments), makes the application object and runs the program.
// Returns the exit status.
int LumenvaleMain(int argc, char **argv);

// The run itself, once an application object exists: the language of the
// run and its translators, the controller, and, unless a login-time run is
// not allowed by the settings, the start-up and the event loop. Returns the
// event loop's result, or 0 when a login-time run is not allowed.
int RunLumenvale(const QStringList &arguments);
