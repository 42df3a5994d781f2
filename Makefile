# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A thin front over the CMake presets and the scripts. WARNINGS_AS_ERRORS=ON (as CI sets it) turns every
# warning into an error.
WARNINGS_AS_ERRORS ?= OFF
CONFIGURE = cmake --preset $(1) -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WARNINGS_AS_ERRORS)
export WARNINGS_AS_ERRORS

# `make X` for a build made in a clean root of a Debian release runs `make X-here` there, on the committed
# tree (scripts/in-debian-root), and takes what X-here leaves in OUT back into build/$(2); on a machine of that
# release, `make X-here` runs without the root. The root sees nothing of this environment: the settings that
# matter go in with the command. A fresh root has no make: the build set and the sets $(4) name come first, in
# one run of scripts/install-dependencies, after which X-here and scripts/build-qt install nothing themselves
# (TAVRIN_DEPENDENCIES_INSTALLED).
COMMIT_TIME := $(shell git log -1 --format=%ct 2>/dev/null)
IN_ROOT = mkdir -p build/$(2) && scripts/in-debian-root --out build/$(2) $(1) -- \
	'scripts/install-dependencies $(4)$(if $(COMPILER_CACHE), --compiler-cache) && \
	TAVRIN_DEPENDENCIES_INSTALLED=1 make $(3)-here OUT=/out \
	WARNINGS_AS_ERRORS=$(WARNINGS_AS_ERRORS) $(if $(COMMIT_TIME),SOURCE_DATE_EPOCH=$(COMMIT_TIME)) \
	$(if $(COMPILER_CACHE),COMPILER_CACHE=1) $(if $(VERBOSE_TESTS),VERBOSE_TESTS=1) \
	$(if $(CMAKE_BUILD_PARALLEL_LEVEL),CMAKE_BUILD_PARALLEL_LEVEL=$(CMAKE_BUILD_PARALLEL_LEVEL))'
# COMPILER_CACHE=1 (CI sets it for the cross builds) compiles the project through ccache, kept in
# $XDG_CACHE_HOME/ccache, which in a root is the release's persistent cache, the front door's too: a build
# that repeats an earlier one's inputs takes that one's objects, the same bytes the compiler gives. The cross
# Qts are built without it (scripts/build-qt), once each.
ifneq ($(COMPILER_CACHE),)
export CCACHE_DIR ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/ccache
export CCACHE_MAXSIZE ?= 1G
export CMAKE_C_COMPILER_LAUNCHER = ccache
export CMAKE_CXX_COMPILER_LAUNCHER = ccache
endif
INSTALL_DEPENDENCIES = $(if $(TAVRIN_DEPENDENCIES_INSTALLED),:,scripts/install-dependencies)
# VERBOSE_TESTS=1 (CI sets it) prints every test's output as the suites run, the passing tests' too, so that a
# test that was tried again says so in the log.
CTEST_OUTPUT = $(if $(VERBOSE_TESTS),--verbose)
# What an X-here target leaves for its caller: $(1), the files, when OUT is set.
TAKE_OUT = $(if $(OUT),cp -r $(1) $(OUT)/)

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
	ctest --preset dev $(CTEST_OUTPUT)

asan-test:
	$(call CONFIGURE,asan)
	cmake --build --preset asan
	ctest --preset asan $(CTEST_OUTPUT)

# Fuzzes the coder for FUZZ_SECONDS from the committed corpus (fuzz/run).
FUZZ_SECONDS ?= 60
fuzz:
	$(call CONFIGURE,asan)
	cmake --build --preset asan --target coder_fuzzer
	fuzz/run build/asan/fuzz/coder_fuzzer $(FUZZ_SECONDS)

# The figures of docs/performance.md, pinned to BENCH_CPUS (by default the last three cores); BENCH_CPUS=
# runs unpinned.
BENCH_CPUS ?= $(shell n=$$(nproc); [ $$n -ge 4 ] && echo $$((n - 3))-$$((n - 1)))
bench:
	$(call CONFIGURE,release) -DBUILD_TESTING=ON
	cmake --build --preset release
	bench/run build/release $(BENCH_CPUS)

# The Debian package, built from its source package as Debian builds one (docs/debian.md), then a check that it
# installs, starts and removes cleanly; the release checks are what a distribution checks before it takes the
# package. PACKAGE_CHECKS runs the CTest tests labelled $(2) of the package in build/$(1), the build folder of
# preset $(1) (packaging/linux/tests/).
PACKAGE_CHECKS = $(call CONFIGURE,$(1)) -DBUILD_TESTING=ON && ctest --test-dir build/$(1) --output-on-failure -L '^$(2)$$'
package:
	packaging/linux/make_package.sh build/release
