# make run   – install what is missing, build a release and start the viewer
# make test  – install what is missing, build and run every test twice:
#              a release build, then one with AddressSanitizer + UBSan (clang)
# make bench – run the benchmarks of the release build
# make install [PREFIX=/usr/local] [DESTDIR=...] – build the viewer alone and install it
# make package – a Debian package of the viewer (build/package/*.deb)
.PHONY: deps release run test test-release test-sanitize bench viewer install package clean

RELEASE_DIR  := build/release
SANITIZE_DIR := build/sanitize
PACKAGE_DIR  := build/package
OFFSCREEN    := QT_QPA_PLATFORM=offscreen
PREFIX       ?= /usr/local

deps:
	@bash scripts/install-deps.sh

release: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
	cmake --build $(RELEASE_DIR)

run: release
	./$(RELEASE_DIR)/ui/lifeviewer

test: test-release test-sanitize

test-release: release
	cd $(RELEASE_DIR) && $(OFFSCREEN) ctest --output-on-failure

test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DLIFEVIEWER_SANITIZE=ON
	cmake --build $(SANITIZE_DIR)
	cd $(SANITIZE_DIR) && $(OFFSCREEN) ctest --output-on-failure

bench: release
	@bash scripts/install-deps.sh bench
	bash bench/build-before.sh build/bench-before
	bash bench/build-before.sh build/bench-before-view ee870cf
	bash bench/build-before.sh build/bench-before-size 520a75e
	bash bench/build-before.sh build/bench-before-plane 9ef00c8
	VIEWER_BENCH_BEFORE_VIEW=build/bench-before-view/bench/viewer_bench \
	VIEWER_BENCH_BEFORE_PLANE=build/bench-before-plane/bench/viewer_bench \
	PASS_BEFORE_SIZE=build/bench-before-size/bench/generation_bench \
	  bash bench/run-benchmarks.sh $(RELEASE_DIR) build/bench-before

viewer:
	cmake -S . -B $(PACKAGE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build $(PACKAGE_DIR)

install: viewer
	DESTDIR="$(DESTDIR)" cmake --install $(PACKAGE_DIR)

package: viewer
	cd $(PACKAGE_DIR) && cpack -G DEB

clean:
	rm -rf build
