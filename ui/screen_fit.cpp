// Moving and shrinking windows to fit the screen.
#include "ui/screen_fit.h"

#include <QApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace idcalc {

namespace {

// Along one axis: the start and length of a span that lies inside [areaStart, areaStart +
// areaLength).
void FitSpan(int& start, int& length, int areaStart, int areaLength, bool resizable) {
  if (length > areaLength) {
    start = areaStart;
    if (resizable) length = areaLength;
    return;
  }
  start = std::clamp(start, areaStart, areaStart + areaLength - length);
}

QMargins FrameMargins(const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  if (handle && !handle->frameMargins().isNull()) return handle->frameMargins();
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (!other->isVisible() || !other->windowHandle()) continue;
    const QMargins margins = other->windowHandle()->frameMargins();
    if (!margins.isNull()) return margins;
  }
  return {};
}

}  // namespace

QRect FitInside(const QRect& frame, const QRect& area, bool resizable) {
  int x = frame.x(), width = frame.width();
  int y = frame.y(), height = frame.height();
  FitSpan(x, width, area.x(), area.width(), resizable);
  FitSpan(y, height, area.y(), area.height(), resizable);
  return {x, y, width, height};
}

void KeepOnScreen(QWidget* window) {
  const QMargins margins = FrameMargins(window);
  // A window's position is that of its frame.
  const QRect frame(window->pos(), window->size().grownBy(margins));
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = QGuiApplication::screenAt(frame.topLeft());
  if (!screen) screen = window->screen();
  if (!screen) return;
  const bool resizable = window->minimumSize() != window->maximumSize();
  const QRect fitted = FitInside(frame, screen->availableGeometry(), resizable);
  if (fitted.size() != frame.size()) window->resize(fitted.size().shrunkBy(margins));
  if (fitted.topLeft() != frame.topLeft()) window->move(fitted.topLeft());
}

}  // namespace idcalc
