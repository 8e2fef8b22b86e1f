# The two set-up commands: `make run` and `make test`.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: run run-demo deb test test-server test-sequence test-monkey build bench fuzz check-asan deps configure clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	@cmake --build $(BUILD)

run: build
	@$(BUILD)/bin/zuno

# A fictitious club in an empty database (refused when the register holds people).
run-demo: build
	@$(BUILD)/bin/zuno --demo

test: build
	@cd $(BUILD) && ctest --output-on-failure -j2

# The database and module tests again, in server mode, against a private
# Firebird server on 127.0.0.1 (scripts/test-server.sh).
test-server: build
	@scripts/test-server.sh $(BUILD)

# The bookkeeping's sequence test with many more steps than in `make test`:
# SEQ_STEPS steps of the seed SEQ_SEED (a new seed each run when not given).
# A failure prints its seed and the shortest failing sequence. The steps
# slow down as the books grow: 10 000 take an hour or more (95 min on two
# busy cores).
SEQ_STEPS ?= 10000
SEQ_SEED ?=
test-sequence: build
	@cd $(BUILD) && seed="$(SEQ_SEED)"; [ -n "$$seed" ] || seed=$$(date +%s); echo "seed $$seed, $(SEQ_STEPS) steps"; \
	  QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 QTEST_FUNCTION_TIMEOUT=86400000 ZUNO_TEMPLATE_DB=$$PWD/tests/template.fdb \
	  ZUNO_SEQ_SEED=$$seed ZUNO_SEQ_STEPS=$(SEQ_STEPS) ZUNO_SEQ_SHRINK_SECONDS=1800 \
	  ./tests/tst_bookkeeping_sequence

# The random run of keys, clicks and closes across the program's windows on
# a real display (Xvfb), longer than in `make test`: MONKEY_STEPS steps of
# the seed MONKEY_SEED (a new seed each run when not given). A failure prints
# its seed and the steps before it.
MONKEY_STEPS ?= 5000
MONKEY_SEED ?=
test-monkey: build
	@cd $(BUILD) && seed="$(MONKEY_SEED)"; [ -n "$$seed" ] || seed=$$(date +%s); echo "seed $$seed, $(MONKEY_STEPS) steps"; \
	  QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 QTEST_FUNCTION_TIMEOUT=86400000 ZUNO_TEMPLATE_DB=$$PWD/tests/template.fdb \
	  ZUNO_MONKEY_SEED=$$seed ZUNO_MONKEY_STEPS=$(MONKEY_STEPS) \
	  xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" ./tests/tst_keyboard monkey

# The Debian package of the program (build-deb/zuno_*.deb).
deb: deps
	@cmake -S . -B $(BUILD)-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DZUNO_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	@cmake --build $(BUILD)-deb
	@cd $(BUILD)-deb && cpack -G DEB
	@packaging/check-deb.sh $(BUILD)-deb

# Every benchmark program measures its pairs by repetitions (bench/BenchMain.h)
# and the run ends with one table of the ratios against their goals; it
# fails when a measurement failed or a median is over its goal.
bench: deps
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZUNO_BUILD_BENCH=ON -DZUNO_BUILD_TESTS=OFF
	@cmake --build $(BUILD)-bench --target benchmarks
	@cd $(BUILD)-bench && table=$$PWD/bench-table.tsv; rm -f $$table; ran=0; failed=""; \
	  for b in bench/bench_*; do [ -x $$b ] && [ -f $$b ] || continue; ran=$$((ran + 1)); \
	    ZUNO_BENCH_TABLE=$$table ./$$b || failed="$$failed $$b"; done; \
	  if [ $$ran -eq 0 ]; then echo "make bench: no benchmark program was built"; exit 1; fi; \
	  echo; printf '%-22s %-82s %10s %10s %18s  %s\n' program measurement ratio goal spread within?; \
	  awk -F'\t' '{ printf "%-22s %-82s %10s %10s %18s  %s\n", $$1, $$2, $$3, $$4, $$5, $$6 }' $$table; \
	  if [ -n "$$failed" ]; then echo "make bench: failed measurements or medians over their goals in:$$failed"; exit 1; fi

# The suite built with AddressSanitizer and UndefinedBehaviorSanitizer in
# $(BUILD)-asan, the tools that build the databases included. The embedded
# engine's own leaks would be suppressed by tests/lsan.supp, nothing of ours.
# intercept_tls_get_addr=0: the leak checker misreads the thread-local blocks
# of libraries loaded at run time (the engine, Qt's plugins) and crashes on
# the bogus range; without it those blocks are simply not scanned.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0:strict_string_checks=1:detect_stack_use_after_return=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

check-asan: deps
	@cmake -S . -B $(BUILD)-asan -G Ninja -DZUNO_SANITIZE=ON $(CMAKE_FLAGS)
	@$(SANITIZER_ENV) cmake --build $(BUILD)-asan
	@cd $(BUILD)-asan && $(SANITIZER_ENV) ctest --output-on-failure -j2

# Fuzz targets (libFuzzer, clang, sanitizers) in $(BUILD)-fuzz, not part of
# `make test`. Each runs FUZZ_TIME seconds, one after the other; a finding is
# left in $(BUILD)-fuzz as crash-*, leak-* or timeout-* file.
FUZZ_TIME ?= 180
FUZZERS := fuzz_backup fuzz_script fuzz_workbook fuzz_gpc fuzz_camt fuzz_fiojson fuzz_fiocsv

fuzz: deps
	@scripts/install-deps.sh clang-14 libclang-rt-14-dev
	@cmake -S fuzz -B $(BUILD)-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo
	@cmake --build $(BUILD)-fuzz
	@cd $(BUILD)-fuzz && for f in $(FUZZERS); do mkdir -p corpus/$$f && \
	  ./$$f -max_total_time=$(FUZZ_TIME) -timeout=10 corpus/$$f $(CURDIR)/fuzz/corpus/$$f || exit 1; done

clean:
	@rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-deb $(BUILD)-fuzz $(BUILD)-asan
