// The calculation window: hands the entries to the core and shows the report and result lines.
#include "ui/secunda/secunda.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QShortcut>
#include <QShowEvent>
#include <QStringList>
#include <stdexcept>
#include <tuple>

#include "core/air_state.h"
#include "core/ashrae.h"
#include "core/calculation.h"
#include "core/errors.h"
#include "core/extended.h"
#include "core/fault_texts.h"
#include "fileio/write_file.h"
#include "render/diagram_scene.h"
#include "render/local_path.h"
#include "ui/accessible_labels.h"
#include "ui/colours.h"
#include "ui/document/settings.h"
#include "ui/ending.h"
#include "ui/handler.h"
#include "ui/help.h"
#include "ui/keypad_decimal.h"
#include "ui/label_text.h"
#include "ui/language_menu.h"
#include "ui/screen_fit.h"
#include "ui/secunda/captions.h"
#include "ui/secunda/form_print.h"
#include "ui/secunda/pdf_in_memory.h"

namespace idcalc {

namespace {

// The window's colour is its client area's: the style sheet gives each polished child a palette
// of its own, so the client area takes the colour itself rather than inheriting it.
void SetColour(TForm1& form, const QColor& colour) {
  SetWindowColour(&form, colour);
  SetWindowColour(form.ui.centralwidget, colour);
}

// While printing, the window is white and its three buttons are hidden; both come back when the
// scope ends, whether the page was printed or printing failed.
class PrintAppearance {
 public:
  explicit PrintAppearance(TForm1& form) : form_(form) {
    SetColour(form_, ToQColor(clWhite));
    // The page shows no focus: an entry would print its frame and cursor, and a button that hides
    // would pass its focus to an entry, which selects its text.
    focused_ = form_.focusWidget();
    if (focused_) focused_->clearFocus();
    SetButtonsVisible(false);
  }
  ~PrintAppearance() {
    SetColour(form_, BtnFace());
    SetButtonsVisible(true);
    if (focused_) focused_->setFocus();
  }
  PrintAppearance(const PrintAppearance&) = delete;
  PrintAppearance& operator=(const PrintAppearance&) = delete;

 private:
  void SetButtonsVisible(bool visible) {
    form_.ui.Button1->setVisible(visible);
    form_.ui.Button2->setVisible(visible);
    form_.ui.Button3->setVisible(visible);
  }

