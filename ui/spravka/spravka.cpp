// The help window: the manual from the program's resources in a text browser.
#include "ui/spravka/spravka.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <QVBoxLayout>

#include "core/language.h"

namespace idcalc {

TForm5* Form5 = nullptr;

namespace {

// The manual in the program's language: the Russian one, or the English docs/manual.md.
QUrl Manual() {
  return QUrl(CurrentLanguage() == Language::English ? QStringLiteral("qrc:/help/manual.md")
                                                     : QStringLiteral("qrc:/help/manual.ru.md"));
}
// Pictures wider than this are shown scaled down to it, in pixels.
constexpr int kPictureWidth = 720;

// The manual's screenshots are as wide as the windows they show: narrowed to fit the browser.
void NarrowPictures(QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      QTextImageFormat picture = fragment.charFormat().toImageFormat();
      if (!fragment.isValid() || !picture.isValid()) continue;
      const QImage image(QStringLiteral(":") + Manual().resolved(picture.name()).path());
      if (image.isNull() || image.width() <= kPictureWidth) continue;
      picture.setWidth(kPictureWidth);
      picture.setHeight(qreal(image.height()) * kPictureWidth / image.width());
      QTextCursor cursor(&document);
      cursor.setPosition(fragment.position());
      cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(picture);
    }
}

QTextBlock Heading(const QTextDocument& document, const QString& text) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    if (block.blockFormat().headingLevel() > 0 && block.text().trimmed() == text) return block;
  return {};
}

}  // namespace

TForm5::TForm5(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("TForm5"));
  setWindowTitle(tr("Справка — I-d диаграмма"));
  setAttribute(Qt::WA_QuitOnClose, false);
  browser_->setObjectName(QStringLiteral("Manual"));
  browser_->setAccessibleName(tr("Руководство пользователя"));
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  browser_->setSource(Manual(), QTextDocument::MarkdownResource);
  NarrowPictures(*browser_->document());
  resize(820, 640);
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)})
    connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
}

void TForm5::ShowChapter(const QString& heading) {
  const QTextBlock block = Heading(*browser_->document(), heading);
  const qreal top =
      block.isValid() ? browser_->document()->documentLayout()->blockBoundingRect(block).top() : 0;
  browser_->verticalScrollBar()->setValue(qRound(top));
}

QString TForm5::ChapterShown() const {
  const qreal top = browser_->verticalScrollBar()->value();
  QString shown;
  const QTextDocument& document = *browser_->document();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 0) continue;
    if (document.documentLayout()->blockBoundingRect(block).top() > top + 1) break;
    shown = block.text().trimmed();
  }
  return shown;
}

TForm5* ShowHelp(const QString& heading) {
  if (Form5 == nullptr) {
    auto* made = new TForm5();
    made->setAttribute(Qt::WA_DeleteOnClose);
    Form5 = made;
    QObject::connect(made, &QObject::destroyed, [made] {
      if (Form5 == made) Form5 = nullptr;
    });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, made, [made] { delete made; });
  }
  // A window that waits for a modal one takes no input: over a modal window the help is modal.
  const Qt::WindowModality modality =
      QApplication::activeModalWidget() != nullptr && QApplication::activeModalWidget() != Form5
          ? Qt::ApplicationModal
          : Qt::NonModal;
  if (Form5->windowModality() != modality) {
    Form5->hide();
    Form5->setWindowModality(modality);
  }
  Form5->show();
  Form5->raise();
  Form5->activateWindow();
  // Shown, it has its width, and the manual its layout.
  Form5->ShowChapter(heading);
  return Form5;
}

}  // namespace idcalc
