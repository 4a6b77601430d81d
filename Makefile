# Tomewright: `make run` and `make test` are all a newcomer needs; every target
# installs what is missing first.
SHELL := /bin/bash
BUILD_DIR ?= build
CMAKE_FLAGS ?=

.PHONY: all deps build test run bench package clean

all: build

deps:
	@tools/deps.sh

# The compiler's progress goes to a log, shown whole only when the build fails.
build: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@echo "Building (progress in $(BUILD_DIR)/build.log)"
	@if ! cmake --build $(BUILD_DIR) >$(BUILD_DIR)/build.log 2>&1; then cat $(BUILD_DIR)/build.log; exit 1; fi

test: build
	@tools/test.sh

run: build
	@tools/run.sh

bench: build
	@bench/run.sh

# The desktop app and the self-hosted service as Debian packages, in $(BUILD_DIR)/packages/.
package: build
	@BUILD_DIR=$(BUILD_DIR) tools/package.sh

clean:
	rm -rf $(BUILD_DIR) dist test-results playwright-report node_modules/.vite
