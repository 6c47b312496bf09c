// Shared pieces of the window tests.
#include "tests/ui/window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstring>

#include "app/application.h"
#include "core/extended.h"
#include "ui/document/settings.h"

namespace idcalc::test {

namespace {

bool OnlyListing(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    for (const char* option : {"-functions", "-datatags", "-help", "--help"}) {
      if (std::strcmp(argv[i], option) == 0) return true;
    }
  }
  return false;
}

}  // namespace

int RunWindowTest(QObject& test, int argc, char** argv) {
  if (OnlyListing(argc, argv)) return QTest::qExec(&test, argc, argv);
  QTemporaryDir runtime;
  if (!runtime.isValid()) qFatal("cannot make a runtime folder");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  // The settings, the recent files and the recovery file of the test's own, also for the
  // programs it starts; never the user's.
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
    qputenv(name, QFile::encodeName(runtime.filePath(QString::fromLatin1(name))));
  InitFloatingPoint();
  TApplication app(argc, argv);
#ifdef _WIN32
  // Windows keeps the settings in the registry and the data in the user's folders, whatever the
  // variables above say: the suites run one at a time in the build's own wine prefix, each from
  // nothing of the one before.
  Settings().clear();
  QDir(DataFolder()).removeRecursively();
#endif
  return QTest::qExec(&test, argc, argv);
}

ModalGuard::ModalGuard() {
  qApp->installEventFilter(this);
}

ModalGuard::~ModalGuard() {
  qApp->removeEventFilter(this);
}

bool ModalGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* window = static_cast<QWidget*>(watched);
    // Closed from inside its own event loop: closing it while it is being shown would leave a
    // dialog's exec() waiting for good.
    if (window->isWindow() && window->isModal()) {
      QMetaObject::invokeMethod(
          this, [this, w = QPointer<QWidget>(window)] { Close(w); }, Qt::QueuedConnection);
    }
  }
  return QObject::eventFilter(watched, event);
}

void ModalGuard::Close(QPointer<QWidget> window) {
  if (!window || !window->isVisible()) return;
  ModalRecord record;
  record.window = window;
  record.className = QString::fromLatin1(window->metaObject()->className());
  record.objectName = window->objectName();
  record.title = window->windowTitle();
  record.modality = window->windowModality();
  record.activeModal = QApplication::activeModalWidget() == window;
  if (auto* box = qobject_cast<QMessageBox*>(window)) {
    record.text = box->text();
    record.icon = box->icon();
    record.buttons = static_cast<int>(box->buttons().size());
  }
  records_.append(record);
  if (inspect_) std::exchange(inspect_, nullptr)(window);
  // The inspection may have closed it, as a key press can.
  if (!window || !window->isVisible()) return;
  if (auto* dialog = qobject_cast<QDialog*>(window)) {
    dialog->done(QDialog::Rejected);
  } else {
    window->close();
  }
}

QList<ModalRecord> ModalGuard::Take() {
  return std::exchange(records_, {});
}

void ModalGuard::Verify() {
  const QList<ModalRecord> unexpected = Take();
  for (const ModalRecord& r : unexpected) {
    qWarning("unexpected modal window %s \"%s\": %s", qPrintable(r.className), qPrintable(r.title),
             qPrintable(r.text));
  }
  if (!unexpected.isEmpty()) QFAIL("a modal window appeared that the test did not expect");
}

Windows::Windows() {
  MakeCalculationWindows();
  Diagram();
}

void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

void Retype(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  edit->del();
  Type(edit, text);
}

void Select(std::size_t row) {
  Control<QListWidget>(Form4, "ListChain")->setCurrentRow(int(row));
}

void AddGiven(const QString& name, int inputType, const QString& first, const QString& second) {
  Control<QPushButton>(Form4, "BtAddGiven")->click();
  Retype(Control<QLineEdit>(Form4, "EdName"), name);
  Control<QComboBox>(Form4, "CbInputType")->setCurrentIndex(inputType - 1);
  Type(Control<QLineEdit>(Form4, "EdFirst"), first);
  Type(Control<QLineEdit>(Form4, "EdSecond"), second);
  Control<QPushButton>(Form4, "BtApply")->click();
}

QPushButton* ChooserButton(int inputType) {
  QPushButton* const buttons[] = {Form2->ui.Button1, Form2->ui.Button2, Form2->ui.Button3,
                                  Form2->ui.Button4, Form2->ui.Button5};
  return buttons[inputType - 1];
}

void Calculate(int inputType, const QString& first, const QString& second,
               const QString& pressure) {
  ChooserButton(inputType)->click();
  Type(Form1->ui.Edit1, first);
  Type(Form1->ui.Edit2, second);
  Type(Form1->ui.bar, pressure);
  Form1->ui.Button2->click();
}

QColor TextColour(const QWidget* label) {
  return label->palette().color(QPalette::WindowText);
}

ScopedEnv::ScopedEnv(const char* name, const QByteArray& value)
    : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
  qputenv(name, value);
}

ScopedEnv::~ScopedEnv() {
  if (had_) {
    qputenv(name_, old_);
  } else {
    qunsetenv(name_);
  }
}

void SendLocaleChange() {
  QEvent change(QEvent::LocaleChange);
  QApplication::sendEvent(qApp, &change);
}

void ClearMessagesLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) qunsetenv(name);
#ifdef _WIN32
  qputenv("LANG", "C");
#endif
}

FixedChainFiles* CancelEveryDialog(const QString& pdf) {
  Form1->SetPrintSetup(std::make_unique<PdfPrintSetup>(pdf, false));
  Form1->SetPdfFileChoice(std::make_unique<FakePdfFileChoice>(QString()));
  Form4->SetPrintSetup(std::make_unique<PdfPrintSetup>(pdf, false));
  Form4->SetSaveChooser(std::make_unique<FixedSaveChooser>(QString()));
  auto files = std::make_unique<FixedChainFiles>();
  FixedChainFiles* answers = files.get();
  Form4->SetChainFiles(std::move(files));
  return answers;
}

bool Activate(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

bool PdfPrintSetup::Choose(QPrinter& printer, QWidget*) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path_);
  return accept_;
}

QString FakePdfFileChoice::Choose(const QString& proposed, QWidget*) {
  if (offered_) offered_->append(proposed);
  return answer_;
}

}  // namespace idcalc::test
