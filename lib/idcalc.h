/* idcalc.h: the moist-air calculator of idcalc as a C library (callable from C89 on), thread-safe.
 *
 * A case is an input pair, its two entries and the barometric pressure. Units are said, never
 * guessed:
 * - the pressure is in Pa (10 000 to 10 000 000 Pa), or in mmHg (75 to 1125) with the option
 *   IDCALC_PRESSURE_MMHG; any other value fails that case with IDCALC_FAULT_PRESSURE_RANGE_PA or
 *   _MMHG, whose message names the unit;
 * - temperatures in deg C, relative humidity F in % (IDCALC_RH_FRACTION: 0 to 1), moisture
 *   content d in g/kg of dry air (IDCALC_KG_PER_KG: kg/kg), enthalpy I in kJ/kg of dry air; the
 *   options apply to the entries and the results alike.
 * Each entry, given as a double, is taken as the shortest decimal text that reads back to it (the
 * text Python's repr prints, 25.1 for 25.1) and read exactly as the calculator reads that text,
 * so a case gives, digit for digit, what idcalc-cli --batch gives for it (with --model ashrae
 * for the physical model).
 *
 * Thread-safe, but not async-signal-safe: never call it from a signal handler (a case that fails
 * may take a lock to keep its message). A call leaves the caller's floating-point environment as
 * it found it: the x87 and SSE control words and the exception flags already raised. */
