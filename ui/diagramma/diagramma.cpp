// The diagram window: follows the calculation window, reads out under the pointer, prints, saves,
// and opens, saves and exports the chain of its panel (the panel itself is in chain_panel.cpp).
#include "ui/diagramma/diagramma.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <stdexcept>

#include "core/number_text.h"
#include "process/chain_file.h"
#include "render/diagram_export.h"
#include "render/diagram_painter.h"
#include "ui/diagramma/chain_texts.h"
#include "ui/handler.h"
#include "ui/screen_fit.h"

namespace idcalc {

TForm4* Form4 = nullptr;

namespace {

// A spreadsheet takes a CSV file without it for the system's 8-bit code page, which garbles
// Cyrillic; with it, as UTF-8.
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// Rows the window's table keeps room for, so that its diagram stays put while a chain grows.
constexpr int kWindowTableRows = 6;

std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QString Proposed(const QString& last, const QString& suffix) {
  if (last.isEmpty()) return QDir::home().filePath(QStringLiteral("цепочка") + suffix);
  const QFileInfo info(last);
  return info.dir().filePath(info.completeBaseName() + suffix);
}

}  // namespace

TForm4::TForm4(QWidget* parent)
    : QMainWindow(parent),
      geometry_(diagram::BuildGeometry(process::kStandardBarInput)),
      chain_(process::NewDocument()),
      printSetup_(std::make_unique<DialogPrintSetup>()),
      saveChooser_(std::make_unique<DialogSaveChooser>()),
      chainFiles_(std::make_unique<DialogChainFiles>()) {
  ui.setupUi(this);
  // Closing hides the window; only the chooser's closing ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  // The designed size where the screen has room for it, centred; smaller where it has not.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect room = screen->availableGeometry();
    const QSize fitted = size().boundedTo(room.size() * 0.92);
    resize(fitted);
    move(room.center() - QPoint(fitted.width() / 2, fitted.height() / 2));
  }
  ui.N2->setShortcut(QKeySequence::Print);
  ui.N3->setShortcut(QKeySequence::Save);
  ui.N7->setShortcut(QKeySequence::New);
  ui.N8->setShortcut(QKeySequence::Open);
  QAction* panel = ui.DockChain->toggleViewAction();
  panel->setText(QStringLiteral("&Панель цепочки"));
  ui.N6->addAction(panel);
  ui.LbReadout->setMinimumHeight(ui.LbReadout->fontMetrics().height() + 4);
  // Room for the editor's fields; narrower only where the screen is.
  resizeDocks({ui.DockChain}, {340}, Qt::Horizontal);

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  connect(ui.Diagram, &DiagramView::readoutChanged, ui.LbReadout, &QLabel::setText);
  ConnectHandler(ui.N2, &QAction::triggered, this, &TForm4::N2Click);
  ConnectHandler(ui.N3, &QAction::triggered, this, &TForm4::N3Click);
  ConnectHandler(ui.N5, &QAction::triggered, this, &TForm4::N5Click);
  ConnectHandler(ui.N7, &QAction::triggered, this, &TForm4::N7Click);
  ConnectHandler(ui.N8, &QAction::triggered, this, &TForm4::N8Click);
  ConnectHandler(ui.N9, &QAction::triggered, this, &TForm4::N9Click);
  ConnectHandler(ui.N10, &QAction::triggered, this, &TForm4::N10Click);
  ConnectPanel();
  ShowChain(std::nullopt);
}

TForm4::~TForm4() {
  // QWidget's destructor closes the window, which takes the focus out of an entry; the entry's
  // editingFinished would then call a handler of this window after its own part is gone.
  for (QWidget* child : findChildren<QWidget*>()) child->blockSignals(true);
}

void TForm4::SetPrintSetup(std::unique_ptr<PrintSetup> setup) {
  printSetup_ = std::move(setup);
}

void TForm4::SetSaveChooser(std::unique_ptr<SaveChooser> chooser) {
  saveChooser_ = std::move(chooser);
}

void TForm4::SetChainFiles(std::unique_ptr<ChainFiles> files) {
  chainFiles_ = std::move(files);
}

void TForm4::Bring() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void TForm4::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) KeepOnScreen(this);
  QMainWindow::showEvent(event);
}

void TForm4::ShowState(const AirState& calculated) {
  calculation_ = calculated;
  if (chain_.chain.states.empty() && !(chain_.chain.barInput == calculated.barInput)) {
    chain_ = process::NewDocument(calculated.barInput, chain_.chain.flow);
    ui.EdChainBar->setText(EntryText(chain_.chain.barInput));
  }
  Redraw();
}