package-test: package
	$(call PACKAGE_CHECKS,release,package)
release-check: package
	reuse lint
	$(call PACKAGE_CHECKS,release,release)

# The source of the commit checked out, build/tavrin-VERSION.tar.gz: the same commit gives the same bytes.
dist:
	scripts/make-dist build

format: build
	cmake --build --preset dev --target format

# The Debian source package, as Debian's archive takes it, in a fresh root of each release of DEBIAN_RELEASES:
# made from the commit, built with what its .dsc declares and no more, its tests, lintian and the package checks,
# and its autopkgtest (packaging/linux/tests/check_source_package.sh); the source package, the binary packages
# and the .changes in build/debian-RELEASE/. The root starts with build-essential alone, as a build daemon's
# does. Unstable on demand: make source-package DEBIAN_RELEASES=unstable. All at once with `make -j3`.
DEBIAN_RELEASES ?= 12 13 testing
.PHONY: source-package source-package-here
source-package: $(DEBIAN_RELEASES:%=source-package-on-%)
source-package-on-%:
	$(call IN_ROOT,$*,debian-$*,source-package,--bare --source-package)
source-package-here:
	packaging/linux/tests/check_source_package.sh build/source
	$(call TAKE_OUT,build/source/tavrin_* build/source/tavrin-dbgsym_* build/source/autopkgtest)

# 64-bit Windows, cross-built in a clean Debian 13 root against the Qt of scripts/build-qt windows: the zip, the
# installer and the source they are built from, in build/windows/; windows-test runs their tests under Wine
# there.
.PHONY: windows windows-test windows-here windows-test-here
windows windows-test:
	$(call IN_ROOT,13,windows,$@,--windows)
windows-here:
	$(INSTALL_DEPENDENCIES) --windows
	qt=$$(TAVRIN_DEPENDENCIES_INSTALLED=1 scripts/build-qt windows) && $(call CONFIGURE,windows) -DTAVRIN_WINDOWS_QT="$$qt"
	cmake --build --preset windows
	scripts/make-dist build/windows
	$(call TAKE_OUT,build/windows/tavrin-*-win64.zip build/windows/tavrin-*-win64-setup.exe build/windows/tavrin-*.tar.gz)
windows-test-here: windows-here
	ctest --preset windows $(CTEST_OUTPUT)

# 64-bit ARM Linux, cross-built in a clean root of each release of ARM64_RELEASES: each release's
# tavrin_VERSION_arm64.deb in build/arm64/; arm64-test after the tests under qemu-user and the package's
# checks. Both releases at once with `make -j2`.
ARM64_RELEASES ?= 12 13
.PHONY: arm64 arm64-test arm64-here arm64-test-here
arm64: $(ARM64_RELEASES:%=arm64-on-%)
arm64-test: $(ARM64_RELEASES:%=arm64-test-on-%)
arm64-on-%:
	$(call IN_ROOT,$*,arm64,arm64,--arm64)
arm64-test-on-%:
	$(call IN_ROOT,$*,arm64,arm64-test,--arm64-test)
arm64-here:
	$(INSTALL_DEPENDENCIES) --arm64
	packaging/linux/make_package.sh build/arm64 arm64
	$(call TAKE_OUT,build/arm64/tavrin_*_arm64.deb)
# The tests build the program again with the preset, under the emulator; the package's audit reads how
# dpkg-buildpackage compiled it. The package's checks run beside the suite, whose length is its long session
# alone: the check that starts the installed program has a display of its own, as each of the suite's has,
# and nothing in the suite looks at what the package installs. Their output follows the suite's.
arm64-test-here: arm64-here
	$(INSTALL_DEPENDENCIES) --arm64-test
	$(call CONFIGURE,arm64) -DBUILD_TESTING=ON
	cmake --build --preset arm64
	ctest --test-dir build/arm64 --output-on-failure -L '^(package|release)$$' >build/arm64/package-checks.log 2>&1 & \
	checks=$$!; ctest --preset arm64 $(CTEST_OUTPUT) && suite=0 || suite=$$?; wait $$checks && passed=0 || passed=$$?; \
	cat build/arm64/package-checks.log; [ $$suite -eq 0 ] && [ $$passed -eq 0 ]

# The page, built in a clean Debian 13 root against the Qt of scripts/build-qt wasm: tavrin.html, tavrin.js,
# tavrin.wasm, Qt's loader and the zip in build/web/; web-test then tests it in a browser there, and web-bench
# measures its weight and load time (docs/performance.md).
.PHONY: web web-test web-bench web-here web-test-here web-bench-here
web web-test web-bench:
	$(call IN_ROOT,13,web,$@,--web)
