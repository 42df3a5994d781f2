# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A thin front over the CMake presets. WARNINGS_AS_ERRORS=ON (as CI sets it) turns every warning into an error.
WARNINGS_AS_ERRORS ?= OFF
CONFIGURE = cmake --preset $(1) -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WARNINGS_AS_ERRORS)

.PHONY: build run test asan-test fuzz bench package package-test release-check dist format clean

build:
	$(call CONFIGURE,dev)
	cmake --build --preset dev

# The program alone, optimised, without the test tools.
run:
	$(call CONFIGURE,release) -DBUILD_TESTING=OFF
	cmake --build --preset release --target tavrin
	build/release/window/tavrin

test: build
	ctest --preset dev

asan-test:
	$(call CONFIGURE,asan)
	cmake --build --preset asan
	ctest --preset asan

# Fuzzes the coder for FUZZ_SECONDS with the sanitized libFuzzer build, starting from the committed corpus;
# new inputs go to a scratch folder, not into the repository.
FUZZ_SECONDS ?= 60
fuzz:
	$(call CONFIGURE,asan)
	cmake --build --preset asan --target coder_fuzzer
	scratch=$$(mktemp -d) && build/asan/fuzz/coder_fuzzer -max_len=1024 -max_total_time=$(FUZZ_SECONDS) \
		-print_final_stats=1 "$$scratch" fuzz/corpus; status=$$?; rm -rf "$$scratch"; exit $$status

# The figures of docs/performance.md: the click benchmark, startup and memory, then long text (both on Xvfb).
# Every run is pinned to BENCH_CPUS (by default the last three cores), away from other work on the machine;
# BENCH_CPUS= runs unpinned.
BENCH_CPUS ?= $(shell n=$$(nproc); [ $$n -ge 4 ] && echo $$((n - 3))-$$((n - 1)))
PINNED = $(if $(BENCH_CPUS),taskset -c $(BENCH_CPUS))
bench:
	$(call CONFIGURE,release) -DBUILD_TESTING=ON
	cmake --build --preset release
	$(PINNED) build/release/bench/coder_benchmark --benchmark_min_time=1 --benchmark_repetitions=5 \
		--benchmark_report_aggregates_only=true
	$(PINNED) bench/startup build/release
	$(PINNED) bench/long_text build/release

# A Debian package of the release build, then a check that it installs, starts and removes cleanly.
# Reproducible: every time stamp is the last commit's unless the caller sets SOURCE_DATE_EPOCH, the build
# starts clean so that no file made under another time stamp ends up in the package, and CPack runs under a
# fixed umask because the .deb's own members take the modes of the files it writes.
# $(1) is the preset, whose folder under build/ receives the package.
COMMIT_TIME := $(shell git log -1 --format=%ct 2>/dev/null)
ifneq ($(COMMIT_TIME),)
package arm64-package: export SOURCE_DATE_EPOCH ?= $(COMMIT_TIME)
endif
define BUILD_PACKAGE
	$(call CONFIGURE,$(1)) -DBUILD_TESTING=OFF
	cmake --build --preset $(1) --clean-first
	rm -f build/$(1)/tavrin_*.deb
	cd build/$(1) && umask 022 && cpack -G DEB
endef
package:
	$(call BUILD_PACKAGE,release)

package-test: package
	packaging/check_deb_package.sh build/release/tavrin_*.deb

# What a distribution checks before it takes the package: every file's licence, lintian, the hardening and run
# path of the packaged program, and two more builds from fresh clones that must give the same package.
release-check: package
	reuse lint
	packaging/audit_deb_package.sh build/release/tavrin_*.deb build/release
	packaging/check_reproducible.sh

# The source of the commit checked out, build/tavrin-VERSION.tar.gz: the same commit gives the same bytes.
dist:
	scripts/make-dist build

format: build
	cmake --build --preset dev --target format

# 64-bit Windows, cross-built: the Qt for it (built once into a cache, see scripts/build-windows-qt), then
# tavrin.exe, build/windows/tavrin-VERSION-win64.zip and build/windows/tavrin-VERSION-win64-setup.exe, with
# the source they are built from beside them, build/windows/tavrin-VERSION.tar.gz, as their licences ask.
.PHONY: windows windows-test
windows:
	qt=$$(scripts/build-windows-qt) && $(call CONFIGURE,windows) -DTAVRIN_WINDOWS_QT="$$qt"
	cmake --build --preset windows
	scripts/make-dist build/windows

