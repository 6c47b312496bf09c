// The roles a screen reader announces for the program's own widgets where Qt's would mislead.
#pragma once

namespace idcalc {

// A window made of a plain widget (the chooser) is a window, not a filler; a widget marked a canvas
// (accessible_labels.h kCanvas: the diagram view) is a drawing to move over; a line made announcing
// is a notification; the buttons of a dock's title bar are named in the program's language.
// Once per process, before the first window is queried.
void InstallAccessibleRoles();

}  // namespace idcalc
