// The I-d diagram as plain data: its line families at one barometric value, every point a state
// the calculator gives.
//
// The diagram is the (d, I) plane. Every point comes from a calculation of input type 1, 2 or 4
// (the relations that apply the pressure factor once) at the diagram's barometric value: its t,
// d and I are the state the calculator shows for the line's defining pair, so a point read off
// the diagram and the same pair typed into the calculation window agree to the last digit.
#pragma once

#include <cstdint>
#include <vector>

#include "core/calculator.h"
#include "core/fixed4.h"
#include "core/limits.h"

namespace idcalc::diagram {

struct Point {
  Fixed4 t, d, I;
};

enum class Family {
  Isotherm,          // t = const, from d = 0 to saturation; defined by (t, d), input type 4
  RelativeHumidity,  // F = const (100 %: the saturation curve); by (t, d), input type 4
  Isenthalp,         // I = const, also a line of constant wet-bulb temperature; by (d, I), type 1
  Moisture,          // d = const, from saturation or the lowest isotherm up; by (d, I), type 1
  Epsilon,           // a ray of the ε protractor: a direction in the (d, I) plane, not states
};

enum class Role {
  Grid,          // a line of the family's grid
  Border,        // the diagram's edge: the lowest and highest isotherm, the highest isenthalp
  BandBoundary,  // the first enthalpy of a band: the dew point steps here
  OtherModel,  // another model's saturation curve, for comparing them ("Сравнить модели")
};

struct Line {
  Family family;
  Role role;
  Fixed4 value;  // t, F, I, d or ε (kJ/kg) of the line
  // Labelled: isotherms every 5 °C, every F curve, isenthalps every 10 kJ/kg, d every 2 g/kg,
  // every ray.
  bool major;
  std::vector<Point> points;

  // The input type whose pair defines each point: (t, d) for isotherms and F curves, (d, I)
  // for isenthalps and d = const lines; none (0) for a ray, whose points are only (d, I).
  int inputType() const {
    switch (family) {
      case Family::Isotherm:
      case Family::RelativeHumidity:
        return 4;
      case Family::Isenthalp:
      case Family::Moisture:
        return 1;
      case Family::Epsilon:
        break;
    }
    return 0;
  }
};

// A tick of the partial-pressure scale: the vapour pressure p (Pa) reached at moisture d.
struct PressureTick {
  Fixed4 d, p;
  bool major;  // labelled
};

// The partial pressure of water vapour against d at the diagram's pressure, p = F·ps / 100 of
// the states on one isotherm, the one through the corner of the largest d and the highest I.
struct VapourPressureScale {
  Fixed4 t;         // the isotherm the pressures are read on
  bool kiloPascal;  // labelled in kPa (else Pa)
  std::vector<PressureTick> ticks;
};

// A g/kg of d is as wide on the diagram as 2.5 kJ/kg of I is high: isenthalps fall at 45° and
// the 0 °С isotherm, I = 2.5·d, is horizontal. The frame spans y = I - kSkew·d.
inline constexpr long double kSkew = 2.5L;

// The protractor's pole, (d, I) = (0, 0), the point t = 0 °С, d = 0 of printed diagrams, and
// its rays' ε in kJ/kg.
inline constexpr int kEpsilonRays[] = {-5000, -2000, 0,    1000,  2000,  3000,  4000,  5000,
                                       6000,  7000,  8000, 10000, 12000, 15000, 20000, 30000};

struct Geometry {
  Model model;
  Fixed4 barInput;  // as entered: Pa, or mmHg below 1200
  Fixed4 pressure;  // Pa
  Fixed4 pressureFactor;
  Limits limits;
  std::vector<Line> lines;  // empty when the limits are not valid; every point a state
  Fixed4 dMax;              // the largest d of any point
  // The ε protractor: each ray from the pole to the edge of the lines' extent in the skewed
  // frame (d from 0 to dMax, y over the lines' points).
  std::vector<Line> rays;
  VapourPressureScale vapourPressure;  // no ticks when the limits are not valid
};

// The relative humidity curves: 5 and 10 %, every 10 % to 90, and saturation.
inline constexpr int kHumidityCurves[] = {5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

// Every line family at the barometric value `barInput` (raw, as RunCalculation stores it).
// Leaves airState as it was.
Geometry BuildGeometry(Fixed4 barInput, Model model = Model());

// The models compared with the diagram's: every model of the registry but its own, in order.
std::vector<Model> OtherModels(const Geometry& g);

// Adds each other model's saturation curve at the diagram's pressure (OtherModels, in order): a
// relative humidity line of 100 % with the role OtherModel, its points that model's saturated
// states (input type 4, as the diagram's own curves), sampled as they are and kept within the
// diagram's temperatures and its largest d. Nothing for a model that draws no diagram at this
// pressure.
void AddOtherModelSaturation(Geometry& g);

}  // namespace idcalc::diagram
