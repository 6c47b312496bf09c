// The diagram's drawing: one mapping both ways, and the pixels where the mapping puts things.
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QXmlStreamReader>

#include "core/air_state.h"
#include "core/calculation.h"
#include "core/number_text.h"
#include "diagram/state_point.h"
#include "process/document.h"
#include "render/chain_drawing.h"
#include "render/diagram_export.h"
#include "render/diagram_layout.h"
#include "render/diagram_painter.h"
#include "render/label_placer.h"
#include "render/png_writer.h"
#include "render/state_marker.h"
#include "render/style.h"
#include "tests/ui/window_test.h"

namespace idcalc::test {

namespace {

struct Drawn {
  diagram::Geometry geometry;
  diagram::StatePoint state;
};

Drawn Calculated(int type, const char* first, const char* second, const char* pressure) {
  airState = AirState{};
  airState.inputType = type;
  RunCalculation(type, first, second, pressure);
  Drawn drawn{diagram::BuildGeometry(airState.barInput), {}};
  drawn.state = diagram::BuildStatePoint(drawn.geometry, airState);
  return drawn;
}

QImage Render(const Drawn& drawn, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  render::PaintDiagram(painter, QRectF(QPointF(0, 0), size),
                       {&drawn.geometry, &drawn.state, std::string(".")});
  return image;
}

bool IsColour(QColor c, QColor of) {
  return std::abs(c.red() - of.red()) < 40 && std::abs(c.green() - of.green()) < 40 &&
         std::abs(c.blue() - of.blue()) < 40;
}

// The pixel that holds a device point.
QPoint PixelAt(const QPointF& p) {
  return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

bool IsStateColour(QColor c) {
  return IsColour(c, render::style::kState);
}

// A chain as the window holds it, and its diagram.
struct DrawnChain {
  process::Document doc = process::NewDocument();
  diagram::Geometry geometry;
};

std::unique_ptr<DrawnChain> WithChain(process::Chain chain) {
  auto drawn = std::make_unique<DrawnChain>();
  if (const auto error = process::Commit(drawn->doc, std::move(chain))) qFatal("%s", error->what());
  drawn->geometry = diagram::BuildGeometry(drawn->doc.chain.barInput);
  return drawn;
}

Fixed4 F4(double v) {
  return Fixed4{std::llround(v * 10000)};
}

process::ChainState Given(const char* name, double t, double F) {
  return {name, process::Given{3, F4(t), F4(F)}};
}

process::ChainState Made(const char* name, std::size_t from, process::Parameters p) {
  return {name, process::Process{from, std::move(p)}};
}

// Outdoor air mixed with room air, heated, steam-humidified: two states coincide.
process::Chain Winter() {
  process::Chain c;
  c.states = {Given("Н", -15, 80), Given("В", 22, 40),
              Made("С", 0, process::Mixing{1, F4(3000), F4(7000)}),
              Made("К", 2, process::Heating{F4(22)}),
              Made("П", 3, process::Steam{process::Steam::Until::Humidity, F4(40)})};
  return c;
}

// Summer air through a coil towards its ADP, reheated, then along a ray, at 99000 Pa.
process::Chain Summer() {
  process::Chain c;
  c.barInput = F4(99000);
  c.states = {Given("Н", 32, 45), Made("О", 0, process::Coil{F4(9), F4(0.15)}),
              Made("П", 1, process::Heating{F4(17)}), Made("В", 2, process::Ray{F4(9000), F4(24)})};
  return c;
}

}  // namespace

class DiagramRenderTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { SetDecimalSeparator("."); }