# The encoding tests, the program file's checks and both packages' end-to-end tests, under Wine.
windows-test: windows
	ctest --preset windows

# 64-bit ARM Linux, cross-built in a clean root of each Debian release of ARM64_RELEASES with Debian's
# multiarch packages: `make arm64` puts each release's tavrin_VERSION_arm64.deb into build/arm64/;
# `make arm64-test` does the same after the tests under qemu-user, then installs, starts and removes the
# package there and runs the release audit on it. Both releases run at once with `make -j2`.
ARM64_RELEASES ?= 12 13
.PHONY: arm64 arm64-test arm64-package arm64-package-test
arm64: $(ARM64_RELEASES:%=arm64-on-%)
arm64-test: $(ARM64_RELEASES:%=arm64-test-on-%)

# The root sees nothing of this environment: the settings that matter go in with the command.
IN_ARM64_ROOT = mkdir -p build/arm64 && scripts/in-debian-root --out build/arm64 $(1) -- \
	'export WARNINGS_AS_ERRORS=$(WARNINGS_AS_ERRORS) $(if $(COMMIT_TIME),SOURCE_DATE_EPOCH=$(COMMIT_TIME)) \
	$(if $(CMAKE_BUILD_PARALLEL_LEVEL),CMAKE_BUILD_PARALLEL_LEVEL=$(CMAKE_BUILD_PARALLEL_LEVEL)); \
	$(2) && cp build/arm64/tavrin_*_arm64.deb /out/'
arm64-on-%:
	$(call IN_ARM64_ROOT,$*,scripts/install-dependencies --arm64 && make arm64-package)
arm64-test-on-%:
	$(call IN_ARM64_ROOT,$*,scripts/install-dependencies --arm64-test && make arm64-package-test)

# The same two, here: on a machine (or in a root) with the packages of install-dependencies --arm64 or
# --arm64-test. The package is built first, so that the test build reuses its program.
arm64-package:
	$(call BUILD_PACKAGE,arm64)

arm64-package-test: arm64-package
	$(call CONFIGURE,arm64) -DBUILD_TESTING=ON
	cmake --build --preset arm64
	ctest --preset arm64
	packaging/check_deb_package.sh build/arm64/tavrin_*_arm64.deb
	packaging/audit_deb_package.sh build/arm64/tavrin_*_arm64.deb build/arm64

# The page, for any browser: built in a clean Debian 13 root (its Qt for WebAssembly made once into a cache, see
# scripts/build-wasm-qt), then tavrin.html, tavrin.js, tavrin.wasm, Qt's loader and the zip into build/web/.
# web-test tests the page in headless Chromium as well. Each runs its -here twin in the root; on a Debian 13
# machine the -here targets run without it.
.PHONY: web web-test web-bench web-here web-test-here web-bench-here
IN_DEBIAN_13 = mkdir -p build/web && scripts/in-debian-root --out build/web 13 --
web:
	$(IN_DEBIAN_13) 'scripts/install-dependencies --web && make web-here WEB_OUT=/out WARNINGS_AS_ERRORS=$(WARNINGS_AS_ERRORS)'
web-test:
	$(IN_DEBIAN_13) 'scripts/install-dependencies --web && make web-test-here WEB_OUT=/out WARNINGS_AS_ERRORS=$(WARNINGS_AS_ERRORS)'
# The page's weight and load time (docs/performance.md).
web-bench:
	$(IN_DEBIAN_13) 'scripts/install-dependencies --web && make web-bench-here WEB_OUT=/out'

# WEB_OUT, when set, receives a copy of the page's folder and the zip.
web-here:
	scripts/install-dependencies --web
	qt=$$(scripts/build-wasm-qt) && $(call CONFIGURE,web) -DTAVRIN_WEB_QT="$$qt"
	cmake --build --preset web
	$(if $(WEB_OUT),cp -r build/web/tavrin-*-web/. build/web/tavrin-*-web.zip $(WEB_OUT)/)
web-test-here: web-here
	ctest --preset web
web-bench-here: web-here
	bench/web_page chromium build/web/tavrin-*-web

clean:
	rm -rf build
