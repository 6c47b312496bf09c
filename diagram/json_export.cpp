// Writing the diagram's data as one JSON object.
#include "diagram/json_export.h"

namespace idcalc::diagram {
namespace {

void PointObject(JsonWriter& w, const Point& p) {
  w.BeginObject();
  w.Field("t", p.t);
  w.Field("d", p.d);
  w.Field("I", p.I);
  w.EndObject();
}

void Segment(JsonWriter& w, std::string_view key, const Point& from,
             const std::optional<Point>& to) {
  w.Key(key);
  if (!to) {
    w.Null();
    return;
  }
  w.BeginObject();
  w.Key("from");
  PointObject(w, from);
  w.Key("to");
  PointObject(w, *to);
  w.EndObject();
}

const char* FamilyName(Family f) {
  switch (f) {
    case Family::Isotherm:
      return "isotherm";
    case Family::RelativeHumidity:
      return "relativeHumidity";
    case Family::Isenthalp:
      return "isenthalp";
    case Family::Moisture:
      return "moisture";
    case Family::Epsilon:
      return "epsilon";
  }
  return "";
}

const char* RoleName(Role r) {
  switch (r) {
    case Role::Grid:
      return "grid";
    case Role::Border:
      return "border";
    case Role::BandBoundary:
      return "bandBoundary";
    case Role::OtherModel:
      return "otherModel";
  }
  return "";
}

// A line of states, or a ray of the protractor: directions in the (d, I) plane, without a
// temperature or an input type.
void LineObject(JsonWriter& w, const Line& line) {
  w.BeginObject();
  w.Field("family", FamilyName(line.family));
  w.Field("role", RoleName(line.role));
  w.Field("value", line.value);
  w.Key("major");  // labelled on the program's diagram
  w.Bool(line.major);
  w.Key("inputType");
  if (line.inputType() == 0)
    w.Null();
  else
    w.Integer(line.inputType());
  w.Key("points");
  w.BeginArray();
  for (const Point& p : line.points)
    if (line.inputType() == 0) {
      w.BeginObject();
      w.Field("d", p.d);
      w.Field("I", p.I);
      w.EndObject();
    } else {
      PointObject(w, p);
    }
  w.EndArray();
  w.EndObject();
}

// The partial-pressure scale: p in Pa at each tick's d, read on the isotherm t.
void VapourPressureObject(JsonWriter& w, const VapourPressureScale& scale) {
  w.BeginObject();
  w.Field("unit", scale.kiloPascal ? "kPa" : "Pa");
  w.Field("t", scale.t);
  w.Key("ticks");
  w.BeginArray();
  for (const PressureTick& tick : scale.ticks) {
    w.BeginObject();
    w.Field("d", tick.d);
    w.Field("p", tick.p);
    w.Key("major");
    w.Bool(tick.major);
    w.EndObject();
  }
  w.EndArray();
  w.EndObject();
}

}  // namespace

std::string DiagramJson(const Geometry& g, const StatePoint* state,
                        const std::function<void(JsonWriter&)>& more) {
  JsonWriter w;
  w.Reserve(64 * 1024);
  w.BeginObject();
  w.Field("model", g.model.key());
  w.Field("barInput", g.barInput);
  w.Field("pressure", g.pressure);
  w.Field("pressureFactor", g.pressureFactor);
  w.Key("limits");
  if (g.limits.valid) {
    w.BeginObject();
    w.Field("tLow", g.limits.tLow);
    w.Field("tTop", g.limits.tTop);
    w.Field("iMax", g.limits.iMax);
    w.EndObject();
  } else {
    w.Null();
  }
  w.Key("lines");
  w.BeginArray();
  for (const std::vector<Line>* family : {&g.lines, &g.rays})
    for (const Line& line : *family) LineObject(w, line);
  w.EndArray();
  w.Key("scales");
  if (g.vapourPressure.ticks.empty()) {
    w.Null();
  } else {
    w.BeginObject();
    w.Key("vapourPressure");
    VapourPressureObject(w, g.vapourPressure);
    w.EndObject();
  }
  w.Key("state");
  if (state == nullptr) {
    w.Null();
  } else {
    w.BeginObject();
    w.Key("inputType");
    w.Integer(state->inputType);
    w.Field("t", state->at.t);
    w.Field("d", state->at.d);
    w.Field("I", state->at.I);
    w.Field("F", state->F);
    // A value the model does not mean (core/model.h Gives) or dry air's dew point: null, as in the
    // batch's JSON.
    const auto temperature = [&](std::string_view key, bool given, Fixed4 v) {
      w.Key(key);
      if (given)
        w.Number(v);
      else
        w.Null();
    };
    temperature("wetBulb", state->hasWetBulb, state->wetBulb);
    temperature("dewPoint", state->hasDewPoint, state->dewPoint);
    w.Key("beyondSaturation");
    w.Bool(state->beyondSaturation);
    Segment(w, "dewPointLine", state->at, state->dewPointEnd);
    Segment(w, "wetBulbLine", state->at, state->wetBulbEnd);
    w.EndObject();
  }
  if (more) more(w);
  w.EndObject();
  w.Raw("\n");
  return w.take();
}

}  // namespace idcalc::diagram
