// The diagram window: follows the calculation window, draws the chain its panel edits, and runs
// the menu: printing, export, undo, copying, and the chain as a document.
#include "ui/diagramma/diagramma.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <stdexcept>
#include <tuple>

#include "core/calculation.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "process/chain_file.h"
#include "render/title_block.h"
#include "ui/accessible_labels.h"
#include "ui/answer_buttons.h"
#include "ui/diagramma/diagram_output.h"
#include "ui/diagramma/title_block_dialog.h"
#include "ui/diagramma/zones_dialog.h"
#include "ui/ending.h"
#include "ui/error_box.h"
#include "ui/handler.h"
#include "ui/help.h"
#include "ui/language_menu.h"
#include "ui/screen_fit.h"

namespace idcalc {

namespace {

// A chain's page shows the chain alone: the calculation's point, and the notes on why it is not
// drawn, belong to the calculation, not to the chain's page.
render::DiagramScene ChainOnly(render::DiagramScene scene) {
  if (render::HasChain(scene)) {
    scene.state = nullptr;
    scene.hiddenStateBarInput.reset();
    scene.hiddenStateModel.reset();
  }
  return scene;
}

// Rows the window's table keeps room for, so that its diagram stays put while a chain grows.
constexpr int kWindowTableRows = 6;
constexpr int kPanelWidth = 340;  // the chain panel: room for the editor's fields

// The one local file a drag carries, or nothing.
QString DraggedFile(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return QString();
  return data->urls().front().isLocalFile() ? data->urls().front().toLocalFile() : QString();
}

}  // namespace

TForm4::TForm4(ChainDocument& document, QWidget* parent)
    : QMainWindow(parent),
      document_(document),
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
  // Closing is asked for by name: Escape only leaves a field or a menu.
  ui.N5->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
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
  // "Зона комфорта", off until chosen; filled each time it opens, with the chain's own zones.
  QMenu* zones = new QMenu(tr("Зона &комфорта"), ui.N12);
  zones->setObjectName(QStringLiteral("NZone"));
  zones->setAccessibleName(tr("Зона комфорта"));
  ui.N12->addSeparator();
  ui.N12->addMenu(zones);
  FillZoneMenu(zones);
  connect(zones, &QMenu::aboutToShow, this, [this, zones] { FillZoneMenu(zones); });
  QAction* panel = ui.DockChain->toggleViewAction();
  panel->setText(tr("&Панель цепочки"));
  ui.N6->addAction(panel);
  // "Модель": the other model's saturation curve beside the diagram's own.
  QMenu* models = new QMenu(tr("&Модель"), ui.MainMenu1);
  models->setObjectName(QStringLiteral("NModel"));
  models->setAccessibleName(tr("Модель"));
  ui.MainMenu1->addMenu(models);
  compareModels_ = models->addAction(tr("&Сравнить модели"));
  compareModels_->setObjectName(QStringLiteral("NCompareModels"));
  compareModels_->setCheckable(true);
  compareModels_->setToolTip(
      tr("Тонкая пунктирная линия насыщения другой модели поверх диаграммы"));
  connect(compareModels_, &QAction::toggled, this, [this] { Redraw(); });
  // The chain's own model, as an edit, above the comparison, in the registry's order.
  QAction* const separator = models->insertSeparator(compareModels_);
  auto* chainModels = new QActionGroup(models);
  for (const Model model : Models()) {
    auto* action = new QAction(QString::fromUtf8(model.name().data()), models);
    models->insertAction(separator, action);
    // "NChainModelTables", "NChainModelAshrae": the key with a capital.
    QString key = QString::fromUtf8(model.key().data());
    key[0] = key[0].toUpper();
    action->setObjectName(QStringLiteral("NChainModel") + key);
    action->setCheckable(true);
    chainModels->addAction(action);
    chainModelActions_.push_back(action);
    connect(action, &QAction::triggered, this,
            [this, model] { RunHandler([&] { SetChainModel(model); }); });
  }
  AddLanguageMenu(ui.MainMenu1);
  AddHelp(this, tr("Окно диаграммы"), ui.MainMenu1);
  ui.LbReadout->setMinimumHeight(ui.LbReadout->fontMetrics().height() + 4);
  // Room for the editor's fields; narrower only where the screen is.
  resizeDocks({ui.DockChain}, {kPanelWidth}, Qt::Horizontal);

