// The program's windows and its chain document: made as start-up makes them, and wired together
// by signals here, the one place that knows them all. No window reaches another.
#pragma once

#include <QObject>
#include <memory>

#include "ui/O_proge/O_proge.h"
#include "ui/diagramma/diagramma.h"
#include "ui/document/chain_document.h"
#include "ui/prima/prima.h"
#include "ui/secunda/secunda.h"

class QSessionManager;

namespace idcalc {

// The window instances while they exist, or none: the chooser (the main window), the calculation
// window, "О программе" and the diagram window.
extern TForm2* Form2;
extern TForm1* Form1;
extern TForm3* Form3;
extern TForm4* Form4;

class ProgramWindows : public QObject {
 public:
  // The chain document and the chooser, hidden.
  ProgramWindows();
  // In reverse order of making; the document last, which removes the recovery file of a clean
  // exit.
  ~ProgramWindows() override;

  // The calculation and "О программе" windows, hidden, once. Start-up makes them after the
  // chooser's first paint; a chooser's button pressed before that makes them at once.
  void MakeCalculationWindows();
  // The diagram window, made on its first use: in the calculation window's model, showing its
  // last calculation.
  TForm4& Diagram();
  ChainDocument& Document() { return *document_; }

  // Whether the program may end: the chain's question (ChainDocument::MayEnd).
  bool MayEnd();
  // Closes the chooser, which ends the program when MayEnd agrees (Ctrl+Q in any window).
  void End();
  // The desktop session ends: with leave to ask, the user is asked and a cancel keeps the
  // session; without, the changed chain stays in its recovery file.
  void CommitSessionData(QSessionManager& manager);

  // The instance while it exists.
  static ProgramWindows* Current();

 private:
  std::unique_ptr<ChainDocument> document_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm4> form4_;
};

// Through ProgramWindows::Current(): what every way out asks, Ctrl+Q, and the session's end
// (true where there are no windows).
bool MayEndProgram();
void EndProgram();
bool SessionMayEnd(bool mayAsk);

}  // namespace idcalc
