// The dialog of the chain's own zones: a table of rows, added and removed, checked on OK.
#include "ui/diagramma/zones_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "process/zones.h"
#include "ui/accessible_labels.h"
#include "ui/colours.h"
#include "ui/diagramma/chain_texts.h"
#include "ui/help.h"

namespace idcalc {
namespace {

QString Tr(const char* source) {
  return QCoreApplication::translate("ZonesDialog", source);
}

// The table's columns, in the program's language.
QStringList Columns() {
  return {Tr(QT_TRANSLATE_NOOP("ZonesDialog", "Имя")),
          Tr(QT_TRANSLATE_NOOP("ZonesDialog", "t от, °С")),
          Tr(QT_TRANSLATE_NOOP("ZonesDialog", "t до, °С")),
          Tr(QT_TRANSLATE_NOOP("ZonesDialog", "F от, %")),
          Tr(QT_TRANSLATE_NOOP("ZonesDialog", "F до, %"))};
}

void AddRow(QTableWidget* table, const process::UserZone& zone) {
  const int row = table->rowCount();
  table->insertRow(row);
  table->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(zone.name)));
  const Fixed4 ends[] = {zone.tMin, zone.tMax, zone.FMin, zone.FMax};
  for (int c = 0; c < 4; ++c) table->setItem(row, c + 1, new QTableWidgetItem(EntryText(ends[c])));
}

QString Cell(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item ? item->text() : QString();
}

// The rows as zones, or the first problem with its row.
std::optional<std::vector<process::UserZone>> Read(const QTableWidget* table, QString& problem) {
  std::vector<process::UserZone> zones;
  for (int row = 0; row < table->rowCount(); ++row) {
    const QString where = Tr(QT_TRANSLATE_NOOP("ZonesDialog", "Строка %1: ")).arg(row + 1);
    process::UserZone zone;
    zone.name = Cell(table, row, 0).trimmed().toStdString();
    Fixed4* ends[] = {&zone.tMin, &zone.tMax, &zone.FMin, &zone.FMax};
    for (int c = 0; c < 4; ++c) {
      const Entry e = ReadEntry(Columns()[c + 1], Cell(table, row, c + 1));
      if (!e.value) {
        problem = where + e.problem;
        return std::nullopt;
      }
      *ends[c] = *e.value;
    }
    if (const auto why = process::ZoneProblem(zone)) {
      problem = where + QString::fromStdString(*why);
      return std::nullopt;
    }
    for (const process::UserZone& other : zones)
      if (other.name == zone.name) {
        problem = where + Tr(QT_TRANSLATE_NOOP("ZonesDialog", "зона «%1» уже есть"))
                              .arg(QString::fromStdString(zone.name));
        return std::nullopt;
      }
    zones.push_back(std::move(zone));
  }
  if (zones.size() > process::kMaxZones) {
    problem = Tr(QT_TRANSLATE_NOOP("ZonesDialog", "Больше %1 зон")).arg(process::kMaxZones);
    return std::nullopt;
  }
  return zones;
}

}  // namespace

std::optional<std::vector<process::UserZone>> AskZones(
    const std::vector<process::UserZone>& current, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("ZonesDialog"));
  dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("ZonesDialog", "Зоны цепочки")));
  AddHelp(&dialog, Tr(QT_TRANSLATE_NOOP("ZonesDialog", "Зона комфорта")));
  auto* layout = new QVBoxLayout(&dialog);
  auto* help =
      new QLabel(Tr(QT_TRANSLATE_NOOP("ZonesDialog",
                                      "Свои зоны комфорта: диапазон температуры и "
                                      "относительной влажности. Они хранятся в файле цепочки и "
                                      "выбираются в меню «Вид → Зона комфорта».")),
                 &dialog);
  help->setWordWrap(true);
  layout->addWidget(help);
  const QStringList columns = Columns();
  auto* table = new QTableWidget(0, int(columns.size()), &dialog);
  table->setObjectName(QStringLiteral("TableZones"));
  table->setAccessibleName(Tr(QT_TRANSLATE_NOOP("ZonesDialog", "Зоны цепочки")));
  table->setHorizontalHeaderLabels(columns);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  for (const process::UserZone& zone : current) AddRow(table, zone);
  layout->addWidget(table);
  auto* rows = new QDialogButtonBox(&dialog);
  QPushButton* add = rows->addButton(Tr(QT_TRANSLATE_NOOP("ZonesDialog", "&Добавить зону")),
                                     QDialogButtonBox::ActionRole);
  add->setObjectName(QStringLiteral("BtAddZone"));
  QPushButton* remove = rows->addButton(Tr(QT_TRANSLATE_NOOP("ZonesDialog", "&Удалить зону")),
                                        QDialogButtonBox::ActionRole);
  remove->setObjectName(QStringLiteral("BtRemoveZone"));
  layout->addWidget(rows);
  QObject::connect(add, &QPushButton::clicked, &dialog, [table] {
    // A new zone proposed as the optimal cold-period one of dwellings, to be typed over.
    AddRow(
        table,
        {Tr(QT_TRANSLATE_NOOP("ZonesDialog", "Зона %1")).arg(table->rowCount() + 1).toStdString(),
         Fixed4{200000}, Fixed4{220000}, Fixed4{300000}, Fixed4{450000}});
    table->setCurrentCell(table->rowCount() - 1, 0);
    table->editItem(table->item(table->rowCount() - 1, 0));
  });
  QObject::connect(remove, &QPushButton::clicked, &dialog, [table] {
    if (table->currentRow() >= 0) table->removeRow(table->currentRow());
  });
  auto* problem = new QLabel(&dialog);
  problem->setObjectName(QStringLiteral("LbZonesProblem"));
  MakeAnnouncing(problem);
  problem->setWordWrap(true);
  SetTextColour(problem, QColor(183, 28, 28));
  problem->hide();
  layout->addWidget(problem);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Cancel)
      ->setAccessibleName(Tr(QT_TRANSLATE_NOOP("ZonesDialog", "Отмена")));
  layout->addWidget(buttons);
  std::vector<process::UserZone> zones;
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    QString why;
    const auto read = Read(table, why);
    if (!read) {
      SetStatusText(problem, Tr(QT_TRANSLATE_NOOP("ZonesDialog", "Зоны цепочки")), why);
      ShowAnnounced(problem);
      return;
    }
    zones = *read;
    dialog.accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  dialog.resize(dialog.sizeHint().expandedTo(QSize(560, 320)));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return zones;
}

}  // namespace idcalc
