// The diagram window's process chain: built by the panel's widgets, refusals, removal, a state
// placed by a click, open, save and CSV through the menu, the pressure it shares with the
// calculation, and the chain in what the window saves and idcalc-diagram draws.
#include <sys/stat.h>
#include <unistd.h>

#include <QDate>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "core/number_text.h"
#include "process/chain_file.h"
#include "process/table.h"
#include "tests/diagram/typed.h"
#include "tests/ui/pdf_page.h"
#include "tests/ui/window_test.h"

namespace idcalc::test {

namespace {

const QString kWinterChain = QStringLiteral(IDCALC_SOURCE_DIR "/examples/winter.idchain.json");

QByteArray Slurp(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// The shipped winter chain, as the process library opens it.
process::Document WinterChain() {
  process::Document doc = process::NewDocument();
  const auto error = process::OpenChainFile(QFile::encodeName(kWinterChain).toStdString(), doc);
  if (error) qFatal("%s", error->what());
  return doc;
}

std::string TableText(const process::Document& doc) {
  return process::TableText(process::BuildTable(doc.chain, doc.calculated, DecimalSeparator()));
}

std::string ChainJson() {
  return process::ChainToJson(Form4->Chain().chain);
}

}  // namespace

class ChainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // "Сохранить" writes into the file a chain was opened from: no test may save over the shipped
  // example that way.
  void initTestCase() { shipped_ = Slurp(kWinterChain); }
  void cleanupTestCase() { QCOMPARE(Slurp(kWinterChain), shipped_); }

  void init() {
    SetDecimalSeparator(".");
    QVERIFY(folder_.isValid());
    guard_ = std::make_unique<ModalGuard>();
    windows_ = std::make_unique<Windows>();
    auto files = std::make_unique<FixedChainFiles>();
    files_ = files.get();
    Form4->SetChainFiles(std::move(files));
    Form2->show();
    Form4->Bring();
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
  }
  void cleanup() {
    guard_->Verify();
    windows_.reset();
    guard_.reset();
  }

  void winterChainBuiltByTheWidgetsGivesTheShippedTable() {
    Calculate(3, "25", "60", "101325");
    const AirState calculated = airState;
    AddGiven(QStringLiteral("Н"), 3, "-15", "80");
    AddGiven(QStringLiteral("В"), 3, "22", "40");
    Select(0);
    Control<QPushButton>(Form4, "BtAddMixing")->click();
    Retype(Control<QLineEdit>(Form4, "EdName"), QStringLiteral("С"));
    Control<QComboBox>(Form4, "CbMixingWith")->setCurrentIndex(1);
    Type(Control<QLineEdit>(Form4, "EdMixingFlowFrom"), "3000");
    Type(Control<QLineEdit>(Form4, "EdMixingFlowWith"), "7000");
    QTest::keyClick(Control<QLineEdit>(Form4, "EdMixingFlowWith"),
                    Qt::Key_Return);  // Enter adds, as the button
    // Each new state is selected: the next process starts from it.
    Control<QPushButton>(Form4, "BtAddHeating")->click();
    Retype(Control<QLineEdit>(Form4, "EdName"), QStringLiteral("К"));
    Type(Control<QLineEdit>(Form4, "EdHeatingT2"), "22");
    Control<QPushButton>(Form4, "BtApply")->click();
    Control<QPushButton>(Form4, "BtAddSteam")->click();
    Retype(Control<QLineEdit>(Form4, "EdName"), QStringLiteral("П"));
    Control<QComboBox>(Form4, "CbSteamUntil")->setCurrentIndex(1);  // to F₂
    Type(Control<QLineEdit>(Form4, "EdSteamValue"), "40");
    Control<QPushButton>(Form4, "BtApply")->click();

    QCOMPARE(Control<QLabel>(Form4, "LbChainStatus")->text(), QString());
    const process::Document shipped = WinterChain();
    QCOMPARE(ChainJson(), process::ChainToJson(shipped.chain));
    QCOMPARE(process::TableText(Form4->ChainTable()), TableText(shipped));
    QCOMPARE(Control<QListWidget>(Form4, "ListChain")->count(), 5);
    QCOMPARE(Control<QListWidget>(Form4, "ListChain")->item(2)->text(),
             QStringLiteral("С — Смешение из Н + В: G₁ = 3000 кГ/ч; G₂ = 7000 кГ/ч"));
    QVERIFY(Form4->Scene().chain == &Form4->Chain());
    QVERIFY(Form4->isWindowModified());
    // The chain calculates beside the calculation window, whose state stays as it left it.
    QVERIFY(diagram::SameState(airState, calculated));
    QVERIFY(Form4->State() != nullptr);
  }

  void aRefusalIsShownAndChangesNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("dry cooling below the dew point")
        << "heating"
        << "2" << QStringLiteral("ниже точки росы: охлаждение с осушением");
    QTest::newRow("not a number") << "heating"
                                  << "2x" << QStringLiteral("t₂: «2x» — не число");
    QTest::newRow("nothing typed") << "heating"
                                   << "" << QStringLiteral("t₂: введите число");
    QTest::newRow("a name taken") << "name" << QStringLiteral("Н")
                                  << QStringLiteral("имя «Н» уже занято");
    QTest::newRow("bypass factor 1") << "coil"
                                     << "1" << QStringLiteral("BF = 1 вне диапазона 0 ≤ BF < 1");
    QTest::newRow("air flow out of range") << "flow"
                                           << "-5" << QStringLiteral("вне диапазона");
    QTest::newRow("pressure off the diagram")
        << "pressure"
        << "20000000" << QStringLiteral("вне диапазона I-d диаграммы");
  }
  void aRefusalIsShownAndChangesNothing() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    Open(kWinterChain);
    const std::string chain = ChainJson();
    const std::string table = process::TableText(Form4->ChainTable());
    Select(3);  // К: 22 °C, dew point 5.93 °C
    if (field == "flow" || field == "pressure") {
      QLineEdit* edit = field == "flow" ? Control<QLineEdit>(Form4, "EdFlow")
                                        : Control<QLineEdit>(Form4, "EdChainBar");
      const QString before = edit->text();
      Retype(edit, text);
      QTest::keyClick(edit, Qt::Key_Return);
      QCOMPARE(edit->text(), before);  // the field shows the chain's value again
    } else if (field == "coil") {
      Control<QPushButton>(Form4, "BtAddCoil")->click();
      Type(Control<QLineEdit>(Form4, "EdCoilAdp"), "5");
      Type(Control<QLineEdit>(Form4, "EdCoilBypass"), text);
      Control<QPushButton>(Form4, "BtApply")->click();
    } else {
      Control<QPushButton>(Form4, "BtAddHeating")->click();
      if (field == "name") {
        Retype(Control<QLineEdit>(Form4, "EdName"), text);
        Type(Control<QLineEdit>(Form4, "EdHeatingT2"), "30");
      } else {
        Type(Control<QLineEdit>(Form4, "EdHeatingT2"), text);
      }
      Control<QPushButton>(Form4, "BtApply")->click();
      QVERIFY(Control<QPushButton>(Form4, "BtCancel")
                  ->isVisible());  // still adding: the entry can be mended
    }
    QVERIFY2(Control<QLabel>(Form4, "LbChainStatus")->text().contains(message),
             qPrintable(Control<QLabel>(Form4, "LbChainStatus")->text()));
    QCOMPARE(TextColour(Control<QLabel>(Form4, "LbChainStatus")), QColor(183, 28, 28));
    QCOMPARE(ChainJson(), chain);
    QCOMPARE(process::TableText(Form4->ChainTable()), table);
    QVERIFY(!Form4->isWindowModified());
  }

  // On a window too low for the whole panel, a refusal scrolls into view: the message sits below
  // the fields, where the panel's scroll area had hidden it.
  void aRefusalIsScrolledIntoView() {
    Open(kWinterChain);
    Form4->resize(1100, 560);
    QTest::qWait(20);
    auto* scroll = Control<QScrollArea>(Form4, "ScrollChain");
    auto* message = Control<QLabel>(Form4, "LbChainStatus");
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    Select(3);
    scroll->verticalScrollBar()->setValue(0);
    QLineEdit* t2 = Control<QLineEdit>(Form4, "EdHeatingT2");
    Retype(t2, "300");
    QTest::keyClick(t2, Qt::Key_Return);
    QVERIFY(!message->text().isEmpty());
    QCoreApplication::processEvents();
    const QRect at(message->mapTo(scroll->viewport(), QPoint(0, 0)), message->size());
    QVERIFY2(scroll->viewport()->rect().contains(at),
             qPrintable(QStringLiteral("message at %1..%2 of %3")
                            .arg(at.top())
                            .arg(at.bottom())
                            .arg(scroll->viewport()->height())));
    QVERIFY(t2->hasFocus());  // the entry stays where it can be mended
  }

  void editingAStateRecalculatesWhatIsMadeFromIt() {
    Open(kWinterChain);
    Select(0);  // Н, given as t and F
    QCOMPARE(Control<QLineEdit>(Form4, "EdFirst")->text(), QStringLiteral("-15"));
    Retype(Control<QLineEdit>(Form4, "EdFirst"), "-12");
    Control<QPushButton>(Form4, "BtApply")->click();
    QCOMPARE(Control<QLabel>(Form4, "LbChainStatus")->text(), QString());
    process::Document expected = WinterChain();
    std::get<process::Given>(expected.chain.states[0].source).first = Fixed4{-120000};
    QVERIFY(!process::Commit(expected, expected.chain));
    QCOMPARE(process::TableText(Form4->ChainTable()), TableText(expected));
    // A process's start is one of the states above it.
    Select(3);
    QCOMPARE(Control<QComboBox>(Form4, "CbFrom")->count(), 3);
    QCOMPARE(Control<QComboBox>(Form4, "CbFrom")->currentText(), QStringLiteral("С"));
  }

  void removingAsksFirstWhenOtherStatesAreMadeFromIt() {
    Open(kWinterChain);
    Select(2);                        // С: К and П are made from it
    guard_->OnNext([](QWidget*) {});  // closed: the answer is no
    Control<QPushButton>(Form4, "BtRemove")->click();
    QList<ModalRecord> boxes = guard_->Take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].objectName, QStringLiteral("RemoveStateBox"));
    QVERIFY2(boxes[0].text.contains(QStringLiteral("К, П")), qPrintable(boxes[0].text));
    QCOMPARE(Form4->Chain().chain.states.size(), std::size_t(5));

    guard_->OnNext(
        [](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
    Control<QPushButton>(Form4, "BtRemove")->click();
    QCOMPARE(guard_->Take().size(), 1);
    QCOMPARE(Form4->Chain().chain.states.size(), std::size_t(2));
    Select(1);  // В: nothing is made from it now, so no question
    Control<QPushButton>(Form4, "BtRemove")->click();
    QCOMPARE(Form4->Chain().chain.states.size(), std::size_t(1));
  }

  void aClickPlacesAStateOnlyInItsMode() {
    Form4->resize(1200, 800);
    QTest::qWait(0);
    DiagramView* view = Control<DiagramView>(Form4, "Diagram");
    const QPoint at = view->Layout().Map(8, 30).toPoint();
    // The pointer's d and I to 0.01, as the readout rounds them.
    const QPointF dI = view->Layout().inverse().map(QPointF(at));
    const Fixed4 d{std::llround(dI.x() * 100) * 100}, I{std::llround(dI.y() * 100) * 100};
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(Form4->Chain().chain.states.empty());

    Control<QPushButton>(Form4, "BtClickPoint")->click();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(Form4->Chain().chain.states.size(), std::size_t(1));
    const process::ChainState& state = Form4->Chain().chain.states[0];
    QCOMPARE(state.name, std::string("А"));  // Cyrillic; given as input type 1
    QCOMPARE(state.given()->inputType, 1);
    QCOMPARE(state.given()->first, d);
    QCOMPARE(state.given()->second, I);
    const idcalc::Reading r = Form4->Chain().calculated.states[0].reading;
    QVERIFY(diagram::Typed(1, d, I, Form4->Geometry().barInput));
    QCOMPARE(r.t, airState.airTemp);
    QCOMPARE(r.F, airState.humidity);
    QCOMPARE(Control<QListWidget>(Form4, "ListChain")->currentRow(), 0);

    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier,
                      view->Layout().plot().topRight().toPoint() + QPoint(-3, 3));  // fog, far
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));          // the title
    QCOMPARE(Form4->Chain().chain.states.size(), std::size_t(1));
    QVERIFY(Control<QLabel>(Form4, "LbChainStatus")
                ->text()
                .startsWith(QStringLiteral("Точка вне диаграммы")));
  }

  void openSaveRoundTrip() {
    Open(kWinterChain);
    QCOMPARE(process::TableText(Form4->ChainTable()), TableText(WinterChain()));
    QVERIFY(Form4->windowTitle().contains(QStringLiteral("winter.idchain.json")));
    const QString saved = folder_.filePath(QStringLiteral("saved.json"));
    files_->chain = saved;
    Control<QAction>(Form4, "ActSaveAs")->trigger();
    QCOMPARE(files_->offered.last(), QFileInfo(kWinterChain).dir().filePath("winter.idchain.json"));
    QCOMPARE(Slurp(saved), Slurp(kWinterChain));  // the shipped file is what saving writes
    QVERIFY(!Form4->isWindowModified());

    Control<QAction>(Form4, "N7")->trigger();  // saved, so closed without a question
    QVERIFY(Form4->Chain().chain.states.empty());
    Open(saved);
    QCOMPARE(ChainJson(), process::ChainToJson(WinterChain().chain));
  }

  void theTitleBlockIsTypedKeptInTheFileAndOnThePagesOnly() {
    Open(kWinterChain);
    // Pages carry a block from the start, dated today; the screen shows none.
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    QVERIFY(Form4->Scene().titleBlock);
    QCOMPARE(QString::fromStdString(Form4->Scene().titleBlock->date), today);
    DiagramView* view = Control<DiagramView>(Form4, "Diagram");
    QVERIFY(view->Layout().titleBlock().isEmpty());

    guard_->OnNext([](QWidget* dialog) {
      QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("EdDate"))->text(),
               QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
      dialog->findChild<QLineEdit*>(QStringLiteral("EdProject"))->setText(QStringLiteral("ЖК"));
      dialog->findChild<QLineEdit*>(QStringLiteral("EdAuthor"))->setText(QStringLiteral("Петров"));
      static_cast<QDialog*>(dialog)->accept();
    });
    Control<QAction>(Form4, "N17")->trigger();
    QCOMPARE(guard_->Take().size(), 1);
    QVERIFY(Form4->isWindowModified());
    QCOMPARE(Form4->Chain().chain.titleBlock->project, std::string("ЖК"));
    QCOMPARE(Form4->Scene().titleBlock->author, std::string("Петров"));
    QCOMPARE(QString::fromStdString(Form4->Chain().chain.titleBlock->date), today);
    // "Штамп на экране" shows it in the window too, clear of the frame and the table.
    Control<QAction>(Form4, "N16")->trigger();
    const QRectF block = view->Layout().titleBlock();
    QVERIFY(!block.isEmpty());
    QVERIFY(QRectF(view->rect()).contains(block));
    QVERIFY(!block.intersects(view->Layout().plot()));
    QVERIFY(!block.intersects(view->Layout().tableArea()));
    Control<QAction>(Form4, "N16")->trigger();
    QVERIFY(view->Layout().titleBlock().isEmpty());

    // Saved with the chain, and opened again as typed.
    const QString saved = folder_.filePath(QStringLiteral("titled.json"));
    files_->chain = saved;
    Control<QAction>(Form4, "ActSaveAs")->trigger();
    QVERIFY(Slurp(saved).contains("\"titleBlock\":{\"project\":\"ЖК\""));
    Control<QAction>(Form4, "N7")->trigger();
    QVERIFY(!Form4->Chain().chain.titleBlock);
    Open(saved);
    QCOMPARE(Form4->Chain().chain.titleBlock->author, std::string("Петров"));
    // Cancelling the dialog changes nothing.
    guard_->OnNext([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    Control<QAction>(Form4, "N17")->trigger();
    QCOMPARE(guard_->Take().size(), 1);
    QVERIFY(!Form4->isWindowModified());
  }

  void thePanelsLayoutRecoversAfterAnyResize() {
    Open(kWinterChain);
    const auto allShown = [] {
      auto* scroll = Control<QScrollArea>(Form4, "ScrollChain");
      const QRect viewport = scroll->viewport()->rect();
      for (QPushButton* button : Form4->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(Form4) || !scroll->isAncestorOf(button)) continue;
        const QRect at(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size());
        if (!viewport.contains(at.topLeft()) || at.right() > viewport.right())
          return button->text();
      }
      return QString();
    };
    QCOMPARE(allShown(), QString());
    Form4->resize(Form4->minimumSizeHint());
    QTest::qWait(20);
    Form4->resize(1300, 800);
    QTest::qWait(20);
    QCOMPARE(allShown(), QString());
  }

  void aChangedChainIsClosedOnlyWhenTheUserSays() {
    Open(kWinterChain);
    Select(4);
    Control<QPushButton>(Form4, "BtRemove")->click();
    const std::string changed = ChainJson();
    guard_->OnNext([](QWidget*) {});  // closed: cancel
    Control<QAction>(Form4, "N7")->trigger();
    QCOMPARE(guard_->Take().size(), 1);
    QCOMPARE(ChainJson(), changed);
    guard_->OnNext([](QWidget* box) {
      static_cast<QMessageBox*>(box)->button(QMessageBox::Discard)->click();
    });
    Control<QAction>(Form4, "N7")->trigger();
    QCOMPARE(guard_->Take().size(), 1);
    QVERIFY(Form4->Chain().chain.states.empty());
  }

  void aFileThatIsNotAChainIsRefusedAndTheOpenOneKept_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    const QByteArray winter = Slurp(kWinterChain);
    QTest::newRow("truncated") << winter.left(120) << QStringLiteral("строка");
    QTest::newRow("another format")
        << QByteArray(R"({"format":"idcalc-table","version":1})") << QStringLiteral("format");
    QTest::newRow("a process that refuses")
        << QByteArray(winter).replace(R"("t2":22)", R"("t2":-20)")
        << QStringLiteral("ниже точки росы");
    QTest::newRow("no such file") << QByteArray() << QStringLiteral("missing.json");
  }
  void aFileThatIsNotAChainIsRefusedAndTheOpenOneKept() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    Open(kWinterChain);
    const std::string before = ChainJson();
    const QString title = Form4->windowTitle();
    QString path = folder_.filePath(QStringLiteral("missing.json"));
    if (!content.isEmpty()) {
      path = folder_.filePath(QStringLiteral("bad.json"));
      Write(path, content);
    }
    files_->open = path;
    guard_->OnNext([](QWidget*) {});
    Control<QAction>(Form4, "N8")->trigger();
    const QList<ModalRecord> boxes = guard_->Take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QVERIFY2(boxes[0].text.contains(message), qPrintable(boxes[0].text));
    QCOMPARE(ChainJson(), before);
    QCOMPARE(Form4->windowTitle(), title);
  }

  // The chain and its table are written under the one rule for files: a read-only file or a FIFO
  // is refused with the reason and left as it was; opening a FIFO is refused at once.
  void aFileThatCannotBeReplacedIsRefusedWithTheReason_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<QString>("reason");
    QTest::newRow("chain over a read-only file")
        << "ActSaveAs" << false << "файл только для чтения";
    QTest::newRow("chain over a FIFO") << "ActSaveAs" << true << "это не обычный файл";
    QTest::newRow("CSV over a read-only file") << "N10" << false << "файл только для чтения";
    QTest::newRow("CSV over a FIFO") << "N10" << true << "это не обычный файл";
  }
  void aFileThatCannotBeReplacedIsRefusedWithTheReason() {
    QFETCH(QString, action);
    QFETCH(bool, fifo);
    QFETCH(QString, reason);
    Open(kWinterChain);
    const QTemporaryDir folder;  // the target alone in it
    const QString path = folder.filePath(QStringLiteral("target"));
    const QByteArray local = QFile::encodeName(path);
    if (fifo) {
      QCOMPARE(::mkfifo(local.constData(), 0644), 0);
    } else {
      Write(path, "old");
      QCOMPARE(::chmod(local.constData(), 0444), 0);
    }
    files_->chain = files_->csv = path;
    guard_->OnNext([](QWidget*) {});
    ::alarm(10);  // a writer that waited on the FIFO would end the test here
    Control<QAction>(Form4, action.toLatin1().constData())->trigger();
    ::alarm(0);
    const QList<ModalRecord> boxes = guard_->Take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Не удалось записать файл «%1»: %2.").arg(path, reason));
    QCOMPARE(QDir(folder.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("target")});
    if (fifo) {
      QVERIFY(!QFileInfo(path).isFile());
      // And as the chain to open: refused at once, never waited on.
      files_->open = path;
      guard_->OnNext([](QWidget*) {});
      ::alarm(10);
      Control<QAction>(Form4, "N8")->trigger();
      ::alarm(0);
      const QList<ModalRecord> refused = guard_->Take();
      QCOMPARE(refused.size(), 1);
      QCOMPARE(refused[0].text, QStringLiteral("«%1» — не обычный файл.").arg(path));
    } else {
      QCOMPARE(Slurp(path), QByteArray("old"));
    }
  }

  void tableExportsAsCsvForTheLocale_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<char>("field");
    QTest::newRow("full stop") << "." << ',';
    QTest::newRow("comma") << "," << ';';
  }
  void tableExportsAsCsvForTheLocale() {
    QFETCH(QString, separator);
    QFETCH(char, field);
    SetDecimalSeparator(separator.toStdString());
    Open(kWinterChain);
    files_->csv = folder_.filePath(QStringLiteral("table.csv"));
    Control<QAction>(Form4, "N10")->trigger();
    QCOMPARE(files_->offered.last(), QFileInfo(kWinterChain).dir().filePath("winter.csv"));
    const QByteArray csv = Slurp(files_->csv);
    const process::Document doc = WinterChain();
    const std::string expected =
        process::TableCsv(process::BuildTable(doc.chain, doc.calculated, separator.toStdString()),
                          separator.toStdString());
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(csv.mid(3).toStdString(), expected);
    QVERIFY(csv.contains(QByteArray("-12") + separator.toLatin1() + "6621" + field));
  }

  void anEmptyChainFollowsTheCalculationAndAFullOneHoldsTheDiagram() {
    Calculate(3, "25", "60", "99000");
    QCOMPARE(Control<QLineEdit>(Form4, "EdChainBar")->text(), QStringLiteral("99000"));
    QVERIFY(Form4->State() != nullptr);
    Open(kWinterChain);  // at 101325 Pa
    QCOMPARE(Fixed4ToText(Form4->Geometry().pressure), std::string("101325"));
    QVERIFY(Form4->State() == nullptr);
    QCOMPARE(Fixed4ToText(*Form4->Scene().hiddenStateBarInput), std::string("99000"));
    // Another calculation leaves the chain's pressure.
    Form1->ui.Edit1->clear();
    Form1->ui.Edit2->clear();
    Form1->ui.bar->clear();
    Calculate(3, "20", "50", "99000");
    QCOMPARE(Fixed4ToText(Form4->Geometry().pressure), std::string("101325"));
    // A new chain takes the last calculation's pressure, and the point is drawn again.
    Control<QAction>(Form4, "N7")->trigger();
    QCOMPARE(Fixed4ToText(Form4->Chain().chain.barInput), std::string("99000"));
    QVERIFY(Form4->State() != nullptr);
    QVERIFY(!Form4->Scene().hiddenStateBarInput);
  }

  void savedDiagramHoldsTheChain_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("SVG") << "chain.svg";
    QTest::newRow("PDF") << "chain.pdf";
    QTest::newRow("JSON") << "chain.json";
  }
  void savedDiagramHoldsTheChain() {
    QFETCH(QString, name);
    Open(kWinterChain);
    const QString path = folder_.filePath(name);
    Form4->SetSaveChooser(std::make_unique<FixedSaveChooser>(path));
    Control<QAction>(Form4, "N3")->trigger();
    const QByteArray bytes = Slurp(path);
    if (name.endsWith(".svg")) {
      QStringList texts;
      QXmlStreamReader xml(bytes);
      while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
          texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
      QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
      // Each state's label on the diagram, and again in the table.
      for (const QString state : {"Н", "В", "С", "К", "П"})
        QVERIFY2(texts.count(state) >= 2, qPrintable(state));
      // Qt writes a text in runs of one script each.
      const QString all = texts.join(QString());
      QVERIFY(all.contains(QStringLiteral("Цепочка процессов: P = 101325 Па; G = 10000 кГ/ч")));
      QVERIFY(all.contains(QStringLiteral("Паровое увлажнение")));
    } else if (name.endsWith(".pdf")) {
      QCOMPARE(PdfPageCount(bytes), 1);
    } else {
      const process::Document doc = WinterChain();
      const QJsonObject json = QJsonDocument::fromJson(bytes).object();
      QCOMPARE(json.value("chain").toObject(),
               QJsonDocument::fromJson(
                   QByteArray::fromStdString(process::TableJson(doc.chain, doc.calculated)))
                   .object());
      QCOMPARE(json.value("lines").toArray().size(),
               int(Form4->Geometry().lines.size() + Form4->Geometry().rays.size()));
    }
  }

  void commandLineDrawsTheChainAsTheWindowDoes() {
    Open(kWinterChain);
    const QString window = folder_.filePath(QStringLiteral("window.png"));
    Form4->SetSaveChooser(std::make_unique<FixedSaveChooser>(window));
    Control<QAction>(Form4, "N3")->trigger();
    const QString drawn = folder_.filePath(QStringLiteral("cli.png"));
    QProcess cli;
    cli.start(QStringLiteral(IDCALC_DIAGRAM),
              {"--lang", "ru", "--decimal-separator", ".", "--chain", kWinterChain, drawn});
    QVERIFY(cli.waitForFinished());
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(QImage(drawn), QImage(window));

    // An invalid chain file: status 1 and the message; --chain takes the output file alone.
    const QString bad = folder_.filePath(QStringLiteral("bad.json"));
    Write(bad, "{");
    cli.start(QStringLiteral(IDCALC_DIAGRAM), {"--chain", bad, drawn + ".svg"});
    QVERIFY(cli.waitForFinished());
    QCOMPARE(cli.exitCode(), 1);
    QVERIFY(QString::fromUtf8(cli.readAllStandardError()).contains(QStringLiteral("bad.json")));
    QVERIFY(!QFile::exists(drawn + ".svg"));
    cli.start(QStringLiteral(IDCALC_DIAGRAM), {"--chain", kWinterChain, drawn, "101325"});
    QVERIFY(cli.waitForFinished());
    QCOMPARE(cli.exitCode(), 2);
  }

 private:
  void Open(const QString& path) {
    files_->open = path;
    Control<QAction>(Form4, "N8")->trigger();
  }

  QTemporaryDir folder_;
  QByteArray shipped_;
  std::unique_ptr<ModalGuard> guard_;
  std::unique_ptr<Windows> windows_;
  FixedChainFiles* files_ = nullptr;
};

}  // namespace idcalc::test

IDCALC_WINDOW_TEST_MAIN(idcalc::test::ChainWindowTest)
#include "chain_window_test.moc"
