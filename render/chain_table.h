// The chain's table as drawn under the diagram: its states and processes laid out to fit a room,
// side by side where they fit, one above the other otherwise, in the largest font that fits.
#pragma once

#include <QFont>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

#include "process/table.h"

namespace idcalc::render {

class TableBlock {
 public:
  // Fits `table` into `room` with a font of at most `font` pixels (and at least half of it);
  // rows that do not fit even then are left out, and a last line says how many. Each part keeps
  // room for at least `reservedRows` rows, where the room has it, so that a window's diagram
  // stays put while states are added.
  TableBlock(const process::Table& table, const QSizeF& room, qreal font, int reservedRows = 0);

  QSizeF size() const { return size_; }
  qreal fontSize() const { return font_; }
  bool sideBySide() const { return sideBySide_; }
  int hiddenRows() const { return hiddenRows_; }

  // Draws the table with its top left corner at `at`.
  void Paint(QPainter& p, const QPointF& at) const;

 private:
  struct Part {
    std::vector<bool> number;       // right-aligned columns
    std::vector<QStringList> rows;  // the header first
    std::vector<qreal> widths;      // of the columns, at the measured font
    qreal width = 0;                // their sum with the gaps between them
  };
  static Part MakePart(const std::vector<process::Column>& columns,
                       const std::vector<std::vector<std::string>>& rows);
  void Measure(qreal font);
  // The size at `font` with the first `states` and `processes` rows of each part.
  QSizeF SizeAt(bool sideBySide, qreal font, int states, int processes) const;
  void PaintPart(QPainter& p, const Part& part, QPointF at, int shownRows) const;

  QString title_;
  qreal titleWidth_ = 0;  // at the measured font
  Part states_, processes_;
  qreal font_ = 0;  // the font the widths were measured at, and the table is drawn at
  bool sideBySide_ = false;
  int shownStates_ = 0, shownProcesses_ = 0, hiddenRows_ = 0;
  int reserved_ = 0;
  QSizeF size_;
};

}  // namespace idcalc::render
