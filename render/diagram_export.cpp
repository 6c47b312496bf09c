// Export by extension: each format drawn into memory, then written by the one safe file writer.
#include "render/diagram_export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

#include "core/language.h"
#include "diagram/json_export.h"
#include "fileio/write_file.h"
#include "process/table.h"
#include "render/diagram_painter.h"
#include "render/local_path.h"
#include "render/png_writer.h"
#include "render/svg_writer.h"

namespace idcalc::render {
namespace {

QString Title(const DiagramScene& scene) {
  const QString title = QCoreApplication::translate("Export", "I-d диаграмма влажного воздуха");
  return scene.geometry ? title + QStringLiteral(", ") + ModelPhrase(scene.geometry->model) : title;
}

// `why` marked by QT_TRANSLATE_NOOP in the context "Export".
Failure Failed(const std::string& path, const char* why) {
  return {
      FailureCode::FileWrite,
      Fill(QCoreApplication::translate("Export", "Не удалось записать файл «%1»: %2").toStdString(),
           {path, QCoreApplication::translate("Export", why).toStdString()})};
}

bool PaintOn(QPaintDevice& device, const QRectF& target, const DiagramScene& scene) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PaintDiagram(painter, target, scene);
  return painter.end();
}

bool WritePdf(QIODevice& file, const DiagramScene& scene) {
  QPdfWriter pdf(&file);
  pdf.setTitle(Title(scene));
  pdf.setCreator(QStringLiteral("idcalc"));
  pdf.setResolution(600);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  const QRect paint = pdf.pageLayout().paintRectPixels(pdf.resolution());
  return PaintOn(pdf, QRectF(QPointF(0, 0), paint.size()), scene);
}

bool WriteSvg(QIODevice& file, const DiagramScene& scene, QSize size) {
  // The page on paper at the export's resolution, to a tenth of a millimetre: the default
  // 1754 × 1240 pixels are a landscape A4 page, 297 × 210 mm.
  const auto millimetres = [](int pixels) { return std::round(pixels * 254.0 / kImageDpi) / 10; };
  SvgDocument svg(size, QSizeF(millimetres(size.width()), millimetres(size.height())), Title(scene),
                  QStringLiteral("idcalc"));
  if (!PaintOn(svg, QRectF(QPointF(0, 0), size), scene)) return false;
  const QByteArray bytes = svg.bytes();
  return !bytes.isEmpty() && file.write(bytes) == bytes.size();
}

bool WritePng(QIODevice& file, const DiagramScene& scene, QSize size) {
  QImage image(size, QImage::Format_RGB32);  // an opaque page
  image.fill(Qt::white);
  if (!PaintOn(image, QRectF(QPointF(0, 0), size), scene)) return false;
  const QByteArray png = EncodeFastPng(image);
  return !png.isEmpty() && file.write(png) == png.size();
}

QByteArray Json(const DiagramScene& scene) {
  static const diagram::Geometry kEmpty{};
  const std::string json = diagram::DiagramJson(
      scene.geometry ? *scene.geometry : kEmpty, scene.state, [&](JsonWriter& w) {
        if (!scene.chain) return;
        // The chain's table as one more member of the diagram's object.
        w.Key("chain");
        process::WriteTableJson(w, scene.chain->chain, scene.chain->calculated, scene.zone);
      });
  return QByteArray(json.data(), static_cast<qsizetype>(json.size()));
}

}  // namespace

std::optional<ExportFormat> FormatForPath(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("pdf")) return ExportFormat::Pdf;
  if (suffix == QLatin1String("svg")) return ExportFormat::Svg;
  if (suffix == QLatin1String("png")) return ExportFormat::Png;
  if (suffix == QLatin1String("json")) return ExportFormat::Json;
  return std::nullopt;
}

QByteArray DiagramBytes(ExportFormat format, const DiagramScene& scene, QSize size) {
  if (format == ExportFormat::Json) return Json(scene);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bool drawn = false;
  switch (format) {
    case ExportFormat::Pdf:
      drawn = WritePdf(buffer, scene);
      break;
    case ExportFormat::Svg:
      drawn = WriteSvg(buffer, scene, size);
      break;
    case ExportFormat::Png:
      drawn = WritePng(buffer, scene, size);
      break;
    case ExportFormat::Json:
      break;
  }
  buffer.close();
  return drawn ? bytes : QByteArray();
}

std::optional<Failure> ExportDiagram(const std::string& localPath, const DiagramScene& scene,
                                     QSize size) {
  // The extension is ASCII, so decoding the rest of the name loses nothing that matters here.
  const auto format = FormatForPath(FromLocalPath(localPath));
  if (!format)
    return Failed(localPath, QT_TRANSLATE_NOOP("Export",
                                               "формат определяется расширением: .pdf, "
                                               ".svg, .png или .json"));
  if (size.width() < 1 || size.height() < 1 || size.width() > kMaxImageSide ||
      size.height() > kMaxImageSide)
    return Failed(localPath, QT_TRANSLATE_NOOP(
                                 "Export", "размер изображения вне пределов от 1 до 20000 точек"));
  const QByteArray bytes = DiagramBytes(*format, scene, size);
  if (bytes.isEmpty())
    return Failed(localPath, QT_TRANSLATE_NOOP("Export", "диаграмма не нарисована"));
  return fileio::WriteFileAtomically(localPath, std::string_view(bytes.constData(), bytes.size()));
}

QString ExportDiagram(const QString& path, const DiagramScene& scene, QSize size) {
  const auto error = ExportDiagram(LocalPath(path), scene, size);
  return error ? QString::fromStdString(error->message()) : QString();
}

}  // namespace idcalc::render
