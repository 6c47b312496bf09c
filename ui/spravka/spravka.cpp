// The help window: the manual from the program's resources in a text browser.
#include "ui/spravka/spravka.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <QVBoxLayout>

#include "core/language.h"

namespace idcalc {

TForm5* Form5 = nullptr;

namespace {

// The manual in the program's language: the Russian one, or the English docs/manual.md. The
// documents lie in the resources as in the source tree, so that their relative links hold.
QUrl Manual() {
  return QUrl(CurrentLanguage() == Language::English ? QStringLiteral("qrc:/docs/manual.md")
                                                     : QStringLiteral("qrc:/docs/manual.ru.md"));
}
// Pictures wider than this are shown scaled down to it, in pixels.
constexpr int kPictureWidth = 720;

// The manual's screenshots are as wide as the windows they show: narrowed to fit the browser.
void NarrowPictures(QTextDocument& document, const QUrl& source) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      QTextImageFormat picture = fragment.charFormat().toImageFormat();
      if (!fragment.isValid() || !picture.isValid()) continue;
      // The size from the file's header: the pictures are decoded only when drawn.
      const QSize image =
          QImageReader(QStringLiteral(":") + source.resolved(picture.name()).path()).size();
      if (!image.isValid() || image.width() <= kPictureWidth) continue;
      picture.setWidth(kPictureWidth);
      picture.setHeight(qreal(image.height()) * kPictureWidth / image.width());
      QTextCursor cursor(&document);
      cursor.setPosition(fragment.position());
      cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(picture);
    }
}

// The anchor that links write for a heading, as the documents' host derives it: lower case,
// blanks to "-", other punctuation dropped ("Two models: the tables" → "two-models-the-tables").
QString Slug(const QString& heading) {
  QString slug;
  for (const QChar c : heading.trimmed().toLower()) {
    if (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-'))
      slug += c;
    else if (c == QLatin1Char(' '))
      slug += QLatin1Char('-');
  }
  return slug;
}

// Markdown gives its headings no anchors: each heading gets the one links name it by. Once a page:
// false when its headings were named before.
bool NameHeadings(QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 0 || block.length() <= 1) continue;
    if (block.begin().fragment().charFormat().isAnchor()) return false;
    break;
  }
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 0 || block.length() <= 1) continue;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat named;
    named.setAnchor(true);
    named.setAnchorNames({Slug(block.text())});
    cursor.mergeCharFormat(named);
  }
  return true;
}

QTextBlock Heading(const QTextDocument& document, const QString& text) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    if (block.blockFormat().headingLevel() > 0 && block.text().trimmed() == text) return block;
  return {};
}

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
  // A link to a document the program does not hold would show an empty page: stay on this one.
  const QUrl target = source().resolved(name);
  if (target.scheme() == QLatin1String("qrc") &&
      !QFile::exists(QStringLiteral(":") + target.path()))
    return;
  // The headings named and the pictures narrowed on each page as it is loaded.
  QTextBrowser::doSetSource(name, type);
  // Unseen by the browser, which would take the page for edited and load it anew on each link.
  const QSignalBlocker unseen(document());
  if (NameHeadings(*document())) NarrowPictures(*document(), source());
  if (name.hasFragment()) scrollToAnchor(name.fragment());
}

TForm5::TForm5(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new HelpBrowser(this)) {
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
