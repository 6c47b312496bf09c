// Saying the diagram's readings and states in words, with the numbers as the diagram writes them.
#include "ui/diagramma/diagram_words.h"

#include <QCoreApplication>
#include <QStringList>

#include "process/texts.h"
#include "text/units.h"

namespace idcalc {
namespace {

QString Said(const Phrase& phrase) {
  const std::string_view text = Say(phrase);
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

QString ReadingWords(const Reading& r, const render::DiagramScene& scene, const QString& gap) {
  const auto n = [&](Fixed4 v) { return render::Number(v, scene); };
  const Model model = scene.geometry ? scene.geometry->model : Model();
  // "= 5,2 °С", or "< 0" / "> t" where the model does not mean the value (core/model.h Gives).
  const auto temperature = [&](Fixed4 v) {
    return Gives(model, v, r.t) ? QStringLiteral("= %1 %2").arg(n(v), Said(words::kDegrees))
                                : QString::fromUtf8(process::NotMeantMark(model, v));
  };
  QStringList words{
      QStringLiteral("t = %1 %2").arg(n(r.t), Said(words::kDegrees)),
      QStringLiteral("%1 = %2 %3").arg(Said(words::kMoisture), n(r.d), Said(words::kGramsPerKg)),
      QStringLiteral("%1 = %2 %3").arg(Said(words::kEnthalpy), n(r.I), Said(words::kKjPerKg)),
      QStringLiteral("%1 = %2 %").arg(Said(words::kHumidity), n(r.F)),
      Said(words::kWetBulb) + QLatin1Char(' ') + temperature(r.wetBulb),
      // The physical model gives dry air no dew point; below 0 °C its dew point is over ice.
      (IsFrostPoint(model, r.hasDewPoint, r.dewPoint)
           //: The dew point's symbol when it is a frost point: "tр (иней)".
           ? QCoreApplication::translate("DiagramWords", "%1 (иней)").arg(Said(words::kDewPoint))
           : Said(words::kDewPoint)) +
          QLatin1Char(' ') +
          (r.hasDewPoint ? temperature(r.dewPoint) : Said(process::kNoDewPointShort))};
  // The physical model beyond the curve: fog, its liquid water counted in d.
  if (r.fog) words << Said(process::kFog);
  return words.join(gap);
}

QString DiagramName(const render::DiagramScene& scene) {
  if (!scene.geometry) return QCoreApplication::translate("DiagramWords", "I-d диаграмма");
  // The tables, the default, go unnamed, as they always did; the physical model is named.
  //: The diagram's accessible name: its pressure in Pa.
  return QCoreApplication::translate("DiagramWords", "I-d диаграмма, P = %1 Па")
             .arg(render::Number(scene.geometry->pressure, scene)) +
         (scene.geometry->model.isDefault()
              ? QString()
              : QStringLiteral(", ") + render::ModelPhrase(scene.geometry->model));
}

QString SceneWords(const render::DiagramScene& scene) {
  const QString comma = QStringLiteral(", ");
  QStringList parts;
  if (const diagram::StatePoint* s = scene.state) {
    const Reading r{s->at.t, s->at.d, s->at.I, s->F, s->wetBulb, s->dewPoint, {}, !s->dryAir};
    parts << QCoreApplication::translate("DiagramWords", "Расчет: %1")
                     .arg(ReadingWords(r, scene, comma)) +
                 (s->beyondSaturation ? comma + Said(process::kFog) : QString());
  } else if (scene.hiddenStateBarInput) {
    parts << QCoreApplication::translate("DiagramWords", "Точка расчета при %1 не показана")
                 .arg(QString::fromStdString(
                     process::PressureText(*scene.hiddenStateBarInput, scene.separator)));
  }
  if (render::HasChain(scene)) {
    QStringList states;
    const process::Document& doc = *scene.chain;
    for (std::size_t i = 0; i < doc.chain.states.size() && i < doc.calculated.states.size(); ++i) {
      const process::CalculatedState& c = doc.calculated.states[i];
      states << QString::fromStdString(doc.chain.states[i].name) + QStringLiteral(": ") +
                    ReadingWords(c.reading, scene, comma) +
                    (c.beyondSaturation ? comma + Said(process::kFog) : QString());
    }
    parts << QCoreApplication::translate("DiagramWords", "Цепочка: %1")
                 .arg(states.join(QStringLiteral("; ")));
  }
  return parts.join(QStringLiteral(". "));
}

}  // namespace idcalc
