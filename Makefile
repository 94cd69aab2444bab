# The entry points of the README. Both start from a fresh clone: they install what is
# missing, configure, build and then run.
JOBS ?= $(shell nproc)
# The recipes use bash (pipefail: a prefixed step keeps its command's status).
SHELL := /bin/bash

.PHONY: setup run test check lint bench fuzz build-times clean

setup:
	./scripts/setup

run: setup
	cmake --preset release
	cmake --build --preset release --target app -j $(JOBS)
	./build/release/app/app --capture-dir out
	./build/release/app/app --new-player --capture-dir out/new-player

# Every suite under AddressSanitizer and UBSan (the fuzz smoke runs among them, from the same
# clang tree), every suite once more with the release build's flags (gcc, optimised, no
# sanitizer: the build that ships), the suites that start threads (render library services,
# sockets, network client, the toolkit's picture cache) under ThreadSanitizer, in a tree that
# builds only those (of the utility and toolkit suites only the sources whose tests start
# threads, see THREADED_SUBSET in cmake/GameOptions.cmake), and the layer map's check, which
# reads the ci tree's objects too once they are built. The three trees link the game as shared
# libraries (GAME_SHARED_LIBS), so each suite holds only its own code.
# The trees run side by side, so that no tree's waits (its first libraries, its last links, its
# longest tests) leave cores idle: the ci tree builds and tests with JOBS jobs, the opt and tsan
# trees with their own jobs at a lower priority (nice), so they take the cores that the ci tree
# leaves idle and all of them once the ci tree is done; each tree's tests run when it is built.
# The unreached tree (scripts/unreached: the app built to list the functions of Classes/ that
# main never reaches) builds beside them at the lowest priority and fails the run on a function
# that scripts/unreached.allow does not name.
# Every output line starts with its step's name (ci, opt, tsan, layers, unreached); a failing step
# fails make test, once the other trees have finished too.
# The ci tree's suites run in a shuffled order (each shard's own tests, GoogleTest's shuffle) from
# a fixed seed, which the step's command line prints: no test may lean on another's leftovers, and
# a failure replays in the same order with make check SUITE=<suite> (same seed, same shards).
# Another seed: make test SHUFFLE_SEED=<1..99999>.
SHUFFLE_SEED ?= 1631
SHUFFLED = env GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=$(SHUFFLE_SEED)
TSAN_JOBS ?= $(JOBS)
TSAN_NICE ?= 10
OPT_JOBS ?= $(JOBS)
OPT_NICE ?= 5
UNREACHED_JOBS ?= $(JOBS)
UNREACHED_NICE ?= 15
test: setup
	@$(MAKE) --no-print-directory -j 4 test-configure-ci test-configure-opt test-configure-tsan test-configure-unreached
	@$(MAKE) --no-print-directory -j 6 test-ci test-layers test-opt test-tsan test-unreached
	@echo "make test: every step passed"

# $(call step,<name>,<command>): the command, echoed and with every output line prefixed by the
# step's name; its status is the command's.
step = echo "$(1) | + $(2)"; set -o pipefail; $(2) 2>&1 | sed -u 's/^/$(1) | /'

.PHONY: test-configure-ci test-configure-opt test-configure-tsan test-configure-unreached test-ci-build test-ci test-layers test-opt test-tsan test-unreached
test-configure-ci:
	@$(call step,ci,cmake --preset ci)
test-configure-opt:
	@$(call step,opt,cmake --preset opt)
test-configure-tsan:
	@$(call step,tsan,cmake --preset tsan)
test-configure-unreached:
	@$(call step,unreached,cmake --preset unreached)
test-ci-build:
	@$(call step,ci,cmake --build --preset ci -j $(JOBS))
test-ci: test-ci-build
	@$(call step,ci,$(SHUFFLED) ctest --preset ci -j $(JOBS))
test-layers: test-ci-build
	@$(call step,layers,./scripts/check-layers)
test-opt:
	@$(call step,opt,nice -n $(OPT_NICE) cmake --build --preset opt -j $(OPT_JOBS))
	@$(call step,opt,nice -n $(OPT_NICE) ctest --preset opt -j $(OPT_JOBS))
test-tsan:
	@$(call step,tsan,nice -n $(TSAN_NICE) cmake --build --preset tsan -j $(TSAN_JOBS))
	@$(call step,tsan,nice -n $(TSAN_NICE) ctest --preset tsan -j $(TSAN_JOBS))
test-unreached:
	@$(call step,unreached,nice -n $(UNREACHED_NICE) ./scripts/unreached --jobs $(UNREACHED_JOBS))

# The inner loop: one suite built and run, in the ci tree, the release-flag tree (PRESET=opt) or
# the ThreadSanitizer tree (PRESET=tsan):  make check SUITE=util_tests [PRESET=opt|tsan] [JOBS=6]
# It runs the suite in make test's shuffled order (SHUFFLE_SEED), so a failure there replays here.
PRESET ?= ci
check:
	@[ -n "$(SUITE)" ] || { echo "usage: make check SUITE=<name>_tests [PRESET=ci|opt|tsan] [JOBS=n]"; exit 2; }
	[ -f build/$(PRESET)/build.ninja ] || cmake --preset $(PRESET)
	cmake --build build/$(PRESET) --target $(SUITE) -j $(JOBS)
	$(SHUFFLED) ctest --preset $(PRESET) -L '^$(SUITE)$$' -j $(JOBS)

# The layer map (scripts/check-layers), the functions main never reaches (scripts/unreached,
# which builds its own tree), then clang-tidy with the checks of .clang-tidy over the
# sources of the game, its platform layer, app and tools (not part of make test).
lint: setup
	./scripts/check-layers
	./scripts/unreached --jobs $(JOBS)
	cmake --preset ci
	run-clang-tidy -quiet -j $(JOBS) -p build/ci '$(CURDIR)/(Classes|platform|app|tools)/'

# The release tree's benchmark programs only (the `benchmarks` target, not the test suites),
# then every program and the table of their ratio lines against bench/goals.txt.
bench: setup
	cmake --preset release
	cmake --build --preset release --target benchmarks -j $(JOBS)
	./scripts/run-benchmarks build/release

# The long fuzz run: every fuzz target for MINUTES minutes each on every core, its corpus kept
# between runs under build/fuzz-corpus/, findings under build/fuzz-findings/ (fuzz/run-long).
MINUTES ?= 10
fuzz: setup
	./fuzz/run-long $(MINUTES)

# Figures of the build on a fresh clone of HEAD (make test step by step, a second clone's cache
# hits, the rebuild after one edit); options go in ARGS, see scripts/build-times --help.
build-times:
	./scripts/build-times --jobs $(JOBS) $(ARGS)

# Every build tree (ci, opt, tsan, release, dev, unreached, the fuzz tree) lives under build/.
clean:
	rm -rf build out
