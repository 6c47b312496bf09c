// The SVG paint engine: each state change opens a group with the pen, brush, transform, opacity
// and clip in force; each paint call writes one element into it.
#include "render/svg_writer.h"

#include <QBuffer>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>
#include <charconv>
#include <cmath>
#include <optional>

namespace idcalc::render {
namespace {

void AppendCodePoint(QByteArray& out, char32_t c) {
  if (c < 0x80) {
    out.append(char(c));
  } else if (c < 0x800) {
    out.append(char(0xC0 | (c >> 6)));
    out.append(char(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.append(char(0xE0 | (c >> 12)));
    out.append(char(0x80 | ((c >> 6) & 0x3F)));
    out.append(char(0x80 | (c & 0x3F)));
  } else {
    out.append(char(0xF0 | (c >> 18)));
    out.append(char(0x80 | ((c >> 12) & 0x3F)));
    out.append(char(0x80 | ((c >> 6) & 0x3F)));
    out.append(char(0x80 | (c & 0x3F)));
  }
}

// A coordinate or length: at most four decimals, no trailing zeros, never "-0" or "nan".
QByteArray Num(qreal v) {
  if (!std::isfinite(v)) return "0";
  char buffer[64];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, double(v), std::chars_format::fixed, 4);
  if (ec != std::errc()) return "0";
  QByteArray text(buffer, end - buffer);
  while (text.endsWith('0')) text.chop(1);
  if (text.endsWith('.')) text.chop(1);
  if (text == "-0") text = "0";
  return text;
}

QByteArray Colour(const QColor& c) {
  return c.name(QColor::HexRgb).toLatin1();
}

QByteArray PathData(const QPainterPath& path) {
  QByteArray d;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    switch (e.type) {
      case QPainterPath::MoveToElement:
        d += 'M';
        break;
      case QPainterPath::LineToElement:
        d += 'L';
        break;
      case QPainterPath::CurveToElement:
        d += 'C';
        break;
      case QPainterPath::CurveToDataElement:
        d += ' ';
        break;
    }
    d += Num(e.x) + ' ' + Num(e.y);
  }
  return d;
}

}  // namespace

QByteArray XmlText(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t c = text.at(i).unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      c = QChar::surrogateToUcs4(char16_t(c), text.at(i + 1).unicode());
      ++i;
    } else if (QChar::isSurrogate(c)) {
      c = 0xFFFD;
    }
    switch (c) {
      case '&':
        out += "&amp;";
        continue;
      case '<':
        out += "&lt;";
        continue;
      case '>':
        out += "&gt;";
        continue;
      case '"':
        out += "&quot;";
        continue;
      case '\'':
        out += "&apos;";
        continue;
      case '\t':
      case '\n':
      case '\r':
        out += "&#x" + QByteArray::number(uint(c), 16) + ';';
        continue;
    }
    if (c < 0x20) c += 0x2400;  // the control pictures: U+000B shows as U+240B
    if (c == 0xFFFE || c == 0xFFFF) c = 0xFFFD;
    AppendCodePoint(out, c);
  }
  return out;
}

class SvgPaintEngine : public QPaintEngine {
 public:
  SvgPaintEngine(QSize pixels, QSizeF millimetres, const QString& title, const QString& description)
      : QPaintEngine(Features()),
        pixels_(pixels),
        millimetres_(millimetres),
        title_(title),
        description_(description) {}

  bool begin(QPaintDevice*) override {
    body_.clear();
    document_.clear();
    open_ = 0;
    groupDirty_ = true;
    nextClip_ = 0;
    lastClip_.reset();
    return true;
  }