  // What the keyboard's cursor moves to is read out; what the pointer does is only shown.
  MakeAnnouncing(ui.LbReadout);
  const auto readout = [this](const QString& text) {
    SetStatusText(ui.LbReadout, tr("Отсчет"), text);
  };
  connect(ui.Diagram, &DiagramView::readoutChanged, this, readout);
  readout(QString());
  connect(ui.Diagram, &DiagramView::cursorMoved, this, [this] { Announce(ui.LbReadout); });
  ConnectHandler(ui.N2, &QAction::triggered, this, &TForm4::Print);
  ConnectHandler(ui.N3, &QAction::triggered, this, &TForm4::Export);
  connect(ui.N5, &QAction::triggered, this, &QWidget::close);
  connect(ui.ActQuit, &QAction::triggered, this, &TForm4::quitRequested);
  ConnectHandler(ui.N7, &QAction::triggered, this, &TForm4::NewChain);
  ConnectHandler(ui.N8, &QAction::triggered, this, &TForm4::OpenChain);
  connect(ui.N9, &QAction::triggered, this, [this] { RunHandler([this] { document_.Save(); }); });
  connect(ui.ActSaveAs, &QAction::triggered, this,
          [this] { RunHandler([this] { document_.SaveAs(); }); });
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
    menu.addAction(tr("&Копировать"), this,
                   [readout] { QGuiApplication::clipboard()->setText(readout); });
    menu.addAction(ui.ActCopyTable);
    menu.exec(ui.Diagram->mapToGlobal(at));
  });

  QUndoStack* history = document_.History();
  connect(ui.ActUndo, &QAction::triggered, history, &QUndoStack::undo);
  connect(ui.ActRedo, &QAction::triggered, history, &QUndoStack::redo);
  const auto named = [](QAction* action, const QString& verb) {
    return [action, verb](const QString& edit) {
      //: An undo or redo entry and the edit it takes back: "&Отменить «Добавление B»".
      action->setText(edit.isEmpty() ? verb : tr("%1 «%2»").arg(verb, edit));
    };
  };
  connect(history, &QUndoStack::undoTextChanged, this, named(ui.ActUndo, tr("&Отменить")));
  connect(history, &QUndoStack::redoTextChanged, this, named(ui.ActRedo, tr("&Повторить")));
  connect(history, &QUndoStack::canUndoChanged, ui.ActUndo, &QAction::setEnabled);
  connect(history, &QUndoStack::canRedoChanged, ui.ActRedo, &QAction::setEnabled);
  ui.ActUndo->setEnabled(false);
  ui.ActRedo->setEnabled(false);

  ui.ChainPanel->AttachView(ui.Diagram, [this] { Redraw(); });
  ui.ChainPanel->AttachDocument(&document_);
  connect(&document_, &ChainDocument::unsavedChanged, this, &QWidget::setWindowModified);
  connect(&document_, &ChainDocument::pathChanged, this, &TForm4::ShowChainPath);
  connect(&document_, &ChainDocument::followed, this, [this] { Redraw(); });
  connect(&document_, &ChainDocument::warning, this, [](const QString& message) {
    ShowErrorBox(QString::fromStdString(ErrorBoxText(message.toStdString())));
  });
  document_.SetUser(this);
  for (QLineEdit* field : findChildren<QLineEdit*>()) field->installEventFilter(this);
  setWindowModified(document_.Unsaved());
  ShowChainPath(document_.Path());
  Redraw();
}

