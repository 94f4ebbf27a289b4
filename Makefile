# The two commands a newcomer needs:
#   make run     installs what is missing, builds and starts lumiquot1 (VERSION=2: lumiquot2)
#   make test    installs what is missing, builds and runs every test
BUILD   ?= build
VERSION ?= 1
JOBS    ?= $(shell nproc)

.PHONY: all deps configure build run test test-main test-sanitizers test-fuzz bench format clean
.PHONY: test-software-extended test-cross windows windows-package test-windows
.PHONY: web web-package test-web bench-web

all: build

deps:
	@sh scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target lumiquot$(VERSION) lumiquot_guide
	@sh scripts/run-program $(BUILD) $(VERSION)

# Every test: the suite, the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded run of each fuzz target; then the
# whole suite with the software extended type, cross-built for ARM64 and Windows,
# and in the browser.
test: test-main test-sanitizers test-fuzz test-software-extended test-cross test-windows test-web

test-main: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitizers: deps
	@JOBS=$(JOBS) sh scripts/test-sanitizers

test-fuzz: deps
	@sh scripts/test-fuzz

test-software-extended: deps
	@JOBS=$(JOBS) sh scripts/test-software-extended

test-cross: deps
	@JOBS=$(JOBS) sh scripts/test-cross

# Windows, cross-built with the Qt kit in ../shared/toolchains: both programs in
# build-windows/app/, then the portable zip and the MSI in build-windows/, then
# their tests under Wine.
windows: deps
	@JOBS=$(JOBS) BUILD=$(BUILD) sh scripts/build-windows

windows-package: deps
	@JOBS=$(JOBS) BUILD=$(BUILD) sh scripts/build-windows lumiquot_windows_package

test-windows: deps
	@JOBS=$(JOBS) BUILD=$(BUILD) sh scripts/test-windows

# The browser page of both programs: build-web/lumiquot-web/ and the single
# file build-web/lumiquot.html; the zip of both; its tests; its benchmark.
web: deps
	@JOBS=$(JOBS) BUILD=$(BUILD) sh scripts/build-web

web-package: deps
	@JOBS=$(JOBS) BUILD=$(BUILD) sh scripts/package-web

test-web: deps
	@JOBS=$(JOBS) BUILD=$(BUILD) sh scripts/test-web

bench-web: deps
	@JOBS=$(JOBS) BUILD=$(BUILD) sh scripts/bench-web

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target lumiquot_bench
	@$(BUILD)/bench/lumiquot_bench
	@JOBS=$(JOBS) sh scripts/bench-extended $(BUILD)

.PHONY: package
# The Debian package lumiquot_<version>_<arch>.deb, made in $(BUILD)/.
package: build
	@cpack --config $(BUILD)/CPackConfig.cmake -G DEB -B $(BUILD)
	@rm -rf $(BUILD)/_CPack_Packages

format:
	@find logic platform components app tests bench fuzz web -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	@rm -rf $(BUILD) build-asan build-fuzz build-software build-software-pure build-software-full build-aarch64-linux-gnu build-x86_64-w64-mingw32 build-windows build-web
