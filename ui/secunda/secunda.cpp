// The calculation window: hands the entries to the core and shows the report and result lines.
#include "ui/secunda/secunda.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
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
#include "fileio/write_file.h"
#include "render/local_path.h"
#include "ui/O_proge/O_proge.h"
#include "ui/accessible_labels.h"
#include "ui/colours.h"
#include "ui/diagramma/diagramma.h"
#include "ui/ending.h"
#include "ui/handler.h"
#include "ui/keypad_decimal.h"
#include "ui/label_text.h"
#include "ui/screen_fit.h"
#include "ui/secunda/captions.h"
#include "ui/secunda/form_print.h"
#include "ui/secunda/model_setting.h"
#include "ui/secunda/pdf_in_memory.h"

namespace idcalc {

TForm1* Form1 = nullptr;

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
  connect(new QShortcut(QuitKey(), this), &QShortcut::activated, this, &EndProgram);
  // The entries keep their own Ctrl+C and menu for what is selected in them.
  auto* copy = new QAction(QStringLiteral("&Копировать"), this);
  copy->setObjectName(QStringLiteral("ActCopyResults"));
  copy->setShortcut(QKeySequence::Copy);
  connect(copy, &QAction::triggered, this,
          [this] { QGuiApplication::clipboard()->setText(ResultsText()); });
  addAction(copy);
  ui.centralwidget->addAction(copy);
  ui.centralwidget->setContextMenuPolicy(Qt::ActionsContextMenu);

  // "Модель" after "Файл": the two models as radio items.
  auto* models = new QMenu(QStringLiteral("&Модель"), ui.MainMenu1);
  models->setObjectName(QStringLiteral("NModel"));
  models->setAccessibleName(QStringLiteral("Модель"));
  ui.MainMenu1->insertMenu(ui.N6, models);
  auto* group = new QActionGroup(models);
  for (const auto& [action, model, name] :
       {std::tuple{&modelTables_, Model::Tables, "NModelTables"},
        std::tuple{&modelAshrae_, Model::Ashrae, "NModelAshrae"}}) {
    *action = models->addAction(Text(ModelName(model)));
    (*action)->setObjectName(QString::fromLatin1(name));
    (*action)->setCheckable(true);
    group->addAction(*action);
    const Model chosen = model;
    connect(*action, &QAction::triggered, this,
            [this, chosen] { RunHandler([&] { SetModel(chosen); }); });
  }
  // The model named on the window itself, under the results: the printed page shows it.
  lbModel_ = new QLabel(ui.centralwidget);
  lbModel_->setObjectName(QStringLiteral("LbModel"));
  lbModel_->move(16, 252);
  SetTextColour(lbModel_, ToQColor(clNavy));
  SetModel(StoredModel());
}

void TForm1::SetModel(Model model) {
  model_ = model;
  (model == Model::Ashrae ? modelAshrae_ : modelTables_)->setChecked(true);
  const QString text = QStringLiteral("Модель: ") + Text(ModelName(model));
  SetAutoSizeText(lbModel_, text);
  lbModel_->setAccessibleName(text);
  StoreModel(model);
  if (Form4) Form4->FollowModel(model);
}

QString TForm1::ResultsText() const {
  QStringList lines;
  for (const QLabel* label : {ui.LbResult, ui.Label4, ui.Label1}) {
    const QString text = label->text().trimmed();
    if (!text.isEmpty()) lines << text;
  }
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
    SetCaption(ui.LbHeader1, QString::fromUtf8(captions->header1));
    SetUnit(ui.LbFooter1, ui.Edit1, QString::fromUtf8(captions->footer1));
    SetCaption(ui.LbHeader2, QString::fromUtf8(captions->header2));
    SetUnit(ui.LbFooter2, ui.Edit2, QString::fromUtf8(captions->footer2));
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

void TForm1::Button2Click() {
  // Left as one blank if the calculation fails; the result lines then keep the last results.
  SetAutoSizeText(ui.LbResult, QStringLiteral(" "));
  const QByteArray first = ui.Edit1->text().toUtf8();
  const QByteArray second = ui.Edit2->text().toUtf8();
  const QByteArray pressure = ui.bar->text().toUtf8();
  ashrae::State physical;
  const CalcResult result =
      model_ == Model::Tables
          ? RunCalculation(airState.inputType, View(first), View(second), View(pressure))
          : RunAshraeCalculation(airState.inputType, View(first), View(second), View(pressure),
                                 physical);
  SetAutoSizeText(ui.LbResult, LabelText(result.report.view()));
  SetResultLine(ui.Label4, result.wetBulb);
  SetResultLine(ui.Label1, result.dewPoint);
  // A screen reader reads the result out where the focus is: the report and the two lines below.
  ui.LbResult->setAccessibleName(
      QStringList{ui.LbResult->text(), ui.Label4->text(), ui.Label1->text()}.join(
          QLatin1Char('\n')));
  Announce(ui.LbResult);
  // The diagram follows every calculation that succeeded, once it is open.
  lastCalculated_ =
      model_ == Model::Tables
          ? ModelCalculation{model_, airState.inputType, ReadingOf(airState), airState.barInput}
          : ModelCalculation{model_, airState.inputType, ReadingOf(physical), physical.barInput};
  if (Form4) Form4->ShowState(*lastCalculated_);
}

void TForm1::Button3Click() {
  QPrinter printer(QPrinter::HighResolution);
  if (!printSetup_->Choose(printer, this)) return;
  PrintPage(printer);
}

void TForm1::PrintPage(QPrinter& printer) {
  const PrintAppearance whiteWithoutButtons(*this);
  // The client area only: no title bar, border or menu bar. Painting the grabbed image keeps the
  // text as drawn on screen, where rendering the widgets onto the printer turns it into outlines.
  PrintWindowImage(ui.centralwidget->grab(), QSize(logicalDpiX(), logicalDpiY()), printer);
}

void TForm1::N2Click() {
  ui.Button3->click();
}

void TForm1::N4Click() {
  close();
}

void TForm1::N5Click() {
  Form3->exec();
}

void TForm1::N6Click() {
  DiagramWindow(lastCalculated_)->Bring();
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
    throw std::runtime_error(*error);
  pdfPath_ = path;
}

}  // namespace idcalc
