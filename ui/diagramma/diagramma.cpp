// The diagram window: follows the calculation window, draws the chain its panel edits, and runs
// the menu: printing, export, undo, copying, and the chain as a document.
#include "ui/diagramma/diagramma.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QShowEvent>
#include <stdexcept>

#include "core/calculation.h"
#include "core/number_text.h"
#include "process/chain_file.h"
#include "render/local_path.h"
#include "render/title_block.h"
#include "ui/accessible_labels.h"
#include "ui/diagramma/diagram_output.h"
#include "ui/diagramma/recovery.h"
#include "ui/diagramma/title_block_dialog.h"
#include "ui/ending.h"
#include "ui/handler.h"
#include "ui/screen_fit.h"
#include "ui/secunda/model_setting.h"

namespace idcalc {

TForm4* Form4 = nullptr;

TForm4* DiagramWindow(const std::optional<ModelCalculation>& calculated) {
  if (Form4 != nullptr) return Form4;
  auto* made = new TForm4();
  Form4 = made;
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, made, [made] {
    if (Form4 == made) Form4 = nullptr;
    delete made;
  });
  // In the model the calculation window calculates in, which it remembers.
  made->FollowModel(StoredModel());
  if (calculated) made->ShowState(*calculated);
  return made;
}

namespace {

// Rows the window's table keeps room for, so that its diagram stays put while a chain grows.
constexpr int kWindowTableRows = 6;
constexpr int kPanelWidth = 340;  // the chain panel: room for the editor's fields

constexpr int kRecentFiles = 8;
const QString kRecentKey = QStringLiteral("chain/recentFiles");

// The name for a file made from the chain: its own file's, with `suffix` in place of the chain
// file's, or "цепочка" at home.
QString Proposed(const QString& last, const QString& suffix) {
  if (last.isEmpty()) return QDir::home().filePath(QStringLiteral("цепочка") + suffix);
  const QFileInfo info(last);
  QString base = info.fileName();
  for (const QString& known : {kChainSuffix, QStringLiteral(".json")})
    if (base.endsWith(known, Qt::CaseInsensitive)) {
      base.chop(known.size());
      break;
    }
  return info.dir().filePath(base + suffix);
}

// The one local file a drag carries, or nothing.
QString DraggedFile(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return QString();
  return data->urls().front().isLocalFile() ? data->urls().front().toLocalFile() : QString();
}

}  // namespace

