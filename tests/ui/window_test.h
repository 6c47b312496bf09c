// What every window test shares: its main(), the three windows, typing, a modal-window guard, and
// stand-ins for the print and file dialogs.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>

#include "app/windows.h"

namespace idcalc::test {

// Runs the Qt Test object with the application object of the program, in a private runtime folder
// with private settings and data folders.
// A binary that is only asked for its test names makes no application object.
int RunWindowTest(QObject& test, int argc, char** argv);

// A modal window as the guard saw it, once its own event loop ran, just before closing it.
struct ModalRecord {
  QWidget* window = nullptr;
  QString className;
  QString objectName;
  QString title;
  QString text;  // a message box's text
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  Qt::WindowModality modality = Qt::NonModal;
  bool activeModal = false;  // QApplication::activeModalWidget() was this window
};

// Closes every modal window as soon as it runs and records it; a record no test took fails the
// test in Verify(), so an unexpected error box never goes unseen nor blocks the run.
class ModalGuard : public QObject {
 public:
  ModalGuard();
  ~ModalGuard() override;

  // Runs once, on the next modal window, while it is still open.
  void OnNext(std::function<void(QWidget*)> inspect) { inspect_ = std::move(inspect); }
  QList<ModalRecord> Take();
  void Verify();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Close(QPointer<QWidget> window);

  QList<ModalRecord> records_;
  std::function<void(QWidget*)> inspect_;
};

// The windows and the chain document, made and wired as start-up does, all of them at once;
// destroyed in reverse order.
class Windows : public ProgramWindows {
 public:
  Windows();
};

// A control of a window by its designer name, for windows that keep their form private; the test
// run stops when there is none.
template <class T>
T* Control(const QWidget* window, const char* name) {
  T* found = window->findChild<T*>(QString::fromLatin1(name));
  if (!found)
    qFatal("%s has no %s named %s", qPrintable(window->objectName()),
           T::staticMetaObject.className(), name);
  return found;
}

// Types text into a widget key by key, each key carrying its character, as a keyboard does; works
// for Cyrillic, which QTest::keyClicks cannot type.
void Type(QWidget* widget, const QString& text);

// Replaces a field's text as a user does: select all, type.
void Retype(QLineEdit* edit, const QString& text);

// Selects state `row` in the diagram window's chain list.
void Select(std::size_t row);

// A state through the chain panel's "Задать состояние": its name, the pair's input type and values.
void AddGiven(const QString& name, int inputType, const QString& first, const QString& second);

// The chooser's button of an input type.
QPushButton* ChooserButton(int inputType);

// Chooses the input type in the chooser, types the three entries and presses "Расчет".
void Calculate(int inputType, const QString& first, const QString& second, const QString& pressure);

// The colour a label draws its text in.
QColor TextColour(const QWidget* label);

// Sets an environment variable for the scope, and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

// Tells the application that the locale changed, as the desktop does.
void SendLocaleChange();

// Without the messages locale of whoever runs the tests: LC_ALL, LC_MESSAGES and LANG unset. On
// Windows, where the user's display language stands in for them, LANG is set to C instead, so
// that the windows speak Russian there as here (tests that want a locale set it themselves).
void ClearMessagesLocale();

// Makes the window the active one, as a click on it does, so that its shortcuts and focus work;
// false when it did not become active.
bool Activate(QWidget* window);

// Prints into a PDF file instead of asking the print dialog; or cancels, as the user can.
class PdfPrintSetup : public PrintSetup {
 public:
  explicit PdfPrintSetup(QString path, bool accept = true)
      : path_(std::move(path)), accept_(accept) {}
  bool Choose(QPrinter& printer, QWidget* parent) override;

 private:
  QString path_;
  bool accept_;
};

// Saves into one fixed file, or cancels, instead of asking the diagram's save dialog.
class FixedSaveChooser : public SaveChooser {
 public:
  explicit FixedSaveChooser(QString path) : path_(std::move(path)) {}
  QString Choose(QWidget*) override { return path_; }

 private:
  QString path_;
};

// Answers the chain menu's file dialogs with the paths it holds, empty for a cancel; adds each
// path it was offered to `offered`.
class FixedChainFiles : public ChainFiles {
 public:
  QString open, chain, csv;
  QStringList offered;

  QString Open(const QString& proposed, QWidget*) override { return Answer(proposed, open); }
  QString SaveChain(const QString& proposed, QWidget*) override { return Answer(proposed, chain); }
  QString SaveCsv(const QString& proposed, QWidget*) override { return Answer(proposed, csv); }

 private:
  QString Answer(const QString& proposed, const QString& answer) {
    offered.append(proposed);
    return answer;
  }
};

// Answers the file dialog of "Сохранить в PDF…" with a fixed path, or cancels with an empty one;
// adds each path it was offered to *offered.
class FakePdfFileChoice : public PdfFileChoice {
 public:
  explicit FakePdfFileChoice(QString answer, QStringList* offered = nullptr)
      : answer_(std::move(answer)), offered_(offered) {}
  QString Choose(const QString& proposed, QWidget* parent) override;

 private:
  QString answer_;
  QStringList* offered_;
};

// Every file and print dialog of both windows answered with a cancel, so that any menu entry can
// be tried: printing and "Сохранить в PDF…" into `pdf` cancelled, the diagram's save and the
// chain menu's dialogs given no path. Returns the chain menu's answers, for a test to fill.
FixedChainFiles* CancelEveryDialog(const QString& pdf);

}  // namespace idcalc::test

#define IDCALC_WINDOW_TEST_MAIN(TestClass)                \
  int main(int argc, char** argv) {                       \
    TestClass test;                                       \
    return idcalc::test::RunWindowTest(test, argc, argv); \
  }
