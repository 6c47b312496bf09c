// The chain's table as drawn under the diagram: its states and processes laid out to fit a room,
// side by side where they fit, one above the other otherwise, in the largest font that fits and
// never below a readable least; columns that do not fit the width even then go on in a band
// below, each band led by the row names.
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
  // Fits `table` into `room` with a font of at most `font` pixels and at least `least` (the
  // device's readable least); rows that do not fit even then are left out, and a last line says
  // how many. Each part keeps room for at least `reservedRows` rows, where the room has it, so
  // that a window's diagram stays put while states are added.
  TableBlock(const process::Table& table, const QSizeF& room, qreal font, qreal least,
             int reservedRows = 0);

  QSizeF size() const { return size_; }
  qreal fontSize() const { return font_; }
  bool sideBySide() const { return sideBySide_; }
  int hiddenRows() const { return hiddenRows_; }
  // The bands each part's columns are drawn in: 1 when all fit side by side.
  int stateBands() const { return int(stateBands_.size()); }
  int processBands() const { return int(processBands_.size()); }

  // Draws the table with its top left corner at `at`.
  void Paint(QPainter& p, const QPointF& at) const;

  // The cells as drawn with the corner at `at`, each with its column's text: for checking that
  // nothing is cut or covered.
  struct Cell {
    QRectF box;
    QString text;
  };
  std::vector<Cell> Cells(const QPointF& at) const;

 private:
  struct Part {
    std::vector<bool> number;       // right-aligned columns
    std::vector<QStringList> rows;  // the header first
    std::vector<qreal> widths;      // of the columns, at the measured font
    qreal width = 0;                // their sum with the gaps between them
  };
  // The columns of each band; the first column leads every band.
  using Bands = std::vector<std::vector<int>>;
  static Part MakePart(const std::vector<process::Column>& columns,
                       const std::vector<std::vector<std::string>>& rows);
  void Measure(qreal font);
  // The size at `font` with the first `states` and `processes` rows of each part.
  QSizeF SizeAt(bool sideBySide, qreal font, int states, int processes) const;
  // The columns of `part` in bands no wider than `width`, at the measured font.
  Bands Split(const Part& part, qreal width) const;
  qreal BandWidth(const Part& part, const std::vector<int>& band) const;
  // The size with the bands, at the measured font.
  QSizeF SizeInBands(int states, int processes) const;
  qreal PartHeight(const Bands& bands, int rows) const;
  template <class Visit>
  void VisitPart(const Part& part, const Bands& bands, QPointF at, int shownRows,
                 Visit&& visit) const;
  void PaintPart(QPainter& p, const Part& part, const Bands& bands, QPointF at,
                 int shownRows) const;
  QPointF ProcessesAt(const QPointF& at) const;

  QString title_;
  qreal titleWidth_ = 0;  // at the measured font
  Part states_, processes_;
  Bands stateBands_, processBands_;
  qreal font_ = 0;  // the font the widths were measured at, and the table is drawn at
  bool sideBySide_ = false;
  bool banded_ = false;  // the columns went into bands: the parts one above the other
  int shownStates_ = 0, shownProcesses_ = 0, hiddenRows_ = 0;
  int reserved_ = 0;
  QSizeF size_;
};

}  // namespace idcalc::render
