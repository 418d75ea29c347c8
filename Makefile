# The two set-up commands: `make run` and `make test`. Both install what is
# missing (Debian 12), configure and build first.
BUILD ?= build
JOBS ?= $(shell nproc)
VESK_HOME ?= $(CURDIR)/vesk-home

.PHONY: all deps configure build programs run test bench fuzz format package clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only what `make run` starts: the program and the command line it seeds with.
programs: configure
	@cmake --build $(BUILD) -j $(JOBS) --target vesk vesk-cli

run: programs
	@bash scripts/run.sh "$(BUILD)" "$(VESK_HOME)"

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: programs
	@cmake --build $(BUILD) -j $(JOBS) --target vesk-termsim benches
	@bash bench/run.sh "$(BUILD)"

# The Debian package (build/vesk_VERSION_ARCH.deb) of the three programs.
package: configure
	@cmake --build $(BUILD) -j $(JOBS) --target vesk vesk-cli vesk-termsim vesk_manpage
	@cd $(BUILD) && cpack -G DEB

fuzz: deps
	@bash scripts/fuzz.sh

# Formats the sources in place with the tree's .clang-format.
format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i --style=file

clean:
	rm -rf $(BUILD)