TForm4::TForm4(QWidget* parent)
    : QMainWindow(parent),
      geometry_(diagram::BuildGeometry(process::kStandardBarInput)),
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
  ui.N3->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  ui.N7->setShortcut(QKeySequence::New);
  ui.N8->setShortcut(QKeySequence::Open);
  ui.N9->setShortcut(QKeySequence::Save);
  ui.ActSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  ui.ActQuit->setShortcut(QuitKey());
  ui.ActUndo->setShortcut(QKeySequence::Undo);
  ui.ActRedo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  ui.ActCopy->setShortcut(QKeySequence::Copy);
  ui.ActCopyTable->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  setAcceptDrops(true);
  // Ctrl with +, − and 0 anywhere in the window; the bare keys zoom while the diagram has focus.
  ui.N13->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  ui.N14->setShortcut(QKeySequence::ZoomOut);
  ui.N15->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  connect(ui.N13, &QAction::triggered, ui.Diagram, &DiagramView::ZoomIn);
  connect(ui.N14, &QAction::triggered, ui.Diagram, &DiagramView::ZoomOut);
  connect(ui.N15, &QAction::triggered, ui.Diagram, &DiagramView::ShowWhole);
  connect(ui.N16, &QAction::toggled, this, [this] { Redraw(); });
  ConnectHandler(ui.N17, &QAction::triggered, this, &TForm4::EditTitleBlock);
  QAction* panel = ui.DockChain->toggleViewAction();
  panel->setText(QStringLiteral("&Панель цепочки"));
  ui.N6->addAction(panel);
  // "Модель": the other model's saturation curve beside the diagram's own.
  QMenu* models = new QMenu(QStringLiteral("&Модель"), ui.MainMenu1);
  models->setObjectName(QStringLiteral("NModel"));
  models->setAccessibleName(QStringLiteral("Модель"));
  ui.MainMenu1->addMenu(models);
  compareModels_ = models->addAction(QStringLiteral("&Сравнить модели"));
  compareModels_->setObjectName(QStringLiteral("NCompareModels"));
  compareModels_->setCheckable(true);
  compareModels_->setToolTip(
      QStringLiteral("Тонкая пунктирная линия насыщения другой модели поверх диаграммы"));
  connect(compareModels_, &QAction::toggled, this, [this] { Redraw(); });
  ui.LbReadout->setMinimumHeight(ui.LbReadout->fontMetrics().height() + 4);
  // Room for the editor's fields; narrower only where the screen is.
  resizeDocks({ui.DockChain}, {kPanelWidth}, Qt::Horizontal);

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  // What the keyboard's cursor moves to is read out; what the pointer does is only shown.
  MakeAnnouncing(ui.LbReadout);
  const auto readout = [this](const QString& text) {
    SetStatusText(ui.LbReadout, QStringLiteral("Отсчет"), text);
  };
  connect(ui.Diagram, &DiagramView::readoutChanged, this, readout);
  readout(QString());
  connect(ui.Diagram, &DiagramView::cursorMoved, this, [this] { Announce(ui.LbReadout); });
  ConnectHandler(ui.N2, &QAction::triggered, this, &TForm4::Print);
  ConnectHandler(ui.N3, &QAction::triggered, this, &TForm4::Export);
  connect(ui.N5, &QAction::triggered, this, &QWidget::close);
  connect(ui.ActQuit, &QAction::triggered, this, [] { EndProgram(); });
  ConnectHandler(ui.N7, &QAction::triggered, this, &TForm4::NewChain);
  ConnectHandler(ui.N8, &QAction::triggered, this, &TForm4::OpenChain);
  connect(ui.N9, &QAction::triggered, this, [this] { RunHandler([this] { SaveChain(); }); });
  connect(ui.ActSaveAs, &QAction::triggered, this,
          [this] { RunHandler([this] { SaveChainAs(); }); });
  ConnectHandler(ui.N10, &QAction::triggered, this, &TForm4::ExportTable);
  ConnectHandler(ui.ActCopy, &QAction::triggered, this, &TForm4::Copy);
  ConnectHandler(ui.ActCopyTable, &QAction::triggered, this, &TForm4::CopyTable);
  connect(ui.MenuRecent, &QMenu::aboutToShow, this, &TForm4::FillRecentMenu);
  // The list of states copies the table; the diagram the readout where it is clicked, or the
  // table.
  if (auto* list = ui.ChainPanel->findChild<QListWidget*>(QStringLiteral("ListChain"))) {
    list->addAction(ui.ActCopyTable);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
  }
  ui.Diagram->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ui.Diagram, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    const QString readout = ui.Diagram->ReadoutText(at);
    menu.addAction(QStringLiteral("&Копировать"), this,
                   [readout] { QGuiApplication::clipboard()->setText(readout); });
    menu.addAction(ui.ActCopyTable);
    menu.exec(ui.Diagram->mapToGlobal(at));
  });

  QUndoStack* history = ui.ChainPanel->History();
  connect(ui.ActUndo, &QAction::triggered, history, &QUndoStack::undo);
  connect(ui.ActRedo, &QAction::triggered, history, &QUndoStack::redo);
  const auto named = [](QAction* action, const QString& verb) {
    return [action, verb](const QString& edit) {
      action->setText(edit.isEmpty() ? verb
                                     : verb + QStringLiteral(" «") + edit + QStringLiteral("»"));
    };
  };
  connect(history, &QUndoStack::undoTextChanged, this,
          named(ui.ActUndo, QStringLiteral("&Отменить")));
  connect(history, &QUndoStack::redoTextChanged, this,
          named(ui.ActRedo, QStringLiteral("&Повторить")));
  connect(history, &QUndoStack::canUndoChanged, ui.ActUndo, &QAction::setEnabled);
  connect(history, &QUndoStack::canRedoChanged, ui.ActRedo, &QAction::setEnabled);
  ui.ActUndo->setEnabled(false);
  ui.ActRedo->setEnabled(false);

  ui.ChainPanel->AttachView(ui.Diagram, [this] { Redraw(); });
  connect(ui.ChainPanel, &ChainPanel::unsavedChanged, this, &QWidget::setWindowModified);
  connect(ui.ChainPanel, &ChainPanel::chainChanged, this, [this] {
    endAgreed_ = false;
    RunHandler([this] { KeepChain(); });
  });
  SetChainPath(QString());
  Redraw();
}