TForm4::~TForm4() {
  // QWidget's destructor closes the window, which takes the focus out of an entry; the entry's
  // editingFinished would then call a handler of this window after its own part is gone.
  for (QWidget* child : findChildren<QWidget*>()) child->blockSignals(true);
  document_.SetUser(nullptr);
  document_.disconnect(this);
  document_.disconnect(ui.ChainPanel);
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

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeyCombination typed = key->keyCombination();
    const auto is = [&typed](const QAction* action) {
      for (const QKeySequence& s : action->shortcuts())
        if (s.count() == 1 && s[0] == typed) return true;
      return false;
    };
    // Not claimed by the field: the window's shortcut takes the key.
    if (field && ((is(ui.ActUndo) && !field->isUndoAvailable()) ||
                  (is(ui.ActRedo) && !field->isRedoAvailable()))) {
      event->ignore();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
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
  document_.FollowModel(calculated.model);
  document_.FollowPressure(calculated.barInput);
  Redraw();
}

void TForm4::FollowModel(Model model) {
  model_ = model;
  document_.FollowModel(model);
  Redraw();
}

bool TForm4::ComparingModels() const {
  return compareModels_ && compareModels_->isChecked();
}

const process::Document& TForm4::Chain() const {
  return document_.Document();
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
  // The zone as the chain has it now: a zone of its own may have changed or gone with an edit.
  zone_ = zoneKey_.empty() ? std::nullopt : process::ZoneByKey(Chain().chain, zoneKey_);
  render::DiagramScene onScreen = Scene();
  onScreen.tableRows = kWindowTableRows;
  if (!ui.N16->isChecked()) onScreen.titleBlock.reset();  // pages only, unless asked
  ui.Diagram->SetScene(onScreen);
  ui.Diagram->SetSelected(ui.ChainPanel->Selected());
  if (!chainModelActions_.isEmpty())
    chainModelActions_.at(static_cast<qsizetype>(ModelNumber(model)))->setChecked(true);
}

render::DiagramScene TForm4::Scene() const {
  render::DiagramScene scene{&geometry_, State(), std::string(DecimalSeparator())};
  if (!Chain().chain.states.empty()) scene.chain = &Chain();
  scene.hiddenStateBarInput = hiddenStateBarInput_;
  scene.hiddenStateModel = hiddenStateModel_;
  scene.view = ui.Diagram->View();  // printing and saving show what the screen shows
  scene.titleBlock = render::PageTitleBlock(Chain().chain.titleBlock);
  scene.zone = zone_ ? &*zone_ : nullptr;
  return scene;
}

process::Table TForm4::ChainTable() const {
  return process::BuildTable(Chain().chain, Chain().calculated, DecimalSeparator(),
                             zone_ ? &*zone_ : nullptr);
}

void TForm4::FillZoneMenu(QMenu* menu) {
  menu->clear();
  auto* group = new QActionGroup(menu);
  const auto add = [&](const QString& text, const QString& name, const std::string& key) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setCheckable(true);
    action->setChecked(key == zoneKey_ || (key.empty() && !zone_));
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, key] {
      zoneKey_ = key;
      Redraw();
    });
  };
  add(tr("&Нет"), QStringLiteral("NZoneNone"), {});
  for (const process::ComfortZone& z : process::StandardZones()) {
    // "NZoneGostResidentialCold": the key in capitalised words.
    QString name = QStringLiteral("NZone");
    for (const QString& word : QString::fromStdString(z.key).split(QLatin1Char('-')))
      name += word.left(1).toUpper() + word.mid(1);
    add(QString::fromStdString(z.name), name, z.key);
  }
  const auto& own = Chain().chain.zones;
  if (!own.empty()) menu->addSeparator();
  for (std::size_t i = 0; i < own.size(); ++i)
    add(tr("Зона «%1»").arg(QString::fromStdString(own[i].name)),
        QStringLiteral("NZoneOwn") + QString::number(i + 1), own[i].name);
  menu->addSeparator();
  QAction* edit = menu->addAction(tr("&Зоны цепочки…"));
  edit->setObjectName(QStringLiteral("NZonesEdit"));
  connect(edit, &QAction::triggered, this, [this] { RunHandler([&] { EditZones(); }); });
}

