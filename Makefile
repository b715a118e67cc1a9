# A thin front for the CMake presets. `make play` and `make test` are all a new machine needs.
BIN := build/release/bin
JOBS := $(shell nproc)

.PHONY: play test build server setup format lint clean

play: build
	$(BIN)/zibbo $(ARGS)

test: setup
	cmake --preset dev
	cmake --build --preset dev
	ctest --preset dev -j$(JOBS)

build: setup
	cmake --preset release
	cmake --build --preset release

server: build
	$(BIN)/zibbo-server --listen 127.0.0.1:8080 --db build/zibbo.db $(ARGS)

setup:
	@scripts/setup

format: setup
	scripts/lint format

lint: setup
	scripts/lint check-format
	scripts/lint tidy

clean:
	rm -rf build
