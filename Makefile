# The two commands a newcomer needs:
#   make run     installs what is missing, builds and starts lumiquot1 (VERSION=2: lumiquot2)
#   make test    installs what is missing, builds and runs every test
BUILD   ?= build
VERSION ?= 1
JOBS    ?= $(shell nproc)

.PHONY: all deps configure build run test bench format clean

all: build

deps:
	@sh scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@sh scripts/run-program $(BUILD) $(VERSION)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	@$(BUILD)/bench/lumiquot_bench

format:
	@find platform components app tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	@rm -rf $(BUILD)
