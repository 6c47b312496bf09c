// Following the help's links by mouse clicks on them.
#include "tests/ui/help_links.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextFragment>
#include <vector>

namespace idcalc::test {

namespace {

struct Link {
  int position;  // a character inside the link
  QString href;
};

std::vector<Link> Links(const QTextDocument& document) {
  std::vector<Link> links;
  QSet<QString> seen;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      if (!format.isAnchor() || format.anchorHref().isEmpty() || format.isImageFormat()) continue;
      if (seen.contains(format.anchorHref())) continue;
      seen.insert(format.anchorHref());
      links.push_back({fragment.position() + fragment.length() / 2, format.anchorHref()});
    }
  return links;
}

// The heading that the fragment names, as its block, or an invalid block.
QTextBlock HeadingOf(const QTextDocument& document, const QString& fragment) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    if (block.blockFormat().headingLevel() > 0 && HeadingSlug(block.text().trimmed()) == fragment)
      return block;
  return {};
}

// The heading shows, near the top of the view (the top of what can scroll, for one near the end).
bool InView(QTextBrowser* browser, const QTextBlock& block) {
  const QRectF rect = browser->document()->documentLayout()->blockBoundingRect(block);
  const QScrollBar* bar = browser->verticalScrollBar();
  const int height = browser->viewport()->height();
  const qreal below = bar->value() == bar->maximum() ? height : height / 2.0;
  return rect.bottom() > bar->value() && rect.top() < bar->value() + below;
}

void Click(QTextBrowser* browser, int position) {
  QTextCursor cursor(browser->document());
  cursor.setPosition(position);
  browser->setTextCursor(cursor);
  browser->ensureCursorVisible();
  QCoreApplication::processEvents();
  const QRect at = browser->cursorRect(cursor);
  QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at.center());
  QCoreApplication::processEvents();
}

}  // namespace

QString HeadingSlug(const QString& heading) {
  QString slug;
  for (const QChar c : heading.toLower()) {
    if (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-'))
      slug += c;
    else if (c == QLatin1Char(' '))
      slug += QLatin1Char('-');
  }
  return slug;
}

namespace {

void FollowLinks(QTextBrowser* browser, QSet<QString>& visited) {
  const QUrl home = browser->source();
  visited.insert(home.adjusted(QUrl::RemoveFragment).toString());
  const std::vector<Link> links = Links(*browser->document());
  for (const Link& link : links) {
    const QUrl target(link.href);
    if (!target.scheme().isEmpty()) continue;  // the web: the desktop's browser opens it
    Click(browser, link.position);
    const QString where = home.toString() + QStringLiteral(" → ") + link.href;
    const QUrl shown = browser->source();
    QVERIFY2(!browser->document()->isEmpty() &&
                 browser->document()->toPlainText().trimmed().size() > 100,
             qPrintable(where + QStringLiteral(": nothing shown at ") + shown.toString()));
    if (!target.path().isEmpty())
      QVERIFY2(shown.path().endsWith(target.fileName()),
               qPrintable(where + QStringLiteral(": shows ") + shown.toString()));
    if (target.hasFragment()) {
      const QTextBlock heading = HeadingOf(*browser->document(), target.fragment());
      QVERIFY2(heading.isValid(), qPrintable(where + QStringLiteral(": no such heading")));
      QVERIFY2(InView(browser, heading), qPrintable(where + QStringLiteral(": heading not shown")));
    }
    if (shown.adjusted(QUrl::RemoveFragment) != home.adjusted(QUrl::RemoveFragment)) {
      // The document reached, once: its own links in turn.
      if (!visited.contains(shown.adjusted(QUrl::RemoveFragment).toString())) {
        FollowLinks(browser, visited);
        if (QTest::currentTestFailed()) return;
      }
      // Back, past the links within that document, returns here.
      const QUrl there = shown.adjusted(QUrl::RemoveFragment);
      while (browser->source().adjusted(QUrl::RemoveFragment) == there) {
        QVERIFY2(browser->isBackwardAvailable(), qPrintable(where));
        browser->backward();
        QCoreApplication::processEvents();
      }
      QCOMPARE(browser->source().adjusted(QUrl::RemoveFragment),
               home.adjusted(QUrl::RemoveFragment));
    }
  }
}

}  // namespace

void FollowEveryLink(QTextBrowser* browser) {
  QVERIFY2(!Links(*browser->document()).empty(), qPrintable(browser->source().toString()));
  QSet<QString> visited;
  FollowLinks(browser, visited);
}

}  // namespace idcalc::test