  bool end() override {
    CloseGroups();
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg +=
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "version=\"1.1\" width=\"" +
        Num(millimetres_.width()) + "mm\" height=\"" + Num(millimetres_.height()) +
        "mm\" viewBox=\"0 0 " + QByteArray::number(pixels_.width()) + ' ' +
        QByteArray::number(pixels_.height()) + "\">\n";
    svg += "<title>" + XmlText(title_) + "</title>\n";
    svg += "<desc>" + XmlText(description_) + "</desc>\n";
    svg += body_;
    svg += "</svg>\n";
    document_ = std::move(svg);
    body_.clear();
    return true;
  }

  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags flags = state.state();
    if (flags & DirtyPen) pen_ = state.pen();
    if (flags & DirtyBrush) brush_ = state.brush();
    if (flags & DirtyTransform) transform_ = state.transform();
    if (flags & DirtyOpacity) opacity_ = state.opacity();
    if (flags & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled)) {
      // The clip in the document's own units, whatever transform it was set under.
      QPainter* p = painter();
      clip_.reset();
      if (p != nullptr && p->hasClipping()) clip_ = p->combinedTransform().map(p->clipPath());
    }
    groupDirty_ = true;
  }

  void drawPath(const QPainterPath& path) override {
    Element("<path" + FillRule(path.fillRule()) + " d=\"" + PathData(path) + "\"/>\n");
  }

  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    QByteArray list;
    for (int i = 0; i < count; ++i) {
      if (i > 0) list += ' ';
      list += Num(points[i].x()) + ',' + Num(points[i].y());
    }
    if (mode == PolylineMode) {
      Element("<polyline fill=\"none\" points=\"" + list + "\"/>\n");
    } else {
      const Qt::FillRule rule = mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill;
      Element("<polygon" + FillRule(rule) + " points=\"" + list + "\"/>\n");
    }
  }

  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i)
      Element("<line x1=\"" + Num(lines[i].x1()) + "\" y1=\"" + Num(lines[i].y1()) + "\" x2=\"" +
              Num(lines[i].x2()) + "\" y2=\"" + Num(lines[i].y2()) + "\"/>\n");
  }

  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i)
      Element("<rect x=\"" + Num(rects[i].x()) + "\" y=\"" + Num(rects[i].y()) + "\" width=\"" +
              Num(rects[i].width()) + "\" height=\"" + Num(rects[i].height()) + "\"/>\n");
  }

  void drawEllipse(const QRectF& r) override {
    const QPointF c = r.center();
    Element("<ellipse cx=\"" + Num(c.x()) + "\" cy=\"" + Num(c.y()) + "\" rx=\"" +
            Num(r.width() / 2) + "\" ry=\"" + Num(r.height() / 2) + "\"/>\n");
  }

  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    const QFont font = item.font();
    const qreal pixels = font.pixelSize() > 0
                             ? font.pixelSize()
                             : font.pointSizeF() * paintDevice()->logicalDpiY() / 72;
    // Text is filled with the pen's colour, as QPainter draws it.
    QByteArray e = "<text x=\"" + Num(at.x()) + "\" y=\"" + Num(at.y()) + "\" fill=\"" +
                   Colour(pen_.color()) + "\"";
    if (pen_.color().alpha() < 255) e += " fill-opacity=\"" + Num(pen_.color().alphaF()) + "\"";
    e += " stroke=\"none\" font-family=\"" + XmlText(font.family()) +
         ", sans-serif\" font-size=\"" + Num(pixels) + "\"";
    if (font.weight() != QFont::Normal)
      e += " font-weight=\"" + QByteArray::number(font.weight()) + "\"";
    if (font.italic()) e += " font-style=\"italic\"";
    QByteArray decoration;
    if (item.renderFlags() & QTextItem::Underline) decoration += " underline";
    if (item.renderFlags() & QTextItem::Overline) decoration += " overline";
    if (item.renderFlags() & QTextItem::StrikeOut) decoration += " line-through";
    if (!decoration.isEmpty()) e += " text-decoration=\"" + decoration.mid(1) + "\"";
    if (item.renderFlags() & QTextItem::RightToLeft) e += " direction=\"rtl\"";
    e += " xml:space=\"preserve\">" + XmlText(item.text()) + "</text>\n";
    Element(e);
  }

  void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override {
    drawImage(r, pixmap.toImage(), source, Qt::AutoColor);
  }

  void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags) override {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.copy(source.toAlignedRect()).save(&buffer, "PNG")) return;
    Element("<image x=\"" + Num(r.x()) + "\" y=\"" + Num(r.y()) + "\" width=\"" + Num(r.width()) +
            "\" height=\"" + Num(r.height()) +
            "\" preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64," + png.toBase64() +
            "\"/>\n");
  }

  Type type() const override { return QPaintEngine::User; }

  const QByteArray& document() const { return document_; }

 private:
  static PaintEngineFeatures Features() {
    // What the SVG elements carry; QPainter emulates the rest (gradients, patterns) itself.
    return AllFeatures &
           ~(PatternBrush | PatternTransform | LinearGradientFill | RadialGradientFill |
             ConicalGradientFill | PerspectiveTransform | PorterDuff | BlendModes | RasterOpModes |
             MaskedBrush | ObjectBoundingModeGradients);
  }

  static QByteArray FillRule(Qt::FillRule rule) {
    return rule == Qt::OddEvenFill ? " fill-rule=\"evenodd\"" : " fill-rule=\"nonzero\"";
  }

  void Element(const QByteArray& element) {
    if (groupDirty_) OpenGroups();
    body_ += element;
  }

  void CloseGroups() {
    for (; open_ > 0; --open_) body_ += "</g>\n";
  }

  QByteArray PenAttributes() const {
    if (pen_.style() == Qt::NoPen) return " stroke=\"none\"";
    const qreal width = pen_.widthF() > 0 ? pen_.widthF() : 1;
    QByteArray a = " stroke=\"" + Colour(pen_.color()) + "\"";
    if (pen_.color().alpha() < 255) a += " stroke-opacity=\"" + Num(pen_.color().alphaF()) + "\"";
    a += " stroke-width=\"" + Num(width) + "\"";
    if (pen_.isCosmetic()) a += " vector-effect=\"non-scaling-stroke\"";
    switch (pen_.capStyle()) {
      case Qt::SquareCap:
        a += " stroke-linecap=\"square\"";
        break;
      case Qt::RoundCap:
        a += " stroke-linecap=\"round\"";
        break;
      default:
        a += " stroke-linecap=\"butt\"";
    }
    switch (pen_.joinStyle()) {
      case Qt::BevelJoin:
        a += " stroke-linejoin=\"bevel\"";
        break;
      case Qt::RoundJoin:
        a += " stroke-linejoin=\"round\"";
        break;
      default:
        a += " stroke-linejoin=\"miter\" stroke-miterlimit=\"" + Num(pen_.miterLimit()) + "\"";
    }
    if (pen_.style() != Qt::SolidLine) {
      QByteArray dashes;
      for (const qreal d : pen_.dashPattern())
        dashes += (dashes.isEmpty() ? "" : ",") + Num(d * width);
      if (!dashes.isEmpty()) a += " stroke-dasharray=\"" + dashes + "\"";
      if (pen_.dashOffset() != 0)
        a += " stroke-dashoffset=\"" + Num(pen_.dashOffset() * width) + "\"";
    }
    return a;
  }

  QByteArray BrushAttributes() const {
    if (brush_.style() == Qt::NoBrush) return " fill=\"none\"";
    QByteArray a = " fill=\"" + Colour(brush_.color()) + "\"";
    if (brush_.color().alpha() < 255) a += " fill-opacity=\"" + Num(brush_.color().alphaF()) + "\"";
    return a;
  }

  void OpenGroups() {
    groupDirty_ = false;
    CloseGroups();
    if (clip_) {
      if (!lastClip_ || *lastClip_ != *clip_) {
        lastClip_ = clip_;
        ++nextClip_;
        body_ += "<clipPath id=\"clip" + QByteArray::number(nextClip_) + "\"><path" +
                 FillRule(clip_->fillRule()) + " d=\"" + PathData(*clip_) + "\"/></clipPath>\n";
      }
      body_ += "<g clip-path=\"url(#clip" + QByteArray::number(nextClip_) + ")\">\n";
      ++open_;
    }
    QByteArray g = "<g";
    if (!transform_.isIdentity())
      g += " transform=\"matrix(" + Num(transform_.m11()) + ',' + Num(transform_.m12()) + ',' +
           Num(transform_.m21()) + ',' + Num(transform_.m22()) + ',' + Num(transform_.dx()) + ',' +
           Num(transform_.dy()) + ")\"";
    if (opacity_ < 1) g += " opacity=\"" + Num(opacity_) + "\"";
    body_ += g + BrushAttributes() + PenAttributes() + ">\n";
    ++open_;
  }

  QSize pixels_;
  QSizeF millimetres_;
  QString title_, description_;
  QByteArray body_, document_;
  QPen pen_;
  QBrush brush_;
  QTransform transform_;
  qreal opacity_ = 1;
  std::optional<QPainterPath> clip_, lastClip_;
  int open_ = 0, nextClip_ = 0;
  bool groupDirty_ = true;
};