TForm4::~TForm4() {
  // QWidget's destructor closes the window, which takes the focus out of an entry; the entry's
  // editingFinished would then call a handler of this window after its own part is gone.
  for (QWidget* child : findChildren<QWidget*>()) child->blockSignals(true);
  // A clean exit: the user saved the chain or let it go.
  if (!keepRecovery_) recovery_.Remove();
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

void TForm4::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A dock squeezed by a small window keeps its width when the window grows again, and the
  // panel's right column stays cut off: widen it to what its content needs, where the diagram
  // keeps its own minimum.
  if (!ui.DockChain->isVisible() || ui.DockChain->isFloating()) return;
  const int needed = ui.ChainPanel->minimumSizeHint().width() +
                     ui.ScrollChain->verticalScrollBar()->sizeHint().width() +
                     2 * ui.ScrollChain->frameWidth();
  if (ui.DockChain->width() >= needed) return;
  const int room = width() - ui.Diagram->minimumWidth();
  if (room >= needed)
    resizeDocks({ui.DockChain}, {std::min(room, std::max(needed, kPanelWidth))}, Qt::Horizontal);
}

void TForm4::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) KeepOnScreen(this);
  QMainWindow::showEvent(event);
}

void TForm4::ShowState(const AirState& calculated) {
  ShowState(ModelCalculation{Model::Tables, calculated.inputType, ReadingOf(calculated),
                             calculated.barInput});
}

void TForm4::ShowState(const ModelCalculation& calculated) {
  calculation_ = calculated;
  model_ = calculated.model;
  ui.ChainPanel->FollowModel(calculated.model);
  ui.ChainPanel->FollowPressure(calculated.barInput);
  Redraw();
}

void TForm4::FollowModel(Model model) {
  model_ = model;
  ui.ChainPanel->FollowModel(model);
  Redraw();
}

bool TForm4::ComparingModels() const {
  return compareModels_ && compareModels_->isChecked();
}

const process::Document& TForm4::Chain() const {
  return ui.ChainPanel->Document();
}

void TForm4::Redraw() {
  const Fixed4 bar = Chain().chain.barInput;
  const Model model = Chain().chain.model;
  if (!(bar == geometry_.barInput) || model != geometry_.model ||
      ComparingModels() != geometryCompares_) {
    geometry_ = diagram::BuildGeometry(bar, model);
    geometryCompares_ = ComparingModels();
    if (geometryCompares_) diagram::AddOtherModelSaturation(geometry_);
  }
  state_.reset();
  hiddenStateBarInput_.reset();
  hiddenStateModel_.reset();
  if (calculation_) {
    if (calculation_->model != model)
      hiddenStateModel_ = calculation_->model;
    else if (calculation_->barInput == bar)
      state_ = diagram::BuildStatePoint(geometry_, calculation_->inputType, calculation_->reading);
    else
      hiddenStateBarInput_ = calculation_->barInput;
  }
  render::DiagramScene onScreen = Scene();
  onScreen.tableRows = kWindowTableRows;
  if (!ui.N16->isChecked()) onScreen.titleBlock.reset();  // pages only, unless asked
  ui.Diagram->SetScene(onScreen);
  ui.Diagram->SetSelected(ui.ChainPanel->Selected());
}