#ifndef IDCALC_H
#define IDCALC_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* What the library exports; everything else in it is hidden. On Windows the DLL exports these and
 * a program imports them (IDCALC_BUILDING is the library's own). */
#if defined(_WIN32) && defined(IDCALC_BUILDING)
#define IDCALC_API __declspec(dllexport)
#elif defined(_WIN32)
#define IDCALC_API __declspec(dllimport)
#elif defined(__GNUC__)
#define IDCALC_API __attribute__((visibility("default")))
#else
#define IDCALC_API
#endif

#define IDCALC_VERSION_MAJOR 2
#define IDCALC_VERSION_MINOR 0
#define IDCALC_VERSION_PATCH 0

/* The models, numbered as the program's registry orders them; any other number fails every case
 * with IDCALC_FAULT_MODEL. The library's default is the physical model. */
#define IDCALC_MODEL_TABLES 0 /* the banded tables of the I-d diagram, the program's own */
#define IDCALC_MODEL_ASHRAE 1 /* the physical model: ASHRAE Handbook's perfect-gas relations */
#define IDCALC_MODEL_DEFAULT IDCALC_MODEL_ASHRAE

/* The input pairs: which quantities the first and second entries are (1 to 5 are idcalc-cli's
 * TYPE). */
#define IDCALC_PAIR_D_H 1   /* d, g/kg and I, kJ/kg */
#define IDCALC_PAIR_T_H 2   /* t, deg C and I, kJ/kg */
#define IDCALC_PAIR_T_RH 3  /* t, deg C and F, % */
#define IDCALC_PAIR_T_D 4   /* t, deg C and d, g/kg */
#define IDCALC_PAIR_T_TWB 5 /* t, deg C and the wet-bulb temperature, deg C */
/* t, deg C and the dew point, deg C: the pair (t, d) with d the model's saturated d at the dew
 * point (as IDCALC_PAIR_T_RH at 100 % gives it). */
#define IDCALC_PAIR_T_TDP 6

/* Options, or-ed together (0: Pa, %, g/kg, English messages). */
#define IDCALC_PRESSURE_MMHG 1u /* the pressure in millimetres of mercury (x 133.322 Pa) */
#define IDCALC_RH_FRACTION 2u   /* F as a fraction, 0 to 1, in and out */
#define IDCALC_KG_PER_KG 4u     /* d in kg/kg, in and out */
#define IDCALC_RUSSIAN 8u       /* messages in Russian: those idcalc-cli --batch prints */

/* Why a case failed: one code for each message (idcalc_fault_text gives its text). */
#define IDCALC_OK 0
#define IDCALC_FAULT_INPUT_TYPE 1 /* (idcalc-cli's TYPE; the library says IDCALC_FAULT_PAIR) */
#define IDCALC_FAULT_CONVERSION 2 /* an entry that is no number: a NaN or an infinity */
#define IDCALC_FAULT_INVALID 3    /* an invalid operation (0 / 0, a value beyond 64 bits) */
#define IDCALC_FAULT_DIVIDE_BY_ZERO 4
#define IDCALC_FAULT_OVERFLOW 5 /* a result beyond the extended range */
/* The tables: a quantity past the end of a band table. */
#define IDCALC_FAULT_TEMP_OUT_OF_DIAGRAM 6
#define IDCALC_FAULT_ENTHALPY_OUT_OF_DIAGRAM 7
#define IDCALC_FAULT_WET_BULB_OUT_OF_DIAGRAM 8
/* The physical model: a quantity outside the domain of its formulas. */
#define IDCALC_FAULT_PRESSURE_NOT_POSITIVE 9
#define IDCALC_FAULT_TEMP_RANGE 10     /* t outside -100 to 100 deg C */
#define IDCALC_FAULT_WET_BULB_RANGE 11 /* the wet bulb outside -100 to 100 deg C */
#define IDCALC_FAULT_WET_BULB_ABOVE_TEMP 12
#define IDCALC_FAULT_HUMIDITY_NEGATIVE 13
#define IDCALC_FAULT_HUMIDITY_ABOVE_100 14
#define IDCALC_FAULT_MOISTURE_NEGATIVE 15
#define IDCALC_FAULT_MOISTURE_TOO_LARGE 16
#define IDCALC_FAULT_ENTHALPY_TOO_LARGE 17
#define IDCALC_FAULT_BEYOND_SATURATION 18
#define IDCALC_FAULT_VAPOUR_PRESSURE 19   /* pw not below p */
#define IDCALC_FAULT_WET_BULB_PRESSURE 20 /* pws at the wet bulb not below p */
/* The library's own. */
#define IDCALC_FAULT_MODEL 21 /* no such model */
#define IDCALC_FAULT_PAIR 22  /* an input pair that is none of 1 to 6 */
#define IDCALC_FAULT_PRESSURE_RANGE_PA 23
#define IDCALC_FAULT_PRESSURE_RANGE_MMHG 24
#define IDCALC_FAULT_DEW_POINT_ABOVE_TEMP 25    /* IDCALC_PAIR_T_TDP with the dew point above t */
#define IDCALC_FAULT_ARGUMENT 26                /* a NULL pointer, an unknown option */
#define IDCALC_FAULT_PRESSURE_OUT_OF_DIAGRAM 27 /* the tables: factor < 0 (< 69.94 Pa) */
#define IDCALC_FAULT_LAST 27

/* Values a case gives that the model cannot mean, or that do not exist: each is NaN, with its
 * flag in idcalc_result.flags. */
/* The model gives no wet bulb here (the tables below 0 deg C or above the air temperature). */
#define IDCALC_NO_WET_BULB 1u
#define IDCALC_NO_DEW_POINT 2u /* the same for the dew point */
#define IDCALC_DRY_AIR 4u      /* dry air (d = 0) has no dew point (the physical model) */

/* The result of one case. */
typedef struct idcalc_result {
  double t;         /* air temperature, deg C */
  double d;         /* moisture content, g/kg of dry air (IDCALC_KG_PER_KG: kg/kg) */
  double I;         /* enthalpy, kJ/kg of dry air */
  double F;         /* relative humidity, % (IDCALC_RH_FRACTION: 0 to 1) */
  double wet_bulb;  /* thermodynamic wet-bulb temperature, deg C */
  double dew_point; /* dew point, deg C (the physical model: the frost point below 0.01 deg C) */
  /* From t, d and the pressure by the ASHRAE Handbook-Fundamentals 2017 (SI), ch. 1: */
  double vapour_pressure;   /* partial pressure of the water vapour, Pa (eq. 20 solved for pw) */
  double density;           /* moist air, kg/m3 (eq. 11: (1 + W) / v) */
  double specific_volume;   /* m3/kg of dry air (eq. 26) */
  double absolute_humidity; /* water vapour density, g/m3 (eq. 9: W / v) */
  /* IDCALC_OK, or the IDCALC_FAULT_ code; every value is then NaN. */
  int fault;
  /* IDCALC_NO_WET_BULB, IDCALC_NO_DEW_POINT, IDCALC_DRY_AIR, or 0. */
  unsigned flags;
  /* NULL, or the message of the fault in UTF-8 (English, or with IDCALC_RUSSIAN exactly what
   * idcalc-cli --batch prints after "error: "). Static storage: valid for the life of the
   * process. */
  const char* message;
} idcalc_result;

/* The library's version, "2.0.0". */
IDCALC_API const char* idcalc_version(void);

/* The model of that name ("ashrae", "tables"), or -1. */
IDCALC_API int idcalc_model_by_name(const char* name);

/* The text of a fault code in English (russian = 0) or Russian, without a final "."; the
 * conversion's text has "%1" where the entry goes. NULL for a number that is no code. */
IDCALC_API const char* idcalc_fault_text(int fault, int russian);

/* Calculates one case into *result; returns result->fault. A NULL result, or an unknown option,
 * is an argument error: IDCALC_FAULT_ARGUMENT is returned (and written, where result is not
 * NULL). */
IDCALC_API int idcalc_calculate(int model, unsigned options, int pair, double first, double second,
                                double pressure, idcalc_result* result);

/* Calculates `count` cases into results[0] to results[count - 1]. Case i takes
 * pair[i * pair_stride], first[i * first_stride] and so on: strides count elements, a stride
 * of 0 gives every case the same value. Returns the number of cases that failed, or
 * (size_t)-1 for an argument error (a NULL pointer with count > 0: nothing written; an unknown
 * option: every case failed with IDCALC_FAULT_ARGUMENT). */
IDCALC_API size_t idcalc_calculate_array(int model, unsigned options, size_t count, const int* pair,
                                         ptrdiff_t pair_stride, const double* first,
                                         ptrdiff_t first_stride, const double* second,
                                         ptrdiff_t second_stride, const double* pressure,
                                         ptrdiff_t pressure_stride, idcalc_result* results);

/* The I-d diagram of a model at a pressure (Pa, or mmHg with IDCALC_PRESSURE_MMHG) as one JSON
 * object, what idcalc-diagram writes to a .json file without a state: every line of every family
 * with its points (t, d, I), the ε protractor's rays, the partial-pressure scale. Returns a
 * NUL-terminated UTF-8 text to be released with idcalc_free, or NULL (no such model, a pressure
 * outside the unit's range, no memory). */
IDCALC_API char* idcalc_diagram_json(int model, unsigned options, double pressure);

/* Releases a text the library returned; NULL is ignored. */
IDCALC_API void idcalc_free(void* text);

#ifdef __cplusplus
}
#endif

#endif /* IDCALC_H */
