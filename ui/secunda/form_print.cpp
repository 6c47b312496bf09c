// One-page printing of a window's client area: its labels and entries drawn onto the printer.
#include "ui/secunda/form_print.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <stdexcept>

namespace idcalc {

namespace {

// The footer's distance from the client area's edges, in window pixels.
constexpr int kFooterLeft = 16;
constexpr int kFooterGap = 8;
// The blank a line edit keeps on each side of its text.
constexpr int kEntryMargin = 2;

void PaintLabel(QPainter& p, const QLabel& label) {
  p.setFont(label.font());
  p.setPen(label.palette().color(QPalette::WindowText));
  p.drawText(label.contentsRect(), int(label.alignment()), label.text());
}

// The entry's frame as its style draws it, and its text.
void PaintEntry(QPainter& p, const QLineEdit& entry) {
  QStyleOptionFrame frame;
  frame.initFrom(&entry);
  frame.rect = entry.rect();
  frame.lineWidth = entry.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &entry);
  frame.midLineWidth = 0;
  frame.state |= QStyle::State_Sunken;
  frame.state &= ~QStyle::State_HasFocus;
  entry.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &p, &entry);
  const QRect text = entry.style()
                         ->subElementRect(QStyle::SE_LineEditContents, &frame, &entry)
                         .marginsRemoved(entry.textMargins())
                         .adjusted(kEntryMargin, 0, -kEntryMargin, 0);
  p.setFont(entry.font());
  p.setPen(entry.palette().color(QPalette::Text));
  p.drawText(text, int(entry.alignment()), entry.text());
}

}  // namespace

void PaintClientArea(QPainter& p, const QWidget& client) {
  p.fillRect(client.rect(), client.palette().color(QPalette::Window));
  for (const QWidget* child : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isVisibleTo(&client)) continue;
    p.save();
    p.translate(child->pos());
    if (const auto* label = qobject_cast<const QLabel*>(child)) PaintLabel(p, *label);
    if (const auto* entry = qobject_cast<const QLineEdit*>(child)) PaintEntry(p, *entry);
    p.restore();
  }
}

void PrintWindowPage(const QWidget& client, QSize windowDpi, const QString& footer,
                     const QWidget& footerLike, QPrinter& printer) {
  printer.setDocName(QString());
  QPainter painter;
  if (!painter.begin(&printer)) throw std::runtime_error("Printer selected is not valid");
  // Drawn in window pixels, scaled to the printer's dots: the texts and lines are drawn at its
  // resolution rather than copied from a screen image.
  painter.scale(qreal(printer.logicalDpiX()) / windowDpi.width(),
                qreal(printer.logicalDpiY()) / windowDpi.height());
  painter.setRenderHint(QPainter::Antialiasing);
  PaintClientArea(painter, client);
  if (!footer.isEmpty()) {
    painter.setFont(footerLike.font());
    painter.setPen(footerLike.palette().color(QPalette::WindowText));
    const int line = painter.fontMetrics().height();
    painter.drawText(QRect(kFooterLeft, client.height() + kFooterGap, client.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, footer);
  }
  if (!painter.end() || printer.printerState() == QPrinter::Error) {
    throw std::runtime_error("Printing failed");
  }
}

}  // namespace idcalc
