// F1 and the menu "Справка" in every window. A window only asks for the help here; the program's
// wiring (app/windows.cpp) shows the help window in answer, so no window includes its header.
#pragma once

#include <QObject>
#include <QString>

class QMenuBar;
class QWidget;

namespace idcalc {

// The windows' requests for the help, one object for the program.
class HelpRequests : public QObject {
  Q_OBJECT

 public:
  static HelpRequests& Instance();

 signals:
  // The help at the chapter whose heading reads `heading` (its start for an empty one).
  void requested(const QString& heading);
};

// F1 in `window` asks for the help at the chapter `heading`; given the window's menu bar, so does
// the menu "Справка" added at its end.
void AddHelp(QWidget* window, const QString& heading, QMenuBar* menu = nullptr);

}  // namespace idcalc
