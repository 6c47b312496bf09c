// The dialog of the chain's own zones: a table of rows, added and removed, checked on OK.
#include "ui/diagramma/zones_dialog.h"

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

namespace idcalc {
namespace {

const QStringList kColumns = {QStringLiteral("Имя"), QStringLiteral("t от, °С"),
                              QStringLiteral("t до, °С"), QStringLiteral("F от, %"),
                              QStringLiteral("F до, %")};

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
    const QString where =
        QStringLiteral("Строка ") + QString::number(row + 1) + QStringLiteral(": ");
    process::UserZone zone;
    zone.name = Cell(table, row, 0).trimmed().toStdString();
    Fixed4* ends[] = {&zone.tMin, &zone.tMax, &zone.FMin, &zone.FMax};
    for (int c = 0; c < 4; ++c) {
      const Entry e = ReadEntry(kColumns[c + 1], Cell(table, row, c + 1));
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
        problem = where + QStringLiteral("зона «") + QString::fromStdString(zone.name) +
                  QStringLiteral("» уже есть");
        return std::nullopt;
      }
    zones.push_back(std::move(zone));
  }
  if (zones.size() > process::kMaxZones) {
    problem =
        QStringLiteral("Больше ") + QString::number(process::kMaxZones) + QStringLiteral(" зон");
    return std::nullopt;
  }
  return zones;
}

}  // namespace

std::optional<std::vector<process::UserZone>> AskZones(
    const std::vector<process::UserZone>& current, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("ZonesDialog"));
  dialog.setWindowTitle(QStringLiteral("Зоны цепочки"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* help = new QLabel(QStringLiteral("Свои зоны комфорта: диапазон температуры и "
                                         "относительной влажности. Они хранятся в файле цепочки "
                                         "и выбираются в меню «Вид → Зона комфорта»."),
                          &dialog);
  help->setWordWrap(true);
  layout->addWidget(help);
  auto* table = new QTableWidget(0, int(kColumns.size()), &dialog);
  table->setObjectName(QStringLiteral("TableZones"));
  table->setAccessibleName(QStringLiteral("Зоны цепочки"));
  table->setHorizontalHeaderLabels(kColumns);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  for (const process::UserZone& zone : current) AddRow(table, zone);
  layout->addWidget(table);
  auto* rows = new QDialogButtonBox(&dialog);
  QPushButton* add =
      rows->addButton(QStringLiteral("&Добавить зону"), QDialogButtonBox::ActionRole);
  add->setObjectName(QStringLiteral("BtAddZone"));
  QPushButton* remove =
      rows->addButton(QStringLiteral("&Удалить зону"), QDialogButtonBox::ActionRole);
  remove->setObjectName(QStringLiteral("BtRemoveZone"));
  layout->addWidget(rows);
  QObject::connect(add, &QPushButton::clicked, &dialog, [table] {
    // A new zone proposed as the optimal cold-period one of dwellings, to be typed over.
    AddRow(table, {"Зона " + std::to_string(table->rowCount() + 1), Fixed4{200000}, Fixed4{220000},
                   Fixed4{300000}, Fixed4{450000}});
    table->setCurrentCell(table->rowCount() - 1, 0);
    table->editItem(table->item(table->rowCount() - 1, 0));
  });
  QObject::connect(remove, &QPushButton::clicked, &dialog, [table] {
    if (table->currentRow() >= 0) table->removeRow(table->currentRow());
  });
  auto* problem = new QLabel(&dialog);
  problem->setObjectName(QStringLiteral("LbZonesProblem"));
  problem->setWordWrap(true);
  SetTextColour(problem, QColor(183, 28, 28));
  problem->hide();
  layout->addWidget(problem);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Отмена"));
  layout->addWidget(buttons);
  std::vector<process::UserZone> zones;
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    QString why;
    const auto read = Read(table, why);
    if (!read) {
      SetStatusText(problem, QStringLiteral("Зоны цепочки"), why);
      problem->show();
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