  void mappingRoundTripsWithinHalfAPixel_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("window 900 x 600") << QSize(900, 600);
    QTest::newRow("tall 500 x 1000") << QSize(500, 1000);
    QTest::newRow("A4 landscape at 600 dpi") << QSize(6732, 4488);
  }
  void mappingRoundTripsWithinHalfAPixel() {
    QFETCH(QSize, size);
    const Drawn drawn = Calculated(3, "25", "60", "99000");
    const render::DiagramLayout layout(drawn.geometry, QRectF(QPointF(0, 0), size));
    QVERIFY(QRectF(QPointF(0, 0), size).contains(layout.plot()));
    for (const diagram::Line& line : drawn.geometry.lines)
      for (const diagram::Point& p : line.points) {
        const QPointF device = layout.Map(p);
        QVERIFY(layout.plot().adjusted(-0.5, -0.5, 0.5, 0.5).contains(device));
        // Back through the inverse and forth again: the same device point within half a pixel.
        const QPointF dI = layout.inverse().map(device);
        const QPointF again = layout.Map(dI.x(), dI.y());
        QVERIFY(std::hypot(again.x() - device.x(), again.y() - device.y()) < 0.5);
        QVERIFY(std::abs(dI.x() - render::Value(p.d)) < 1e-9);
        QVERIFY(std::abs(dI.y() - render::Value(p.I)) < 1e-9);
      }
    // Isenthalps fall at 45° and the 0 °С isotherm is horizontal.
    const QPointF a = layout.Map(0, 40), b = layout.Map(4, 40);
    QVERIFY(std::abs((b.y() - a.y()) - (b.x() - a.x())) < 1e-6);
    const QPointF z0 = layout.Map(0, 0), z1 = layout.Map(3, 7.5);  // t = 0: I = 2.5·d
    QVERIFY(std::abs(z1.y() - z0.y()) < 1e-6);
  }

