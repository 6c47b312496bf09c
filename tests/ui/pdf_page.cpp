// A minimal reader for the PDF files that Qt's own writer makes.
#include "tests/ui/pdf_page.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>

namespace idcalc::test {

namespace {

int IntegerAfter(const QByteArray& dictionary, const char* key) {
  const QRegularExpression pattern(QStringLiteral("%1\\s+(\\d+)").arg(QLatin1String(key)));
  const auto match = pattern.match(QString::fromLatin1(dictionary));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The value of "/Length n" or, as Qt writes it, of the object "/Length k 0 R" refers to.
qsizetype StreamLength(const QByteArray& pdf, const QByteArray& dictionary) {
  static const QRegularExpression reference(QStringLiteral("/Length\\s+(\\d+)\\s+0\\s+R"));
  const auto match = reference.match(QString::fromLatin1(dictionary));
  if (!match.hasMatch()) return IntegerAfter(dictionary, "/Length");
  const QByteArray object = "\n" + match.captured(1).toLatin1() + " 0 obj";
  const qsizetype at = pdf.indexOf(object);
  if (at < 0) return -1;
  return pdf.mid(at + object.size(), 32).trimmed().split('\n').value(0).trimmed().toLongLong();
}

}  // namespace

int PdfPageCount(const QByteArray& pdf) {
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
  int pages = 0;
  for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++pages;
  return pages;
}

QImage PdfFirstImage(const QByteArray& pdf) {
  const qsizetype subtype = pdf.indexOf("/Subtype /Image");
  if (subtype < 0) return {};
  const qsizetype begin = pdf.lastIndexOf("<<", subtype);
  const qsizetype streamKeyword = pdf.indexOf("stream", subtype);
  if (begin < 0 || streamKeyword < 0) return {};
  const QByteArray dictionary = pdf.mid(begin, streamKeyword - begin);
  if (!dictionary.contains("/FlateDecode")) return {};
  const int width = IntegerAfter(dictionary, "/Width");
  const int height = IntegerAfter(dictionary, "/Height");
  const int channels = dictionary.contains("/DeviceGray") ? 1 : 3;
  const qsizetype length = StreamLength(pdf, dictionary);
  if (width <= 0 || height <= 0 || length <= 0) return {};

  qsizetype data = streamKeyword + 6;
  if (pdf.at(data) == '\r') ++data;
  if (pdf.at(data) == '\n') ++data;
  // qUncompress wants the inflated size in front, big-endian.
  QByteArray compressed(4, '\0');
  const quint32 expected = static_cast<quint32>(width) * height * channels;
  qToBigEndian(expected, compressed.data());
  compressed += pdf.mid(data, length);
  const QByteArray pixels = qUncompress(compressed);
  if (pixels.size() != static_cast<qsizetype>(expected)) return {};

  QImage image(width, height, channels == 3 ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
  for (int y = 0; y < height; ++y) {
    std::memcpy(image.scanLine(y), pixels.constData() + qsizetype{y} * width * channels,
                static_cast<std::size_t>(width) * channels);
  }
  return image;
}

QString PdfText(const QString& path) {
  QProcess tool;
  tool.start(QStringLiteral("pdftotext"),
             {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
  if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return {};
  return QString::fromUtf8(tool.readAllStandardOutput());
}

QImage PdfPageImage(const QString& path, int dpi) {
  QTemporaryDir folder;
  const QString root = folder.filePath(QStringLiteral("page"));
  QProcess tool;
  tool.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                          QStringLiteral("-r"), QString::number(dpi), path, root});
  if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return {};
  return QImage(root + QStringLiteral(".png"));
}

}  // namespace idcalc::test
