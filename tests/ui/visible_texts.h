// Every text a window shows a user: what it paints (its controls, the diagram, the pages), what a
// screen reader reads of it, its title, menus, tool tips and the items of its lists.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QPainter;
class QWidget;

namespace idcalc::test {

struct VisibleText {
  QString where;  // the window's class and object name, and what shows the text
  QString text;
};

// The texts of a window and of every control in it: the window's title; every text painted when
// the window is rendered; the accessibility tree's names, descriptions and values; the items of
// its combo boxes, lists and tables; the texts, tool tips and status tips of its actions and
// menus, and its controls' tool tips; a text browser's document.
QList<VisibleText> TextsOf(QWidget* window);

// Every text drawn by `paint` onto a painter, by the text it was asked to draw.
QStringList PaintedTexts(const std::function<void(QPainter&)>& paint);

// Collects the texts of each window as it is shown, dialogs that exist only while open included.
class TextWatcher : public QObject {
 public:
  TextWatcher();
  ~TextWatcher() override;
  // Adds the texts of every top-level window there is now, shown or hidden.
  void CollectEveryWindow();
  // Adds the texts of one window now.
  void Collect(QWidget* window);

  QList<VisibleText> texts;
  QStringList windows;  // the windows' class and object names, as walked

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace idcalc::test
