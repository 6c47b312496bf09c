// The one way into a window handler: an exception ends the handler and reaches the central handler.
#pragma once

#include <QObject>
#include <exception>

namespace idcalc {

// The central error handler: resets the floating-point unit after an arithmetic fault, then shows
// the error box; the event loop goes on.
void HandleException(std::exception_ptr error) noexcept;

// Runs a handler and catches what it throws right here: Debian builds QtWidgets without exception
// tables, so an exception must never unwind through Qt's frames.
template <class Handler>
void RunHandler(Handler&& handler) noexcept {
  try {
    handler();
  } catch (...) {
    HandleException(std::current_exception());
  }
}

// Connects a signal to a named handler of receiver, entered through RunHandler.
template <class Sender, class Signal, class Receiver>
QMetaObject::Connection ConnectHandler(Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)()) {
  return QObject::connect(sender, signal, receiver,
                          [receiver, handler] { RunHandler([&] { (receiver->*handler)(); }); });
}

}  // namespace idcalc