SvgDocument::SvgDocument(QSize pixels, QSizeF millimetres, const QString& title,
                         const QString& description)
    : pixels_(pixels),
      millimetres_(millimetres),
      engine_(std::make_unique<SvgPaintEngine>(pixels, millimetres, title, description)) {}

SvgDocument::~SvgDocument() = default;

QPaintEngine* SvgDocument::paintEngine() const {
  return engine_.get();
}

QByteArray SvgDocument::bytes() const {
  return engine_->document();
}

int SvgDocument::metric(PaintDeviceMetric metric) const {
  const qreal dpiX = millimetres_.width() > 0 ? pixels_.width() * 25.4 / millimetres_.width() : 96;
  const qreal dpiY =
      millimetres_.height() > 0 ? pixels_.height() * 25.4 / millimetres_.height() : 96;
  switch (metric) {
    case PdmWidth:
      return pixels_.width();
    case PdmHeight:
      return pixels_.height();
    case PdmWidthMM:
      return qRound(millimetres_.width());
    case PdmHeightMM:
      return qRound(millimetres_.height());
    case PdmNumColors:
      return 0x7fffffff;
    case PdmDepth:
      return 32;
    case PdmDpiX:
    case PdmPhysicalDpiX:
      return qRound(dpiX);
    case PdmDpiY:
    case PdmPhysicalDpiY:
      return qRound(dpiY);
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return qRound(devicePixelRatioFScale());
  }
  return 0;
}

}  // namespace idcalc::render
