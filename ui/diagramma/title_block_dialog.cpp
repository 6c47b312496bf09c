// The title block's small dialog: four named entries and OK / Cancel.
#include "ui/diagramma/title_block_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "process/calculate.h"
#include "render/title_block.h"
#include "ui/accessible_labels.h"
#include "ui/colours.h"
#include "ui/help.h"

namespace idcalc {
std::optional<process::TitleBlock> AskTitleBlock(const std::optional<process::TitleBlock>& current,
                                                 QWidget* parent) {
  const process::TitleBlock block = render::PageTitleBlock(current);
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("TitleBlockDialog"));
  dialog.setWindowTitle(QCoreApplication::translate("TitleBlockDialog", "Штамп листа"));
  AddHelp(&dialog, QCoreApplication::translate("TitleBlockDialog", "Печать и экспорт диаграммы"));
  auto* form = new QFormLayout(&dialog);
  const auto entry = [&](const char* name, const QString& caption, const std::string& text) {
    auto* edit = new QLineEdit(QString::fromStdString(text), &dialog);
    edit->setObjectName(QLatin1String(name));
    edit->setAccessibleName(caption);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
    // Never shorter than what a file may hold; the bytes are checked on OK.
    edit->setMaxLength(int(process::kMaxTitleFieldBytes));
    //: A title block field's label with its accelerator: "&Проект:".
    form->addRow(QCoreApplication::translate("TitleBlockDialog", "&%1:").arg(caption), edit);
    return edit;
  };
  QLineEdit* project = entry("EdProject", render::TitleBlockCaption(0), block.project);
  QLineEdit* object = entry("EdObject", render::TitleBlockCaption(1), block.object);
  QLineEdit* author = entry("EdAuthor", render::TitleBlockCaption(2), block.author);
  QLineEdit* date = entry("EdDate", render::TitleBlockCaption(3), block.date);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Cancel)
      ->setAccessibleName(QCoreApplication::translate("TitleBlockDialog", "Отмена"));
  // What the chain file cannot keep is said here, and the dialog stays open.
  auto* problem = new QLabel(&dialog);
  problem->setObjectName(QStringLiteral("LbTitleBlockProblem"));
  MakeAnnouncing(problem);
  problem->setWordWrap(true);
  SetTextColour(problem, QColor(183, 28, 28));
  problem->hide();
  form->addRow(problem);
  form->addRow(buttons);
  const auto typed = [=] {
    return process::TitleBlock{project->text().toStdString(), object->text().toStdString(),
                               author->text().toStdString(), date->text().toStdString()};
  };
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    if (const auto why = process::TitleBlockProblem(typed())) {
      SetStatusText(problem, QCoreApplication::translate("TitleBlockDialog", "Штамп листа"),
                    QString::fromStdString(*why));
      ShowAnnounced(problem);
      return;
    }
    dialog.accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return typed();
}

}  // namespace idcalc
