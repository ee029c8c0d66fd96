# A thin front on the CMake presets. Each command first installs what it needs.

# $(call build,PRESET[,TARGETS[,OPTIONS]])
build = cmake --preset $(1) $(3) --log-level=WARNING >/dev/null && cmake --build --preset $(1) $(if $(2),--target $(2))

.PHONY: all run show test clean

all:
	@tools/setup linux windows
	@$(call build,linux,sonadrift_module,-DBUILD_TESTING=OFF)
	@$(call build,windows,sonadrift_module,-DBUILD_TESTING=OFF)
	@echo "Built build/linux/Sonadrift.vst3 and build/windows/Sonadrift.vst3"

# IN= is a sound file of one's own; PRESET= is a factory program's name or number, or a preset file.
OUT ?= build/demo.wav
PRESET ?= 1
demo = build/linux/tools/host/demo/sonadrift_demo build/linux/Sonadrift.vst3 \
	--bank "resources/Factory Bank.sdb" --preset "$(PRESET)" $(if $(IN),--in "$(IN)")

run show:
	@tools/setup linux
	@$(call build,linux,sonadrift_demo,-DBUILD_TESTING=OFF)
	@$(demo) $(if $(filter show,$@),--show,--out "$(OUT)")

test:
	@tools/setup linux windows test ardour
	@$(call build,linux,,-DBUILD_TESTING=ON)
	@$(call build,windows,,-DBUILD_TESTING=ON)
	tools/isolated ctest --preset linux
	tools/isolated --wine ctest --preset windows
	tests/host/ardour/check build/linux/Sonadrift.vst3

# The interface description and the pictures are committed, so only a change to the look needs this.
.PHONY: art
art:
	@tools/setup art
	/usr/bin/python3 -B tools/art

.PHONY: bench
bench:
	@tools/setup linux bench
	@$(call build,linux,sonadrift_bench,-DSONADRIFT_BENCH=ON)
	build/linux/bench/sonadrift_bench --benchmark_enable_random_interleaving
	env -i HOME="$(CURDIR)/build/linux/bench" build/linux/bench/sonadrift_editor_bench

clean:
	rm -rf build
