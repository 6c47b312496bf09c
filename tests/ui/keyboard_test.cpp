// The windows driven from the keyboard alone: focus as they open, Enter, the tab order, menu
// mnemonics, Esc, and the keypad's decimal key.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <cmath>

#include "core/air_state.h"
#include "core/number_text.h"
#include "process/chain_file.h"
#include "tests/ui/window_test.h"

namespace idcalc::test {

namespace {

// The Cyrillic letters of the mnemonics, as Qt names their keys: by the capital's code.
constexpr auto kKeyEf = static_cast<Qt::Key>(0x0424);  // Ф, "Файл"
constexpr auto kKeyO = static_cast<Qt::Key>(0x041E);   // О, "О программе"

// A Cyrillic letter with Alt where the focus is, carrying the letter's text as a Russian keyboard
// layout delivers it.
void PressAlt(Qt::Key key, const QString& letter) {
  QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, letter, Qt::AltModifier);
}

QWidget* Focused() {
  return QApplication::focusWidget();
}

// A key pressed and released where the focus is, as the keyboard delivers it.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(Focused(), key, modifiers);
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    SetDecimalSeparator(".");
    guard_ = std::make_unique<ModalGuard>();
    windows_ = std::make_unique<Windows>();
    Form2->show();
    QVERIFY(Activate(Form2));
  }
  void cleanup() {
    guard_->Verify();
    windows_.reset();
    guard_.reset();
  }

  // The chooser opens on the first button of its tab order; Enter, Space and Tab work the focus.
  void chooserKeysPressTheFocusedButton_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("inputType");
    QTest::newRow("Enter on the first button") << 0 << int{Qt::Key_Return} << 4;
    QTest::newRow("keypad Enter") << 0 << int{Qt::Key_Enter} << 4;
    QTest::newRow("Space") << 0 << int{Qt::Key_Space} << 4;
    QTest::newRow("Tab, Enter") << 1 << int{Qt::Key_Return} << 5;
    QTest::newRow("past Выход to the left panel") << 3 << int{Qt::Key_Return} << 1;
    QTest::newRow("last button") << 5 << int{Qt::Key_Return} << 3;
  }
  void chooserKeysPressTheFocusedButton() {
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(int, inputType);
    QCOMPARE(Focused(), Form2->ui.Button4);
    for (int i = 0; i < tabs; ++i) Press(Qt::Key_Tab);
    Press(static_cast<Qt::Key>(key));
    QVERIFY(Form1->isVisible());
    QCOMPARE(airState.inputType, inputType);
  }

  void enterOnChooserExitEndsIt() {
    for (int i = 0; i < 2; ++i) Press(Qt::Key_Tab);
    QCOMPARE(Focused(), Form2->ui.Button6);
    Press(Qt::Key_Return);
    QVERIFY(!Form2->isVisible());
  }

  // The focused button is drawn with its focus frame as soon as the window opens, not only
  // after a Tab: it looks different from itself unfocused.
  void chooserShowsWhichButtonHasTheFocus() {
    QCOMPARE(Focused(), Form2->ui.Button4);
    const QImage focused = Form2->ui.Button4->grab().toImage();
    Press(Qt::Key_Tab);
    QCOMPARE(Focused(), Form2->ui.Button5);
    QVERIFY(Form2->ui.Button4->grab().toImage() != focused);
  }

  // Each time the calculation window opens, or is set up for another pair, typing goes into the
  // first entry.
  void firstEntryTakesTheTyping_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("first opening") << "first";
    QTest::newRow("opened again after Выход") << "again";
    QTest::newRow("another pair while open") << "relabelled";
  }
  void firstEntryTakesTheTyping() {
    QFETCH(QString, how);
    Press(Qt::Key_Return);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    if (how == QLatin1String("again")) {
      Form1->ui.bar->setFocus();
      Form1->ui.Button1->click();
      QVERIFY(Activate(Form2));
      Form2->ui.Button3->click();
    } else if (how == QLatin1String("relabelled")) {
      Form1->ui.bar->setFocus();
      Form2->ui.Button3->click();
    }
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QCOMPARE(Focused(), Form1->ui.Edit1);
    QTest::keyClicks(Focused(), QStringLiteral("25"));
    QCOMPARE(Form1->ui.Edit1->text(), QStringLiteral("25"));
  }

  // Tab goes through the controls in their order: "Выход", the two entries, "Расчет" when it is
  // enabled, the pressure, "Печать".
  void tabOrderOfTheCalculationWindow_data() {
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Расчет disabled, skipped")
        << false << QStringList{"Edit2", "bar", "Button3", "Button1", "Edit1"};
    QTest::newRow("Расчет enabled")
        << true << QStringList{"Edit2", "Button2", "bar", "Button3", "Button1", "Edit1"};
  }
  void tabOrderOfTheCalculationWindow() {
    QFETCH(bool, filled);
    QFETCH(QStringList, order);
    Press(Qt::Key_Return);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    if (filled) {
      for (QLineEdit* entry : {Form1->ui.Edit1, Form1->ui.Edit2, Form1->ui.bar}) {
        Type(entry, QStringLiteral("1"));
      }
    }
    QCOMPARE(Focused(), Form1->ui.Edit1);
    QStringList visited;
    for (qsizetype i = 0; i < order.size(); ++i) {
      Press(Qt::Key_Tab);
      visited << Focused()->objectName();
    }
    QCOMPARE(visited, order);
  }

  // Enter in any entry presses "Расчет", the default button.
  void enterInAnEntryCalculates_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("key");
    QTest::newRow("Return in Edit1") << "Edit1" << int{Qt::Key_Return};
    QTest::newRow("Return in Edit2") << "Edit2" << int{Qt::Key_Return};
    QTest::newRow("Return in bar") << "bar" << int{Qt::Key_Return};
    QTest::newRow("keypad Enter in bar") << "bar" << int{Qt::Key_Enter};
  }
  void enterInAnEntryCalculates() {
    QFETCH(QString, entry);
    QFETCH(int, key);
    Form2->ui.Button3->click();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Type(Form1->ui.Edit1, QStringLiteral("25"));
    Type(Form1->ui.Edit2, QStringLiteral("60"));
    Type(Form1->ui.bar, QStringLiteral("99000"));
    Form1->findChild<QLineEdit*>(entry)->setFocus();
    Press(static_cast<Qt::Key>(key));
    QCOMPARE(Form1->ui.LbResult->text().section(QLatin1Char('\n'), 2, 2),
             QStringLiteral("ЭНТАЛЬПИЯ, кДж/кГ,                       I=  57.1598"));
    QCOMPARE(Form1->ui.Label4->text(),
             QStringLiteral("ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  19.8158"));
  }

  // With "Расчет" disabled, Enter does nothing: no calculation, no error box.
  void enterWithCalculateDisabledDoesNothing() {
    Form2->ui.Button3->click();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Type(Form1->ui.Edit1, QStringLiteral("25"));
    Type(Form1->ui.Edit2, QStringLiteral("60"));
    Press(Qt::Key_Return);
    QVERIFY(Form1->ui.LbResult->text().isEmpty());
    QVERIFY(Form1->ui.Label4->text().isEmpty());
  }

  // Enter on a focused button presses that button, as in a dialog: here "Выход".
  void enterOnAFocusedButtonPressesIt() {
    Form2->ui.Button3->click();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->ui.Button1->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    QVERIFY(!Form1->isVisible());
  }

  // Alt+Ф opens "Файл", whose items have mnemonics of their own; Alt+О opens the About window,
  // which Esc closes.
  void menuMnemonics() {
    Form2->ui.Button3->click();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    PressAlt(kKeyEf, QStringLiteral("ф"));
    QVERIFY(Form1->ui.N1->isVisible());
    QStringList mnemonics;
    for (const QAction* item : Form1->ui.N1->actions()) {
      if (!item->isSeparator()) mnemonics << QKeySequence::mnemonic(item->text()).toString();
    }
    QCOMPARE(mnemonics, (QStringList{"Alt+П", "Alt+С", "Alt+В"}));
    QTest::keyClick(Form1->ui.N1, Qt::Key_Escape);
    QVERIFY(!Form1->ui.N1->isVisible());

    bool closedByEsc = false;
    guard_->OnNext([&](QWidget* window) {
      QTest::keyClick(window, Qt::Key_Escape);
      closedByEsc = !window->isVisible();
    });
    PressAlt(kKeyO, QStringLiteral("о"));
    const QList<ModalRecord> shown = guard_->Take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].window, Form3);
    QVERIFY(closedByEsc);
    QVERIFY(Form1->isVisible());
  }

  // Under a Russian locale the keypad's decimal key types ",", as the numbers are read; the main
  // keyboard's keys type themselves. A keypad whose key gives "," types "." under English.
  void keypadDecimalKeyTypesTheSeparator_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Russian, keypad .")
        << QByteArray("ru_RU.UTF-8") << int{Qt::Key_Period} << true << "7,3";
    QTest::newRow("Russian, keypad ,")
        << QByteArray("ru_RU.UTF-8") << int{Qt::Key_Comma} << true << "7,3";
    QTest::newRow("Russian, main keyboard .")
        << QByteArray("ru_RU.UTF-8") << int{Qt::Key_Period} << false << "7.3";
    QTest::newRow("English, keypad ,")
        << QByteArray("en_US.UTF-8") << int{Qt::Key_Comma} << true << "7.3";
    QTest::newRow("English, keypad .")
        << QByteArray("en_US.UTF-8") << int{Qt::Key_Period} << true << "7.3";
  }
  void keypadDecimalKeyTypesTheSeparator() {
    QFETCH(QByteArray, locale);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, typed);
    {
      const ScopedEnv all("LC_ALL", locale);
      SendLocaleChange();
      Form2->ui.Button4->click();
      const QString character = key == Qt::Key_Comma ? QStringLiteral(",") : QStringLiteral(".");
      for (QLineEdit* entry : {Form1->ui.Edit1, Form1->ui.Edit2, Form1->ui.bar}) {
        Type(entry, QStringLiteral("7"));
        QTest::sendKeyEvent(QTest::Click, entry, static_cast<Qt::Key>(key), character,
                            keypad ? Qt::KeypadModifier : Qt::NoModifier);
        Type(entry, QStringLiteral("3"));
        QCOMPARE(entry->text(), typed);
      }
    }
    SendLocaleChange();
  }

  // Ctrl+Z and Ctrl+Shift+Z in a chain field undo and redo the chain's edit as soon as the field
  // has none of its own typing to undo; while it has, the field's typing goes first.
  // Regression: after Enter in a field, Ctrl+Z did nothing until the focus left it.
  void undoWorksWhereTheHandIs_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("the air flow G") << "EdFlow"
                                    << "5000";
    QTest::newRow("the chain's pressure") << "EdChainBar"
                                          << "99000";
    QTest::newRow("a state's t") << "EdFirst"
                                 << "18";
  }
  void undoWorksWhereTheHandIs() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    Form4->Bring();
    QVERIFY(Activate(Form4));
    AddGiven(QStringLiteral("А"), 3, "20", "50");
    const std::string before = process::ChainToJson(Form4->Chain().chain);
    auto* edit = Control<QLineEdit>(Form4, qPrintable(field));
    Retype(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    const std::string after = process::ChainToJson(Form4->Chain().chain);
    QVERIFY(after != before);
    edit->setFocus();
    const QString shown = edit->text();
    if (edit->isUndoAvailable()) {  // the field's own typing first, if it kept any
      QTest::keySequence(edit, QKeySequence(Qt::CTRL | Qt::Key_Z));
      QCOMPARE(process::ChainToJson(Form4->Chain().chain), after);
    }
    QTest::keySequence(edit, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(process::ChainToJson(Form4->Chain().chain), before);
    QTest::keySequence(edit, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QCOMPARE(process::ChainToJson(Form4->Chain().chain), after);
    // Typing not yet applied is the field's to undo: the chain stays.
    edit->setFocus();
    edit->end(false);
    Type(edit, QStringLiteral("1"));
    QVERIFY(edit->isUndoAvailable());
    QTest::keySequence(edit, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(edit->text(), shown);
    QCOMPARE(process::ChainToJson(Form4->Chain().chain), after);
  }

  // "+" and "−" on the diagram, and Ctrl++ anywhere, zoom keeping the selected state in view, or
  // the keyboard's cursor once it is placed. Regression: "+" zoomed at the middle and pushed a
  // winter point out of view.
  void keyboardZoomKeepsTheStateInView_data() {
    QTest::addColumn<bool>("cursor");
    QTest::newRow("the selected state") << false;
    QTest::newRow("the cursor") << true;
  }
  void keyboardZoomKeepsTheStateInView() {
    QFETCH(bool, cursor);
    Form4->resize(1000, 700);
    Form4->Bring();
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    QVERIFY(Activate(Form4));
    AddGiven(QStringLiteral("Н"), 3, "-15", "80");  // the winter corner
    AddGiven(QStringLiteral("В"), 3, "22", "40");
    Select(0);
    auto* view = Control<DiagramView>(Form4, "Diagram");
    view->setFocus();
    const Reading& r = Form4->Chain().calculated.states[0].reading;
    const auto kept = [&]() -> QPointF {
      if (cursor) return *view->CursorPosition();
      return view->Layout().Map(r.d.raw / 10000.0, r.I.raw / 10000.0);
    };
    if (cursor) {
      QTest::keyClick(view, Qt::Key_Left);
      QVERIFY(view->CursorPosition().has_value());
    }
    const QPointF at = kept();
    for (int i = 0; i < 6; ++i) {
      if (i % 2)
        QTest::keyClick(view, Qt::Key_Plus);
      else
        QTest::keySequence(view, QKeySequence(Qt::CTRL | Qt::Key_Plus));
      QVERIFY(view->View().has_value());
      QVERIFY2(view->Layout().plot().contains(kept()), qPrintable(QString::number(i)));
    }
    // Where it was inside the view, it stays put.
    QVERIFY(std::abs(kept().x() - at.x()) < 1.5 && std::abs(kept().y() - at.y()) < 1.5);
    QTest::keyClick(view, Qt::Key_Minus);
    QVERIFY(view->Layout().plot().contains(kept()));
  }

  // States placed by a click or the keyboard are named by Cyrillic capitals no state uses; a name
  // typed that looks like another state's is refused, with the reason in the panel.
  // Regression: a click named a state Latin "B" beside a user's Cyrillic "В".
  void stateNamesNeverLookAlike() {
    Form4->resize(1000, 700);
    Form4->Bring();
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    AddGiven(QStringLiteral("В"), 3, "20", "50");
    auto* view = Control<DiagramView>(Form4, "Diagram");
    Control<QPushButton>(Form4, "BtClickPoint")->click();
    for (const double d : {6.0, 8.0, 10.0})
      QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->Layout().Map(d, 30).toPoint());
    QStringList names;
    for (const auto& state : Form4->Chain().chain.states)
      names << QString::fromStdString(state.name);
    QCOMPARE(names, (QStringList{QStringLiteral("В"), QStringLiteral("А"), QStringLiteral("Б"),
                                 QStringLiteral("Г")}));
    Control<QPushButton>(Form4, "BtClickPoint")->click();
    const std::string before = process::ChainToJson(Form4->Chain().chain);
    AddGiven(QStringLiteral("B"), 3, "24", "50");  // Latin B
    QCOMPARE(process::ChainToJson(Form4->Chain().chain), before);
    QVERIFY2(Control<QLabel>(Form4, "LbChainStatus")
                 ->text()
                 .contains(QStringLiteral("не отличить на вид от имени «В»")),
             qPrintable(Control<QLabel>(Form4, "LbChainStatus")->text()));
  }

 private:
  std::unique_ptr<ModalGuard> guard_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace idcalc::test

IDCALC_WINDOW_TEST_MAIN(idcalc::test::KeyboardTest)
#include "keyboard_test.moc"
