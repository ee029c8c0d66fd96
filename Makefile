# A thin front on the CMake presets. Each command first installs what it needs.

# $(call configure,PRESET[,OPTIONS]) and $(call build,PRESET[,TARGETS[,OPTIONS]])
configure = cmake --preset $(1) $(2) --log-level=WARNING >/dev/null
build = $(call configure,$(1),$(3)) && cmake --build --preset $(1) $(if $(2),--target $(2))

.PHONY: all run show test sanitize fuzz lint bench install package art bank clean

all:
	@tools/setup linux windows
	@$(call build,linux,sonadrift_module,-DBUILD_TESTING=OFF)
	@$(call build,windows,sonadrift_module,-DBUILD_TESTING=OFF)
	@echo "Built build/linux/Sonadrift.vst3 and build/windows/Sonadrift.vst3"

# IN= is a sound file of one's own; PRESET= is a factory program's name or number, or a preset file.
OUT = build/demo.wav
PRESET = Shimmer
demo = build/linux/tools/host/demo/sonadrift_demo build/linux/Sonadrift.vst3 \
	--bank "resources/Factory Bank.sdb" --preset "$(PRESET)" $(if $(IN),--in "$(IN)")

run show:
	@tools/setup linux
	@$(call build,linux,sonadrift_demo,-DBUILD_TESTING=OFF)
	@$(demo) $(if $(filter show,$@),--show,--out "$(OUT)")

test:
	@tools/setup linux windows test ardour art
	@$(call build,linux,,-DBUILD_TESTING=ON)
	@$(call build,windows,,-DBUILD_TESTING=ON)
	tools/isolated ctest --preset linux
	tools/isolated --wine ctest --preset windows
	tests/host/ardour/check build/linux/Sonadrift.vst3

sanitize:
	@tools/setup linux test sanitize art
	@$(call build,asan)
	@$(call build,tsan,threads_tests)
	tools/isolated ctest --preset asan
	tools/isolated ctest --preset tsan

FUZZ_SECONDS ?= 30

fuzz:
	@tools/setup linux test sanitize
	@$(call build,fuzz,curve_fuzzer state_fuzzer xml_fuzzer)
	tools/isolated tools/fuzz $(FUZZ_SECONDS)

lint:
	@tools/setup linux test bench lint
	@$(call configure,linux,-DBUILD_TESTING=ON -DSONADRIFT_BENCH=ON)
	tools/lint

# A home of its own keeps the user's bank and options out of the figures.
bench:
	@tools/setup linux bench
	@$(call build,linux,sonadrift_bench,-DBUILD_TESTING=OFF -DSONADRIFT_BENCH=ON)
	env -i HOME="$(CURDIR)/build/linux/bench" build/linux/bench/sonadrift_bench --benchmark_enable_random_interleaving
	env -i HOME="$(CURDIR)/build/linux/bench" build/linux/bench/sonadrift_editor_bench

install:
	@tools/setup linux
	@$(call build,linux,sonadrift_module,-DBUILD_TESTING=OFF)
	@tools/install

package: all
	@tools/setup package
	@tools/package

# What these two make is committed, so only a change to the look or to the factory programs needs them.
art:
	@tools/setup art
	/usr/bin/python3 -B tools/art

bank:
	@tools/setup linux
	@$(call build,linux,sonadrift_bank,-DBUILD_TESTING=OFF)
	build/linux/tools/bank/sonadrift_bank "resources/Factory Bank.sdb"

clean:
	rm -rf build