render::DiagramScene TForm4::Scene() const {
  render::DiagramScene scene{&geometry_, State(), std::string(DecimalSeparator())};
  if (!Chain().chain.states.empty()) scene.chain = &Chain();
  scene.hiddenStateBarInput = hiddenStateBarInput_;
  scene.hiddenStateModel = hiddenStateModel_;
  scene.view = ui.Diagram->View();  // printing and saving show what the screen shows
  scene.titleBlock = render::PageTitleBlock(Chain().chain.titleBlock);
  return scene;
}

process::Table TForm4::ChainTable() const {
  return process::BuildTable(Chain().chain, Chain().calculated, DecimalSeparator());
}

void TForm4::EditTitleBlock() {
  if (const auto block = AskTitleBlock(Chain().chain.titleBlock, this))
    ui.ChainPanel->SetTitleBlock(*block);
}

void TForm4::Print() {
  PrintDiagram(*printSetup_, Scene(), this);
}

void TForm4::Export() {
  SaveDiagram(*saveChooser_, Scene(), this);
}

bool TForm4::MayCloseChain() {
  if (!ui.ChainPanel->Unsaved()) return true;
  // The window the question is about is in front of it.
  if (isHidden()) Bring();
  QMessageBox box(QMessageBox::Question, windowTitle().remove(QStringLiteral("[*]")),
                  QStringLiteral("Цепочка изменена. Сохранить изменения?"),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.setObjectName(QStringLiteral("CloseChainBox"));
  // Qt's Russian calls Discard "Отклонить", and without its translation all three are English.
  box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
  box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Discard:
      return true;
    case QMessageBox::Save:
      // Asked inside handlers and outside them (a window closing): a failed save is reported
      // here and keeps the chain open.
      try {
        return SaveChain();
      } catch (...) {
        HandleException(std::current_exception());
        return false;
      }
    default:
      return false;
  }
}

bool TForm4::MayEnd() {
  if (!endAgreed_) endAgreed_ = MayCloseChain();
  return endAgreed_;
}

void TForm4::SetChainPath(const QString& path) {
  chainPath_ = path;
  setWindowTitle(QStringLiteral("I-d диаграмма") +
                 (path.isEmpty() ? QString() : QStringLiteral(" — ") + QFileInfo(path).fileName()) +
                 QStringLiteral("[*]"));
}

void TForm4::NewChain() {
  if (!MayCloseChain()) return;
  SetChainPath(QString());
  ui.ChainPanel->Replace(
      process::NewDocument(calculation_ ? calculation_->barInput : process::kStandardBarInput,
                           process::Chain{}.flow, model_),
      false);
}

void TForm4::OpenChain() {
  if (!MayCloseChain()) return;
  // The file opened or saved last, or the home folder.
  const QString path =
      chainFiles_->Open(chainPath_.isEmpty() ? QDir::homePath() : chainPath_, this);
  if (path.isEmpty()) return;
  process::Document opened = Chain();
  if (const auto error = process::OpenChainFile(render::LocalPath(path), opened))
    throw std::runtime_error(*error);
  SetChainPath(path);
  ui.ChainPanel->Replace(std::move(opened), true);
  AddRecent(path);
}

void TForm4::OpenChainFile(const QString& path) {
  if (!MayCloseChain()) return;
  process::Document opened = Chain();
  if (const auto error = process::OpenChainFile(render::LocalPath(path), opened)) {
    // A recent file that is gone leaves the list.
    if (!QFileInfo::exists(path)) {
      QStringList recent = RecentFiles();
      recent.removeAll(QFileInfo(path).absoluteFilePath());
      QSettings().setValue(kRecentKey, recent);
    }
    throw std::runtime_error(*error);
  }
  SetChainPath(path);
  ui.ChainPanel->Replace(std::move(opened), true);
  AddRecent(path);
  Bring();
}

