# Two commands for people: `make run` plays the game, `make test` checks it.
# Both install what is missing first. `make bench` measures, `make contact-sheet`
# renders every generated frame for review, `make gallery` every screen.
# SANITIZE=1 builds with ASan + UBSan.

SANITIZE ?= 0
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

FUZZ_SECONDS ?= 60
FUZZ_BUILD ?= build-fuzz

.PHONY: deps configure build run test bench contact-sheet gallery format clean install fuzz soak \
  web web-serve

# The browser page (tools/web-build.sh): built in $(BUILD)/web, copied to
# $(WEB_OUT); `make web-serve` serves it on 127.0.0.1:$(WEB_PORT).
WEB_OUT ?= build-web
WEB_PORT ?= 8033

deps:
	@bash tools/deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/host/desktop/tankascent $(ARGS)

test: build
	cd $(BUILD) && $(TEST_ENV) ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	@bash tools/run-bench.sh $(BUILD)

contact-sheet: build
	@cmake --build $(BUILD) --target contact-sheet

gallery: build
	@bash tools/gallery.sh $(BUILD)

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

install: build
	@cmake --install $(BUILD)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-asan $(FUZZ_BUILD) $(WEB_OUT)
