# The entry points of the README. Both start from a fresh clone: they install what is
# missing, configure, build and then run.
JOBS ?= $(shell nproc)

.PHONY: setup run test check lint bench build-times clean

setup:
	./scripts/setup

run: setup
	cmake --preset release
	cmake --build --preset release --target app -j $(JOBS)
	./build/release/app/app --capture-dir out
	./build/release/app/app --new-player --capture-dir out/new-player

# The layer map's check, then every suite under AddressSanitizer and UBSan (the fuzz smoke runs
# among them, from the same clang tree), then the suites that start threads (render
# library services, sockets, network client, the toolkit's picture cache) once more under
# ThreadSanitizer, in a tree that builds only those (of the utility and toolkit suites only the
# sources whose tests start threads, see THREADED_SUBSET in cmake/GameOptions.cmake).
test: setup
	./scripts/check-layers
	cmake --preset ci
	cmake --build --preset ci -j $(JOBS)
	ctest --preset ci -j $(JOBS)
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

# The inner loop: one suite built and run, in the ci tree or (PRESET=tsan) the
# ThreadSanitizer tree:  make check SUITE=util_tests [PRESET=tsan] [JOBS=6]
PRESET ?= ci
check:
	@[ -n "$(SUITE)" ] || { echo "usage: make check SUITE=<name>_tests [PRESET=ci|tsan] [JOBS=n]"; exit 2; }
	[ -f build/$(PRESET)/build.ninja ] || cmake --preset $(PRESET)
	cmake --build build/$(PRESET) --target $(SUITE) -j $(JOBS)
	ctest --preset $(PRESET) -L '^$(SUITE)$$' -j $(JOBS)

# The layer map (scripts/check-layers), then clang-tidy with the checks of .clang-tidy over the
# sources of the game, its platform layer, app and tools (not part of make test).
lint: setup
	./scripts/check-layers
	cmake --preset ci
	run-clang-tidy -quiet -j $(JOBS) -p build/ci '$(CURDIR)/(Classes|platform|app|tools)/'

bench: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	./scripts/run-benchmarks build/release

# Figures of the build on a fresh clone of HEAD (make test step by step, a second clone's cache
# hits, the rebuild after one edit); options go in ARGS, see scripts/build-times --help.
build-times:
	./scripts/build-times --jobs $(JOBS) $(ARGS)

clean:
	rm -rf build out
