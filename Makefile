# A thin front for the CMake presets. `make play` and `make test` are all a new machine needs.
BIN := build/release/bin
JOBS := $(shell nproc)
# The server's accounts sit beside the game's own save, where no build and no `make clean` reach.
DATA_HOME := $(if $(filter /%,$(XDG_DATA_HOME)),$(XDG_DATA_HOME),$(HOME)/.local/share)
SERVER_DB ?= $(DATA_HOME)/zibbo/server.db

.PHONY: play test soak build bench screenshots server setup format lint clean

play: build
	$(BIN)/zibbo $(ARGS)

test: setup
	cmake --preset dev
	cmake --build --preset dev
	ctest --preset dev -j$(JOBS)

soak: setup
	cmake --preset dev
	cmake --build --preset dev --target zibbo-soak
	build/dev/bin/zibbo-soak $(ARGS)

build: setup
	cmake --preset release
	cmake --build --preset release

bench: build
	cmake --build --preset release --target zibbo-bench-frames zibbo-bench-window zibbo-bench-server
	$(BIN)/zibbo-bench-frames --benchmark_counters_tabular=true
	SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x750x24" $(BIN)/zibbo-bench-window
	cd build && ../$(BIN)/zibbo-bench-server

screenshots: build
	$(BIN)/zibbo-screenshots build/screenshots
	for group in $(filter-out library,$(notdir $(patsubst %/,%,$(wildcard assets/art/*/)))); do \
	  $(BIN)/zibbo-bake preview assets/art/$$group --frames 4 --fit 320 \
	    --out build/screenshots/group_$$group.png || exit; \
	done

server: build
	@scripts/keep-earlier-accounts build/zibbo.db "$(SERVER_DB)"
	@mkdir -p "$$(dirname "$(SERVER_DB)")"
	$(BIN)/zibbo-server --listen 127.0.0.1:8080 --db "$(SERVER_DB)" $(ARGS)

setup:
	@scripts/setup

format: setup
	scripts/lint format

lint: setup
	scripts/lint check-format
	scripts/lint tidy

clean:
	rm -rf build
