# The two entry points of the README. Both start from a fresh clone: they install what is
# missing, configure, build and then run.
JOBS ?= $(shell nproc)

.PHONY: setup run test bench clean

setup:
	./scripts/setup

run: setup
	cmake --preset release
	cmake --build --preset release --target app -j $(JOBS)
	./build/release/app/app --frames 60 --capture out/frame.png

test: setup
	cmake --preset ci
	cmake --build --preset ci -j $(JOBS)
	ctest --preset ci

bench: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	./scripts/run-benchmarks build/release

clean:
	rm -rf build out
