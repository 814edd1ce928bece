# The two commands of the README: `make play` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# CI builds with warnings as errors.
ifdef CI
CMAKE_FLAGS += -DGORVO_WERROR=ON
endif

.PHONY: all deps configure build play test layers bench sanitize fuzz format clean

all: build

deps:
	@sh scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) > $(BUILD_DIR).configure.log 2>&1 \
	  || (cat $(BUILD_DIR).configure.log; exit 1)

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

play: build
	./$(BUILD_DIR)/gorvo $(ARGS)

# The runs of the game binary see a scratch directory as home: they leave the user's log and
# profile alone.
SCRATCH_HOME = env -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CACHE_HOME -u XDG_CONFIG_HOME HOME="$$scratch"

test: build
	@sh scripts/check-layers.sh
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	scratch=$$(mktemp -d) && trap 'rm -rf "$$scratch"' EXIT && \
	  $(SCRATCH_HOME) ./$(BUILD_DIR)/gorvo --check-data && \
	  $(SCRATCH_HOME) ./$(BUILD_DIR)/gorvo --headless --frames 600 --screenshot $(BUILD_DIR)/smoke.png && \
	  for s in $$($(SCRATCH_HOME) ./$(BUILD_DIR)/gorvo --scenario list | cut -d' ' -f1); do \
	    $(SCRATCH_HOME) ./$(BUILD_DIR)/gorvo --headless --frames 240 --scenario "$$s" || exit 1; done

# The include graph: engine below the game, SDL only in the front end, no folder loops.
layers:
	@sh scripts/check-layers.sh

bench: build
	./$(BUILD_DIR)/bench/gorvo_bench $(ARGS)

# AddressSanitizer + UndefinedBehaviorSanitizer build and tests (preset "asan").
sanitize: deps
	@cmake --preset asan > /dev/null
	@cmake --build --preset asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

# Every fuzz target under libFuzzer with both sanitizers (clang, preset "fuzz"), FUZZ_SECONDS each;
# FUZZ_TARGETS=name1,name2 picks targets. Crashes land in build-fuzz/fuzz/crashes/<target>/.
FUZZ_SECONDS ?= 60
fuzz:
	@FUZZ_DEPS=1 sh scripts/deps.sh
	@cmake --preset fuzz > build-fuzz.configure.log 2>&1 || (cat build-fuzz.configure.log; exit 1)
	@cmake --build --preset fuzz -j $(JOBS)
	sh scripts/fuzz.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

format:
	@find src tests bench tools -name '*.cpp' -o -name '*.h' 2>/dev/null | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) build-asan build-fuzz $(BUILD_DIR).configure.log build-fuzz.configure.log