  void markerSitsAtTheMappedPixel_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("pressure");
    QTest::newRow("25 °C, 60 %, 99000 Pa") << 3 << "25"
                                           << "60"
                                           << "99000";
    QTest::newRow("7.3 g/kg, 40 kJ/kg") << 1 << "7.3"
                                        << "40"
                                        << "101325";
    QTest::newRow("-5 °C wet bulb -6") << 5 << "-5"
                                       << "-6"
                                       << "101325";
  }
  void markerSitsAtTheMappedPixel() {
    QFETCH(int, type);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, pressure);
    const Drawn drawn = Calculated(type, first.toUtf8().constData(), second.toUtf8().constData(),
                                   pressure.toUtf8().constData());
    const QSize size(1600, 1000);
    const QImage image = Render(drawn, size);
    const render::DiagramLayout layout(drawn.geometry, QRectF(QPointF(0, 0), size));
    const QPoint at = layout.Map(drawn.state.at).toPoint();
    QVERIFY(IsStateColour(image.pixelColor(at)));
    // The marker is a dot a font size across, not a line through the point.
    const int r = qRound(0.3 * layout.fontSize());
    for (const QPoint off : {QPoint(r, 0), QPoint(-r, 0), QPoint(0, r), QPoint(0, -r)})
      QVERIFY(IsStateColour(image.pixelColor(at + off)));
    // Its construction lines end at the dew point and the wet-bulb temperature; below 0 °C the
    // table model gives neither, and nothing is drawn where the calculator would put them.
    const Calculator calc(drawn.geometry.barInput);
    const diagram::StatePoint& s = drawn.state;
    const auto dew = calc.FromTempMoisture(s.dewPoint, s.at.d);
    const auto wet = calc.FromTempEnthalpy(s.wetBulb, s.at.I);
    QVERIFY(dew && wet);
    const auto pixelAt = [&](const Reading& r) {
      return image.pixelColor(layout.Map(diagram::Point{r.t, r.d, r.I}).toPoint());
    };
    QCOMPARE(IsStateColour(pixelAt(*dew)), s.dewPoint.raw >= 0);
    QCOMPARE(IsStateColour(pixelAt(*wet)), s.wetBulb.raw >= 0);
  }

  void chainStatesSitAtTheMappedPixels_data() {
    QTest::addColumn<bool>("winter");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("reservedRows");
    QTest::newRow("winter, A4 at 150 dpi") << true << QSize(1754, 1240) << 0;
    QTest::newRow("summer, a window") << false << QSize(1000, 650) << 6;
    QTest::newRow("winter, a window beside the panel") << true << QSize(958, 700) << 6;
    QTest::newRow("winter, tall") << true << QSize(700, 1000) << 0;
  }
  void chainStatesSitAtTheMappedPixels() {
    QFETCH(bool, winter);
    QFETCH(QSize, size);
    QFETCH(int, reservedRows);
    const auto drawn = WithChain(winter ? Winter() : Summer());
    const render::DiagramScene scene{&drawn->geometry, nullptr, ".", &drawn->doc, reservedRows};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    render::PaintDiagram(painter, QRectF(QPointF(0, 0), size), scene);
    painter.end();
    const render::DiagramLayout layout(scene, QRectF(QPointF(0, 0), size));
    const qreal dot = 0.42 * layout.fontSize();
    for (std::size_t i = 0; i < drawn->doc.chain.states.size(); ++i) {
      const QPointF at = render::StatePosition(layout, scene, i);
      QVERIFY(layout.plot().contains(at));
      for (const QPointF off : {QPointF(0, 0), QPointF(0.45 * dot, 0), QPointF(0, -0.45 * dot)})
        QVERIFY2(IsColour(image.pixelColor(PixelAt(at + off)), render::style::kChain),
                 drawn->doc.chain.states[i].name.c_str());
    }
    // The coil's ADP: a ring, white inside.
    for (const process::CalculatedState& s : drawn->doc.calculated.states) {
      if (!s.process || !s.process->adp) continue;
      const QPointF adp =
          layout.Map(render::Value(s.process->adp->d), render::Value(s.process->adp->I));
      QVERIFY(IsColour(image.pixelColor(PixelAt(adp)), Qt::white));
      QVERIFY(
          IsColour(image.pixelColor(PixelAt(adp - QPointF(0, 0.9 * dot))), render::style::kChain));
    }
    // The table below the diagram and its scale, inside the target, all its rows shown.
    QVERIFY(layout.table());
    QCOMPARE(layout.table()->hiddenRows(), 0);
    QVERIFY(layout.tableArea().top() > layout.plot().bottom() + 2 * layout.fontSize());
    QVERIFY(QRectF(QPointF(0, 0), size).contains(layout.tableArea()));
    QVERIFY(!layout.tableArea().intersects(layout.legend()));
  }

  void aLongChainsTableShrinksThenLeavesRowsOut() {
    process::Chain chain;
    chain.states.push_back(Given("S", 20, 50));
    for (std::size_t i = 1; i < 60; ++i)
      chain.states.push_back(Made("S", i - 1, process::Heating{F4(20 + double(i % 2))}));
    for (std::size_t i = 0; i < chain.states.size(); ++i) chain.states[i].name += std::to_string(i);
    const auto drawn = WithChain(std::move(chain));
    const render::DiagramScene scene{&drawn->geometry, nullptr, ".", &drawn->doc};
    const QRectF page(0, 0, 1754, 1240);
    const render::DiagramLayout layout(scene, page);
    QVERIFY(layout.table()->fontSize() < 0.95 * layout.fontSize());
    QVERIFY(layout.table()->hiddenRows() > 0);
    QVERIFY(layout.tableArea().height() <= 0.34 * page.height());
    QVERIFY(layout.plot().height() > 0.5 * page.height());
  }

  void labelsNeverOverlapNorCutTheSaturationCurve_data() {
    QTest::addColumn<QSize>("size");  // in device-independent pixels
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("scene");  // 0 a state, 1 the winter chain, 2 the summer chain
    for (int scene = 0; scene < 3; ++scene) {
      const QByteArray name = QByteArray::number(scene);
      QTest::newRow("800 x 500, scene " + name) << QSize(800, 500) << 1.0 << 96 << scene;
      QTest::newRow("1600 x 1000, scene " + name) << QSize(1600, 1000) << 1.0 << 96 << scene;
      QTest::newRow("800 x 500 at scale 2, scene " + name) << QSize(800, 500) << 2.0 << 96 << scene;
      QTest::newRow("A4 at 300 dpi, scene " + name) << QSize(3508, 2480) << 1.0 << 300 << scene;
    }
    QTest::newRow("beside the panel at 1024 x 768") << QSize(560, 520) << 1.0 << 96 << 1;
  }
  void labelsNeverOverlapNorCutTheSaturationCurve() {
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(int, dpi);
    QFETCH(int, scene);
    const Drawn drawn = Calculated(3, "25", "60", "99000");
    const auto chain = WithChain(scene == 1 ? Winter() : Summer());
    render::DiagramScene drawing{&drawn.geometry, &drawn.state, "."};
    if (scene != 0) drawing = {&chain->geometry, nullptr, ".", &chain->doc, 6};
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    std::vector<render::PlacedLabel> labels;
    QPainter painter(&image);
    render::PaintDiagram(painter, QRectF(QPointF(0, 0), size), drawing, &labels);
    painter.end();

    QVERIFY2(labels.size() >= 25, QByteArray::number(int(labels.size())));
    for (std::size_t i = 0; i < labels.size(); ++i) {
      // Never smaller than about 7 pt at the device's resolution, whatever the size.
      QVERIFY(labels[i].font.pixelSize() * 72.0 / dpi >= 6.9);
      for (std::size_t j = 0; j < i; ++j)
        QVERIFY2(!labels[i].shape.intersects(labels[j].shape),
                 qPrintable(labels[i].text + QStringLiteral(" / ") + labels[j].text));
    }
    // No label's box lies on the saturation curve: every pixel along it stays outside them all.
    const render::DiagramLayout layout(drawing, QRectF(QPointF(0, 0), size), dpi);
    const diagram::Geometry& g = *drawing.geometry;
    for (const diagram::Line& line : g.lines) {
      if (line.family != diagram::Family::RelativeHumidity || line.value.raw != 1000000) continue;
      for (std::size_t k = 1; k < line.points.size(); ++k) {
        const QPointF a = layout.Map(line.points[k - 1]), b = layout.Map(line.points[k]);
        const int steps = 1 + int(std::hypot(b.x() - a.x(), b.y() - a.y()));
        for (int s = 0; s <= steps; ++s)
          for (const render::PlacedLabel& label : labels)
            QVERIFY2(!label.shape.containsPoint(a + (b - a) * s / steps, Qt::OddEvenFill),
                     qPrintable(label.text));
      }
    }
    // The state's tags and the chain's names come first and so are always there.
    QStringList texts;
    for (const render::PlacedLabel& label : labels) texts << label.text;
    if (scene == 0) {
      QVERIFY(texts.filter(QStringLiteral("tр = ")).size() == 1);
      QVERIFY(texts.filter(QStringLiteral("tм = ")).size() == 1);
    } else {
      for (const process::ChainState& s : chain->doc.chain.states)
        QVERIFY2(texts.contains(QString::fromStdString(s.name)), s.name.c_str());
    }
  }

  void fontsFollowTheDevicesResolutionNotItsPixels() {
    // The same page at 96 dpi and at twice the pixels per inch: the same labels, twice as large.
    const Drawn drawn = Calculated(3, "25", "60", "99000");
    const auto labelsAt = [&](QSize size, int dpi) {
      QImage image(size, QImage::Format_ARGB32_Premultiplied);
      image.setDotsPerMeterX(qRound(dpi / 0.0254));
      image.setDotsPerMeterY(qRound(dpi / 0.0254));
      std::vector<render::PlacedLabel> labels;
      QPainter painter(&image);
      render::PaintDiagram(painter, QRectF(QPointF(0, 0), size),
                           {&drawn.geometry, &drawn.state, "."}, &labels);
      return labels;
    };
    const auto small = labelsAt(QSize(700, 440), 96), large = labelsAt(QSize(1400, 880), 192);
    QVERIFY(!small.empty());
    // Rounding the font to whole pixels may leave a label or two out on one of them.
    QVERIFY(std::abs(int(large.size()) - int(small.size())) <= int(small.size()) / 10);
    for (std::size_t i = 0; i < 3; ++i) {
      QCOMPARE(large[i].text, small[i].text);
      QVERIFY(std::abs(large[i].font.pixelSize() - 2 * small[i].font.pixelSize()) <= 1);
    }
    // Below the readable size the font stays and labels are left out instead.
    const auto tiny = labelsAt(QSize(420, 270), 96);
    QVERIFY(tiny.size() < small.size());
    QCOMPARE(tiny.front().font.pixelSize(), small.front().font.pixelSize());
  }

  void theFastPngDecodesToTheSamePixels() {
    // A drawn page, and an odd size with a gradient that no run covers.
    const Drawn drawn = Calculated(3, "25", "60", "99000");
    QImage page = Render(drawn, QSize(641, 403)).convertToFormat(QImage::Format_RGB32);
    QImage noise(37, 5, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
      for (int x = 0; x < noise.width(); ++x)
        noise.setPixel(x, y, qRgb(x * 7 % 256, (x * y * 13) % 256, 255 - y * 40));
    for (const QImage& image : {page, noise}) {
      const QImage back = QImage::fromData(render::EncodeFastPng(image), "PNG");
      QCOMPARE(back.size(), image.size());
      QCOMPARE(back.convertToFormat(QImage::Format_RGB32), image);
    }
  }

  // Texts XML 1.0 cannot carry, in a title block typed or read from a file, once made the SVG
  // export a document no XML reader opens; they are written as visible stand-ins.
  void theSvgIsWellFormedWhateverTheTexts() {
    const auto drawn = WithChain(Winter());
    render::DiagramScene scene{&drawn->geometry, nullptr, ".", &drawn->doc};
    scene.titleBlock = process::TitleBlock{"a\vb",
                                           "c\x01\x1b"
                                           "d",
                                           "e\bf", "g\uFFFEh\uFFFF"};
    const QByteArray svg = render::DiagramBytes(render::ExportFormat::Svg, scene);
    QVERIFY(!svg.isEmpty());
    QStringList texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
        texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    const QString all = texts.join(QString());
    for (const char16_t standIn : {u'\u240B', u'\u2401', u'\u241B', u'\u2408', u'\uFFFD'})
      QVERIFY2(all.contains(QChar(standIn)), qPrintable(QString::number(standIn, 16)));
  }

  void aStateOutsideGetsAnArrowAtTheBorder() {
    // 10 °C and 30 g/kg lie far beyond the saturation curve, past the frame's right edge.
    const Drawn drawn = Calculated(4, "10", "30", "101325");
    const QSize size(1600, 1000);
    const render::DiagramLayout layout(drawn.geometry, QRectF(QPointF(0, 0), size));
    const QPointF at = layout.Map(drawn.state.at);
    QVERIFY(!layout.plot().contains(at));
    const QPointF edge = render::BorderPointTowards(layout.plot(), at);
    QVERIFY(std::abs(edge.x() - layout.plot().right()) < 1 ||
            std::abs(edge.y() - layout.plot().top()) < 1);
    const QImage image = Render(drawn, size);
    const QPointF dir =
        (at - layout.plot().center()) /
        std::hypot((at - layout.plot().center()).x(), (at - layout.plot().center()).y());
    QVERIFY(IsStateColour(image.pixelColor((edge - dir * layout.fontSize()).toPoint())));
  }
};

}  // namespace idcalc::test

IDCALC_WINDOW_TEST_MAIN(idcalc::test::DiagramRenderTest)
#include "diagram_render_test.moc"
