// The chain as a document: every way out asks about a changed chain, undo and redo of every edit,
// Save and Save As, the recent files, the chain named at start-up or dropped, the recovery file
// after a kill and after a clean exit, copying, and nothing changed without the user.
#include <unistd.h>

#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>
#include <cstdio>
#include <cstring>

#include "app/application.h"
#include "app/start_up.h"
#include "core/extended.h"
#include "core/number_text.h"
#include "fileio/console.h"
#include "process/chain_file.h"
#include "process/table.h"
#include "tests/ui/window_test.h"
#include "ui/document/recovery.h"
#include "ui/document/settings.h"
#include "ui/ending.h"

namespace idcalc::test {

namespace {

const QString kWinterChain = QStringLiteral(IDCALC_SOURCE_DIR "/examples/winter.idchain.json");
// The argument that makes this binary the program that is killed.
constexpr char kEditAndWait[] = "--edit-and-wait";

std::string ChainJson() {
  return process::ChainToJson(Form4->Chain().chain);
}

QByteArray Slurp(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Answer(ModalGuard& guard, QMessageBox::StandardButton button) {
  guard.OnNext([button](QWidget* box) { static_cast<QMessageBox*>(box)->button(button)->click(); });
}

QAction* Action(const char* name) {
  return Control<QAction>(Form4, name);
}

// The two edits the killed program makes.
void EditTwoStates() {
  AddGiven(QStringLiteral("Н"), 3, "-15", "80");
  Control<QPushButton>(Form4, "BtAddHeating")->click();
  Type(Control<QLineEdit>(Form4, "EdHeatingT2"), "22");
  Control<QPushButton>(Form4, "BtApply")->click();
}

}  // namespace

// The killed program: makes the edits (in the chain file named after the argument, removes its
// last state), says so on its output, and waits to be killed.
int EditAndWait(int argc, char** argv) {
  InitFloatingPoint();
  fileio::PrepareStandardStreams();  // the line feeds below as they are, on Windows too
  TApplication app(argc, argv);
  Windows windows;
  Form2->show();
  Form4->Bring();
  if (argc > 2) {
    Form4->OpenChainFile(QFile::decodeName(argv[2]));
    Select(Form4->Chain().chain.states.size() - 1);
    Control<QPushButton>(Form4, "BtRemove")->click();
  } else {
    EditTwoStates();
  }
  std::printf("%s\n%s\n", ChainJson().c_str(), kEditAndWait);
  std::fflush(stdout);
  return app.exec();
}

class DocumentTest : public QObject {
  Q_OBJECT

 private slots:
  // Nothing here saves over the shipped example it opens.
  void initTestCase() { shipped_ = Slurp(kWinterChain); }
  void cleanupTestCase() { QCOMPARE(Slurp(kWinterChain), shipped_); }

  void init() {
    SetDecimalSeparator(".");
    QVERIFY(folder_.isValid());
    guard_ = std::make_unique<ModalGuard>();
    MakeWindows();
  }
  void cleanup() {
    guard_->Verify();
    windows_.reset();
    guard_.reset();
    QFile::remove(RecoveryFile::Path());
  }

