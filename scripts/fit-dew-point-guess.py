#!/usr/bin/python3
"""Fits the first guess of the physical model's fast dew point (core/ashrae_fast_kernel.h).

For each branch of the saturation pressure (eq. 5 over ice, eq. 6 over water; ASHRAE Handbook—
Fundamentals 2017 SI, ch. 1) the reciprocal temperature u = 1/T as a polynomial in
z = (ln pws − mid) / half over the branch's range of ln pws, by least squares on Chebyshev points
(numpy), evaluated in mpmath at 30 digits. Prints the C++ constants and the largest error of the
guess in kelvin on a dense grid; the guess needs only to be good (one Newton step follows), not
exact.

Usage: scripts/fit-dew-point-guess.py [DEGREE]   (default 8)
"""

import sys

import mpmath as mp
import numpy as np

mp.mp.dps = 30
ICE = [mp.mpf(x) for x in ("-5.6745359e+03", "6.3925247e+00", "-9.6778430e-03", "6.2215701e-07",
                           "2.0747825e-09", "-9.4840240e-13", "4.1635019e+00")]
WATER = [mp.mpf(x) for x in ("-5.8002206e+03", "1.3914993e+00", "-4.8640239e-02",
                             "4.1764768e-05", "-1.4452093e-08", "0", "6.5459673e+00")]


def ln_pws(c, T):
    return c[0] / T + c[1] + c[2] * T + c[3] * T**2 + c[4] * T**3 + c[5] * T**4 + c[6] * mp.log(T)


def fit(name, c, t_lo, t_hi, degree):
    y_lo, y_hi = float(ln_pws(c, mp.mpf(t_lo))), float(ln_pws(c, mp.mpf(t_hi)))
    mid, half = (y_lo + y_hi) / 2, (y_hi - y_lo) / 2
    # T of each Chebyshev point in y, by Newton's method in mpmath.
    k = np.arange(400)
    ys = mid + half * np.cos(np.pi * (k + 0.5) / 400)

    def temp(y):
        T = mp.mpf((t_lo + t_hi) / 2)
        for _ in range(60):
            h = mp.mpf("1e-20")
            f = ln_pws(c, T) - y
            d = (ln_pws(c, T + h) - ln_pws(c, T - h)) / (2 * h)
            T -= f / d
        return T

    us = np.array([float(1 / temp(mp.mpf(y))) for y in ys])
    cheb = np.polynomial.chebyshev.Chebyshev.fit((ys - mid) / half, us, degree, domain=[-1, 1])
    power = cheb.convert(kind=np.polynomial.Polynomial).coef
    grid = np.linspace(t_lo, t_hi, 4001)
    worst = 0.0
    for T in grid:
        z = (float(ln_pws(c, mp.mpf(T))) - mid) / half
        u = 0.0
        for a in power[::-1]:
            u = u * z + a
        worst = max(worst, abs(1 / u - T))
    print(f"// {name}: ln pws from {y_lo!r} to {y_hi!r}; the guess is within {worst:.2g} K there.")
    print(f"inline constexpr double k{name}Mid = {mid!r}, k{name}Half = {half!r};")
    print(f"inline constexpr double k{name}Guess[] = {{" + ", ".join(repr(float(a)) for a in power)
          + "};")


def main():
    degree = int(sys.argv[1]) if len(sys.argv) > 1 else 8
    # A hundredth of a kelvin beyond each branch's ends, for the lanes that reach them.
    fit("Ice", ICE, 273.15 - 100.01, 273.16 + 0.01, degree)
    fit("Water", WATER, 273.16 - 0.01, 373.15 + 0.01, degree)


if __name__ == "__main__":
    main()
