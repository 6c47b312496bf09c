# Thin front door over CMake: `make run` starts the program, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build run test clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/idcalc

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)

# Robustness and speed (see README, "Benchmarks" and "Robustness").
FUZZ_SECONDS ?= 60

.PHONY: sanitize fuzz tsan bench callgrind

# Every test under AddressSanitizer and UndefinedBehaviorSanitizer (clang, build-asan).
sanitize: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS from its seed corpus, all at once; fails on any finding.
fuzz: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS) --target fuzz_number_text fuzz_calculation fuzz_batch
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

# Instructions per calculation, mode routine and conversion under callgrind (needs valgrind).
callgrind: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS) --target idcalc-count
	scripts/callgrind.sh build-bench
