// JSON objects of the physical model's state, written by the project's JSON writer.
#include "cli/json.h"
#include "core/ashrae.h"
#include "core/calculator.h"
#include "text/json_writer.h"

namespace idcalc::cli {
namespace {

void Begin(JsonWriter& w, int inputType) {
  w.BeginObject();
  w.Key("inputType");
  w.Integer(inputType);
  w.Field("model", ModelKey(Model::Ashrae));
}

void Line(JsonWriter& w, std::string_view lineKey, std::string_view colourKey,
          const ResultLine& line) {
  w.Field(lineKey, line.text.view());
  w.Field(colourKey, ColourName(line.colour));
}

}  // namespace

void AppendAshraeJson(OutputBuffer& out, int inputType, const ashrae::State& s,
                      const CalcResult& texts) {
  JsonWriter w;
  w.Reserve(1024);
  Begin(w, inputType);
  w.Field("barInput", s.barInput);
  w.Field("pressure", s.pressure);
  w.Field("airTemp", s.airTemp);
  w.Field("moisture", s.moisture);
  w.Field("enthalpy", s.enthalpy);
  w.Field("humidity", s.humidity);
  w.Field("wetBulb", s.wetBulb);
  w.Key("dewPoint");
  if (s.hasDewPoint)
    w.Number(s.dewPoint);
  else
    w.Null();  // dry air
  w.Field("satPressure", s.satPressure);
  w.Field("vapourPressure", s.vapourPressure);
  w.Field("report", texts.report.view());
  Line(w, "wetBulbLine", "wetBulbColor", texts.wetBulb);
  Line(w, "dewPointLine", "dewPointColor", texts.dewPoint);
  w.EndObject();
  out.append(w.text());
}

void AppendAshraeFailureJson(OutputBuffer& out, int inputType, const MessageText& error) {
  JsonWriter w;
  Begin(w, inputType);
  // The keys of a result, each null: a failed case has no numbers.
  for (const std::string_view key :
       {"barInput", "pressure", "airTemp", "moisture", "enthalpy", "humidity", "wetBulb",
        "dewPoint", "satPressure", "vapourPressure"}) {
    w.Key(key);
    w.Null();
  }
  w.Key("error");
  w.String(std::string(error.pieces[0]) + std::string(error.pieces[1]) +
           std::string(error.pieces[2]));
  w.EndObject();
  out.append(w.text());
}

}  // namespace idcalc::cli
