// What the printed and saved pages show: the chain's page without the calculation's point.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/ui/pdf_page.h"
#include "tests/ui/window_test.h"

namespace idcalc::test {

namespace {

const QString kWinterChain = QStringLiteral(IDCALC_SOURCE_DIR "/examples/winter.idchain.json");

QStringList Words(const QString& text) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  return text.split(blanks, Qt::SkipEmptyParts);
}

}  // namespace

class PagesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    guard_ = std::make_unique<ModalGuard>();
    windows_ = std::make_unique<Windows>();
    Form2->show();
  }
  void cleanup() {
    guard_->Verify();
    windows_.reset();
    guard_.reset();
  }

  // The window shows the calculation's point beside the chain at the same pressure; the printed
  // page and the saved PDF show the chain alone, every state named.
  void chainPageShowsOnlyTheChain_data() {
    QTest::addColumn<bool>("print");
    QTest::newRow("Печать…") << true;
    QTest::newRow("Сохранить… PDF") << false;
  }
  void chainPageShowsOnlyTheChain() {
    QFETCH(bool, print);
    Calculate(3, "25", "60", "101325");
    Form1->ui.N6->trigger();
    Form4->OpenChainFile(kWinterChain);
    QVERIFY(Form4->State() != nullptr);
    const QString path = folder_->filePath(QStringLiteral("chain.pdf"));
    if (print) {
      Form4->SetPrintSetup(std::make_unique<PdfPrintSetup>(path));
      Control<QAction>(Form4, "N2")->trigger();
    } else {
      Form4->SetSaveChooser(std::make_unique<FixedSaveChooser>(path));
      Control<QAction>(Form4, "N3")->trigger();
    }
    const QString text = PdfText(path);
    QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) is needed");
    for (const char* calculation : {"Состояние и построение", "tм =", "tр ="})
      QVERIFY2(!text.contains(QString::fromUtf8(calculation)), calculation);
    const QStringList words = Words(text);
    for (const auto& state : Form4->Chain().chain.states) {
      const QString name = QString::fromStdString(state.name);
      QVERIFY2(words.contains(name), qPrintable(name));
    }
  }

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<ModalGuard> guard_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace idcalc::test

IDCALC_WINDOW_TEST_MAIN(idcalc::test::PagesTest)
#include "pages_test.moc"
