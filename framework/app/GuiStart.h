#pragma once
// Starting the GUI application where there may be no display. Without a display that answers
// (DISPLAY unset or wrong, WAYLAND_DISPLAY naming no compositor, QT_QPA_PLATFORM naming a
// plugin that is missing), constructing a QApplication ends the process with an abort. Here Qt
// chooses and tries its platform as always, with its chatter on standard error held back; when
// it gives up, the program ends with one line that says why and exit status 1 instead. When it
// succeeds, what it said is passed on to standard error as it would have been.

#include <QApplication>

#include <memory>
#include <string>

// The application, or (when no platform could be started) the one line on standard error,
// "<exeName>: cannot open a window: ...", and the end of the process with status 1.
std::unique_ptr<QApplication> AfxStartGuiApplication(int& argc, char** argv,
                                                     const std::string& exeName);
