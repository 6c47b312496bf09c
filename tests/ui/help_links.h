// Clicks every link of the document a help browser shows and checks that each leads to a page
// that is there, at the heading the link names.
#pragma once

class QString;
class QTextBrowser;

namespace idcalc::test {

// Each link of the shown document, clicked as a user clicks it: a link within the page scrolls
// to its heading, a link to another document shows that document (at its heading, if it names
// one), whose links are followed in turn, and Back returns. Links to the web are not followed. A
// failure is recorded by QVERIFY in the calling test.
void FollowEveryLink(QTextBrowser* browser);

// The anchor of a heading as the documents' links write it: lower case, blanks to "-",
// punctuation dropped.
QString HeadingSlug(const QString& heading);

}  // namespace idcalc::test