  TForm1& form_;
  QPointer<QWidget> focused_;
};

void SetResultLine(QLabel* label, const ResultLine& line) {
  SetTextColour(label, ToQColor(ToRgb(line.colour)));
  SetAutoSizeText(label, LabelText(line.text.view()));
}

QString Text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      printSetup_(std::make_unique<DialogPrintSetup>()),
      pdfFileChoice_(std::make_unique<DialogPdfFileChoice>()),
      pdfPath_(QDir::home().filePath(QStringLiteral("idcalc.pdf"))) {
  ui.setupUi(this);
  move(215, 111);
  // Closing hides the window; only the chooser's closing ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  // The focused control shows its focus frame from the start, not only after a Tab.
  setAttribute(Qt::WA_KeyboardFocusChange);
  ui.N2->setShortcuts(QKeySequence::Print);
  ui.N7->setShortcuts(QKeySequence::Save);
  SetColour(*this, BtnFace());
  SetTextColour(ui.Label4, ToQColor(clNavy));
  SetTextColour(ui.Label1, ToQColor(clNavy));
  // The style sheet's fonts are in place once polished; then the labels fit their texts.
  ensurePolished();
  for (QLabel* label : ui.centralwidget->findChildren<QLabel*>()) label->adjustSize();
  MakeAnnouncing(ui.LbResult);
  // The pressure's unit never changes; the other entries take theirs in FormShow.
  SetUnit(ui.Label3, ui.bar, ui.Label3->text());

  ConnectHandler(ui.Edit1, &QLineEdit::textChanged, this, &TForm1::Edit2Change);
  ConnectHandler(ui.Edit2, &QLineEdit::textChanged, this, &TForm1::Edit2Change);
  ConnectHandler(ui.bar, &QLineEdit::textChanged, this, &TForm1::Edit2Change);
  for (QLineEdit* entry : {ui.Edit1, ui.Edit2, ui.bar}) {
    ConnectHandler(entry, &QLineEdit::returnPressed, this, &TForm1::Edit2ReturnPressed);
    TypeDecimalSeparatorFromKeypad(entry);
  }
  ConnectHandler(ui.Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  ConnectHandler(ui.Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  ConnectHandler(ui.Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  ConnectHandler(ui.N2, &QAction::triggered, this, &TForm1::N2Click);
  ConnectHandler(ui.N4, &QAction::triggered, this, &TForm1::N4Click);
  ConnectHandler(ui.N5, &QAction::triggered, this, &TForm1::N5Click);
  ConnectHandler(ui.N6, &QAction::triggered, this, &TForm1::N6Click);
  ConnectHandler(ui.N7, &QAction::triggered, this, &TForm1::N7Click);
  connect(new QShortcut(QuitKey(), this), &QShortcut::activated, this, &TForm1::quitRequested);
  // The entries keep their own Ctrl+C and menu for what is selected in them.
  auto* copy = new QAction(tr("&Копировать"), this);
  copy->setObjectName(QStringLiteral("ActCopyResults"));
  copy->setShortcut(QKeySequence::Copy);
  connect(copy, &QAction::triggered, this,
          [this] { QGuiApplication::clipboard()->setText(ResultsText()); });
  addAction(copy);
  ui.centralwidget->addAction(copy);
  ui.centralwidget->setContextMenuPolicy(Qt::ActionsContextMenu);

  // "Модель" after "Файл": the two models as radio items.
  auto* models = new QMenu(tr("&Модель"), ui.MainMenu1);
  modelsMenu_ = models;
  models->setObjectName(QStringLiteral("NModel"));
  models->setAccessibleName(tr("Модель"));
  ui.MainMenu1->insertMenu(ui.N6, models);
  auto* group = new QActionGroup(models);
  for (const Model model : Models()) {
    QAction* action = models->addAction(Text(model.name()));
    // "NModelTables", "NModelAshrae": the key with a capital.
    QString key = Text(model.key());
    key[0] = key[0].toUpper();
    action->setObjectName(QStringLiteral("NModel") + key);
    action->setCheckable(true);
    group->addAction(action);
    modelActions_.push_back(action);
    connect(action, &QAction::triggered, this,
            [this, model] { RunHandler([&] { SetModel(model); }); });
  }
  AddLanguageMenu(ui.MainMenu1, ui.N5);
  // The model named on the window itself, under the results: the printed page shows it.
  lbModel_ = new QLabel(ui.centralwidget);
  lbModel_->setObjectName(QStringLiteral("LbModel"));
  lbModel_->move(16, 252);
  SetTextColour(lbModel_, ToQColor(clNavy));
  SetModel(StoredModel());
  // "Справка" after the window's own menus.
  AddHelp(this, tr("Окно расчета"), ui.MainMenu1);
}

void TForm1::SetModel(Model model) {
  const bool changed = model != model_;
  model_ = model;
  modelActions_.at(static_cast<qsizetype>(ModelNumber(model)))->setChecked(true);
  const QString text = tr("Модель: %1").arg(Text(model.name()));
  SetAutoSizeText(lbModel_, text);
  lbModel_->setAccessibleName(text);
  StoreModel(model);
  emit modelChanged(model);
  // The results shown are calculated anew in this model, or cleared when it refuses them: no
  // number stays under the other model's name.
  if (!changed || !lastEntries_ || ui.LbResult->text().trimmed().isEmpty()) return;
  const Entries entries = *lastEntries_;
  try {
    ShowResults(CalculateOrSayWhere(entries));
  } catch (...) {
    ClearResults();
    throw;
  }
}

QString TForm1::ResultsText() const {
  QStringList lines;
  for (const QLabel* label : {ui.LbResult, ui.Label4, ui.Label1}) {
    const QString text = label->text().trimmed();
    if (!text.isEmpty()) lines << text;
  }
  // The figures differ between the models: the copy says which one gave them, as the window does.
  if (!lines.isEmpty()) lines << lbModel_->text();
  return lines.join(QLatin1Char('\n'));
}

TForm1::~TForm1() = default;

void TForm1::SetPrintSetup(std::unique_ptr<PrintSetup> setup) {
  printSetup_ = std::move(setup);
}

void TForm1::SetPdfFileChoice(std::unique_ptr<PdfFileChoice> choice) {
  pdfFileChoice_ = std::move(choice);
}

void TForm1::Bring() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void TForm1::Open(int inputType) {
  if (isVisible() && ShownInputType() != inputType) FormShow();
  Bring();
}

void TForm1::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    KeepOnScreen(this);
    // An error in FormShow is reported, and the window is shown all the same.
    RunHandler([this] { FormShow(); });
  }
  QMainWindow::showEvent(event);
}

void TForm1::FormShow() {
  if (const auto captions = CaptionsFor(airState.inputType)) {
    SetCaption(ui.LbHeader1, CaptionText(captions->header1));
    SetUnit(ui.LbFooter1, ui.Edit1, CaptionText(captions->footer1));
    SetCaption(ui.LbHeader2, CaptionText(captions->header2));
    SetUnit(ui.LbFooter2, ui.Edit2, CaptionText(captions->footer2));
    shownInputType_ = airState.inputType;
  }
  ui.Edit1->clear();
  ui.Edit2->clear();
  ui.bar->clear();
  SetAutoSizeText(ui.LbResult, QString());
  ui.LbResult->setAccessibleName(QString());
  ui.Button2->setEnabled(false);
  // Typing starts in the first entry; the tab order goes on from there.
  ui.Edit1->setFocus();
}

void TForm1::Edit2Change() {
  ui.Button2->setEnabled(!ui.Edit1->text().isEmpty() && !ui.Edit2->text().isEmpty() &&
                         !ui.bar->text().isEmpty());
}

void TForm1::Edit2ReturnPressed() {
  if (ui.Button2->isEnabled()) ui.Button2->click();
}

void TForm1::Button1Click() {
  close();
}

TForm1::Shown TForm1::Calculate(Model model, const Entries& entries) const {
  ModelState state;
  Shown shown;
  shown.texts = RunCalculation(model, entries.inputType, View(entries.first), View(entries.second),
                               View(entries.pressure), state);
  shown.calculation =
      ModelCalculation{model, entries.inputType, ReadingOf(state), state[StateField::BarInput]};
  // Below 0 °C a dew point is over ice, and the line says so.
  if (const Reading& r = shown.calculation.reading;
      IsFrostPoint(model, r.hasDewPoint, r.dewPoint)) {
    LineText frost;
    frost.append(Say(kFrostPointLabel));
    frost.append(shown.texts.dewPoint.text.view().substr(Say(kDewPointLabel).size()));
    shown.texts.dewPoint.text = frost;
  }
  return shown;
}

TForm1::Shown TForm1::CalculateOrSayWhere(const Entries& entries) const {
  try {
    return Calculate(model_, entries);
  } catch (const CalcError& refusal) {
    // A refusal (a value past the model's range) that another model can calculate names the way
    // to it; a text that is no number or an arithmetic fault is no refusal.
    const FaultKind kind = refusal.kind();
    if (kind == FaultKind::Conversion || kind == FaultKind::Invalid ||
        kind == FaultKind::DivideByZero || kind == FaultKind::Overflow)
      throw;
    for (const Model other : Models()) {
      if (other == model_) continue;
      try {
        Calculate(other, entries);  // on a state of its own: airState stays as it is
      } catch (const CalcError&) {
        InitFloatingPoint();
        continue;
      }
      std::string message(FaultText({refusal.kind(), refusal.message()}));
      while (!message.empty() && message.back() == '.') message.pop_back();
      const QString phrase = render::ModelPhrase(other);
      const QString path = modelsMenu_->title().remove(QLatin1Char('&')) + QStringLiteral(" → ") +
                           modelActions_.at(ModelNumber(other))->text().remove(QLatin1Char('&'));
      throw CalcError(refusal.kind(), tr("%1; %2 расчет возможен: %3")
                                          .arg(QString::fromStdString(message), phrase, path)
                                          .toStdString());
    }
    throw;
  }
}

void TForm1::ShowResults(const Shown& shown) {
  SetAutoSizeText(ui.LbResult, LabelText(shown.texts.report.view()));
  SetResultLine(ui.Label4, shown.texts.wetBulb);
  SetResultLine(ui.Label1, shown.texts.dewPoint);
  // A screen reader reads the result out where the focus is: the report and the two lines below.
  ui.LbResult->setAccessibleName(
      QStringList{ui.LbResult->text(), ui.Label4->text(), ui.Label1->text()}.join(
          QLatin1Char('\n')));
  Announce(ui.LbResult);
  // The diagram follows every calculation that succeeded, once it is open.
  lastCalculated_ = shown.calculation;
  emit calculated(*lastCalculated_);
}

void TForm1::ClearResults() {
  SetAutoSizeText(ui.LbResult, QString());
  SetAutoSizeText(ui.Label4, QString());
  SetAutoSizeText(ui.Label1, QString());
  ui.LbResult->setAccessibleName(QString());
  lastCalculated_.reset();
  lastEntries_.reset();
}

void TForm1::Button2Click() {
  // Left as one blank if the calculation fails; the result lines then keep the last results.
  SetAutoSizeText(ui.LbResult, QStringLiteral(" "));
  const Entries entries{airState.inputType, ui.Edit1->text().toUtf8(), ui.Edit2->text().toUtf8(),
                        ui.bar->text().toUtf8()};
  ShowResults(CalculateOrSayWhere(entries));
  lastEntries_ = entries;
}

void TForm1::Button3Click() {
  QPrinter printer(QPrinter::HighResolution);
  if (!printSetup_->Choose(printer, this)) return;
  PrintPage(printer);
}

void TForm1::PrintPage(QPrinter& printer) {
  const PrintAppearance whiteWithoutButtons(*this);
  // The client area only: no title bar, border or menu bar; the day it was printed under it.
  PrintWindowPage(*ui.centralwidget, QSize(logicalDpiX(), logicalDpiY()),
                  //: The day's format, as QDate::toString reads it.
                  tr("Дата: %1").arg(QDate::currentDate().toString(tr("dd.MM.yyyy"))), *lbModel_,
                  printer);
}

void TForm1::N2Click() {
  ui.Button3->click();
}

void TForm1::N4Click() {
  close();
}

void TForm1::N5Click() {
  emit aboutRequested();
}

void TForm1::N6Click() {
  emit diagramRequested();
}

void TForm1::N7Click() {
  QString path = pdfFileChoice_->Choose(pdfPath_, this);
  if (path.isEmpty()) return;
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
  // The page goes into memory and the file is replaced only by the whole page: a failure leaves
  // the old file as it was and names the reason.
  const QByteArray pdf = PrintPdfToMemory([this](QPrinter& printer) { PrintPage(printer); });
  if (const auto error = fileio::WriteFileAtomically(render::LocalPath(path),
                                                     std::string_view(pdf.constData(), pdf.size())))
    throw *error;
  pdfPath_ = path;
}

}  // namespace idcalc
