// Whether the program can reach a display, judged before the application object is made: Qt
// ends the process with a long advice about reinstalling when its platform finds none.
#pragma once

#include <string>

namespace idcalc {

// What start-up asks Qt for: the platforms to try and the displays they would connect to.
struct DisplayRequest {
  std::string platforms;       // "-platform" or QT_QPA_PLATFORM, ';'-separated; empty: Qt's default
  std::string xDisplay;        // "-display" or DISPLAY
  std::string waylandDisplay;  // WAYLAND_DISPLAY
};

// From the command line and the environment.
DisplayRequest ReadDisplayRequest(int argc, char** argv);

// True when one of the platforms can show windows: xcb needs an X display, wayland a Wayland one,
// Qt's default either; offscreen, vnc, eglfs and the others need neither.
bool DisplayAvailable(const DisplayRequest& request);

// The one line start-up prints instead of starting without a display.
inline constexpr char kNoDisplayMessage[] =
    "idcalc: no display found; set DISPLAY (or WAYLAND_DISPLAY) to show the windows, or use "
    "idcalc-cli to calculate without them";

}  // namespace idcalc
