// Collecting a window's texts: a paint device that keeps what is drawn, and the window's objects.
#include "tests/ui/visible_texts.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextItem>

namespace idcalc::test {

namespace {

// A paint engine that draws nothing and keeps every text item it is given.
class TextEngine : public QPaintEngine {
 public:
  TextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  // The other shapes fall back on these two, which fall back on each other when not overridden.
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  void drawPath(const QPainterPath&) override {}
  void drawTextItem(const QPointF&, const QTextItem& item) override { texts.append(item.text()); }
  Type type() const override { return QPaintEngine::User; }

  QStringList texts;
};

class TextDevice : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine_; }
  QStringList Texts() const { return engine_.texts; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return 1600;
      case PdmHeight:
        return 1200;
      case PdmWidthMM:
        return 423;
      case PdmHeightMM:
        return 317;
      case PdmNumColors:
        return 0x7fffffff;
      case PdmDepth:
        return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 0;
    }
  }

 private:
  mutable TextEngine engine_;
};

QString Name(const QObject* object) {
  return QStringLiteral("%1 \"%2\"")
      .arg(QString::fromLatin1(object->metaObject()->className()), object->objectName());
}

void Add(QList<VisibleText>& out, const QString& where, const QString& text) {
  if (!text.trimmed().isEmpty()) out.append({where, text});
}

void AddAccessible(QList<VisibleText>& out, const QString& window, QAccessibleInterface* node,
                   int depth) {
  if (!node || depth > 64) return;
  const QString where = window + QStringLiteral(" / accessible ") +
                        (node->object() ? Name(node->object()) : QStringLiteral("item"));
  for (const QAccessible::Text t :
       {QAccessible::Name, QAccessible::Description, QAccessible::Value})
    Add(out, where, node->text(t));
  for (int i = 0; i < node->childCount(); ++i)
    AddAccessible(out, window, node->child(i), depth + 1);
}

void AddAction(QList<VisibleText>& out, const QString& where, const QAction* action) {
  if (action->isSeparator()) return;
  Add(out, where, action->text());
  // Qt makes a tool tip of an action's text where none was set: a text of its own only.
  if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
    Add(out, where, action->toolTip());
  Add(out, where, action->statusTip());
  if (const QMenu* menu = action->menu()) {
    Add(out, where, menu->title());
    for (const QAction* item : menu->actions()) AddAction(out, where, item);
  }
}

}  // namespace

QStringList PaintedTexts(const std::function<void(QPainter&)>& paint) {
  TextDevice device;
  QPainter painter(&device);
  paint(painter);
  painter.end();
  return device.Texts();
}

QList<VisibleText> TextsOf(QWidget* window) {
  QList<VisibleText> out;
  const QString name = Name(window);
  Add(out, name + QStringLiteral(" / title"), window->windowTitle());
  if (window->isVisible() || window->testAttribute(Qt::WA_WState_Created)) {
    TextDevice device;
    window->ensurePolished();
    window->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    for (const QString& text : device.Texts()) Add(out, name + QStringLiteral(" / painted"), text);
  }
  AddAccessible(out, name, QAccessible::queryAccessibleInterface(window), 0);
  for (const QAction* action : window->actions()) AddAction(out, name, action);
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const QString where = name + QStringLiteral(" / ") + Name(w);
    Add(out, where, w->toolTip());
    Add(out, where, w->statusTip());
    Add(out, where, w->accessibleName());
    Add(out, where, w->accessibleDescription());
    Add(out, where, w->windowTitle());
    for (const QAction* action : w->actions()) AddAction(out, where, action);
    if (const auto* box = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < box->count(); ++i) Add(out, where, box->itemText(i));
    if (const auto* list = qobject_cast<QListWidget*>(w))
      for (int i = 0; i < list->count(); ++i) Add(out, where, list->item(i)->text());
    if (const auto* table = qobject_cast<QTableWidget*>(w)) {
      for (int c = 0; c < table->columnCount(); ++c)
        if (const QTableWidgetItem* h = table->horizontalHeaderItem(c)) Add(out, where, h->text());
      for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
          if (const QTableWidgetItem* item = table->item(r, c)) Add(out, where, item->text());
    }
    if (const auto* browser = qobject_cast<QTextBrowser*>(w))
      Add(out, where, browser->document()->toPlainText());
  }
  return out;
}

TextWatcher::TextWatcher() {
  qApp->installEventFilter(this);
}

TextWatcher::~TextWatcher() {
  qApp->removeEventFilter(this);
}

void TextWatcher::CollectEveryWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (!qobject_cast<QMenu*>(window)) Collect(window);
}

void TextWatcher::Collect(QWidget* window) {
  if (!windows.contains(Name(window))) windows.append(Name(window));
  texts.append(TextsOf(window));
}

bool TextWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    // Shown, but before the guard closes a modal one: its texts as they are when it opens.
    if (widget->isWindow() && !qobject_cast<QMenu*>(widget)) Collect(widget);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace idcalc::test
