// The diagram's drawing: one mapping both ways, and the pixels where the mapping puts things.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "core/air_state.h"
#include "core/calculation.h"
#include "core/number_text.h"
#include "diagram/state_point.h"
#include "render/diagram_layout.h"
#include "render/diagram_painter.h"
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

bool IsStateColour(QColor c) {
  return std::abs(c.red() - render::style::kState.red()) < 40 &&
         std::abs(c.green() - render::style::kState.green()) < 40 &&
         std::abs(c.blue() - render::style::kState.blue()) < 40;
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
    // Its construction lines end at the dew point and the wet-bulb temperature.
    QVERIFY(IsStateColour(image.pixelColor(layout.Map(*drawn.state.dewPointEnd).toPoint())));
    QVERIFY(IsStateColour(image.pixelColor(layout.Map(*drawn.state.wetBulbEnd).toPoint())));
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
