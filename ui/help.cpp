// The help's key and menu in a window, and the requests they send.
#include "ui/help.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QWidget>

namespace idcalc {

HelpRequests& HelpRequests::Instance() {
  static HelpRequests requests;
  return requests;
}

void AddHelp(QWidget* window, const QString& heading, QMenuBar* menu) {
  const auto ask = [heading] { emit HelpRequests::Instance().requested(heading); };
  if (menu == nullptr) {
    auto* key = new QShortcut(QKeySequence::HelpContents, window);
    QObject::connect(key, &QShortcut::activated, window, ask);
    return;
  }
  // In the help window's translation context, where their English is.
  auto* help = menu->addMenu(QCoreApplication::translate("idcalc::TForm5", "&Справка"));
  help->setObjectName(QStringLiteral("NHelp"));
  auto* manual =
      help->addAction(QCoreApplication::translate("idcalc::TForm5", "&Руководство пользователя"));
  manual->setObjectName(QStringLiteral("ActHelp"));
  manual->setShortcut(QKeySequence::HelpContents);
  QObject::connect(manual, &QAction::triggered, window, ask);
}

}  // namespace idcalc
