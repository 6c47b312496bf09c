# The Windows tests' own locale, whatever the caller's (sourced by test.sh and installer-test.sh):
# wine hands file names to Linux in the locale's character set, so UTF-8 names need a UTF-8 one;
# xdotool matches the Cyrillic window names in it; and wine passes the variables on to the
# programs, which speak Russian under C (the tests that want English choose it themselves).
for name in $(env | sed -n 's/^\(LC_[A-Z_]*\)=.*/\1/p'); do unset "$name"; done
unset LANGUAGE
export LANG=C.UTF-8
