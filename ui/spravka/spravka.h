// TForm5, the help window: the user's manual in Russian, shipped inside the program, shown with its
// pictures; F1 in every window opens it at that window's chapter (ui/help.h, app/windows.cpp).
#pragma once

#include <QString>
#include <QTextBrowser>
#include <QWidget>

namespace idcalc {

// The manual's browser: a link to another of the shipped documents shows it, narrowed and with
// its headings named, at the heading the link names; Back returns.
class HelpBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HelpBrowser(QWidget* parent = nullptr);

 protected:
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
};

class TForm5 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm5(QWidget* parent = nullptr);

  // Scrolls the manual to the chapter whose heading reads `heading`, or to its start when there is
  // none such.
  void ShowChapter(const QString& heading);

  // The heading of the chapter at the top of the view.
  QString ChapterShown() const;

  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
};

// Opens the help window at the chapter `heading` and raises it, making it on first use. Over a
// modal window it is modal too, so that it can be read and closed while that one waits.
TForm5* ShowHelp(const QString& heading = QString());

// The help window while it is open, else none.
extern TForm5* Form5;

}  // namespace idcalc
