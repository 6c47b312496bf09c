// The windows driven from the keyboard alone: focus as they open, Enter, the tab order, menu
// mnemonics, Esc, and the keypad's decimal key.
#include <QApplication>
#include <QMenu>

#include "core/air_state.h"
#include "core/number_text.h"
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

 private:
  std::unique_ptr<ModalGuard> guard_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace idcalc::test

IDCALC_WINDOW_TEST_MAIN(idcalc::test::KeyboardTest)
#include "keyboard_test.moc"
