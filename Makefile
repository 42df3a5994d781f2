# A thin front over the CMake presets. WARNINGS_AS_ERRORS=ON (as CI sets it) turns every warning into an error.
WARNINGS_AS_ERRORS ?= OFF
CONFIGURE = cmake --preset $(1) -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WARNINGS_AS_ERRORS)

.PHONY: build run test asan-test release format clean

build:
	$(call CONFIGURE,dev)
	cmake --build --preset dev

run: build
	build/dev/window/tavrin

test: build
	ctest --preset dev

asan-test:
	$(call CONFIGURE,asan)
	cmake --build --preset asan
	ctest --preset asan

release:
	$(call CONFIGURE,release)
	cmake --build --preset release

format: build
	cmake --build --preset dev --target format

clean:
	rm -rf build
