# A thin front on the CMake presets.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
SOURCES = $(shell find src standin content tests -name '*.h' -o -name '*.cpp')

# $(call compile,PRESET,TARGETS)
compile = { test -f build/$(1)/build.ninja || cmake --preset $(1); } && cmake --build build/$(1) -j $(JOBS) --target $(2)

.PHONY: run stop build test sanitize shots bench fuzz format format-check tidy setup clean

run: build
	PROFILE=$(PROFILE) tools/run $(ARGS)

stop:
	-pkill -x -F "$${XDG_DATA_HOME:-$$HOME/.local/share}/nuvlet-server/server.pid" nuvlet-server

build: setup
	$(call compile,release,all)

test: setup
	$(call compile,release,all tests)
	ctest --preset release -j $(JOBS)

# The content comes from the release build.
sanitize: build
	$(call compile,sanitize,all tests)
	ctest --preset sanitize -j $(JOBS)

# The journeys take the screenshots as they play.
shots: setup
	$(call compile,release,all tests)
	NUVLET_SHOTS=$(CURDIR)/build/shots ctest --preset release -j $(JOBS)

bench: setup
	$(call compile,release,all benchmarks)
	tools/bench

fuzz: build
	$(call compile,fuzz,fuzzers)
	for fuzzer in build/fuzz/bin/fuzz_*; do \
	    $$fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=5 -malloc_limit_mb=64 -artifact_prefix=build/fuzz/ || exit; \
	done

format: setup
	@clang-format-19 -i $(SOURCES)

format-check: setup
	@clang-format-19 --dry-run --Werror $(SOURCES)

tidy: build
	run-clang-tidy-19 -quiet -j $(JOBS) -p build/release '$(CURDIR)/(src|standin|content)/'

setup:
	@tools/setup

clean:
	rm -rf build