void TForm4::Redraw() {
  const Fixed4 bar = chain_.chain.barInput;
  if (!(bar == geometry_.barInput)) geometry_ = diagram::BuildGeometry(bar);
  state_.reset();
  hiddenStateBarInput_.reset();
  if (calculation_) {
    if (calculation_->barInput == bar)
      state_ = diagram::BuildStatePoint(geometry_, *calculation_);
    else
      hiddenStateBarInput_ = calculation_->barInput;
  }
  render::DiagramScene onScreen = Scene();
  onScreen.tableRows = kWindowTableRows;
  ui.Diagram->SetScene(onScreen);
  ui.Diagram->SetSelected(Selected());
}

render::DiagramScene TForm4::Scene() const {
  render::DiagramScene scene{&geometry_, State(), std::string(DecimalSeparator())};
  if (!chain_.chain.states.empty()) scene.chain = &chain_;
  scene.hiddenStateBarInput = hiddenStateBarInput_;
  return scene;
}

process::Table TForm4::ChainTable() const {
  return process::BuildTable(chain_.chain, chain_.calculated, DecimalSeparator());
}

void TForm4::N2Click() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QStringLiteral("I-d диаграмма"));
  if (!printSetup_->Choose(printer, this)) return;
  QPainter painter;
  if (!painter.begin(&printer)) throw std::runtime_error("Printer selected is not valid");
  // The painter's origin is the printable area's corner; the diagram fills that area.
  const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
  render::PaintDiagram(painter, QRectF(QPointF(0, 0), area.size()), Scene());
  painter.end();
}

void TForm4::N3Click() {
  const QString path = saveChooser_->Choose(this);
  if (path.isEmpty()) return;
  const QString error = render::ExportDiagram(path, Scene());
  if (!error.isEmpty()) throw std::runtime_error(error.toStdString());
}

void TForm4::N5Click() {
  close();
}

bool TForm4::MayCloseChain() {
  if (!chainChanged_ || chain_.chain.states.empty()) return true;
  QMessageBox box(QMessageBox::Question, windowTitle().remove(QStringLiteral("[*]")),
                  QStringLiteral("Цепочка изменена и не сохранена. Закрыть ее без сохранения?"),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setObjectName(QStringLiteral("CloseChainBox"));
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void TForm4::SetChainPath(const QString& path) {
  chainPath_ = path;
  setWindowTitle(QStringLiteral("I-d диаграмма") +
                 (path.isEmpty() ? QString() : QStringLiteral(" — ") + QFileInfo(path).fileName()) +
                 QStringLiteral("[*]"));
}

void TForm4::MarkChanged(bool changed) {
  chainChanged_ = changed;
  setWindowModified(changed);
}

void TForm4::N7Click() {
  if (!MayCloseChain()) return;
  chain_ = process::NewDocument(calculation_ ? calculation_->barInput : process::kStandardBarInput);
  SetChainPath(QString());
  MarkChanged(false);
  adding_.reset();
  ShowChain(std::nullopt);
  SetStatus(QString(), false);
}

void TForm4::N8Click() {
  if (!MayCloseChain()) return;
  // The file opened or saved last, or the home folder.
  const QString path =
      chainFiles_->Open(chainPath_.isEmpty() ? QDir::homePath() : chainPath_, this);
  if (path.isEmpty()) return;
  process::Document opened = chain_;
  if (const auto error = process::OpenChainFile(LocalPath(path), opened))
    throw std::runtime_error(*error);
  chain_ = std::move(opened);
  SetChainPath(path);
  MarkChanged(false);
  adding_.reset();
  ShowChain(chain_.chain.states.empty() ? std::nullopt : std::optional<std::size_t>(0));
  SetStatus(QString(), false);
}

void TForm4::N9Click() {
  const QString path = chainFiles_->SaveChain(Proposed(chainPath_, QStringLiteral(".json")), this);
  if (path.isEmpty()) return;
  if (const auto error = process::SaveChainFile(LocalPath(path), chain_.chain))
    throw std::runtime_error(*error);
  SetChainPath(path);
  MarkChanged(false);
}

void TForm4::N10Click() {
  const QString path = chainFiles_->SaveCsv(Proposed(chainPath_, QStringLiteral(".csv")), this);
  if (path.isEmpty()) return;
  const std::string csv = kUtf8Bom + process::TableCsv(ChainTable(), DecimalSeparator());
  QSaveFile file(path);
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(csv.data(), qint64(csv.size())) == qint64(csv.size()) &&
                       file.commit();
  if (!written)
    throw std::runtime_error(QStringLiteral("Не удалось записать файл «%1»: %2")
                                 .arg(path, file.errorString())
                                 .toStdString());
}

}  // namespace idcalc
