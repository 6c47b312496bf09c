// Making the windows and wiring them: who tells whom what.
#include "app/windows.h"

#include <QApplication>
#include <QSessionManager>

#include "ui/document/settings.h"
#include "ui/help.h"
#include "ui/spravka/spravka.h"

namespace idcalc {

TForm2* Form2 = nullptr;
TForm1* Form1 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;

namespace {

ProgramWindows* current = nullptr;

}  // namespace

ProgramWindows* ProgramWindows::Current() {
  return current;
}

ProgramWindows::ProgramWindows()
    : document_(std::make_unique<ChainDocument>()), form2_(std::make_unique<TForm2>()) {
  current = this;
  Form2 = form2_.get();
  form2_->SetMayEnd([this] { return MayEnd(); });
  connect(form2_.get(), &TForm2::inputTypeChosen, this, [this](int inputType) {
    MakeCalculationWindows();
    form1_->Open(inputType);
  });
  connect(qApp, &QGuiApplication::commitDataRequest, this, &ProgramWindows::CommitSessionData);
  // F1 and "Справка" in any window.
  connect(&HelpRequests::Instance(), &HelpRequests::requested, this,
          [](const QString& heading) { ShowHelp(heading); });
}

ProgramWindows::~ProgramWindows() {
  // Only this program's own: another may have been made meanwhile.
  const auto release = [](auto& owned, auto*& instance) {
    if (instance == owned.get()) instance = nullptr;
    owned.reset();
  };
  release(form4_, Form4);
  release(form3_, Form3);
  release(form1_, Form1);
  release(form2_, Form2);
  document_.reset();
  if (current == this) current = nullptr;
}

void ProgramWindows::MakeCalculationWindows() {
  if (form1_) return;
  form1_ = std::make_unique<TForm1>();
  Form1 = form1_.get();
  form3_ = std::make_unique<TForm3>();
  Form3 = form3_.get();
  TForm1* calculation = form1_.get();
  connect(calculation, &TForm1::aboutRequested, form3_.get(), &QDialog::exec);
  connect(calculation, &TForm1::diagramRequested, this, [this] { Diagram().Bring(); });
  connect(calculation, &TForm1::quitRequested, this, &ProgramWindows::End);
  // The diagram follows the calculations and the model once it is open.
  connect(calculation, &TForm1::calculated, this, [this](const ModelCalculation& calculated) {
    if (form4_) form4_->ShowState(calculated);
  });
  connect(calculation, &TForm1::modelChanged, this, [this](Model model) {
    if (form4_) form4_->FollowModel(model);
  });
}

TForm4& ProgramWindows::Diagram() {
  if (form4_) return *form4_;
  form4_ = std::make_unique<TForm4>(*document_);
  Form4 = form4_.get();
  connect(form4_.get(), &TForm4::quitRequested, this, &ProgramWindows::End);
  // In the model the calculation window calculates in, which it remembers.
  form4_->FollowModel(form1_ ? form1_->CurrentModel() : StoredModel());
  if (form1_ && form1_->LastCalculated()) form4_->ShowState(*form1_->LastCalculated());
  return *form4_;
}

bool ProgramWindows::MayEnd() {
  return document_->MayEnd();
}

void ProgramWindows::End() {
  form2_->close();
}

void ProgramWindows::CommitSessionData(QSessionManager& manager) {
  if (!document_->MayEndSession(manager.allowsInteraction())) manager.cancel();
  manager.release();
}

bool MayEndProgram() {
  return !current || current->MayEnd();
}

void EndProgram() {
  if (current) current->End();
}

bool SessionMayEnd(bool mayAsk) {
  return !current || current->Document().MayEndSession(mayAsk);
}

}  // namespace idcalc
