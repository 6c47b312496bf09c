// Drawing the title block: four ruled rows, the field's name on the left, its text elided.
#include "render/title_block.h"

#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <algorithm>

#include "render/style.h"

namespace idcalc::render {
namespace {

constexpr qreal kRow = 1.55;    // row height, in base fonts
constexpr qreal kNames = 6.0;   // the names' column
constexpr qreal kWidth = 30.0;  // the whole block

const char* const kCaptions[] = {
    QT_TRANSLATE_NOOP("TitleBlock", "Проект"), QT_TRANSLATE_NOOP("TitleBlock", "Объект"),
    QT_TRANSLATE_NOOP("TitleBlock", "Автор"), QT_TRANSLATE_NOOP("TitleBlock", "Дата")};

}  // namespace

QString TitleBlockCaption(int field) {
  return QCoreApplication::translate("TitleBlock", kCaptions[field]);
}

process::TitleBlock PageTitleBlock(const std::optional<process::TitleBlock>& typed) {
  process::TitleBlock block = typed.value_or(process::TitleBlock{});
  if (block.date.empty())
    //: The day's format, as QDate::toString reads it.
    block.date = QDate::currentDate()
                     .toString(QCoreApplication::translate("TitleBlock", "dd.MM.yyyy"))
                     .toStdString();
  return block;
}

QSizeF TitleBlockSize(qreal font, qreal width) {
  return QSizeF(std::min(kWidth * font, width), 4 * kRow * font);
}

void DrawTitleBlock(QPainter& p, const QRectF& box, const process::TitleBlock& block, qreal font,
                    qreal unit) {
  p.save();
  p.setPen(style::Pen(style::kBorder, 1.2 * unit));
  p.setBrush(Qt::white);
  p.drawRect(box);
  const qreal row = box.height() / 4, names = std::min(kNames * font, box.width() / 3);
  p.setPen(style::Pen(style::kBorder, 0.7 * unit));
  for (int i = 1; i < 4; ++i)
    p.drawLine(QPointF(box.left(), box.top() + i * row), QPointF(box.right(), box.top() + i * row));
  p.drawLine(QPointF(box.left() + names, box.top()), QPointF(box.left() + names, box.bottom()));
  const std::string* texts[] = {&block.project, &block.object, &block.author, &block.date};
  const QFont nameFont = style::Font(0.85 * font), textFont = style::Font(0.95 * font, true);
  p.setPen(style::kText);
  for (int i = 0; i < 4; ++i) {
    const QRectF name(box.left() + 0.4 * font, box.top() + i * row, names - 0.8 * font, row);
    const QRectF text(box.left() + names + 0.5 * font, box.top() + i * row,
                      box.width() - names - font, row);
    p.setFont(nameFont);
    p.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, TitleBlockCaption(i));
    p.setFont(textFont);
    const QString value = QFontMetricsF(textFont).elidedText(QString::fromStdString(*texts[i]),
                                                             Qt::ElideRight, text.width());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, value);
  }
  p.restore();
}

}  // namespace idcalc::render
