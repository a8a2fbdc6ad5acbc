# Two commands for people: `make run` plays the game, `make test` checks it.
# Both install what is missing first. `make bench` measures, `make contact-sheet`
# renders every generated frame for review, `make gallery` every screen.
# SANITIZE=1 builds with ASan + UBSan; CLANG=1 with clang and libc++.

SANITIZE ?= 0
# CLANG=1 builds with clang-16 against libc++, the NDK's compiler family, in
# build-clang/ (no benchmarks: Debian's libbenchmark is built for libstdc++).
ifeq ($(CLANG),1)
  BUILD ?= build-clang
  CMAKE_FLAGS += -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 -DTA_LIBCXX=ON
endif
JOBS ?= $(shell nproc)
ifeq ($(SANITIZE),1)
  BUILD ?= build-asan
  CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTA_SANITIZE=ON
  # The GL drivers a real window loads leak by design; sanitized runs test
  # without a display (the window tests then skip).
  TEST_ENV = env -u DISPLAY
else
  BUILD ?= build
  CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=Release
endif
# Where `make install` puts the game (bin/, share/ below it). Passed to the
# shell in single quotes, taken as it is written: spaces, $ and quotes included.
ifdef PREFIX
  CMAKE_FLAGS += -DCMAKE_INSTALL_PREFIX='$(subst ','\'',$(value PREFIX))'
endif
ifeq ($(CI),true)
  CMAKE_FLAGS += -DTA_WERROR=ON
endif

# `make run` installs and builds only what playing needs; every other target
# installs every tool (tools/deps.sh) and builds the tests and benchmarks too.
DEPS = all
PARTS = -DTA_BUILD_TESTS=ON -DTA_BUILD_BENCH=ON

FUZZ_SECONDS ?= 60
FUZZ_BUILD ?= build-fuzz

.PHONY: deps configure build run test bench contact-sheet gallery campaign readme-shots format clean install uninstall \
  fuzz soak web web-serve

# The browser page (tools/web-build.sh): built in $(BUILD)/web, copied to
# $(WEB_OUT); `make web-serve` serves it on 127.0.0.1:$(WEB_PORT).
WEB_OUT ?= build-web
WEB_PORT ?= 8033

deps:
	@bash tools/deps.sh $(DEPS)

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) $(PARTS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: DEPS = run
run: PARTS =
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tankascent
	./$(BUILD)/host/desktop/tankascent $(ARGS)

test: build
	cd $(BUILD) && $(TEST_ENV) ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	@bash tools/run-bench.sh $(BUILD)

contact-sheet: build
	@cmake --build $(BUILD) --target contact-sheet

gallery: build
	@bash tools/gallery.sh $(BUILD)

# The built-in player's campaign from a fresh save to stage 50, two seeds, and its chart.
campaign: build
	@bash tools/campaign.sh $(BUILD)

# The README's pictures, into $(BUILD)/readme-shots/.
readme-shots: build
	@bash tools/readme-shots.sh $(BUILD)

# Long proofs, not part of `make test`: libFuzzer on every reader of outside
# input (FUZZ_SECONDS each), and sanitized autoplay sessions (tools/soak.sh).
fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DTA_FUZZ=ON -DTA_BUILD_TESTS=OFF -DTA_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) --target fuzzers -j $(JOBS)
	@FUZZ_SECONDS=$(FUZZ_SECONDS) bash tools/run-fuzz.sh $(FUZZ_BUILD)

soak: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTA_SANITIZE=ON >/dev/null
	@cmake --build build-asan --target tankascent write_save -j $(JOBS)
	@bash tools/soak.sh build-asan

web: build
	@bash tools/web-build.sh $(BUILD) $(WEB_OUT)

web-serve: web
	@echo "the game: http://127.0.0.1:$(WEB_PORT)/  (Ctrl-C stops the server)"
	@python3 -m http.server --bind 127.0.0.1 --directory $(WEB_OUT) $(WEB_PORT)

# `make uninstall` removes what the last `make install` of this build wrote.
install: build
	@cmake --install $(BUILD)
	@cp $(BUILD)/install_manifest.txt $(BUILD)/installed-files.txt
	@sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' $(BUILD)/CMakeCache.txt >$(BUILD)/installed-prefix.txt

uninstall:
	@bash tools/uninstall.sh "$(BUILD)/installed-files.txt" "$$(cat "$(BUILD)/installed-prefix.txt" 2>/dev/null)"

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-asan $(FUZZ_BUILD) $(WEB_OUT)
