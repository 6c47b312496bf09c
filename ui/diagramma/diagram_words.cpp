// Saying the diagram's readings and states in words, with the numbers as the diagram writes them.
#include "ui/diagramma/diagram_words.h"

#include <QStringList>

#include "process/texts.h"

namespace idcalc {

QString ReadingWords(const Reading& r, const render::DiagramScene& scene, const QString& gap) {
  const auto n = [&](Fixed4 v) { return render::Number(v, scene); };
  const Model model = scene.geometry ? scene.geometry->model : Model();
  // "= 5,2 °С", or "< 0" where the model gives no such temperature.
  const auto temperature = [&](Fixed4 v) {
    return Gives(model, v) ? QStringLiteral("= ") + n(v) + QStringLiteral(" °С")
                           : QString::fromUtf8(process::kBelowZero);
  };
  QStringList words{
      QStringLiteral("t = ") + n(r.t) + QStringLiteral(" °С"),
      QStringLiteral("d = ") + n(r.d) + QStringLiteral(" г/кГ"),
      QStringLiteral("I = ") + n(r.I) + QStringLiteral(" кДж/кГ"),
      QStringLiteral("F = ") + n(r.F) + QStringLiteral(" %"),
      QStringLiteral("tм ") + temperature(r.wetBulb),
      // The physical model gives dry air no dew point; below 0 °C its dew point is over ice.
      (IsFrostPoint(model, r.hasDewPoint, r.dewPoint) ? QStringLiteral("tр (иней) ")
                                                      : QStringLiteral("tр ")) +
          (r.hasDewPoint ? temperature(r.dewPoint) : QString::fromUtf8(process::kNoDewPointShort))};
  // The physical model beyond the curve: fog, its liquid water counted in d.
  if (r.fog) words << QString::fromUtf8(process::kFog);
  return words.join(gap);
}

QString DiagramName(const render::DiagramScene& scene) {
  if (!scene.geometry) return QStringLiteral("I-d диаграмма");
  // The tables, the default, go unnamed, as they always did; the physical model is named.
  return QStringLiteral("I-d диаграмма, P = ") + render::Number(scene.geometry->pressure, scene) +
         QStringLiteral(" Па") +
         (scene.geometry->model.isDefault()
              ? QString()
              : QStringLiteral(", ") + render::ModelPhrase(scene.geometry->model));
}

QString SceneWords(const render::DiagramScene& scene) {
  const QString comma = QStringLiteral(", ");
  QStringList parts;
  if (const diagram::StatePoint* s = scene.state) {
    const Reading r{s->at.t, s->at.d, s->at.I, s->F, s->wetBulb, s->dewPoint, {}};
    parts << QStringLiteral("Расчет: ") + ReadingWords(r, scene, comma) +
                 (s->beyondSaturation ? QStringLiteral(", туман") : QString());
  } else if (scene.hiddenStateBarInput) {
    parts << QStringLiteral("Точка расчета при ") +
                 QString::fromStdString(
                     process::PressureText(*scene.hiddenStateBarInput, scene.separator)) +
                 QStringLiteral(" не показана");
  }
  if (render::HasChain(scene)) {
    QStringList states;
    const process::Document& doc = *scene.chain;
    for (std::size_t i = 0; i < doc.chain.states.size() && i < doc.calculated.states.size(); ++i) {
      const process::CalculatedState& c = doc.calculated.states[i];
      states << QString::fromStdString(doc.chain.states[i].name) + QStringLiteral(": ") +
                    ReadingWords(c.reading, scene, comma) +
                    (c.beyondSaturation ? QStringLiteral(", туман") : QString());
    }
    parts << QStringLiteral("Цепочка: ") + states.join(QStringLiteral("; "));
  }
  return parts.join(QStringLiteral(". "));
}

}  // namespace idcalc
