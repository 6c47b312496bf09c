# Sourced by the scripts that run the windows without a display: a private runtime folder, the
# processes to end on exit, and a virtual X display whose number Xvfb picks itself. Afterwards
# $runtime is the folder, each process started is added to pids, and DISPLAY is exported.
runtime=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$runtime"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it is ready. -noreset: by default the
# server resets when its last client leaves and closes a connection that comes in meanwhile
# ("could not connect to display"), which a program started just after another ended, or beside
# a polling xdotool, runs into under load. It ends with this shell even when that is killed.
setpriv --pdeathsig TERM -- Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp \
  -noreset 3>"$runtime/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 300); do [ -s "$runtime/display" ] && break; sleep 0.1; done
if [ ! -s "$runtime/display" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
DISPLAY=:$(head -n 1 "$runtime/display")
export DISPLAY
