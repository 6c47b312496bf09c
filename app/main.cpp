// Start-up: the floating-point setting, the application object, the windows and the chain
// document, the chain to recover or open, the event loop.
#include <QIcon>
#include <cstdio>

#include "app/application.h"
#include "app/decimal_separator.h"
#include "app/display_check.h"
#include "app/first_paint.h"
#include "app/program_language.h"
#include "app/start_up.h"
#include "app/windows.h"
#include "core/extended.h"
#include "fileio/console.h"
#include "ui/document/settings.h"

int main(int argc, char** argv) {
  // The core's arithmetic is defined on this setting; it comes before anything else runs.
  idcalc::InitFloatingPoint();
  idcalc::fileio::PrepareStandardStreams();  // on Windows a line feed stays one byte
  if (!idcalc::DisplayAvailable(idcalc::ReadDisplayRequest(argc, argv))) {
    std::fprintf(stderr, "%s\n", idcalc::kNoDisplayMessage);
    return 1;
  }
  idcalc::TApplication app(argc, argv);
  idcalc::ReportFirstPaintIfAsked(app);
  app.setWindowIcon(QIcon(idcalc::ProgramIconPixmap()));
  idcalc::InstallProgramLanguage();
  idcalc::ApplyLocaleDecimalSeparator();

  idcalc::MoveOldSettings();

  // The chooser is the main window: closing it ends the program, as the others do not count for
  // quitting. It is shown first; the calculation and "О программе" windows are made, hidden,
  // right after its first paint, so that the user sees it without waiting for them (a button
  // pressed before that makes them at once). The diagram window is made when it is first opened.
  idcalc::ProgramWindows windows;
  idcalc::AfterFirstPaint(*idcalc::Form2, [&windows] { windows.MakeCalculationWindows(); });

  idcalc::StartUp(windows, app.arguments());
  return app.exec();
}