web-here:
	$(INSTALL_DEPENDENCIES) --web
	qt=$$(TAVRIN_DEPENDENCIES_INSTALLED=1 scripts/build-qt wasm) && $(call CONFIGURE,web) -DTAVRIN_WEB_QT="$$qt"
	cmake --build --preset web
	$(call TAKE_OUT,build/web/tavrin-*-web/. build/web/tavrin-*-web.zip)
web-test-here: web-here
	ctest --preset web $(CTEST_OUTPUT)
web-bench-here: web-here
	bench/web_page chromium build/web/tavrin-*-web

# The page that make web left in build/web, served by Caddy with the page's Caddy configuration (its
# precompressed files, its headers) on http://localhost:$(SERVE_PORT)/tavrin.html until Ctrl+C.
SERVE_PORT ?= 8080
.PHONY: serve
serve:
	@test -f build/web/tavrin.html || { echo "no page in build/web: make web builds it" >&2; exit 1; }
	$(INSTALL_DEPENDENCIES) --serve
	mkdir -p build/serve
	conf=build/web/servers/caddy.conf; [ -f $$conf ] || { python3 packaging/web/servers/write_configs.py build/web build/serve \
		&& conf=build/serve/caddy.conf; } && \
	printf '{\n\tadmin off\n\tauto_https off\n}\nhttp://:%s {\n\tbind 127.0.0.1\n\troot * "%s"\n\timport "%s"\n}\n' \
		$(SERVE_PORT) "$(abspath build/web)" "$(CURDIR)/$$conf" >build/serve/Caddyfile
	@echo "Serving build/web on http://localhost:$(SERVE_PORT)/tavrin.html"
	XDG_CONFIG_HOME=$(abspath build/serve) XDG_DATA_HOME=$(abspath build/serve) \
		caddy run --adapter caddyfile --config build/serve/Caddyfile

# The page that make web left in build/web, heard with the browsers and the Orca of each release of
# WEB_RELEASES (the release that builds it hears it in web-test): Orca's English round in Chromium and Firefox
# ESR, and the accessibility tree of every engine the release has, each release in a clean root of its own.
WEB_RELEASES ?= 12 testing
.PHONY: web-assistive-test web-assistive-test-here
web-assistive-test: $(WEB_RELEASES:%=web-assistive-test-on-%)
web-assistive-test-on-%:
	@test -f build/web/tavrin.html || { echo "no page in build/web: make web builds it" >&2; exit 1; }
	scripts/in-debian-root --out build/web $* -- \
		'scripts/install-dependencies --bare --web-assistive && make web-assistive-test-here SITE=/out'
# Verbose: what Orca said, and any round tried again, stay in the log when the tests pass.
web-assistive-test-here:
	cmake -S packaging/web/tests/built-page -B build/web-assistive -DTAVRIN_SITE=$(abspath $(SITE)) \
		-DTAVRIN_PAGE_SCREEN_READER_ROUNDS=en-US
	ctest --test-dir build/web-assistive --verbose

# Every slow input that CI and the cross builds need, filled up front, so that a new machine fills them early
# and CI then runs warm (docs/ci.md): this machine's tools; each release's clean root, with every package its
# stages download kept in its apt cache (the 64-bit ARM sets in 12 and 13, the source package's checks in
# testing, the browsers and Orca that hear the page in each); and in the Debian 13 root's persistent cache the Windows and the WebAssembly Qt, with Wine's and the
# browsers' packages. The parts run side by side (CACHES_JOBS).
CACHES_JOBS ?= 5
.PHONY: caches caches-tools caches-windows-qt caches-web-qt
caches: caches-tools
	$(MAKE) --no-print-directory -j$(CACHES_JOBS) caches-root-12 caches-root-13 caches-root-testing caches-windows-qt caches-web-qt
caches-tools:
	scripts/install-dependencies --test --debian-roots
caches-root-%:
	scripts/in-debian-root $* -- 'scripts/install-dependencies --test --compiler-cache --web-assistive $(if $(filter testing,$*),--source-package-checks,&& scripts/install-dependencies --arm64-test)'
caches-windows-qt:
	scripts/in-debian-root 13 -- 'scripts/install-dependencies --windows && scripts/build-qt windows >/dev/null'
caches-web-qt:
	scripts/in-debian-root 13 -- 'scripts/install-dependencies --web && scripts/build-qt wasm >/dev/null'

clean:
	rm -rf build
