// What the pages and the diagram window show: the chain's page without the calculation's point;
// the legend, the chain's table and crowded points fitted at any screen, scale and page; the
// physical model's default view; the help at F1 in every window.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFragment>
#include <QWheelEvent>
#include <cmath>

#include "diagram/state_point.h"
#include "render/chain_drawing.h"
#include "render/diagram_export.h"
#include "render/diagram_layout.h"
#include "render/diagram_painter.h"
#include "render/legend.h"
#include "tests/ui/help_links.h"
#include "tests/ui/pdf_page.h"
#include "tests/ui/window_test.h"
#include "ui/spravka/spravka.h"

namespace idcalc::test {

namespace {

const QString kWinterChain = QStringLiteral(IDCALC_SOURCE_DIR "/examples/winter.idchain.json");
const QString kAshraeChain =
    QStringLiteral(IDCALC_SOURCE_DIR "/examples/winter-ashrae.idchain.json");

DiagramView* View() {
  return Control<DiagramView>(Form4, "Diagram");
}

// The diagram window filling the screen, as a user with that screen maximises it.
void FillScreen() {
  Form4->setGeometry(Form4->screen()->availableGeometry());
  Form4->Bring();
  QVERIFY(QTest::qWaitForWindowExposed(Form4));
  QCoreApplication::processEvents();
}

// The labels the view's drawing places.
std::vector<render::PlacedLabel> PlacedLabels() {
  DiagramView* view = View();
  QImage image(view->size(), QImage::Format_RGB32);
  QPainter painter(&image);
  std::vector<render::PlacedLabel> placed;
  render::DiagramScene scene = Form4->Scene();
  scene.view = view->View();
  scene.tableRows = 6;
  if (!Control<QAction>(Form4, "N16")->isChecked()) scene.titleBlock.reset();
  render::PaintDiagram(painter, view->Layout(), scene, &placed);
  return placed;
}

// Every state is labelled, and each marker shows: a state hidden under another's marker gets a
// ring around it, clear of it.
void CheckChainDrawn(const render::DiagramLayout& layout, const render::DiagramScene& scene,
                     const std::vector<render::PlacedLabel>& placed) {
  QStringList texts;
  for (const render::PlacedLabel& label : placed) texts << label.text;
  for (const auto& state : scene.chain->chain.states) {
    const QString name = QString::fromStdString(state.name);
    QVERIFY2(texts.contains(name), qPrintable(name + " is not labelled among " + texts.join(" ")));
  }
  const std::vector<render::StateMarker> markers = render::StateMarkers(layout, scene);
  const qreal dot = 0.42 * layout.fontSize();
  for (std::size_t i = 0; i < markers.size(); ++i)
    for (std::size_t j = 0; j < i; ++j) {
      const qreal apart =
          std::hypot(markers[i].at.x() - markers[j].at.x(), markers[i].at.y() - markers[j].at.y());
      // Either far enough apart that each dot shows its own part, or rings of their own sizes.
      QVERIFY2(apart > 0.6 * dot || std::abs(markers[i].radius - markers[j].radius) >= 0.5 * dot,
               qPrintable(QStringLiteral("states %1 and %2").arg(i).arg(j)));
    }
}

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
    delete Form5;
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
#ifdef _WIN32
    if (text.isNull()) QSKIP("pdftotext is Linux's: the Linux build's run reads the pages back");
#endif
    QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) is needed");
    for (const char* calculation : {"Состояние и построение", "tм =", "tр ="})
      QVERIFY2(!text.contains(QString::fromUtf8(calculation)), calculation);
    const QStringList words = Words(text);
    for (const auto& state : Form4->Chain().chain.states) {
      const QString name = QString::fromStdString(state.name);
      QVERIFY2(words.contains(name), qPrintable(name));
    }
  }

  // F1 in each window opens the manual at that window's chapter.
  void f1OpensTheManualAtTheWindowsChapter_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("chapter");
    QTest::newRow("chooser") << "TForm2"
                             << "Выбор пары величин";
    QTest::newRow("calculation") << "TForm1"
                                 << "Окно расчета";
    QTest::newRow("diagram") << "TForm4"
                             << "Окно диаграммы";
  }
  void f1OpensTheManualAtTheWindowsChapter() {
    QFETCH(QString, window);
    QFETCH(QString, chapter);
    QWidget* shown = window == QLatin1String("TForm2")   ? static_cast<QWidget*>(Form2)
                     : window == QLatin1String("TForm1") ? static_cast<QWidget*>(Form1)
                                                         : static_cast<QWidget*>(Form4);
    if (shown == Form1) Form1->Bring();
    if (shown == Form4) Form4->Bring();
    QVERIFY(Activate(shown));
    QVERIFY(Form5 == nullptr);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown, Qt::Key_F1);
    QVERIFY(Form5 != nullptr);
    QVERIFY(Form5->isVisible());
    QCOMPARE(Form5->windowModality(), Qt::NonModal);
    QCOMPARE(Form5->ChapterShown(), chapter);
    QVERIFY(Form5->Browser()->verticalScrollBar()->value() > 0);
    // Escape closes it.
    QVERIFY(Activate(Form5));
    QTest::keyClick(Form5->Browser(), Qt::Key_Escape);
    QVERIFY(!Form5 || !Form5->isVisible());
  }

  // The diagram window's own dialogs take F1 too: over them the help is modal, at their chapter.
  void helpOverTheDiagramsDialogs_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("chapter");
    QTest::newRow("Штамп листа…") << "N17"
                                  << "TitleBlockDialog"
                                  << "Печать и экспорт диаграммы";
    QTest::newRow("Зоны цепочки…") << "NZonesEdit"
                                   << "ZonesDialog"
                                   << "Зона комфорта";
  }
  void helpOverTheDiagramsDialogs() {
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    QFETCH(QString, chapter);
    Qt::WindowModality modality = Qt::NonModal;
    QString shown;
    guard_->OnNext([&](QWidget* window) {
      if (!Activate(window)) return;
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                      Qt::Key_F1);
      if (!Form5) return;
      modality = Form5->windowModality();
      shown = Form5->ChapterShown();
      Form5->close();
    });
    Form4->Bring();
    Control<QAction>(Form4, qPrintable(action))->trigger();
    QCOMPARE(guard_->Take().value(0).objectName, dialog);
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(shown, chapter);
  }

  // The calculation and diagram windows keep their menus in order, "Справка" after them.
  void helpMenuComesLast() {
    for (QMainWindow* window :
         {static_cast<QMainWindow*>(Form1), static_cast<QMainWindow*>(Form4)}) {
      const QList<QAction*> menus = window->menuBar()->actions();
      QCOMPARE(menus.last()->text(), QStringLiteral("&Справка"));
      QCOMPARE(menus.last()->menu()->actions().value(0)->shortcut(),
               QKeySequence(QKeySequence::HelpContents));
    }
    QStringList calculation;
    for (const QAction* menu : Form1->menuBar()->actions()) calculation << menu->text();
    QCOMPARE(calculation, (QStringList{"&Файл", "&Модель", "&Диаграмма", "&Язык / Language",
                                       "&О программе", "&Справка"}));
    QStringList file;
    for (const QAction* item : Form1->ui.N1->actions())
      file << (item->isSeparator() ? QStringLiteral("-") : item->text());
    QCOMPARE(file.value(0), QStringLiteral("&Печать"));
    QCOMPARE(file.last(), QStringLiteral("&Выход"));
  }

  // Over the modal About window the help is modal too, so it can be read; from a window after
  // that it is an ordinary window again.
  void helpOverTheModalAboutWindow() {
    Qt::WindowModality modality = Qt::NonModal;
    QString chapter;
    guard_->OnNext([&](QWidget* about) {
      if (!Activate(about)) return;
      QTest::keyClick(about, Qt::Key_F1);
      if (!Form5) return;
      modality = Form5->windowModality();
      chapter = Form5->ChapterShown();
      Form5->close();
    });
    Form1->Bring();
    Form1->ui.N5->trigger();
    QCOMPARE(guard_->Take().value(0).objectName, QStringLiteral("TForm3"));
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(chapter, QStringLiteral("Окно «О программе»"));
    ShowHelp();
    QCOMPARE(Form5->windowModality(), Qt::NonModal);
    QCOMPARE(Form5->ChapterShown(), QString());
  }

  // The manual is the Russian one for users, each of its pictures shipped with it and shown
  // within the window's width.
  void manualHasItsChaptersAndPictures() {
    const QTextDocument& manual = *ShowHelp()->Browser()->document();
    QStringList headings;
    int pictures = 0;
    for (QTextBlock block = manual.begin(); block.isValid(); block = block.next()) {
      if (block.blockFormat().headingLevel() > 0) headings << block.text().trimmed();
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextImageFormat picture = it.fragment().charFormat().toImageFormat();
        if (!picture.isValid()) continue;
        ++pictures;
        const QImage image(QStringLiteral(":/docs/") + picture.name());
        QVERIFY2(!image.isNull(), qPrintable(picture.name()));
        QVERIFY2(picture.width() <= 720 || image.width() <= 720, qPrintable(picture.name()));
      }
    }
    QVERIFY(pictures >= 8);
    for (const char* chapter : {"Руководство пользователя", "Выбор пары величин", "Окно расчета",
                                "Две модели", "Окно диаграммы", "Цепочки процессов", "Файлы"})
      QVERIFY2(headings.contains(QString::fromUtf8(chapter)), chapter);
  }

  // The Russian manual's links, clicked (the English manual's are in english_test).
  void everyLinkOfTheHelpLeadsToItsPage() {
    FollowEveryLink(ShowHelp()->Browser());
  }

  // At the screen's size (1280 × 1024, 1024 × 768, 1920 × 1080 at scale 2, by the test's run)
  // the diagram window shows its legend whole or scrolls it, entries apart; its table in a
  // readable font with no column cut off; and every state of the chain marked and labelled.
  void diagramWindowFitsTheScreen_data() {
    QTest::addColumn<QString>("chain");
    QTest::newRow("tables") << kWinterChain;
    QTest::newRow("physical") << kAshraeChain;
  }
  void diagramWindowFitsTheScreen() {
    QFETCH(QString, chain);
    Calculate(3, "25", "60", "101325");
    Form1->ui.N6->trigger();
    Form4->OpenChainFile(chain);
    FillScreen();
    DiagramView* view = View();
    const render::DiagramLayout& layout = view->Layout();
    render::DiagramScene scene = Form4->Scene();
    scene.view = view->View();
    scene.tableRows = 6;
    scene.titleBlock.reset();

    const render::LegendFit legend = render::FitLegend(layout, scene, view);
    QVERIFY(legend.font >= 0.9 * layout.leastFont() - 1e-9);
    for (std::size_t i = 1; i < legend.boxes.size(); ++i)
      QVERIFY2(legend.boxes[i].top() >= legend.boxes[i - 1].bottom(),
               qPrintable(QString::number(i)));
    QScrollBar* scroll = view->LegendScrollBar();
    if (legend.overflow > 0) {
      // What does not fit is scrolled to: the bar's end shows the last entry's bottom.
      QVERIFY(scroll->isVisible());
      QVERIFY(scroll->maximum() >= legend.overflow);
      QVERIFY(legend.boxes.back().bottom() - scroll->maximum() <= layout.legend().bottom() + 1);
      QVERIFY(layout.legend().contains(QPointF(layout.legend().center())));
      scroll->setValue(scroll->maximum());
      QWheelEvent wheel(layout.legend().center(), view->mapToGlobal(layout.legend().center()),
                        QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                        false);
      QApplication::sendEvent(view, &wheel);
      QVERIFY(scroll->value() < scroll->maximum());
      QVERIFY(!view->View());  // the wheel over the legend scrolled it, not the diagram
      scroll->setValue(0);
      view->setFocus();
      QTest::keyClick(view, Qt::Key_PageDown);
      QVERIFY(scroll->value() > 0);
    } else {
      QVERIFY(!scroll->isVisible());
      QVERIFY(legend.boxes.back().bottom() <= layout.legend().bottom() + 1);
    }

    QVERIFY(layout.table());
    const render::TableBlock& table = *layout.table();
    QVERIFY2(table.fontSize() >= layout.leastFont() - 1e-9,
             qPrintable(QString::number(table.fontSize())));
    QStringList columns;
    for (const render::TableBlock::Cell& cell : table.Cells(layout.tableArea().topLeft())) {
      columns << cell.text;
      QVERIFY2(QRectF(view->rect()).contains(cell.box), qPrintable(cell.text));
    }
    QVERIFY(columns.contains(QStringLiteral("Вода, кГ/ч")));

    CheckChainDrawn(layout, scene, PlacedLabels());
  }

  // Zoomed away from the state point, the legend's first line (the model) stays clear of the
  // entry under it, on the screen and on the page.
  void legendHeadingClearOfTheFirstEntry() {
    Calculate(3, "25", "60", "101325");
    Form1->ui.N6->trigger();
    FillScreen();
    View()->SetView(render::ViewOfTemperatures(-10, 5, 4));
    render::DiagramScene scene = Form4->Scene();
    const render::DiagramLayout& layout = View()->Layout();
    QVERIFY(!layout.plot().contains(layout.Map(scene.state->at)));
    const render::LegendFit legend = render::FitLegend(layout, scene, View());
    QVERIFY(legend.boxes.size() > 2);
    QVERIFY(legend.boxes[0].bottom() <= legend.boxes[1].top());
    // Drawn: the heading's row and the first entry's row each hold ink of their own.
    QImage image(View()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    View()->render(&image);
    const auto inked = [&](const QRectF& box) {
      int dark = 0;
      for (int y = int(box.top()) + 1; y < int(box.bottom()) - 1; ++y)
        for (int x = int(box.left()); x < int(box.right()) && x < image.width(); ++x)
          if (qGray(image.pixel(x, y)) < 128) ++dark;
      return dark;
    };
    QVERIFY(inked(legend.boxes[0]) > 0);
    // Between the heading and the first entry a blank line of pixels at least.
    const int between = int(std::round((legend.boxes[0].bottom() + legend.boxes[1].top()) / 2));
    int dark = 0;
    for (int x = int(legend.boxes[1].left()); x < int(legend.boxes[1].right()); ++x)
      if (qGray(image.pixel(x, between)) < 128) ++dark;
    QCOMPARE(dark, 0);
  }

  // An A4 page as "Экспорт…" writes it holds the whole legend and table and every state's name.
  void a4PageHoldsTheWholeLegendAndTable_data() {
    QTest::addColumn<QString>("chain");
    QTest::newRow("tables") << kWinterChain;
    QTest::newRow("physical") << kAshraeChain;
  }
  void a4PageHoldsTheWholeLegendAndTable() {
    QFETCH(QString, chain);
    Form4->OpenChainFile(chain);
    const QString path = folder_->filePath(QStringLiteral("page.pdf"));
    Form4->SetSaveChooser(std::make_unique<FixedSaveChooser>(path));
    Control<QAction>(Form4, "N3")->trigger();
    const QString text = PdfText(path);
#ifdef _WIN32
    if (text.isNull()) QSKIP("pdftotext is Linux's: the Linux build's run reads the pages back");
#endif
    QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) is needed");
    QVERIFY2(!text.contains(QStringLiteral("не поместил")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Вода, кГ/ч")));
    QVERIFY(text.simplified().contains(QStringLiteral("Смешение: прямая между смешиваемыми")));
    // The same page drawn as the PNG export draws it: every state labelled, each marker shown.
    render::DiagramScene scene = Form4->Scene();
    QImage image(1754, 1240, QImage::Format_RGB32);
    image.setDotsPerMeterX(5906);  // 150 dpi
    image.setDotsPerMeterY(5906);
    QPainter painter(&image);
    const render::DiagramLayout layout(scene, QRectF(image.rect()), 150);
    std::vector<render::PlacedLabel> placed;
    render::PaintDiagram(painter, layout, scene, &placed);
    CheckChainDrawn(layout, scene, placed);
    QCOMPARE(render::FitLegend(layout, scene, &image).overflow, 0.0);
  }

  // The physical model opens on −30…+40 °C over 0…30 g/kg, or on its chain's states, not on the
  // whole of its span; "Вся диаграмма" shows that.
  void physicalModelDefaultView_data() {
    QTest::addColumn<bool>("chain");
    QTest::newRow("without a chain") << false;
    QTest::newRow("the winter chain from -26 °C") << true;
  }
  void physicalModelDefaultView() {
    QFETCH(bool, chain);
    Control<QAction>(Form1, "NModelAshrae")->trigger();
    Form1->ui.N6->trigger();
    if (chain) Form4->OpenChainFile(kAshraeChain);
    FillScreen();
    QVERIFY(!View()->View());
    render::DiagramScene scene = Form4->Scene();
    QCOMPARE(scene.geometry->model, Model::Ashrae);
    const render::DiagramLayout& layout = View()->Layout();
    const QRectF shown = layout.shown(), whole = layout.whole();
    QVERIFY2(shown.width() < 0.9 * whole.width() || shown.height() < 0.9 * whole.height(),
             "the whole diagram");
    if (chain) {
      QVERIFY(render::StatesOutside(layout, scene).isEmpty());
      // The winter state at -26 °C has room: its d of 0.28 g/kg is a good part of the frame's
      // width.
      QVERIFY(shown.width() < 30);
    } else {
      const QRectF winter = render::ViewOfTemperatures(-30, 40, 30);
      QVERIFY(shown.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(winter));
    }
    Control<QAction>(Form4, "N15")->trigger();  // "Вся диаграмма"
    QCOMPARE(View()->Layout().shown(), View()->Layout().whole());
  }

  // The physical model's isotherms go on into the fog; their labels stay where the air is
  // unsaturated, the whole diagram shown as well as the default view.
  void isothermLabelsStayOutOfTheFog() {
    Control<QAction>(Form1, "NModelAshrae")->trigger();
    Form1->ui.N6->trigger();
    FillScreen();
    for (const bool whole : {false, true}) {
      if (whole) Control<QAction>(Form4, "N15")->trigger();
      const render::DiagramScene scene = Form4->Scene();
      const render::DiagramLayout& layout = View()->Layout();
      int isotherms = 0;
      for (const render::PlacedLabel& label : PlacedLabels()) {
        if (!label.text.endsWith(QStringLiteral(" °С")) || label.text.startsWith(QLatin1Char('t')))
          continue;
        ++isotherms;
        const QPointF dI = layout.inverse().map(label.shape.boundingRect().center());
        const auto at = diagram::ReadAt(*scene.geometry, Fixed4{std::llround(dI.x() * 10000)},
                                        Fixed4{std::llround(dI.y() * 10000)});
        // Above the highest isotherm the diagram reads nothing: no fog either.
        QVERIFY2(!at || (!at->fog && at->F.raw <= 1000000), qPrintable(label.text));
      }
      QVERIFY(isotherms >= 5);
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