  // Every way out asks about the changed chain; "Отмена" keeps every window open and the chain,
  // "Не сохранять" ends, "Сохранить" saves and ends.
  void everyWayOutAsksAboutAChangedChain_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("answer");
    for (const char* way : {"Выход", "close", "Ctrl+Q chooser", "Ctrl+Q calculation",
                            "Ctrl+Q diagram", "diagram Выход", "session"}) {
      QTest::addRow("%s, cancel", way) << way << int(QMessageBox::Cancel);
      QTest::addRow("%s, discard", way) << way << int(QMessageBox::Discard);
      QTest::addRow("%s, save", way) << way << int(QMessageBox::Save);
    }
  }
  void everyWayOutAsksAboutAChangedChain() {
    QFETCH(QString, way);
    QFETCH(int, answer);
    Calculate(3, "25", "60", "101325");
    Form4->Bring();
    AddGiven(QStringLiteral("A"), 3, "20", "50");
    const std::string edited = ChainJson();
    const QString saved = folder_.filePath(QStringLiteral("saved.idchain.json"));
    QFile::remove(saved);
    files_->chain = saved;
    Answer(*guard_, QMessageBox::StandardButton(answer));

    bool ended = false;
    if (way == QLatin1String("session")) {
      ended = SessionMayEnd(true);
    } else {
      if (way == QStringLiteral("Выход")) {
        Form2->ui.Button6->click();
      } else if (way == QLatin1String("close")) {
        Form2->close();
      } else if (way == QStringLiteral("diagram Выход")) {
        Action("ActQuit")->trigger();
      } else {
        QWidget* window = way.endsWith(QLatin1String("chooser")) ? static_cast<QWidget*>(Form2)
                          : way.endsWith(QLatin1String("calculation"))
                              ? static_cast<QWidget*>(Form1)
                              : Form4;
        QVERIFY(Activate(window));
        QTest::keySequence(window, QuitKey());
      }
      ended = !Form2->isVisible();
    }
    const QList<ModalRecord> boxes = guard_->Take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].objectName, QStringLiteral("CloseChainBox"));
    QCOMPARE(boxes[0].buttons, 3);
    QCOMPARE(ended, answer != QMessageBox::Cancel);
    QCOMPARE(ChainJson(), edited);
    if (answer == QMessageBox::Cancel) {
      QVERIFY(Form1->isVisible());
      QVERIFY(Form4->isVisible());
    }
    QCOMPARE(QFile::exists(saved), answer == QMessageBox::Save);
    if (answer == QMessageBox::Save) QCOMPARE(Slurp(saved).toStdString(), edited);
  }

  // The question's buttons are Qt's standard ones in Russian, whatever Qt's own translation (which
  // calls Discard "Отклонить") and whether it is installed.
  void theQuestionIsAskedInRussian() {
    Form4->Bring();
    AddGiven(QStringLiteral("A"), 3, "20", "50");
    QStringList texts;
    guard_->OnNext([&texts](QWidget* box) {
      for (QAbstractButton* button : static_cast<QMessageBox*>(box)->buttons())
        texts << button->text().remove(QLatin1Char('&'));
    });
    Form2->close();
    QCOMPARE(guard_->Take().size(), 1);
    texts.sort();
    QCOMPARE(texts, (QStringList{QStringLiteral("Не сохранять"), QStringLiteral("Отмена"),
                                 QStringLiteral("Сохранить")}));
    QVERIFY(Form2->isVisible());
  }

  // An unchanged chain, a saved one, or a new empty one ends without a question; a chain let go
  // once is not asked about again until it is edited.
  void nothingUnsavedEndsWithoutAQuestion() {
    QVERIFY(MayEndProgram());
    Form4->Bring();
    AddGiven(QStringLiteral("A"), 3, "20", "50");
    files_->chain = folder_.filePath(QStringLiteral("a.idchain.json"));
    Action("N9")->trigger();  // no file yet: as "Сохранить как…"
    QCOMPARE(files_->offered.size(), 1);
    QVERIFY(MayEndProgram());
    AddGiven(QStringLiteral("B"), 3, "22", "50");
    Answer(*guard_, QMessageBox::Discard);
    QVERIFY(MayEndProgram());
    QCOMPARE(guard_->Take().size(), 1);
    QVERIFY(MayEndProgram());  // let go already
    AddGiven(QStringLiteral("C"), 3, "24", "50");
    QVERIFY(!MayEndProgram());  // asked again, cancelled
    QCOMPARE(guard_->Take().size(), 1);
  }

  // Every kind of edit is undone and redone, with its name in the menu; the "*" follows the
  // saved file.
  void everyEditIsUndoneAndRedone() {
    Form4->resize(1200, 800);
    Form4->Bring();
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    std::vector<std::string> chains{ChainJson()};
    QStringList names;
    const auto edited = [&](const QString& name) {
      QCOMPARE(Control<QLabel>(Form4, "LbChainStatus")->text(), QString());
      QVERIFY(ChainJson() != chains.back());
      chains.push_back(ChainJson());
      names << name;
    };
    AddGiven(QStringLiteral("A"), 3, "20", "50");
    edited(QStringLiteral("Добавление A"));
    Control<QPushButton>(Form4, "BtAddHeating")->click();
    Type(Control<QLineEdit>(Form4, "EdHeatingT2"), "30");
    Control<QPushButton>(Form4, "BtApply")->click();
    edited(QStringLiteral("Добавление Б"));  // Cyrillic, none like the Latin "A"
    Select(0);
    Retype(Control<QLineEdit>(Form4, "EdFirst"), "18");
    Control<QPushButton>(Form4, "BtApply")->click();
    edited(QStringLiteral("Изменение A"));
    Retype(Control<QLineEdit>(Form4, "EdChainBar"), "99000");
    QTest::keyClick(Control<QLineEdit>(Form4, "EdChainBar"), Qt::Key_Return);
    edited(QStringLiteral("Давление 99000"));
    Retype(Control<QLineEdit>(Form4, "EdFlow"), "5000");
    QTest::keyClick(Control<QLineEdit>(Form4, "EdFlow"), Qt::Key_Return);
    edited(QStringLiteral("Расход 5000"));
    DiagramView* view = Control<DiagramView>(Form4, "Diagram");
    Control<QPushButton>(Form4, "BtClickPoint")->click();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->Layout().Map(8, 30).toPoint());
    edited(QStringLiteral("Точка В"));
    Select(0);  // A, with B made from it
    Answer(*guard_, QMessageBox::Yes);
    Control<QPushButton>(Form4, "BtRemove")->click();
    QCOMPARE(guard_->Take().size(), 1);
    edited(QStringLiteral("Удаление A"));
    QCOMPARE(Form4->Chain().chain.states.size(), std::size_t(1));
    guard_->OnNext([](QWidget* dialog) {
      dialog->findChild<QLineEdit*>(QStringLiteral("EdProject"))->setText(QStringLiteral("ЖК"));
      static_cast<QDialog*>(dialog)->accept();
    });
    Action("N17")->trigger();
    QCOMPARE(guard_->Take().size(), 1);
    edited(QStringLiteral("Штамп листа"));

    // Saved halfway back: the "*" goes with the saved state, either way.
    for (int i = int(names.size()) - 1; i >= 0; --i) {
      QCOMPARE(Action("ActUndo")->text(), QStringLiteral("&Отменить «%1»").arg(names[i]));
      Action("ActUndo")->trigger();
      QCOMPARE(ChainJson(), chains[i]);
      QCOMPARE(Action("ActRedo")->text(), QStringLiteral("&Повторить «%1»").arg(names[i]));
    }
    QVERIFY(!Action("ActUndo")->isEnabled());
    QVERIFY(!Form4->isWindowModified());
    for (std::size_t i = 1; i < chains.size(); ++i) {
      Action("ActRedo")->trigger();
      QCOMPARE(ChainJson(), chains[i]);
      if (i == 3) {
        files_->chain = folder_.filePath(QStringLiteral("half.idchain.json"));
        Action("ActSaveAs")->trigger();
        QVERIFY(!Form4->isWindowModified());
      }
      QCOMPARE(Form4->isWindowModified(), i != 3);
    }
    QVERIFY(!Action("ActRedo")->isEnabled());
    // Back to the saved chain by undo: unchanged, so nothing to ask.
    for (std::size_t i = chains.size() - 1; i > 3; --i) Action("ActUndo")->trigger();
    QCOMPARE(ChainJson(), chains[3]);
    QVERIFY(!Form4->isWindowModified());
    QVERIFY(MayEndProgram());
    // The keys, in the window.
    QVERIFY(Activate(Form4));
    Form4->setFocus();
    QTest::keySequence(Form4, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(ChainJson(), chains[2]);
    QTest::keySequence(Form4, QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(ChainJson(), chains[3]);
    QTest::keySequence(Form4, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QTest::keySequence(Form4, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QCOMPARE(ChainJson(), chains[3]);
  }

  // "Сохранить" writes into the chain's own file without asking; "Сохранить как…" asks, with the
  // chain's name and the chain files' pattern; the title names the file.
  void saveKeepsToTheFileAndSaveAsAsks() {
    const QString path = folder_.filePath(QStringLiteral("winter.idchain.json"));
    QVERIFY(QFile::copy(kWinterChain, path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    Open(path);
    QCOMPARE(Form4->windowTitle(), QStringLiteral("I-d диаграмма — winter.idchain.json[*]"));
    Form4->Bring();
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    Select(4);
    Control<QPushButton>(Form4, "BtRemove")->click();
    QVERIFY(Form4->isWindowModified());
    files_->offered.clear();
    QVERIFY(Activate(Form4));
    Form4->setFocus();
    QTest::keySequence(Form4, QKeySequence::Save);
    QVERIFY(files_->offered.isEmpty());
    QVERIFY(!Form4->isWindowModified());
    QCOMPARE(Slurp(path).toStdString(), ChainJson());

    const QString other = folder_.filePath(QStringLiteral("other.idchain.json"));
    files_->chain = other;
    QTest::keySequence(Form4, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QCOMPARE(files_->offered, QStringList{path});
    QCOMPARE(Slurp(other).toStdString(), ChainJson());
    QCOMPARE(Form4->windowTitle(), QStringLiteral("I-d диаграмма — other.idchain.json[*]"));
    // A new chain proposes "цепочка" with the pattern.
    Action("N7")->trigger();
    files_->chain.clear();
    Action("N9")->trigger();
    QVERIFY(files_->offered.last().endsWith(QStringLiteral("/цепочка.idchain.json")));
  }

  // Up to eight recent files, the last opened or saved first, each opened from the menu; one that
  // is gone leaves the list when it is chosen.
  void recentFilesOpenFromTheMenu() {
    QStringList paths;
    for (int i = 0; i < 9; ++i) {
      paths << folder_.filePath(QStringLiteral("r%1.idchain.json").arg(i));
      QVERIFY(QFile::copy(kWinterChain, paths.back()));
      Open(paths.back());
    }
    QStringList expected;
    for (int i = 8; i > 0; --i) expected << paths[i];
    QCOMPARE(Form4->RecentFiles(), expected);
    QMenu* menu = Control<QMenu>(Form4, "MenuRecent");
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QCOMPARE(menu->actions().size(), 8);
    QCOMPARE(menu->actions()[1]->text(), QStringLiteral("&2 r7.idchain.json"));
    Action("N7")->trigger();
    menu->actions()[1]->trigger();
    QCOMPARE(Form4->windowTitle(), QStringLiteral("I-d диаграмма — r7.idchain.json[*]"));
    QCOMPARE(Form4->RecentFiles().front(), paths[7]);

    QVERIFY(QFile::remove(paths[3]));
    QMetaObject::invokeMethod(menu, "aboutToShow");
    const QList<QAction*> listed = menu->actions();
    const auto gone = std::find_if(listed.begin(), listed.end(), [](QAction* a) {
      return a->text().endsWith("r3.idchain.json");
    });
    QVERIFY(gone != listed.end());
    (*gone)->trigger();
    QCOMPARE(guard_->Take().size(), 1);  // the error box
    QVERIFY(!Form4->RecentFiles().contains(paths[3]));
  }

  // "idcalc FILE" opens the chain in the diagram window, the chooser open as always; a file that
  // is not a chain is reported and nothing else changes.
  void startUpOpensTheNamedChain() {
    StartUp(*windows_, {QStringLiteral("idcalc"), kWinterChain});
    QVERIFY(Form2->isVisible());
    QVERIFY(Form4->isVisible());
    QCOMPARE(Form4->Chain().chain.states.size(), std::size_t(5));
    QVERIFY(!Form4->isWindowModified());
    windows_.reset();
    MakeWindows();
    StartUp(*windows_, {QStringLiteral("idcalc"), folder_.filePath(QStringLiteral("none.json"))});
    const QList<ModalRecord> boxes = guard_->Take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].objectName, QStringLiteral("ErrorBox"));
    QVERIFY(Form2->isVisible());
    QVERIFY(Form4->Chain().chain.states.empty());
  }

  // A file dropped on the diagram window opens, after the question about the changed chain.
  void aDroppedFileOpens() {
    Form4->Bring();
    AddGiven(QStringLiteral("A"), 3, "20", "50");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(kWinterChain)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form4, &enter);
    QVERIFY(enter.isAccepted());
    const auto dropped = [&data] {
      QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(Form4, &enter);
      QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(Form4, &drop);
    };
    guard_->OnNext([](QWidget*) {});  // cancel: kept
    dropped();
    QCOMPARE(guard_->Take().size(), 1);
    QCOMPARE(Form4->Chain().chain.states.size(), std::size_t(1));
    Answer(*guard_, QMessageBox::Discard);
    dropped();
    QCOMPARE(guard_->Take().size(), 1);
    QCOMPARE(Form4->Chain().chain.states.size(), std::size_t(5));
    // Two files, or one that is not local, are not taken.
    QMimeData two;
    two.setUrls({QUrl::fromLocalFile(kWinterChain), QUrl::fromLocalFile(kWinterChain)});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
    refused.setAccepted(false);
    QApplication::sendEvent(Form4, &refused);
    QVERIFY(!refused.isAccepted());
  }

  // The program killed after two edits: its chain is in the recovery file, offered at the next
  // start; taken, it is the chain, changed, undoable; declined, the file is gone. A chain from a
  // file comes back with its model and its file: the title names it, "Сохранить" writes into it,
  // and undo goes back to what the file holds.
  void aKilledProgramsChainIsOfferedAtTheNextStart_data() {
    QTest::addColumn<bool>("take");
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("taken") << true << false;
    QTest::newRow("declined") << false << false;
    QTest::newRow("from a file in the physical model, taken") << true << true;
    QTest::newRow("from a file in the physical model, declined") << false << true;
  }
  void aKilledProgramsChainIsOfferedAtTheNextStart() {
    QFETCH(bool, take);
    QFETCH(bool, fromFile);
    windows_.reset();  // the killed program owns the recovery file while it runs
    const QString file = folder_.filePath(QStringLiteral("winter-ashrae.idchain.json"));
    QFile::remove(file);
    QVERIFY(QFile::copy(QStringLiteral(IDCALC_SOURCE_DIR "/examples/winter-ashrae.idchain.json"),
                        file));
    QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QStringList arguments{QString::fromLatin1(kEditAndWait)};
    if (fromFile) arguments << file;
    QProcess program;
    program.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(program.waitForStarted());
    QByteArray out;
    const QByteArray done = QByteArray(kEditAndWait) + '\n';
    while (!out.endsWith(done) && program.waitForReadyRead(20000))
      out += program.readAllStandardOutput();
    QVERIFY(out.endsWith(done));
    const QByteArray edited = out.chopped(done.size()).trimmed();
    QVERIFY(edited.contains(fromFile ? "\"mixing\"" : "\"heating\""));
    program.kill();  // SIGKILL: nothing of it runs any more
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QCOMPARE(Slurp(RecoveryFile::Path()).trimmed(), edited);

    MakeWindows();
    Answer(*guard_, take ? QMessageBox::Yes : QMessageBox::No);
    StartUp(*windows_, {QStringLiteral("idcalc")});
    const QList<ModalRecord> boxes = guard_->Take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].objectName, QStringLiteral("RecoveryBox"));
    QCOMPARE(boxes[0].text,
             QStringLiteral("Восстановить цепочку, не сохраненную при прошлом завершении?"));
    if (take && fromFile) {
      QCOMPARE(QByteArray::fromStdString(ChainJson()).trimmed(), edited);
      QCOMPARE(Form4->Chain().chain.model, Model::Ashrae);
      QCOMPARE(Form4->windowTitle(),
               QStringLiteral("I-d диаграмма — winter-ashrae.idchain.json[*]"));
      QVERIFY(Form4->isWindowModified());
      Action("ActUndo")->trigger();  // back to the file: unchanged
      QCOMPARE(Form4->Chain().chain.states.size(), std::size_t(5));
      QVERIFY(!Form4->isWindowModified());
      Action("ActRedo")->trigger();
      files_->offered.clear();
      Action("N9")->trigger();  // into its file, without asking
      QVERIFY(files_->offered.isEmpty());
      QCOMPARE(Slurp(file).trimmed(), edited);
      QVERIFY(!Form4->isWindowModified());
    } else if (take) {
      QCOMPARE(QByteArray::fromStdString(ChainJson()).trimmed(), edited);
      QVERIFY(Form4->isVisible());
      QVERIFY(Form4->isWindowModified());
      QVERIFY(QFile::exists(RecoveryFile::Path()));
      QCOMPARE(Form4->windowTitle(), QStringLiteral("I-d диаграмма[*]"));
      Action("ActUndo")->trigger();
      QVERIFY(Form4->Chain().chain.states.empty());
    } else {
      QVERIFY(Form4->Chain().chain.states.empty());
      QVERIFY(!QFile::exists(RecoveryFile::Path()));
    }
  }

  // Each edit is in the recovery file at once; saving, or undoing back to the saved chain, removes
  // it; a clean exit removes it, a session that ends without leave to ask keeps it.
  void theRecoveryFileFollowsTheUnsavedChain() {
    const QString recovery = RecoveryFile::Path();
    Form4->Bring();
    AddGiven(QStringLiteral("A"), 3, "20", "50");
    QCOMPARE(Slurp(recovery).toStdString(), ChainJson());
    AddGiven(QStringLiteral("B"), 3, "22", "50");
    QCOMPARE(Slurp(recovery).toStdString(), ChainJson());
    files_->chain = folder_.filePath(QStringLiteral("kept.idchain.json"));
    Action("N9")->trigger();
    QVERIFY(!QFile::exists(recovery));
    Action("ActUndo")->trigger();
    QVERIFY(QFile::exists(recovery));
    Action("ActRedo")->trigger();
    QVERIFY(!QFile::exists(recovery));
    Action("ActUndo")->trigger();
    windows_.reset();  // a clean exit
    QVERIFY(!QFile::exists(recovery));

    MakeWindows();
    Form4->Bring();
    AddGiven(QStringLiteral("A"), 3, "20", "50");
    QVERIFY(SessionMayEnd(false));
    QVERIFY(guard_->Take().isEmpty());
    windows_.reset();
    QVERIFY(QFile::exists(recovery));
  }

  // A recovery file that cannot be written is reported once, and the edits go on.
  void aRecoveryFileThatCannotBeWrittenIsReportedOnce() {
    QVERIFY(QDir().mkpath(RecoveryFile::Path()));  // a folder where the file would be
    Form4->Bring();
    AddGiven(QStringLiteral("A"), 3, "20", "50");
    const QList<ModalRecord> boxes = guard_->Take();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].text.contains(QStringLiteral("не сохраняются для восстановления")),
             qPrintable(boxes[0].text));
    AddGiven(QStringLiteral("B"), 3, "22", "50");
    QCOMPARE(Form4->Chain().chain.states.size(), std::size_t(2));
    windows_.reset();
    QVERIFY(QDir().rmdir(RecoveryFile::Path()));
  }

  // One settings store: the recent files and the model in ~/.config/idcalc/idcalc.conf; what an
  // earlier version kept under an unnamed organisation moves there once, the store's own keys
  // winning.
  void oldSettingsMoveIntoTheOneStore() {
#ifdef _WIN32
    QSKIP("the settings of earlier versions were files on Linux only");
#endif
    Settings().clear();
    QSettings old(QStringLiteral("Unknown Organization"), QStringLiteral("idcalc"));
    old.setValue(QStringLiteral("chain/recentFiles"), QStringList{kWinterChain});
    old.setValue(QStringLiteral("calculation/model"), QStringLiteral("tables"));
    old.sync();
    const QString oldFile = old.fileName();
    QVERIFY(QFile::exists(oldFile));
    StoreModel(Model::Ashrae);
    MoveOldSettings();
    QVERIFY(!QFile::exists(oldFile));
    QCOMPARE(Form4->RecentFiles(), QStringList{kWinterChain});
    QCOMPARE(StoredModel(), Model::Ashrae);
    QCOMPARE(Settings().fileName(), QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
                                        .filePath(QStringLiteral("idcalc/idcalc.conf")));
    MoveOldSettings();  // nothing left to move
    QCOMPARE(Form4->RecentFiles(), QStringList{kWinterChain});
    Settings().clear();
  }

  // What the title block's dialog accepts, the chain file keeps and reads back; a field longer
  // than the file keeps is refused in the dialog, which stays open, and in a file.
  // Regression: 4,100 bytes were typed and saved, and the file then did not open.
  void titleBlockFieldsStayReadable_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("4096 bytes") << QString(4096, QLatin1Char('x')) << true;
    QTest::newRow("4097 bytes") << QString(4095, QLatin1Char('x')) + QChar(0x0416) << false;
    QTest::newRow("4096 bytes of Cyrillic") << QString(2048, QChar(0x0416)) << true;
    QTest::newRow("4098 bytes of Cyrillic") << QString(2049, QChar(0x0416)) << false;
  }
  void titleBlockFieldsStayReadable() {
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    Form4->Bring();
    AddGiven(QStringLiteral("А"), 3, "20", "50");
    QString problem;
    bool stayedOpen = false;
    guard_->OnNext([&](QWidget* dialog) {
      dialog->findChild<QLineEdit*>(QStringLiteral("EdProject"))->setText(typed);
      dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      stayedOpen = dialog->isVisible();
      problem = dialog->findChild<QLabel*>(QStringLiteral("LbTitleBlockProblem"))->text();
    });
    Action("N17")->trigger();
    QCOMPARE(guard_->Take().size(), 1);
    QCOMPARE(stayedOpen, !accepted);
    const auto& block = Form4->Chain().chain.titleBlock;
    if (!accepted) {
      QVERIFY2(problem.contains(QStringLiteral("«Проект» длиннее 4096 байт")), qPrintable(problem));
      QVERIFY(!block.has_value());
      // Nor does a file with such a field open.
      process::Chain chain = Form4->Chain().chain;
      chain.titleBlock = process::TitleBlock{typed.toStdString(), "", "", ""};
      const QString file = folder_.filePath(QStringLiteral("long.idchain.json"));
      QFile out(file);
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write(QByteArray::fromStdString(process::ChainToJson(chain)));
      out.close();
      Answer(*guard_, QMessageBox::Discard);
      Open(file);
      const QList<ModalRecord> boxes = guard_->Take();
      QCOMPARE(boxes.size(), 2);  // the changed chain's question, then the refusal
      QVERIFY2(boxes[1].text.contains(QStringLiteral("4096 байт")), qPrintable(boxes[1].text));
      return;
    }
    QVERIFY(block.has_value());
    QCOMPARE(QString::fromStdString(block->project), typed);
    files_->chain = folder_.filePath(QStringLiteral("long.idchain.json"));
    Action("ActSaveAs")->trigger();
    Action("N7")->trigger();
    Open(files_->chain);
    QVERIFY(Form4->Chain().chain.titleBlock.has_value());
    QCOMPARE(QString::fromStdString(Form4->Chain().chain.titleBlock->project), typed);
  }

  // A recovery file that cannot be read is renamed aside, whole, and the user told; the program
  // starts with an empty chain and asks nothing. Regression: it was deleted without a word.
  void anUnreadableRecoveryFileIsKeptAside_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("why");
    QTest::newRow("not JSON") << QByteArray("{\"format\":") << QStringLiteral("строка 1");
    QTest::newRow("a state that does not calculate")
        << QByteArray(R"({"format":"idcalc-chain","version":1,"barInput":101325,"flow":10000,)"
                      R"("states":[{"name":"А","inputType":3,"first":90,"second":50}]})")
        << QStringLiteral("вне диапазона");
    QTest::newRow("a link") << QByteArray() << QStringLiteral("символьная ссылка");
  }
  void anUnreadableRecoveryFileIsKeptAside() {
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
#ifdef _WIN32
    if (content.isEmpty()) QSKIP("QFile::link makes a shortcut on Windows, an ordinary file");
#endif
    windows_.reset();
    const QString victim = folder_.filePath(QStringLiteral("victim.txt"));
    if (content.isEmpty()) {
      WriteBytes(victim, "the user's own file");
      QVERIFY(QFile::link(victim, RecoveryFile::Path()));
    } else {
      WriteBytes(RecoveryFile::Path(), content);
    }
    MakeWindows();
    StartUp(*windows_, {QStringLiteral("idcalc")});
    const QList<ModalRecord> boxes = guard_->Take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].objectName, QStringLiteral("ErrorBox"));
    QVERIFY2(boxes[0].text.contains(QStringLiteral("не удалось восстановить")) &&
                 boxes[0].text.contains(why),
             qPrintable(boxes[0].text));
    QVERIFY(!QFileInfo::exists(RecoveryFile::Path()) &&
            !QFileInfo(RecoveryFile::Path()).isSymLink());
    const QStringList aside =
        QDir(QFileInfo(RecoveryFile::Path()).path())
            .entryList({QStringLiteral("recovery-unreadable-*")}, QDir::System | QDir::Files);
    QCOMPARE(aside.size(), 1);
    const QString kept = QFileInfo(RecoveryFile::Path()).dir().filePath(aside[0]);
    QVERIFY(boxes[0].text.contains(kept));
    if (content.isEmpty()) {
      QVERIFY(QFileInfo(kept).isSymLink());
      QCOMPARE(Slurp(victim), QByteArray("the user's own file"));
    } else {
      QCOMPARE(Slurp(kept), content);
    }
    QVERIFY(QFile::remove(kept));
    QVERIFY(Form4->Chain().chain.states.empty());
  }

  // The program's own files are never written through a link, nor is a folder where they cannot
  // be written passed over in silence: the first edit says that its changes are not kept for
  // recovery, once, and what the link names is left alone.
  // Regression: the autosave wrote through a link; a read-only data folder turned recovery off
  // without a word.
  void theRecoveryFileIsNeverKeptThroughALinkOrSilentlyLost_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("why");
    QTest::newRow("the recovery file a link") << "recovery" << QStringLiteral("символьная ссылка");
    QTest::newRow("its lock a link") << "lock" << QStringLiteral("символьная ссылка");
    QTest::newRow("the data folder read-only") << "read-only" << QString();
  }
  void theRecoveryFileIsNeverKeptThroughALinkOrSilentlyLost() {
    QFETCH(QString, fault);
    QFETCH(QString, why);
#ifdef _WIN32
    if (fault != QLatin1String("read-only"))
      QSKIP("QFile::link makes a shortcut on Windows, an ordinary file");
#endif
    windows_.reset();
    const QString folder = QFileInfo(RecoveryFile::Path()).path();
    const QString lock = RecoveryFile::Path() + QStringLiteral(".lock");
    const QString victim = folder_.filePath(QStringLiteral("victim.txt"));
    WriteBytes(victim, "the user's own file");
    QFile::remove(RecoveryFile::Path());
    if (fault == QLatin1String("recovery")) {
      QVERIFY(QFile::link(victim, RecoveryFile::Path()));
    } else if (fault == QLatin1String("lock")) {
      QFile::remove(lock);
      QVERIFY(QFile::link(victim, lock));
    } else {
      QVERIFY(ReadOnlyFolder(folder, true));
      if (QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
          probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        ReadOnlyFolder(folder, false);
        QSKIP("this file system lets the process write into a read-only folder");
      }
    }
    MakeWindows();
    Form4->Bring();
    AddGiven(QStringLiteral("А"), 3, "20", "50");
    AddGiven(QStringLiteral("Б"), 3, "22", "50");
    const QList<ModalRecord> boxes = guard_->Take();
    windows_.reset();
    if (fault == QLatin1String("read-only")) QVERIFY(ReadOnlyFolder(folder, false));
    if (fault == QLatin1String("lock")) QFile::remove(lock);
    QFile::remove(RecoveryFile::Path());
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].text.contains(QStringLiteral("не сохраняются для восстановления")) &&
                 boxes[0].text.contains(why),
             qPrintable(boxes[0].text));
    QCOMPARE(Slurp(victim), QByteArray("the user's own file"));
    MakeWindows();
  }

  // A second program started meanwhile neither takes nor writes the first one's recovery file.
  void aSecondProgramLeavesTheRecoveryFileAlone() {
    Form4->Bring();
    AddGiven(QStringLiteral("A"), 3, "20", "50");
    const QByteArray first = Slurp(RecoveryFile::Path());
    RecoveryFile second;
    QVERIFY(!second.Owned());
    QVERIFY(!second.Write(process::Chain{}));
    second.Remove();
    QCOMPARE(Slurp(RecoveryFile::Path()), first);
  }

  // The calculation window's results, the readout and the chain's table go to the clipboard; the
  // table as tab-separated cells with the locale's decimal separator.
  void resultsReadoutAndTableAreCopied() {
    SetDecimalSeparator(",");
    Calculate(3, "25", "60", "101325");
    QVERIFY(Activate(Form1));
    Form1->ui.Button2->setFocus();
    QTest::keySequence(Form1, QKeySequence::Copy);
    const QString results = QGuiApplication::clipboard()->text();
    QVERIFY2(results.startsWith(Form1->ui.LbResult->text().trimmed()), qPrintable(results));
    QVERIFY(results.contains(Form1->ui.Label1->text().trimmed()));
    QVERIFY(results.endsWith(QStringLiteral("\nМодель: По таблицам I-d диаграммы")));
    QVERIFY(Form1->ui.centralwidget->actions().contains(Control<QAction>(Form1, "ActCopyResults")));

    Open(kWinterChain);
    Action("ActCopy")->trigger();  // no readout shown: the table
    const process::Table table = Form4->ChainTable();
    QCOMPARE(QGuiApplication::clipboard()->text().toStdString(), process::TableTsv(table));
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines[2].split(QLatin1Char('\t')).size(), int(table.stateColumns.size()));
    QVERIFY2(lines[3].contains(QLatin1Char(',')) && !lines[3].contains(QLatin1Char('.')),
             qPrintable(lines[3]));
    QVERIFY(Control<QListWidget>(Form4, "ListChain")->actions().contains(Action("ActCopyTable")));

    Form4->resize(1200, 800);
    Form4->Bring();
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    DiagramView* view = Control<DiagramView>(Form4, "Diagram");
    // The calculation window would lie over the point, and take the pointer's move.
    Form1->close();
    QTest::mouseMove(view, view->Layout().Map(8, 30).toPoint());
    const QString readout = Control<QLabel>(Form4, "LbReadout")->text();
    QVERIFY(readout.contains(QLatin1Char(',')));
    Action("ActCopy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), readout);
    SetDecimalSeparator(".");
  }

  // An empty chain from a file keeps its pressure when a calculation is at another; the readout
  // is the rebuilt diagram's at once.
  void nothingChangesWithoutTheUser() {
    const QString empty = folder_.filePath(QStringLiteral("empty.idchain.json"));
    QFile file(empty);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        R"({"format":"idcalc-chain","version":1,"barInput":95000,"flow":10000,"states":[]})");
    file.close();
    Open(empty);
    Calculate(3, "25", "60", "101325");
    QCOMPARE(Fixed4ToText(Form4->Chain().chain.barInput), std::string("95000"));
    QVERIFY(!Form4->isWindowModified());

    Action("N7")->trigger();  // a new chain follows the calculation
    Form4->resize(1200, 800);
    Form4->Bring();
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    DiagramView* view = Control<DiagramView>(Form4, "Diagram");
    const QPoint at = view->Layout().Map(8, 30).toPoint();
    QTest::mouseMove(view, at);
    const QString before = Control<QLabel>(Form4, "LbReadout")->text();
    Form1->ui.Edit1->clear();
    Form1->ui.Edit2->clear();
    Form1->ui.bar->clear();
    Calculate(3, "20", "50", "90000");
    QCOMPARE(Fixed4ToText(Form4->Chain().chain.barInput), std::string("90000"));
    const QString after = Control<QLabel>(Form4, "LbReadout")->text();
    QVERIFY(after != before);
    QCOMPARE(after, view->ReadoutText(at));
  }

 private:
  void MakeWindows() {
    windows_ = std::make_unique<Windows>();
    auto files = std::make_unique<FixedChainFiles>();
    files_ = files.get();
    Form4->SetChainFiles(std::move(files));
    Form2->show();
  }
  static void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
      qFatal("cannot write %s", qPrintable(path));
  }
  // A folder that nobody may write into, root included where the file system can say so (the
  // immutable attribute), or back to an ordinary one.
  static bool ReadOnlyFolder(const QString& folder, bool readOnly) {
#ifdef _WIN32
    const bool root = false;  // Windows has no immutable attribute
#else
    const bool root = ::geteuid() == 0;
#endif
    if (!readOnly && root)
      QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
    if (!QFile(folder).setPermissions(readOnly
                                          ? QFile::ReadOwner | QFile::ExeOwner
                                          : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
      return false;
    if (readOnly && root)
      QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder});
    return true;
  }
  void Open(const QString& path) {
    files_->open = path;
    Action("N8")->trigger();
  }

  QTemporaryDir folder_;
  QByteArray shipped_;
  std::unique_ptr<ModalGuard> guard_;
  std::unique_ptr<Windows> windows_;
  FixedChainFiles* files_ = nullptr;
};

}  // namespace idcalc::test

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], idcalc::test::kEditAndWait) == 0)
    return idcalc::test::EditAndWait(argc, argv);
  idcalc::test::DocumentTest test;
  return idcalc::test::RunWindowTest(test, argc, argv);
}
#include "document_test.moc"
