# Set-up, build and test on Debian 12. Every target installs the Debian packages it lacks first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)

BUILD_PKGS := g++ make cmake qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n libfontconfig-dev \
              fonts-crosextra-carlito fonts-comic-neue
# The bench's own: its X client (bench/probe.cpp) needs the X development packages, the game does not.
BENCH_PKGS := xvfb libx11-dev libxdamage-dev libxtst-dev

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

define install_missing
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
endef

# What make bench runs besides the game: bench/run.sh's references and its X client.
BENCH_TARGETS := bench_bare_window bench_text_window bench_grid_window bench_probe

.PHONY: all deps build run test test-sanitize soak bench run-sanitize clean

all: build

deps:
	$(call install_missing,$(BUILD_PKGS))

# Everything: the game, the tests, the tools and the bench's programs. The tests are asked for each
# time, since make run leaves them out of the same build folder.
build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

# The game alone.
run: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS) --target ropewell
	$(BUILD)/ropewell

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of their own.
test-sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DROPEWELL_SANITIZE=ON -DROPEWELL_WERROR=ON -DBUILD_TESTING=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The random-action run at length, beside its twin that skips no idle tick: a million actions across 20 seeds.
soak: build
	QT_QPA_PLATFORM=offscreen ROPEWELL_SOAK_SEEDS=20 ROPEWELL_SOAK_ACTIONS=50000 $(BUILD)/tests/tst_soak

# A measurement, never a test: it exits 0 whatever it finds. The packages come first so that the
# configure step finds them and builds the bench's X client.
bench: deps
	$(call install_missing,$(BENCH_PKGS))
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS) --target ropewell $(BENCH_TARGETS)
	bash bench/run.sh $(BUILD)

# The sanitized game itself under Xvfb, driven to an open game and closed; a sanitizer report fails it.
run-sanitize: deps
	$(call install_missing,$(BENCH_PKGS))
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DROPEWELL_SANITIZE=ON -DROPEWELL_WERROR=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target ropewell bench_probe
	bash bench/sanitized_run.sh $(ASAN_BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
