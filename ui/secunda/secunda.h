// TForm1, the calculation window: two entries and the pressure, the report, printing and PDF.
#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>

#include "core/air_state.h"
#include "core/calculation.h"
#include "core/model.h"
#include "ui/print_setup.h"
#include "ui/secunda/pdf_file_choice.h"
#include "ui_secunda.h"

namespace idcalc {

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The controls by their designer names.
  Ui::TForm1 ui;

  // Replaces the print dialog, as a test does with a PDF file.
  void SetPrintSetup(std::unique_ptr<PrintSetup> setup);
  // Replaces the file dialog of "Сохранить в PDF…", as a test does.
  void SetPdfFileChoice(std::unique_ptr<PdfFileChoice> choice);

  // The input type whose captions the entries show now; 0 before the first FormShow.
  int ShownInputType() const { return shownInputType_; }

  // Shows the window non-modally, or raises and activates it when it is already open.
  void Bring();
  // Shows the window for the pair the chooser recorded in airState: an open window still
  // labelled for another pair is set up afresh; the pair it already shows keeps what was typed.
  void Open(int inputType);

  // The model "Расчет" calculates in, chosen in the menu "Модель" and remembered between runs;
  // the label under the results names it, so the printed page does too. A change recalculates
  // the shown results in the new model, or clears them when it refuses them.
  Model CurrentModel() const { return model_; }
  void SetModel(Model model);
  // The last calculation that succeeded, while its results are shown.
  const std::optional<ModelCalculation>& LastCalculated() const { return lastCalculated_; }

  // Captions for the current input type, cleared entries and report, "Расчет" disabled, the
  // first entry focused.
  void FormShow();
  // "Расчет" is enabled while all three entries hold text, blanks included.
  void Edit2Change();
  // Enter in any entry presses "Расчет", the window's default button, when it is enabled.
  void Edit2ReturnPressed();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void N2Click();
  void N4Click();
  void N5Click();
  // "Диаграмма": the diagram window, with the last calculated state.
  void N6Click();
  // "Сохранить в PDF…": the page "Печать" prints, into a PDF file chosen in the file dialog.
  void N7Click();
  // The report, the two result lines and the model's line as shown, for "Копировать" (Ctrl+C
  // and the context menu of the window's client area).
  QString ResultsText() const;

 signals:
  // A calculation succeeded: the diagram follows it.
  void calculated(const ModelCalculation& calculation);
  void modelChanged(Model model);
  void diagramRequested();  // "Диаграмма"
  void aboutRequested();    // "О программе"
  void quitRequested();     // Ctrl+Q

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The entries of a calculation: the input type and the three texts.
  struct Entries {
    int inputType = 0;
    QByteArray first, second, pressure;
  };
  // A calculation's texts as shown and what the diagram draws of it.
  struct Shown {
    CalcResult texts;
    ModelCalculation calculation;
  };
  // The calculation in `model`; raises CalcError.
  Shown Calculate(Model model, const Entries& entries) const;
  // In the window's model; a refusal of the tables that the physical model can calculate says so.
  Shown CalculateOrSayWhere(const Entries& entries) const;
  void ShowResults(const Shown& shown);
  // The report and both result lines emptied, the last calculation forgotten.
  void ClearResults();

  // One page of the client area in white without the buttons, as Button3Click prints it.
  void PrintPage(QPrinter& printer);

  std::unique_ptr<PrintSetup> printSetup_;
  std::unique_ptr<PdfFileChoice> pdfFileChoice_;
  // The file "Сохранить в PDF…" proposes: the last one written, at first idcalc.pdf at home.
  QString pdfPath_;
  int shownInputType_ = 0;
  Model model_;
  QList<QAction*> modelActions_;  // "Модель"'s items, in the registry's order
  QLabel* lbModel_ = nullptr;
  QMenu* modelsMenu_ = nullptr;
  // What the shown results were calculated from: a change of model calculates them anew.
  std::optional<Entries> lastEntries_;
  // The last calculation that succeeded: the diagram window shows it when first opened.
  std::optional<ModelCalculation> lastCalculated_;
};

}  // namespace idcalc