bool TForm4::SaveChain() {
  if (chainPath_.isEmpty()) return SaveChainAs();
  WriteChain(chainPath_);
  return true;
}

bool TForm4::SaveChainAs() {
  const QString path = chainFiles_->SaveChain(Proposed(chainPath_, kChainSuffix), this);
  if (path.isEmpty()) return false;
  WriteChain(path);
  return true;
}

void TForm4::WriteChain(const QString& path) {
  if (const auto error = process::SaveChainFile(render::LocalPath(path), Chain().chain))
    throw std::runtime_error(*error);
  SetChainPath(path);
  ui.ChainPanel->MarkSaved();
  KeepChain();
  AddRecent(path);
}

QStringList TForm4::RecentFiles() const {
  return QSettings().value(kRecentKey).toStringList();
}

void TForm4::AddRecent(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList recent = RecentFiles();
  recent.removeAll(absolute);
  recent.prepend(absolute);
  while (recent.size() > kRecentFiles) recent.removeLast();
  QSettings().setValue(kRecentKey, recent);
}

void TForm4::FillRecentMenu() {
  ui.MenuRecent->clear();
  const QStringList recent = RecentFiles();
  for (int i = 0; i < recent.size(); ++i) {
    const QString path = recent[i];
    QAction* action = ui.MenuRecent->addAction(
        QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    action->setToolTip(path);
    action->setStatusTip(path);
    connect(action, &QAction::triggered, this,
            [this, path] { RunHandler([&] { OpenChainFile(path); }); });
  }
  if (recent.isEmpty()) ui.MenuRecent->addAction(QStringLiteral("(нет)"))->setEnabled(false);
}

void TForm4::KeepChain() {
  if (!ui.ChainPanel->Unsaved()) {
    recovery_.Remove();
    return;
  }
  const auto error = recovery_.Write(Chain().chain);
  if (error && !recoveryFailed_) {
    recoveryFailed_ = true;
    throw std::runtime_error(*error + "\nИзменения цепочки не сохраняются для восстановления.");
  }
}

void TForm4::OfferRecovery() {
  const QString path = RecoveryFile::Path();
  if (!recovery_.Owned() || !QFileInfo::exists(path)) return;
  process::Document recovered = process::NewDocument();
  const auto error = process::OpenChainFile(render::LocalPath(path), recovered);
  if (!error) {
    QMessageBox box(QMessageBox::Question, windowTitle().remove(QStringLiteral("[*]")),
                    QStringLiteral("Восстановить цепочку, не сохраненную при прошлом завершении?"),
                    QMessageBox::Yes | QMessageBox::No, isVisible() ? this : nullptr);
    box.setObjectName(QStringLiteral("RecoveryBox"));
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() == QMessageBox::Yes) {
      SetChainPath(QString());
      ui.ChainPanel->Recover(std::move(recovered));
      Bring();
      return;
    }
  }
  // Declined, or unreadable: the next start does not ask again.
  recovery_.Remove();
}

void TForm4::Copy() {
  const QString readout = ui.LbReadout->text();
  if (readout.isEmpty()) {
    CopyTable();
  } else {
    QGuiApplication::clipboard()->setText(readout);
  }
}

void TForm4::CopyTable() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(process::TableTsv(ChainTable())));
}

void TForm4::dragEnterEvent(QDragEnterEvent* event) {
  if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm4::dropEvent(QDropEvent* event) {
  const QString path = DraggedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  RunHandler([&] { OpenChainFile(path); });
}

void TForm4::ExportTable() {
  const QString path = chainFiles_->SaveCsv(Proposed(chainPath_, QStringLiteral(".csv")), this);
  if (path.isEmpty()) return;
  WriteTableCsv(path, ChainTable());
}

}  // namespace idcalc
