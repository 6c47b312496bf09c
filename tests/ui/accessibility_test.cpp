// The windows as a screen reader sees them through QAccessible: every control the keyboard reaches
// in every window and dialog has a name, the entries are named and described by their labels, and
// the diagram is read with the keyboard.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineF>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>

#include "core/number_text.h"
#include "tests/ui/window_test.h"
#include "ui/document/settings.h"

namespace idcalc::test {

namespace {

// A control a screen-reader user reaches: one that takes the focus, or a menu entry.
bool Reachable(QAccessibleInterface* control) {
  return control->state().focusable || control->role() == QAccessible::MenuItem;
}

// The control's class and designer name, and the nearest named object it is part of when it has
// no name of its own (a combo box's drop-down list).
QString Describe(QAccessibleInterface* control) {
  const QObject* object = control->object();
  if (!object) return QStringLiteral("role %1").arg(int(control->role()));
  QString text =
      QStringLiteral("%1 \"%2\"")
          .arg(QString::fromLatin1(object->metaObject()->className()), object->objectName());
  const QObject* owner = object->parent();
  while (object->objectName().isEmpty() && owner && owner->objectName().isEmpty())
    owner = owner->parent();
  if (object->objectName().isEmpty() && owner)
    text += QStringLiteral(" in \"%1\"").arg(owner->objectName());
  return text;
}

// Walks the accessibility tree of each window it is given and of each window as it is shown, and
// collects every reachable control without a name, and every shown window whose role is not one.
class Walker : public QObject {
 public:
  Walker() { qApp->installEventFilter(this); }
  ~Walker() override { qApp->removeEventFilter(this); }

  // Every window the program has created so far, shown or hidden, menus included.
  void WalkEveryWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) Walk(window);
  }

  QStringList faults;
  QSet<QString> walked;  // the windows' class and object names

 protected:
  // A dialog that exists only while it is open is walked as it opens.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow()) Walk(widget);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Record(const QString& fault) {
    if (!faults.contains(fault)) faults.append(fault);
  }

  void Walk(QWidget* window) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (!root) return;
    const QString name = Describe(root);
    walked.insert(name);
    // A window a screen reader announces as one, not as a panel; menus and drop-downs aside.
    const QAccessible::Role role = root->role();
    if (window->isVisible() && window->windowType() != Qt::Popup && role != QAccessible::Window &&
        role != QAccessible::Dialog && role != QAccessible::AlertMessage)
      Record(name + QStringLiteral(": not a window, role %1").arg(int(role)));
    // A menu keeps Qt's own interface, whose children are its entries.
    if (qobject_cast<QMenu*>(window) && role != QAccessible::PopupMenu)
      Record(name + QStringLiteral(": not a menu, role %1").arg(int(role)));
    Collect(root, name);
  }

  void Collect(QAccessibleInterface* control, const QString& window) {
    if (Reachable(control) && control->text(QAccessible::Name).trimmed().isEmpty()) {
      Record(window + QStringLiteral(": ") + Describe(control));
    }
    for (int i = 0; i < control->childCount(); ++i) {
      if (QAccessibleInterface* child = control->child(i)) Collect(child, window);
    }
  }
};

