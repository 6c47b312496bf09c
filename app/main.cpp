// Start-up: the floating-point setting, the application object, the three windows, the chain to
// recover or open, the event loop.
#include <QIcon>
#include <cstdio>
#include <memory>

#include "app/application.h"
#include "app/decimal_separator.h"
#include "app/display_check.h"
#include "app/first_paint.h"
#include "app/qt_translations.h"
#include "app/start_up.h"
#include "core/extended.h"
#include "fileio/console.h"
#include "ui/O_proge/O_proge.h"
#include "ui/diagramma/diagramma.h"
#include "ui/prima/prima.h"
#include "ui/secunda/secunda.h"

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
  idcalc::InstallQtTranslations(app);
  idcalc::ApplyLocaleDecimalSeparator();

  // Created in this order; they live until exit. The chooser is the main window: closing it ends
  // the program, as the others do not count for quitting. It is shown first; the calculation and
  // "О программе" windows are made, hidden, right after its first paint, so that the user sees it
  // without waiting for them. The diagram window is made when it is first opened
  // (ui/diagramma/diagramma.h DiagramWindow).
  const auto form2 = std::make_unique<idcalc::TForm2>();
  idcalc::Form2 = form2.get();
  std::unique_ptr<idcalc::TForm1> form1;
  std::unique_ptr<idcalc::TForm3> form3;
  idcalc::AfterFirstPaint(*form2, [&] {
    form1 = std::make_unique<idcalc::TForm1>();
    idcalc::Form1 = form1.get();
    form3 = std::make_unique<idcalc::TForm3>();
    idcalc::Form3 = form3.get();
  });

  idcalc::StartUp(app.arguments());
  return app.exec();
}
