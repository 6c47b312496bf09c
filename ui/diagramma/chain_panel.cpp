// The diagram window's process panel: the chain as a list, the buttons that add a state, the
// editor of the selected state, removal, and a state placed by a click on the diagram.
#include "ui/diagramma/chain_panel.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>

#include "core/altitude.h"
#include "core/number_text.h"
#include "process/kinds.h"
#include "process/table.h"
#include "ui/accessible_labels.h"
#include "ui/answer_buttons.h"
#include "ui/colours.h"
#include "ui/diagramma/chain_texts.h"
#include "ui/diagramma/diagram_view.h"
#include "ui/document/chain_document.h"
#include "ui/handler.h"

namespace idcalc {
namespace {

using process::Kind;

QString Said(const Phrase& phrase) {
  const std::string_view text = Say(phrase);
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

constexpr int kGivenPage = 0;  // CbKind and StackSource: a given pair, then the six processes

int PageOf(Kind kind) {
  return 1 + static_cast<int>(kind);
}

const QColor kRefusal{183, 28, 28};
const QColor kWarning{158, 83, 0};

// Reads the editor's fields, keeping the first problem and the field it is in.
class FieldReader {
 public:
  Fixed4 operator()(const QString& caption, QLineEdit* field) {
    const Entry e = ReadEntry(caption, field->text());
    if (e.value) return *e.value;
    if (problem_.isEmpty()) {
      problem_ = e.problem;
      field_ = field;
    }
    return {};
  }
  const QString& problem() const { return problem_; }
  QLineEdit* field() const { return field_; }

 private:
  QString problem_;
  QLineEdit* field_ = nullptr;
};

QString StateName(const process::Chain& chain, std::size_t i) {
  return QString::fromStdString(chain.states.at(i).name);
}

void FillNames(QComboBox* box, const process::Chain& chain, std::size_t count, int current) {
  const QSignalBlocker blocker(box);
  box->clear();
  for (std::size_t i = 0; i < count && i < chain.states.size(); ++i)
    box->addItem(QString::fromStdString(chain.states[i].name));
  box->setCurrentIndex(current < box->count() ? current : box->count() - 1);
}

// A combo box that may narrow below its texts, so that the panel fits a narrow dock: QComboBox
// keeps the first size it computes, here that of the box with empty texts.
void LetNarrow(QComboBox* box) {
  const QSignalBlocker blocker(box);
  QStringList texts;
  for (int i = 0; i < box->count(); ++i) {
    texts << box->itemText(i);
    box->setItemText(i, QString());
  }
  box->minimumSizeHint();
  box->sizeHint();
  for (int i = 0; i < box->count(); ++i) box->setItemText(i, texts[i]);
}

// One of the panel's inputs that the kinds' table names (process/kinds.h).
template <class T>
T* Input(const QWidget* panel, std::string_view name) {
  T* input = panel->findChild<T*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
  if (!input)
    qFatal("the chain panel has no %s named %.*s", T::staticMetaObject.className(),
           int(name.size()), name.data());
  return input;
}

// The combo boxes that choose a state a process refers to besides its start.
QList<QComboBox*> StateChoices(const QWidget* panel) {
  QList<QComboBox*> boxes;
  for (const process::KindDef& kind : process::Kinds())
    for (const process::FieldDef& f : kind.fields())
      if (f.type == process::FieldDef::Type::Reference) boxes << Input<QComboBox>(panel, f.choice);
  return boxes;
}

}  // namespace

ChainPanel::ChainPanel(QWidget* parent) : QWidget(parent) {
  ui.setupUi(this);
  for (QComboBox* box : findChildren<QComboBox*>()) LetNarrow(box);
  const auto enter = [this](QLineEdit* edit, void (ChainPanel::*handler)()) {
    ConnectHandler(edit, &QLineEdit::editingFinished, this, handler);
  };
  enter(ui.EdChainBar, &ChainPanel::ChainBarEdited);
  enter(ui.EdChainAltitude, &ChainPanel::AltitudeEdited);
  enter(ui.EdFlow, &ChainPanel::FlowEdited);
  ConnectHandler(ui.ListChain, &QListWidget::currentRowChanged, this, &ChainPanel::RowChanged);
  ConnectHandler(ui.CbKind, &QComboBox::currentIndexChanged, this, &ChainPanel::KindChanged);
  ConnectHandler(ui.CbInputType, &QComboBox::currentIndexChanged, this,
                 &ChainPanel::InputTypeChanged);
  const auto add = [this](QPushButton* button, int kind) {
    connect(button, &QPushButton::clicked, this,
            [this, kind] { RunHandler([&] { StartAdding(kind); }); });
  };
  add(ui.BtAddGiven, kGivenPage);
  for (const process::KindDef& kind : process::Kinds()) {
    add(Input<QPushButton>(this, kind.addButton), PageOf(kind.kind));
    // Every input the table names is in the form, before a user can reach for it.
    for (const process::FieldDef& f : kind.fields()) {
      if (!f.edit.empty()) Input<QLineEdit>(this, f.edit);
      if (!f.choice.empty()) Input<QComboBox>(this, f.choice);
    }
  }
  const int pages = 1 + int(process::Kinds().size());
  if (ui.CbKind->count() != pages || ui.StackSource->count() != pages)
    qFatal("the chain panel's form has not one page for each process kind");
  ConnectHandler(ui.BtApply, &QPushButton::clicked, this, &ChainPanel::ApplyClick);
  ConnectHandler(ui.BtCancel, &QPushButton::clicked, this, &ChainPanel::CancelClick);
  ConnectHandler(ui.BtRemove, &QPushButton::clicked, this, &ChainPanel::RemoveClick);
  // Enter in any field of the editor applies it.
  for (QLineEdit* edit : ui.GbState->findChildren<QLineEdit*>())
    ConnectHandler(edit, &QLineEdit::returnPressed, this, &ChainPanel::ApplyClick);
  NameDropDownsByCaptions(this);
  // A refusal is read out where the focus is, as it is shown.
  MakeAnnouncing(ui.LbChainStatus);
  SetStatus(QString(), false);
}

ChainPanel::~ChainPanel() {
  // As the window's: an entry losing the focus while the panel goes must not reach its handlers.
  for (QWidget* child : findChildren<QWidget*>()) child->blockSignals(true);
}

void ChainPanel::AttachDocument(ChainDocument* document) {
  document_ = document;
  connect(document, &ChainDocument::shown, this,
          [this](std::optional<std::size_t> select) { Shown(select); });
  connect(document, &ChainDocument::followed, this, [this] {
    ui.EdChainBar->setText(EntryText(Document().chain.barInput));
    ui.EdChainAltitude->clear();
  });
  const process::Chain& chain = Document().chain;
  ShowChain(chain.states.empty() ? std::nullopt : std::optional<std::size_t>(0));
}

const process::Document& ChainPanel::Document() const {
  return document_->Document();
}

void ChainPanel::AttachView(DiagramView* view, std::function<void()> redraw) {
  view_ = view;
  redraw_ = std::move(redraw);
  connect(view, &DiagramView::clicked, this,
          [this](const QPointF& at) { RunHandler([&] { DiagramClicked(at); }); });
}

QWidget* ChainPanel::Host() {
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (qobject_cast<QMainWindow*>(w)) return w;
  return window();
}

void ChainPanel::SetTitleBlock(const process::TitleBlock& block) {
  if (Document().chain.titleBlock == block) return;
  auto doc = Tried(Document().chain.states.size(), [&](process::Document& d) {
    process::Chain candidate = d.chain;
    candidate.titleBlock = block;
    return process::Commit(d, std::move(candidate));
  });
  if (doc) Push(tr("Штамп листа"), std::move(*doc), Selected());
}

void ChainPanel::SetZones(const std::vector<process::UserZone>& zones) {
  if (Document().chain.zones == zones) return;
  auto doc = Tried(Document().chain.states.size(), [&](process::Document& d) {
    process::Chain candidate = d.chain;
    candidate.zones = zones;
    return process::Commit(d, std::move(candidate));
  });
  if (doc) Push(tr("Зоны цепочки"), std::move(*doc), Selected());
}

void ChainPanel::Shown(std::optional<std::size_t> select) {
  adding_.reset();
  SetStatus(QString(), false);
  ShowChain(select);
  ShowWarnings();
}

void ChainPanel::ShowWarnings() {
  const auto warnings = process::ChainWarnings(Document().chain, Document().calculated,
                                               std::string(DecimalSeparator()));
  if (warnings.empty()) return;
  QStringList lines;
  for (const std::string& w : warnings) lines << QString::fromStdString(w);
  SetStatus(lines.join(QLatin1Char('\n')), false);
  SetTextColour(ui.LbChainStatus, kWarning);
}

std::optional<std::size_t> ChainPanel::Selected() const {
  const int row = ui.ListChain->currentRow();
  if (row < 0 || std::size_t(row) >= Document().chain.states.size()) return std::nullopt;
  return std::size_t(row);
}

void ChainPanel::SetStatus(const QString& text, bool error) {
  SetStatusText(ui.LbChainStatus, tr("Сообщение панели"), text);
  if (!text.isEmpty()) Announce(ui.LbChainStatus);
  SetTextColour(ui.LbChainStatus,
                error ? kRefusal : QApplication::palette().color(QPalette::WindowText));
  // The message sits below the fields: on a window too low for the whole panel, the scroll area
  // the panel lies in brings it into view, once the panel is laid out with the new text.
  if (!text.isEmpty())
    for (QWidget* up = parentWidget(); up != nullptr; up = up->parentWidget())
      if (auto* area = qobject_cast<QScrollArea*>(up)) {
        QTimer::singleShot(0, area, [area, label = QPointer<QLabel>(ui.LbChainStatus)] {
          if (!label) return;
          // The layouts' requests go up one level at a time: the label's height, the panel's,
          // then the scroll area's range.
          for (int level = 0; level < 4; ++level)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
          area->ensureWidgetVisible(label, 0, 0);
        });
        break;
      }
}

void ChainPanel::ShowChain(std::optional<std::size_t> select) {
  {
    const QSignalBlocker blocker(ui.ListChain);
    ui.ListChain->clear();
    ui.ListChain->addItems(ChainRows(Document()));
    if (select && *select < Document().chain.states.size())
      ui.ListChain->setCurrentRow(int(*select));
  }
  ui.EdChainBar->setText(EntryText(Document().chain.barInput));
  // The height stays while it is what gave the chain its pressure.
  const Entry altitude = ReadEntry(QString(), ui.EdChainAltitude->text());
  const auto fromAltitude = altitude.value ? PressureFromAltitude(*altitude.value) : std::nullopt;
  if (!fromAltitude || *fromAltitude != Document().chain.barInput) ui.EdChainAltitude->clear();
  ui.EdFlow->setText(EntryText(Document().chain.flow));
  ui.BtRemove->setEnabled(Selected().has_value());
  ShowEditor();
  if (redraw_) redraw_();
}

void ChainPanel::ShowEditor() {
  const process::Chain& chain = Document().chain;
  const std::optional<std::size_t> row = Selected();
  const bool adding = adding_.has_value();
  ui.GbState->setEnabled(adding || row);
  ui.BtCancel->setVisible(adding);
  ui.BtApply->setText(adding ? tr("Добавить") : tr("Применить"));
  for (QLineEdit* edit : ui.StackSource->findChildren<QLineEdit*>()) edit->clear();

  const std::size_t n = chain.states.size();
  if (adding) {
    ui.GbState->setTitle(tr("Новое состояние"));
    ui.EdName->setText(QString::fromStdString(process::NextName(chain)));
    const int start = row ? int(*row) : int(n) - 1;
    FillNames(ui.CbFrom, chain, n, start);
    // The second state of a mixing: the one before the start, or after it.
    for (QComboBox* box : StateChoices(this)) FillNames(box, chain, n, start > 0 ? start - 1 : 1);
    const QSignalBlocker blocker(ui.CbKind);
    ui.CbKind->setCurrentIndex(*adding_);
  } else if (row) {
    const process::ChainState& state = chain.states[*row];
    ui.GbState->setTitle(tr("Состояние %1").arg(QString::fromStdString(state.name)));
    ui.EdName->setText(QString::fromStdString(state.name));
    // A process starts from states above it.
    const process::Process* p = state.process();
    FillNames(ui.CbFrom, chain, *row, p ? int(p->from) : int(*row) - 1);
    for (QComboBox* box : StateChoices(this)) FillNames(box, chain, *row, int(*row) - 1);
    const QSignalBlocker blocker(ui.CbKind);
    if (const process::Given* g = state.given()) {
      ui.CbKind->setCurrentIndex(kGivenPage);
      const QSignalBlocker typeBlocker(ui.CbInputType);
      ui.CbInputType->setCurrentIndex(g->inputType - 1);
      ui.EdFirst->setText(EntryText(g->first));
      ui.EdSecond->setText(EntryText(g->second));
    } else {
      const process::KindDef& kind = process::Definition(p->parameters);
      ui.CbKind->setCurrentIndex(PageOf(kind.kind));
      for (const process::FieldDef& f : kind.fields()) {
        if (f.type == process::FieldDef::Type::Reference) {
          Input<QComboBox>(this, f.choice)->setCurrentIndex(int(f.state(p->parameters)));
          continue;
        }
        if (f.type == process::FieldDef::Type::OneOf)
          Input<QComboBox>(this, f.choice)->setCurrentIndex(f.chosen(p->parameters));
        Input<QLineEdit>(this, f.edit)->setText(EntryText(f.value(p->parameters)));
      }
    }
  } else {
    ui.GbState->setTitle(tr("Состояние"));
    ui.EdName->clear();
    FillNames(ui.CbFrom, chain, 0, -1);
    for (QComboBox* box : StateChoices(this)) FillNames(box, chain, 0, -1);
  }
  KindChanged();
  InputTypeChanged();
}

void ChainPanel::KindChanged() {
  const int kind = ui.CbKind->currentIndex();
  ui.StackSource->setCurrentIndex(kind);
  ui.LbFrom->setVisible(kind != kGivenPage);
  ui.CbFrom->setVisible(kind != kGivenPage);
}

void ChainPanel::InputTypeChanged() {
  const int type = ui.CbInputType->currentIndex() + 1;
  SetCaption(ui.LbFirst, FirstCaption(type) + QLatin1Char(':'));
  SetCaption(ui.LbSecond, SecondCaption(type) + QLatin1Char(':'));
}

void ChainPanel::RowChanged() {
  adding_.reset();
  ui.BtRemove->setEnabled(Selected().has_value());
  SetStatus(QString(), false);
  ShowEditor();
  if (view_) view_->SetSelected(Selected());
}

void ChainPanel::StartAdding(int kind) {
  const std::size_t n = Document().chain.states.size();
  if (kind != kGivenPage && n == 0) {
    SetStatus(tr("Сначала задайте состояние: процесс начинается из выбранного состояния"), true);
    return;
  }
  if (kind != kGivenPage) {
    // A state for the start and one for each further state the process refers to.
    std::size_t needed = 1;
    for (const process::FieldDef& f : process::Kinds()[std::size_t(kind - 1)].fields())
      if (f.type == process::FieldDef::Type::Reference && n < ++needed) {
        SetStatus(Said(f.tooFew), true);
        return;
      }
  }
  adding_ = kind;
  SetStatus(QString(), false);
  ShowEditor();
  // The first field to type into.
  const QList<QLineEdit*> fields = ui.StackSource->currentWidget()->findChildren<QLineEdit*>();
  if (!fields.isEmpty()) fields.front()->setFocus();
}

void ChainPanel::CancelClick() {
  adding_.reset();
  SetStatus(QString(), false);
  ShowEditor();
}

std::optional<std::variant<process::Given, process::Process>> ChainPanel::EditorSource() {
  FieldReader read;
  std::variant<process::Given, process::Process> source;
  const int kind = ui.CbKind->currentIndex();
  if (kind == kGivenPage) {
    const int type = ui.CbInputType->currentIndex() + 1;
    const Fixed4 first = read(FirstCaption(type), ui.EdFirst);
    source = process::Given{type, first, read(SecondCaption(type), ui.EdSecond)};
  } else {
    if (ui.CbFrom->currentIndex() < 0) {
      SetStatus(tr("Процесс начинается из состояния выше в цепочке, а выше этого состояний нет"),
                true);
      return std::nullopt;
    }
    const process::KindDef& def = process::Kinds()[std::size_t(kind - 1)];
    process::Process p{std::size_t(ui.CbFrom->currentIndex()), def.make()};
    for (const process::FieldDef& f : def.fields()) {
      if (f.type == process::FieldDef::Type::Reference) {
        const int state = Input<QComboBox>(this, f.choice)->currentIndex();
        if (state < 0) {
          SetStatus(Said(f.unset), true);
          return std::nullopt;
        }
        f.setState(p.parameters, std::size_t(state));
        continue;
      }
      if (f.type == process::FieldDef::Type::OneOf)
        f.choose(p.parameters, Input<QComboBox>(this, f.choice)->currentIndex());
      const std::string_view caption = Say(f.Chosen(p.parameters).name);
      f.setValue(p.parameters, read(QString::fromUtf8(caption.data(), qsizetype(caption.size())),
                                    Input<QLineEdit>(this, f.edit)));
    }
    source = p;
  }
  if (!read.problem().isEmpty()) {
    SetStatus(read.problem(), true);
    read.field()->setFocus();
    read.field()->selectAll();
    return std::nullopt;
  }
  return source;
}

std::optional<process::Document> ChainPanel::Tried(
    std::size_t edited, const std::function<std::optional<Failure>(process::Document&)>& edit) {
  process::Document doc = Document();
  if (const auto refusal = edit(doc)) {
    // The message without the state's name when it is about the state being edited.
    const bool here = refusal->state() && *refusal->state() == edited;
    SetStatus(QString::fromStdString(here ? refusal->detail() : std::string(refusal->what())),
              true);
    return std::nullopt;
  }
  return doc;
}

void ChainPanel::Push(const QString& text, process::Document edited,
                      std::optional<std::size_t> select) {
  document_->Push(text, std::move(edited), adding_ ? std::nullopt : Selected(), select);
}

void ChainPanel::ApplyClick() {
  if (!adding_ && !Selected()) return;
  const auto source = EditorSource();
  if (!source) return;
  const std::string name = ui.EdName->text().toStdString();
  if (adding_) {
    const std::size_t added = Document().chain.states.size();
    auto doc = Tried(added, [&](process::Document& d) {
      return process::AddState(d, {name, *source});
    });
    if (doc) Push(tr("Добавление %1").arg(ui.EdName->text()), std::move(*doc), added);
    return;
  }
  const std::size_t i = *Selected();
  auto doc = Tried(i, [&](process::Document& d) {
    return process::SetState(d, i, {name, *source});
  });
  if (doc) Push(tr("Изменение %1").arg(StateName(Document().chain, i)), std::move(*doc), i);
}

void ChainPanel::RemoveClick() {
  const auto row = Selected();
  if (!row) return;
  const process::Chain& chain = Document().chain;
  const QString name = QString::fromStdString(chain.states[*row].name);
  if (const auto dependents = process::Dependents(chain, *row); !dependents.empty()) {
    QStringList names;
    for (const std::size_t j : dependents) names << QString::fromStdString(chain.states[j].name);
    QWidget* host = Host();
    QMessageBox box(QMessageBox::Question, host->windowTitle().remove(QStringLiteral("[*]")),
                    tr("Удалить состояние %1? Вместе с ним будут удалены полученные из него "
                       "состояния: %2.")
                        .arg(name, names.join(QStringLiteral(", "))),
                    QMessageBox::Yes | QMessageBox::No, host);
    box.setObjectName(QStringLiteral("RemoveStateBox"));
    SayYesNo(box);
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) return;
  }
  auto doc = Tried(*row, [&](process::Document& d) { return process::Remove(d, *row); });
  if (!doc) return;
  const std::size_t left = doc->chain.states.size();
  Push(tr("Удаление %1").arg(name), std::move(*doc),
       left == 0 ? std::nullopt : std::optional<std::size_t>(std::min(*row, left - 1)));
}

void ChainPanel::ChainBarEdited() {
  const Entry e = ReadEntry(QStringLiteral("P"), ui.EdChainBar->text());
  if (e.value && *e.value == Document().chain.barInput) return;
  if (!e.value) {
    SetStatus(e.problem, true);
  } else if (auto doc = Tried(Document().chain.states.size(), [&](process::Document& d) {
               return process::SetBarInput(d, *e.value);
             })) {
    Push(tr("Давление %1").arg(EntryText(*e.value)), std::move(*doc), Selected());
    return;
  }
  ui.EdChainBar->setText(EntryText(Document().chain.barInput));
}

void ChainPanel::AltitudeEdited() {
  if (ui.EdChainAltitude->text().trimmed().isEmpty()) return;
  const Entry e = ReadEntry(tr("Высота"), ui.EdChainAltitude->text());
  if (!e.value) {
    SetStatus(e.problem, true);
    return;
  }
  const auto pressure = PressureFromAltitude(*e.value);
  if (!pressure) {
    SetStatus(tr("Высота %1 м вне диапазона стандартной атмосферы: от −500 до 11000 м")
                  .arg(EntryText(*e.value)),
              true);
    return;
  }
  if (*pressure == Document().chain.barInput) return;
  if (auto doc = Tried(Document().chain.states.size(),
                       [&](process::Document& d) { return process::SetBarInput(d, *pressure); }))
    Push(tr("Давление по высоте %1 м").arg(EntryText(*e.value)), std::move(*doc), Selected());
}

void ChainPanel::FlowEdited() {
  const Entry e = ReadEntry(QStringLiteral("G"), ui.EdFlow->text());
  if (e.value && *e.value == Document().chain.flow) return;
  if (!e.value) {
    SetStatus(e.problem, true);
  } else if (auto doc = Tried(Document().chain.states.size(), [&](process::Document& d) {
               return process::SetFlow(d, *e.value);
             })) {
    Push(tr("Расход %1").arg(EntryText(*e.value)), std::move(*doc), Selected());
    return;
  }
  ui.EdFlow->setText(EntryText(Document().chain.flow));
}

void ChainPanel::DiagramClicked(const QPointF& position) {
  if (!ui.BtClickPoint->isChecked() || !view_) return;
  const auto pair = view_->PointerPair(position);
  if (!pair || !view_->ReadoutAt(position)) {
    SetStatus(tr("Точка вне диаграммы: состояние не добавлено"), true);
    return;
  }
  const std::size_t added = Document().chain.states.size();
  const process::Given given{kMoistureEnthalpy, pair->first, pair->second};
  const std::string name = process::NextName(Document().chain);
  auto doc = Tried(added, [&](process::Document& d) {
    return process::AddState(d, {name, given});
  });
  if (doc) Push(tr("Точка %1").arg(QString::fromStdString(name)), std::move(*doc), added);
}

}  // namespace idcalc
