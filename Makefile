# A thin front on the CMake presets. Each command first installs what it needs.

# $(call build,PRESET[,TARGETS[,OPTIONS]])
build = cmake --preset $(1) $(3) --log-level=WARNING >/dev/null && cmake --build --preset $(1) $(if $(2),--target $(2))

.PHONY: all test clean

all:
	@tools/setup linux windows
	@$(call build,linux,sonadrift_module,-DBUILD_TESTING=OFF)
	@$(call build,windows,sonadrift_module,-DBUILD_TESTING=OFF)
	@echo "Built build/linux/Sonadrift.vst3 and build/windows/Sonadrift.vst3"

test:
	@tools/setup linux windows test
	@$(call build,linux,,-DBUILD_TESTING=ON)
	@$(call build,windows,,-DBUILD_TESTING=ON)
	tools/isolated ctest --preset linux
	tools/isolated --wine ctest --preset windows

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
