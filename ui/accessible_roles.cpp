// The accessibility factory that gives the program's own widgets their roles.
#include "ui/accessible_roles.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

#include "ui/accessible_labels.h"

namespace idcalc {
namespace {

// Asked for each class of an object from its own up to QObject, before Qt's own factory.
QAccessibleInterface* ProgramWidget(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String(object->metaObject()->className()) &&
      widget->property(kCanvas).toBool())
    return new QAccessibleWidget(widget, QAccessible::Canvas);
  if (className == QLatin1String("QLabel") && widget->property(kAnnouncing).toBool())
    return new QAccessibleWidget(widget, QAccessible::Notification);
  // One of the program's own classes made straight on QWidget; Qt's own (a menu) have theirs.
  const QMetaObject* own = object->metaObject();
  if (widget->isWindow() && className == QLatin1String(own->className()) &&
      className.startsWith(QLatin1String("idcalc::")) &&
      own->superClass() == &QWidget::staticMetaObject)
    return new QAccessibleWidget(widget, QAccessible::Window);
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = (QAccessible::installFactory(&ProgramWidget), true);
  Q_UNUSED(installed);
}

}  // namespace idcalc
