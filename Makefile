# Thin front door over CMake: `make run` starts the program, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
# No "Entering/Leaving directory" lines from the makes that cmake --build starts.
MAKEFLAGS += --no-print-directory

.PHONY: deps build run test clean

# Every package: building, running, the tests, benchmarks, sanitizer and fuzzing builds.
deps:
	@scripts/install-deps.sh all

# Everything, tests and benchmarks included (they may have been left out by `make run`).
build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DIDCALC_BUILD_TESTS=ON -DIDCALC_BUILD_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)

# Only what it runs: the packages for building and running, the program, idcalc-cli and
# idcalc-diagram (every command the README shows). A build folder it makes leaves out the tests
# and benchmarks, whose packages it does not install; one that `make test` set up keeps them.
RUN_OPTIONS = $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DIDCALC_BUILD_TESTS=OFF -DIDCALC_BUILD_BENCH=OFF)
run:
	@scripts/install-deps.sh run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(RUN_OPTIONS)
	cmake --build $(BUILD) -j $(JOBS) --target idcalc idcalc-cli idcalc-diagram
	$(BUILD)/app/idcalc

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)

# Robustness and speed (docs/design.md, "Robustness"; docs/benchmarks.md).
FUZZ_SECONDS ?= 60

.PHONY: sanitize fuzz tsan bench bench-diagram callgrind bench-python

# Every test under AddressSanitizer and UndefinedBehaviorSanitizer (clang, build-asan).
sanitize: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS from its seed corpus, all at once; fails on any finding.
fuzz: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS) --target fuzz_number_text fuzz_calculation fuzz_batch \
	  fuzz_chain_file
	scripts/fuzz.sh build-asan $(FUZZ_SECONDS)

# The threaded batch and the tool's tests under ThreadSanitizer (clang, build-tsan).
tsan: deps
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

# The benchmarks and the million-case batch throughput (build-bench).
bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	build-bench/bench/idcalc-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	scripts/batch-throughput.py --cli build-bench/cli/idcalc-cli

# The diagram: line families, state point, hover readout, a full repaint and opening the window.
bench-diagram: build
	taskset -c 0 $(BUILD)/bench/idcalc-diagram-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# Instructions per calculation, mode routine and conversion under callgrind (needs valgrind).
callgrind: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS) --target idcalc-count
	scripts/callgrind.sh build-bench

# The Python module: instructions a state (callgrind) and states a second with 1 to 8 threads.
bench-python: build
	scripts/python-bench.sh $(BUILD)

# The Debian packages, $(BUILD)/idcalc_<version>_amd64.deb and the others (docs/packaging.md).
.PHONY: package

package: build
	cmake --build $(BUILD) --target package

# Windows (README, "Installing on Windows"; docs/design.md, "Windows"): Qt for mingw-w64 built once
# from Debian's qt6-base source into ~/.cache/idcalc (about 9 minutes at 6 jobs the first time),
# then idcalc, idcalc-cli, idcalc-diagram and idcalc.dll cross-built in build-windows, and
# build-windows/idcalc-<version>-setup.exe and idcalc-<version>-windows-x64.zip.
.PHONY: windows windows-test

WINDOWS_BUILD ?= build-windows

windows:
	@scripts/install-deps.sh windows
	JOBS=$(JOBS) scripts/windows/build.sh $(WINDOWS_BUILD)

# The Windows build's tests under wine, and its installer's (the Linux tool to compare with from
# `make build`).
windows-test: windows build
	JOBS=$(JOBS) scripts/windows/test.sh $(WINDOWS_BUILD) $(BUILD)/cli/idcalc-cli