void TForm4::EditZones() {
  if (const auto zones = AskZones(Chain().chain.zones, this)) ui.ChainPanel->SetZones(*zones);
}

void TForm4::EditTitleBlock() {
  if (const auto block = AskTitleBlock(Chain().chain.titleBlock, this))
    ui.ChainPanel->SetTitleBlock(*block);
}

void TForm4::Print() {
  PrintDiagram(*printSetup_, ChainOnly(Scene()), this);
}

void TForm4::Export() {
  SaveDiagram(*saveChooser_, ChainOnly(Scene()), this);
}

DocumentUser::Changes TForm4::AskAboutChanges() {
  // The window the question is about is in front of it.
  if (isHidden()) Bring();
  QMessageBox box(QMessageBox::Question, windowTitle().remove(QStringLiteral("[*]")),
                  tr("Цепочка изменена. Сохранить изменения?"),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.setObjectName(QStringLiteral("CloseChainBox"));
  // Qt's Russian calls Discard "Отклонить", and without its translation all three are English.
  box.button(QMessageBox::Save)->setText(tr("Сохранить"));
  box.button(QMessageBox::Discard)->setText(tr("Не сохранять"));
  box.button(QMessageBox::Cancel)->setText(tr("Отмена"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Discard:
      return Changes::Discard;
    case QMessageBox::Save:
      return Changes::Save;
    default:
      return Changes::Cancel;
  }
}

QString TForm4::AskSaveFile(const QString& proposed) {
  return chainFiles_->SaveChain(proposed, this);
}

bool TForm4::AskRecover() {
  QMessageBox box(QMessageBox::Question, windowTitle().remove(QStringLiteral("[*]")),
                  tr("Восстановить цепочку, не сохраненную при прошлом завершении?"),
                  QMessageBox::Yes | QMessageBox::No, isVisible() ? this : nullptr);
  box.setObjectName(QStringLiteral("RecoveryBox"));
  SayYesNo(box);
  box.setDefaultButton(QMessageBox::Yes);
  if (box.exec() != QMessageBox::Yes) return false;
  Bring();
  return true;
}

void TForm4::ShowChainPath(const QString& path) {
  setWindowTitle(path.isEmpty() ? tr("I-d диаграмма[*]")
                                : tr("I-d диаграмма — %1[*]").arg(QFileInfo(path).fileName()));
}

void TForm4::NewChain() {
  if (!document_.MayClose()) return;
  document_.New(calculation_ ? calculation_->barInput : process::kStandardBarInput,
                process::Chain{}.flow, model_);
}

void TForm4::OpenChain() {
  if (!document_.MayClose()) return;
  // The file opened or saved last, or the home folder.
  const QString last = document_.Path();
  const QString path = chainFiles_->Open(last.isEmpty() ? QDir::homePath() : last, this);
  if (path.isEmpty()) return;
  document_.Open(path);
}

void TForm4::OpenChainFile(const QString& path) {
  if (!document_.MayClose()) return;
  document_.Open(path);
  Bring();
}

void TForm4::SetChainModel(Model model) {
  if (const auto refusal = document_.SetModel(model)) {
    Redraw();  // the radio item back on the chain's model
    const std::string_view model = Chain().chain.model.name();
    throw std::runtime_error(tr("%1\nЦепочка остается в модели «%2».")
                                 .arg(QString::fromStdString(refusal->what()),
                                      QString::fromUtf8(model.data(), qsizetype(model.size())))
                                 .toStdString());
  }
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
  if (recent.isEmpty()) ui.MenuRecent->addAction(tr("(нет)"))->setEnabled(false);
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
  const QString path =
      chainFiles_->SaveCsv(ProposedFile(document_.Path(), QStringLiteral(".csv")), this);
  if (path.isEmpty()) return;
  WriteTableCsv(path, ChainTable());
}

}  // namespace idcalc
