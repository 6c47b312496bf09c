// TApplication: the application object, with the last net for errors and the locale notice.
#pragma once

#include <QApplication>

namespace idcalc {

class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);

  // Every handler catches its own errors (ui/handler.h); this only catches what escapes an event
  // delivery that no handler wrapped, and reports it the same way.
  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  // A QEvent::LocaleChange reaching the application reads the decimal separator again.
  bool event(QEvent* event) override;
};

}  // namespace idcalc
