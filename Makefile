# The entry points of the README. Both start from a fresh clone: they install what is
# missing, configure, build and then run.
JOBS ?= $(shell nproc)

.PHONY: setup run test lint bench clean

setup:
	./scripts/setup

run: setup
	cmake --preset release
	cmake --build --preset release --target app -j $(JOBS)
	./build/release/app/app --capture-dir out
	./build/release/app/app --new-player --capture-dir out/new-player

# Every suite under AddressSanitizer and UBSan, then the suites that start threads (render
# library services, sockets, network client) once more under ThreadSanitizer, in a tree that
# builds only those.
test: setup
	cmake --preset ci
	cmake --build --preset ci -j $(JOBS)
	ctest --preset ci -j $(JOBS)
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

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

clean:
	rm -rf build out
