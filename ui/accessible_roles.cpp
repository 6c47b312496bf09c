// The accessibility factory that gives the program's own widgets their roles.
#include "ui/accessible_roles.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

#include "ui/accessible_labels.h"

namespace idcalc {
namespace {

QString Tr(const char* source) {
  return QCoreApplication::translate("DockButtons", source);
}

// A button of the chain panel's title bar, named in the program's language: Qt names it in its
// own ("Close"), which is English wherever Qt's Russian is not installed (a "C" locale), and
// renames it whenever the panel changes.
class DockButton : public QAccessibleWidget {
 public:
  DockButton(QWidget* button, bool closes)
      : QAccessibleWidget(button, QAccessible::Button), closes_(closes) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name)
      return closes_ ? Tr(QT_TRANSLATE_NOOP("DockButtons", "Закрыть панель"))
                     : Tr(QT_TRANSLATE_NOOP("DockButtons", "Открепить панель"));
    if (t == QAccessible::Description)
      return closes_ ? Tr(QT_TRANSLATE_NOOP("DockButtons",
                                            "Скрывает панель; меню «Цепочка → Панель цепочки» "
                                            "показывает ее снова"))
                     : Tr(QT_TRANSLATE_NOOP("DockButtons",
                                            "Отделяет панель от окна или возвращает ее в окно"));
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction())
      static_cast<QAbstractButton*>(widget())->click();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  bool closes_;
};

// Asked for each class of an object from its own up to QObject, before Qt's own factory.
QAccessibleInterface* ProgramWidget(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("QDockWidgetTitleButton")) {
    if (object->objectName() == QLatin1String("qt_dockwidget_closebutton"))
      return new DockButton(widget, true);
    if (object->objectName() == QLatin1String("qt_dockwidget_floatbutton"))
      return new DockButton(widget, false);
  }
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
