// Laying out and drawing the chain's table under the diagram.
#include "render/chain_table.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <algorithm>

#include "render/style.h"

namespace idcalc::render {
namespace {

// Shares of the font size.
constexpr qreal kLine = 1.45;      // a row's height
constexpr qreal kTitle = 1.8;      // the title's height
constexpr qreal kColumnGap = 1.1;  // between columns
constexpr qreal kPartGap = 2.5;    // between the two parts side by side
constexpr qreal kStackGap = 0.6;   // between them one above the other, in rows

QFont CellFont(qreal font, bool bold = false) {
  return style::Font(0.92 * font, bold);
}

}  // namespace

TableBlock::Part TableBlock::MakePart(const std::vector<process::Column>& columns,
                                      const std::vector<std::vector<std::string>>& rows) {
  Part part;
  QStringList header;
  for (const process::Column& c : columns) {
    header << QString::fromStdString(c.title);
    part.number.push_back(c.number);
  }
  part.rows.push_back(header);
  for (const auto& row : rows) {
    QStringList cells;
    for (const std::string& cell : row) cells << QString::fromStdString(cell);
    part.rows.push_back(cells);
  }
  return part;
}

void TableBlock::Measure(qreal font) {
  font_ = font;
  titleWidth_ = QFontMetricsF(style::Font(1.05 * font, true)).horizontalAdvance(title_);
  const QFontMetricsF regular(CellFont(font)), bold(CellFont(font, true));
  for (Part* part : {&states_, &processes_}) {
    part->widths.assign(part->number.size(), 0);
    for (std::size_t r = 0; r < part->rows.size(); ++r)
      for (qsizetype c = 0; c < part->rows[r].size() && c < qsizetype(part->widths.size()); ++c)
        part->widths[c] = std::max(part->widths[c],
                                   (r == 0 ? bold : regular).horizontalAdvance(part->rows[r][c]));
    part->width = 0;
    for (const qreal w : part->widths) part->width += w;
    if (!part->widths.empty()) part->width += kColumnGap * font * qreal(part->widths.size() - 1);
  }
}

QSizeF TableBlock::SizeAt(bool sideBySide, qreal font, int states, int processes) const {
  // Widths measured at font_ scale with the font.
  const qreal k = font / font_;
  const bool withProcesses = processes_.rows.size() > 1 || reserved_ > 0;
  const int hidden =
      int(states_.rows.size() - 1) - states + int(processes_.rows.size() - 1) - processes;
  states = std::max(states, reserved_);
  processes = std::max(processes, reserved_);
  const qreal line = kLine * font;
  qreal width = std::max(titleWidth_ * k, states_.width * k);
  qreal height = kTitle * font + line * (1 + states) + (hidden > 0 ? line : 0);
  if (withProcesses && sideBySide) {
    width = std::max(titleWidth_ * k, (states_.width + processes_.width) * k + kPartGap * font);
    height = kTitle * font + line * (1 + std::max(states, processes)) + (hidden > 0 ? line : 0);
  } else if (withProcesses) {
    width = std::max(width, processes_.width * k);
    height += line * (kStackGap + 1 + processes);
  }
  return {width, height};
}

TableBlock::Bands TableBlock::Split(const Part& part, qreal width) const {
  const qreal gap = kColumnGap * font_;
  Bands bands;
  if (part.widths.empty()) return bands;
  std::vector<int> band{0};
  qreal used = part.widths[0];
  for (int c = 1; c < int(part.widths.size()); ++c) {
    if (band.size() > 1 && used + gap + part.widths[c] > width) {
      bands.push_back(band);
      band = {0};
      used = part.widths[0];
    }
    band.push_back(c);
    used += gap + part.widths[c];
  }
  bands.push_back(band);
  return bands;
}

qreal TableBlock::BandWidth(const Part& part, const std::vector<int>& band) const {
  qreal width = 0;
  for (const int c : band) width += part.widths[c];
  return width + kColumnGap * font_ * qreal(std::max<std::size_t>(band.size(), 1) - 1);
}

qreal TableBlock::PartHeight(const Bands& bands, int rows) const {
  const qreal line = kLine * font_, n = qreal(std::max<std::size_t>(bands.size(), 1));
  return n * (1 + rows) * line + (n - 1) * kStackGap * line;
}

QSizeF TableBlock::SizeInBands(int states, int processes) const {
  if (!banded_) return SizeAt(sideBySide_, font_, states, processes);
  const bool withProcesses = processes_.rows.size() > 1 || reserved_ > 0;
  const int hidden =
      int(states_.rows.size() - 1) - states + int(processes_.rows.size() - 1) - processes;
  const qreal line = kLine * font_;
  qreal width = titleWidth_;
  for (const Bands* bands : {&stateBands_, &processBands_})
    for (const auto& band : *bands)
      width = std::max(width, BandWidth(bands == &stateBands_ ? states_ : processes_, band));
  qreal height = kTitle * font_ + PartHeight(stateBands_, std::max(states, reserved_)) +
                 (hidden > 0 ? line : 0);
  if (withProcesses)
    height += kStackGap * line + PartHeight(processBands_, std::max(processes, reserved_));
  return {width, height};
}

TableBlock::TableBlock(const process::Table& table, const QSizeF& room, qreal font, qreal least,
                       int reservedRows)
    : title_(QString::fromStdString(table.title)),
      states_(MakePart(table.stateColumns, table.states)),
      processes_(MakePart(table.processColumns, table.processes)),
      reserved_(std::max(0, reservedRows)) {
  Measure(font);
  const int states = int(table.states.size()), processes = int(table.processes.size());
  // The font that fits each arrangement, a few per cent spare as text does not scale exactly with
  // its font size. Side by side leaves the diagram more height, so it wins unless one above the
  // other fits a font larger by a third.
  const auto fits = [&](bool side) {
    const QSizeF at = SizeAt(side, font, states, processes);
    return std::min(
        {qreal(1), 0.97 * room.width() / at.width(), 0.97 * room.height() / at.height()});
  };
  const qreal stacked = fits(false), side = processes > 0 || reserved_ > 0 ? fits(true) : 0;
  sideBySide_ = side * 4 / 3 >= stacked;
  // Never below the readable least: a table too wide for it goes on in bands, rows too many are
  // left to the CSV export.
  const qreal smallest = std::min(font, least);
  Measure(std::max(font * (sideBySide_ ? side : stacked), smallest));
  // Fonts come in whole pixels, so text may still be a little wider than the scale promised.
  for (int i = 0; i < 4 && font_ > smallest; ++i) {
    const qreal over = SizeAt(sideBySide_, font_, states, processes).width() / room.width();
    if (over <= 1) break;
    Measure(std::max(smallest, font_ / over - 0.5));
  }
  if (sideBySide_ && SizeAt(true, font_, states, processes).width() > room.width())
    sideBySide_ = false;
  banded_ = SizeAt(sideBySide_, font_, states, processes).width() > room.width();
  const auto all = [](const Part& part) {
    std::vector<int> band;
    for (int c = 0; c < int(part.widths.size()); ++c) band.push_back(c);
    return Bands{band};
  };
  stateBands_ = banded_ ? Split(states_, room.width()) : all(states_);
  processBands_ = banded_ ? Split(processes_, room.width()) : all(processes_);
  // The reserve gives way to the rows themselves.
  while (reserved_ > 0 && SizeInBands(0, 0).height() > room.height()) --reserved_;
  // Rows that still do not fit go, the longer part's last rows first.
  shownStates_ = states;
  shownProcesses_ = processes;
  while (shownStates_ + shownProcesses_ > 0 &&
         SizeInBands(shownStates_, shownProcesses_).height() > room.height()) {
    if (shownProcesses_ >= shownStates_ && shownProcesses_ > 0)
      --shownProcesses_;
    else
      --shownStates_;
  }
  hiddenRows_ = states - shownStates_ + processes - shownProcesses_;
  size_ = SizeInBands(shownStates_, shownProcesses_);
}

template <class Visit>
void TableBlock::VisitPart(const Part& part, const Bands& bands, QPointF at, int shownRows,
                           Visit&& visit) const {
  const qreal line = kLine * font_, gap = kColumnGap * font_;
  for (const auto& band : bands) {
    const qreal width = BandWidth(part, band);
    for (int r = 0; r <= shownRows && r < int(part.rows.size()); ++r) {
      const QRectF row(at.x() - 0.3 * font_, at.y() + r * line, width + 0.6 * font_, line);
      visit(r, row, -1, QRectF());
      qreal x = at.x();
      for (const int c : band) {
        if (c < part.rows[r].size()) visit(r, row, c, QRectF(x, row.top(), part.widths[c], line));
        x += part.widths[c] + gap;
      }
    }
    at.ry() += line * (1 + shownRows + kStackGap);
  }
}

void TableBlock::PaintPart(QPainter& p, const Part& part, const Bands& bands, QPointF at,
                           int shownRows) const {
  const QFont regular = CellFont(font_), bold = CellFont(font_, true);
  VisitPart(part, bands, at, shownRows, [&](int r, const QRectF& row, int c, const QRectF& cell) {
    if (c < 0) {
      if (r > 0 && r % 2 == 0) p.fillRect(row, style::kTableStripe);
      if (r == 0) {
        p.setPen(style::Pen(style::kBorder, 0.08 * font_));
        p.drawLine(QPointF(row.left(), row.bottom()), QPointF(row.right(), row.bottom()));
      }
      return;
    }
    p.setFont(r == 0 ? bold : regular);
    p.setPen(style::kText);
    p.drawText(cell, Qt::AlignVCenter | (part.number[c] ? Qt::AlignRight : Qt::AlignLeft),
               part.rows[r][c]);
  });
}

QPointF TableBlock::ProcessesAt(const QPointF& at) const {
  const qreal line = kLine * font_;
  if (sideBySide_)
    return QPointF(at.x() + states_.width + kPartGap * font_, at.y() + kTitle * font_);
  const qreal bands = qreal(std::max<std::size_t>(stateBands_.size(), 1));
  return QPointF(at.x(), at.y() + kTitle * font_ + bands * line * (1 + shownStates_ + kStackGap));
}

std::vector<TableBlock::Cell> TableBlock::Cells(const QPointF& at) const {
  std::vector<Cell> cells;
  const auto collect = [&](const Part& part) {
    return [&cells, &part](int r, const QRectF&, int c, const QRectF& cell) {
      if (c >= 0) cells.push_back({cell, part.rows[r][c]});
    };
  };
  VisitPart(states_, stateBands_, QPointF(at.x(), at.y() + kTitle * font_), shownStates_,
            collect(states_));
  if (processes_.rows.size() > 1 || reserved_ > 0)
    VisitPart(processes_, processBands_, ProcessesAt(at), shownProcesses_, collect(processes_));
  return cells;
}

void TableBlock::Paint(QPainter& p, const QPointF& at) const {
  p.save();
  p.setPen(style::kText);
  p.setFont(style::Font(1.05 * font_, true));
  p.drawText(QRectF(at.x(), at.y(), std::max(size_.width(), titleWidth_), kTitle * font_),
             Qt::AlignLeft | Qt::AlignVCenter, title_);
  const qreal line = kLine * font_;
  PaintPart(p, states_, stateBands_, QPointF(at.x(), at.y() + kTitle * font_), shownStates_);
  if (processes_.rows.size() > 1 || reserved_ > 0)
    PaintPart(p, processes_, processBands_, ProcessesAt(at), shownProcesses_);
  if (hiddenRows_ > 0) {
    p.setFont(CellFont(font_));
    p.setPen(style::kText);
    p.drawText(QRectF(at.x(), at.y() + size_.height() - line, size_.width(), line),
               Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate(
                   "ChainTable", "Не поместилось строк таблицы: %1; вся таблица — в экспорте CSV")
                   .arg(hiddenRows_));
  }
  p.restore();
}

}  // namespace idcalc::render