QAccessibleInterface* Accessible(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

// The objects whose accessible interfaces label the control, as AT-SPI's "labelled-by".
QList<QObject*> LabelledBy(QWidget* control) {
  QList<QObject*> labels;
  for (const auto& [label, relation] : Accessible(control)->relations(QAccessible::Label)) {
    labels.append(label->object());
  }
  return labels;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    SetDecimalSeparator(".");
    QVERIFY(folder_.isValid());
    // The walk through every menu entry chooses the physical model too: each test starts in the
    // default one, whatever ran before it in the same run.
    StoreModel(Model());
    guard_ = std::make_unique<ModalGuard>();
    windows_ = std::make_unique<Windows>();
    files_ = CancelEveryDialog(folder_.filePath(QStringLiteral("cancelled.pdf")));
  }
  void cleanup() {
    guard_->Verify();
    windows_.reset();
    guard_.reset();
  }

  // Every window the program creates, and every dialog it opens from a menu or on an error: each
  // control that takes the focus, and each menu entry, has a non-empty accessible name.
  void everyReachableControlOfEveryWindowIsNamed() {
    Walker walker;
    Form2->show();
    Calculate(3, QStringLiteral("25"), QStringLiteral("60"), QStringLiteral("99000"));
    Form4->Bring();
    walker.WalkEveryWindow();

    // The error box.
    Type(Form1->ui.Edit1, QStringLiteral("x"));
    Form1->ui.Button2->click();
    // A state placed from the keyboard, so that closing the chain asks first.
    QVERIFY(Activate(Form4));
    Control<QPushButton>(Form4, "BtClickPoint")->click();
    Control<DiagramView>(Form4, "Diagram")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Form4->Chain().chain.states.size(), std::size_t(1));
    // Each menu entry of each window once, the dialogs it opens walked as they open.
    QList<QAction*> entries;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      for (QAction* action : window->findChildren<QAction*>()) {
        if (!action->isSeparator() && !action->menu() && !entries.contains(action))
          entries.append(action);
      }
    }
    for (QAction* action : entries) action->trigger();
    // The question before removing a state that others are made from: the shipped chain opened,
    // its changed predecessor given up.
    // (The menu's undo may have left the chain unchanged, when the first question is the
    // removal's.)
    files_->open = QStringLiteral(IDCALC_SOURCE_DIR "/examples/winter.idchain.json");
    guard_->OnNext([](QWidget* box) {
      auto* question = static_cast<QMessageBox*>(box);
      if (QAbstractButton* discard = question->button(QMessageBox::Discard)) discard->click();
    });
    Form4->Bring();
    Control<QAction>(Form4, "N8")->trigger();
    Control<QListWidget>(Form4, "ListChain")->setCurrentRow(2);
    Control<QPushButton>(Form4, "BtRemove")->click();
    walker.WalkEveryWindow();
    const QList<ModalRecord> dialogs = guard_->Take();

    QVERIFY2(walker.faults.isEmpty(), qPrintable(walker.faults.join(QLatin1Char('\n'))));
    // The walk saw what it is meant to see: the four windows, a dialog found through the menu
    // alone, the error box, About, the question before a changed chain is closed and the one
    // before a removal.
    for (const QString& window :
         {QStringLiteral("idcalc::TForm2 \"TForm2\""), QStringLiteral("idcalc::TForm1 \"TForm1\""),
          QStringLiteral("idcalc::TForm3 \"TForm3\""), QStringLiteral("idcalc::TForm4 \"TForm4\""),
          QStringLiteral("QDialog \"TitleBlockDialog\"")}) {
      QVERIFY2(walker.walked.contains(window), qPrintable(window));
    }
    QVERIFY(std::any_of(dialogs.begin(), dialogs.end(), [](const ModalRecord& r) {
      return r.className == QLatin1String("QMessageBox") && r.icon == QMessageBox::Critical;
    }));
    QVERIFY(std::any_of(dialogs.begin(), dialogs.end(),
                        [](const ModalRecord& r) { return r.window == Form3; }));
    QVERIFY(std::any_of(dialogs.begin(), dialogs.end(), [](const ModalRecord& r) {
      return r.className == QLatin1String("QMessageBox") && r.icon == QMessageBox::Question;
    }));
    QVERIFY(std::any_of(dialogs.begin(), dialogs.end(), [](const ModalRecord& r) {
      return r.objectName == QLatin1String("RemoveStateBox");
    }));
  }

  // The diagram read with the keyboard and the accessibility tree alone: its name and states in
  // words, arrow keys moving a drawn cursor whose reading the readout line and the description
  // give, Enter placing a state where it is.
  void diagramIsReadFromTheKeyboard() {
    Form2->show();
    Calculate(3, QStringLiteral("25"), QStringLiteral("60"), QStringLiteral("99000"));
    Form4->Bring();
    QVERIFY(Activate(Form4));
    auto* view = Control<DiagramView>(Form4, "Diagram");
    auto* readout = Control<QLabel>(Form4, "LbReadout");
    QCOMPARE(Accessible(view)->text(QAccessible::Name),
             QStringLiteral("I-d диаграмма, P = 99000 Па"));
    QCOMPARE(Accessible(view)->text(QAccessible::Description),
             QStringLiteral("Расчет: t = 25 °С, d = 12.5821 г/кГ, I = 57.1598 кДж/кГ, F = 60 %, "
                            "tм = 19.8158 °С, tр = 18.084 °С"));
    {
      // The locale's separator, as the drawing writes the numbers.
      const ScopedEnv all("LC_ALL", "ru_RU.UTF-8");
      SendLocaleChange();
      QVERIFY(Accessible(view)
                  ->text(QAccessible::Description)
                  .startsWith(QStringLiteral("Расчет: t = 25 °С, d = 12,5821 г/кГ")));
    }
    SendLocaleChange();
    QCOMPARE(Accessible(view)->role(), QAccessible::Canvas);
    QCOMPARE(Accessible(readout)->text(QAccessible::Name), QStringLiteral("Отсчет"));
    QCOMPARE(Accessible(readout)->role(), QAccessible::Notification);  // read out as it moves
    QVERIFY(!view->CursorPosition());

    view->setFocus();
    QVERIFY(view->hasFocus());
    const QImage without = view->grab().toImage();
    // The first arrow puts the cursor on the calculation's point.
    QTest::keyClick(view, Qt::Key_Up);
    const QRectF frame = view->Layout().plot();
    const QPointF state = view->Layout().Map(Form4->State()->at);
    QVERIFY(view->CursorPosition());
    QVERIFY(QLineF(*view->CursorPosition(), state).length() < 1e-6);
    const QString reading = view->ReadoutText(state);
    QVERIFY2(reading.startsWith(QStringLiteral("t = 25")), qPrintable(reading));
    QCOMPARE(readout->text(), reading);
    QCOMPARE(Accessible(readout)->text(QAccessible::Name), QStringLiteral("Отсчет: ") + reading);
    QVERIFY(Accessible(view)
                ->text(QAccessible::Description)
                .startsWith(QStringLiteral("Курсор: ") +
                            QString(reading).replace(QStringLiteral("    "), QStringLiteral(", ")) +
                            QStringLiteral(". Расчет: ")));
    QVERIFY(view->grab().toImage() != without);  // the cursor is drawn

    // A step is a hundredth of the frame, with Shift a tenth; the frame holds the cursor.
    const struct {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      QPointF step;
    } moves[] = {
        {Qt::Key_Right, Qt::NoModifier, {frame.width() / 100, 0}},
        {Qt::Key_Down, Qt::NoModifier, {0, frame.height() / 100}},
        {Qt::Key_Left, Qt::ShiftModifier, {-frame.width() / 10, 0}},
        {Qt::Key_Up, Qt::ShiftModifier, {0, -frame.height() / 10}},
    };
    for (const auto& move : moves) {
      const QPointF before = *view->CursorPosition();
      QTest::keyClick(view, move.key, move.modifiers);
      QVERIFY(QLineF(*view->CursorPosition(), before + move.step).length() < 1e-6);
      QCOMPARE(readout->text(), view->ReadoutText(*view->CursorPosition()));
    }
    for (int i = 0; i < 12; ++i) QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY(view->CursorPosition()->x() < frame.right());
    QVERIFY(view->CursorPosition()->x() > frame.right() - 1);

    // Enter places a state at the cursor in "Точка по щелчку" mode, and the chain is said too.
    for (int i = 0; i < 5; ++i) QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
    Control<QPushButton>(Form4, "BtClickPoint")->click();
    view->setFocus();
    const auto pair = view->PointerPair(*view->CursorPosition());
    QVERIFY(pair);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(Form4->Chain().chain.states.size(), std::size_t(1));
    QCOMPARE(Form4->Chain().chain.states[0].given()->first, pair->first);
    QCOMPARE(Form4->Chain().chain.states[0].given()->second, pair->second);
    // A refusal of the panel is read out too: a click outside the diagram.
    auto* message = Control<QLabel>(Form4, "LbChainStatus");
    QCOMPARE(Accessible(message)->role(), QAccessible::Notification);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier,
                      view->Layout().plot().topRight().toPoint() + QPoint(-3, 3));
    QVERIFY(Accessible(message)
                ->text(QAccessible::Name)
                .startsWith(QStringLiteral("Сообщение панели: Точка вне диаграммы")));
    QVERIFY2(Accessible(view)
                 ->text(QAccessible::Description)
                 .contains(QStringLiteral("Цепочка: А: t = ")),
             qPrintable(Accessible(view)->text(QAccessible::Description)));

    // A calculation at another pressure than the chain's is said not to be shown.
    Form1->FormShow();
    Calculate(3, QStringLiteral("25"), QStringLiteral("60"), QStringLiteral("101325"));
    const QString description = Accessible(view)->text(QAccessible::Description);
    QVERIFY2(description.contains(
                 QStringLiteral(". Точка расчета при P = 101325 Па не показана. Цепочка: А: t = ")),
             qPrintable(description));
    QCOMPARE(Accessible(view)->text(QAccessible::Name),
             QStringLiteral("I-d диаграмма, P = 99000 Па"));
  }

  // A dialog that refuses its OK says why in a line read out wherever the focus is, named by what
  // it is about once; a question answers, and the chain panel's title bar names its buttons, in
  // the program's words, with Qt's Russian or without it.
  void refusalsAnswersAndPanelButtonsAreInTheProgramsWords() {
    Form2->show();
    Form4->Bring();
    AddGiven(QStringLiteral("А"), 3, QStringLiteral("20"), QStringLiteral("50"));
    QStringList problems;
    const auto refused = [&](QWidget* dialog, const char* line) {
      dialog->findChildren<QDialogButtonBox*>().back()->button(QDialogButtonBox::Ok)->click();
      QVERIFY(dialog->isVisible());
      QAccessibleInterface* said = Accessible(dialog->findChild<QLabel*>(QLatin1String(line)));
      QCOMPARE(said->role(), QAccessible::Notification);
      problems << said->text(QAccessible::Name);
    };
    guard_->OnNext([&](QWidget* dialog) {
      dialog->findChild<QLineEdit*>(QStringLiteral("EdProject"))->setText(QString(2049, u'Ж'));
      refused(dialog, "LbTitleBlockProblem");
    });
    Control<QAction>(Form4, "N17")->trigger();
    guard_->OnNext([&](QWidget* dialog) {
      dialog->findChild<QPushButton*>(QStringLiteral("BtAddZone"))->click();
      dialog->findChild<QTableWidget*>()->item(0, 1)->setText(QStringLiteral("23"));
      refused(dialog, "LbZonesProblem");
    });
    Control<QAction>(Form4, "NZonesEdit")->trigger();
    QCOMPARE(problems, (QStringList{QStringLiteral("Штамп листа: поле «Проект» длиннее 4096 байт"),
                                    QStringLiteral("Зоны цепочки: Строка 1: t от = 23 °С не ниже "
                                                   "t до = 22 °С")}));

    QStringList answers;
    guard_->OnNext([&](QWidget* box) {
      for (const QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No})
        answers << static_cast<QMessageBox*>(box)->button(b)->text();
    });
    Control<QListWidget>(Form4, "ListChain")->setCurrentRow(0);
    Control<QPushButton>(Form4, "BtAddHeating")->click();
    Retype(Control<QLineEdit>(Form4, "EdHeatingT2"), QStringLiteral("30"));
    Control<QPushButton>(Form4, "BtApply")->click();
    Control<QListWidget>(Form4, "ListChain")->setCurrentRow(0);
    Control<QPushButton>(Form4, "BtRemove")->click();
    QCOMPARE(answers, (QStringList{QStringLiteral("&Да"), QStringLiteral("&Нет")}));
    QCOMPARE(guard_->Take().size(), 3);

    auto* panel = Control<QWidget>(Form4, "DockChain");
    QAccessibleInterface* close =
        Accessible(Control<QAbstractButton>(panel, "qt_dockwidget_closebutton"));
    QCOMPARE(close->role(), QAccessible::Button);
    QCOMPARE(close->text(QAccessible::Name), QStringLiteral("Закрыть панель"));
    QCOMPARE(Accessible(Control<QAbstractButton>(panel, "qt_dockwidget_floatbutton"))
                 ->text(QAccessible::Name),
             QStringLiteral("Открепить панель"));
    QVERIFY(panel->isVisible());
    close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!panel->isVisible());
  }

  // The result is one notification a screen reader reads out after "Расчет": the report and the
  // wet-bulb and dew-point lines; a window set up afresh has none.
  void resultIsReadOutAfterACalculation() {
    Form2->show();
    QLabel* report = Form1->ui.LbResult;
    Calculate(3, QStringLiteral("25"), QStringLiteral("60"), QStringLiteral("99000"));
    QCOMPARE(Accessible(report)->role(), QAccessible::Notification);
    const QString name = Accessible(report)->text(QAccessible::Name);
    QVERIFY2(name.startsWith(QStringLiteral("ТЕМПЕРАТУРА ВОЗДУХА, °C,            t= 25\n")),
             qPrintable(name));
    QVERIFY2(
        name.endsWith(QStringLiteral("\nТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  19.8158"
                                     "\nТЕМПЕРАТУРА ТОЧКИ РОСЫ,°C,          t=  18.084")),
        qPrintable(name));
    QCOMPARE(name.count(QLatin1Char('\n')), 5);
    ChooserButton(1)->click();  // relabelled: entries and report cleared
    QCOMPARE(Accessible(report)->text(QAccessible::Name), QString());
  }

  // The calculation window's entries are named by the captions beside them and described by their
  // units, for each input type, also when the open window is relabelled for another one.
  void entriesAreNamedAndDescribedByTheirLabels_data() {
    QTest::addColumn<int>("inputType");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("firstUnit");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("secondUnit");
    QTest::newRow("d and I") << 1 << QStringLiteral("Влагосодержание") << QStringLiteral("г/кГ")
                             << QStringLiteral("Энтальпия") << QStringLiteral("кДж/кГ");
    QTest::newRow("t and F") << 3 << QStringLiteral("Температура") << QStringLiteral("°С")
                             << QStringLiteral("Относительная влажность") << QStringLiteral("%");
    QTest::newRow("t and wet bulb")
        << 5 << QStringLiteral("Температура воздуха") << QStringLiteral("°С")
        << QStringLiteral("Температура мокрого термометра") << QStringLiteral("°С");
  }
  void entriesAreNamedAndDescribedByTheirLabels() {
    QFETCH(int, inputType);
    QFETCH(QString, first);
    QFETCH(QString, firstUnit);
    QFETCH(QString, second);
    QFETCH(QString, secondUnit);
    Form2->show();
    // Opened for another pair first, then relabelled while open.
    ChooserButton(inputType % 5 + 1)->click();
    ChooserButton(inputType)->click();
    QCOMPARE(Form1->ShownInputType(), inputType);

    const struct {
      QLineEdit* entry;
      QLabel* caption;
      QString name, description;
    } entries[] = {
        {Form1->ui.Edit1, Form1->ui.LbHeader1, first, firstUnit},
        {Form1->ui.Edit2, Form1->ui.LbHeader2, second, secondUnit},
        {Form1->ui.bar, Form1->ui.Label2, QStringLiteral("Барометрическое давление"),
         QStringLiteral("Па (мм.рт.ст.)")},
    };
    for (const auto& e : entries) {
      QCOMPARE(Accessible(e.entry)->text(QAccessible::Name), e.name);
      QCOMPARE(Accessible(e.entry)->text(QAccessible::Description), e.description);
      QCOMPARE(LabelledBy(e.entry), QList<QObject*>{e.caption});
    }
    // What was typed is the entry's value, apart from its name.
    Type(Form1->ui.Edit1, QStringLiteral("25"));
    QCOMPARE(Accessible(Form1->ui.Edit1)->text(QAccessible::Value), QStringLiteral("25"));
    QCOMPARE(Accessible(Form1->ui.Edit1)->text(QAccessible::Name), first);
  }

 private:
  QTemporaryDir folder_;
  std::unique_ptr<ModalGuard> guard_;
  std::unique_ptr<Windows> windows_;
  FixedChainFiles* files_ = nullptr;
};

}  // namespace idcalc::test

IDCALC_WINDOW_TEST_MAIN(idcalc::test::AccessibilityTest)
#include "accessibility_test.moc"
