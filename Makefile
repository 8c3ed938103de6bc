# make run   – install what is missing, build a release and start the viewer
# make test  – install what is missing, build and run every test twice:
#              a release build, then one with AddressSanitizer + UBSan (clang)
# make bench – run the benchmarks of the release build
.PHONY: deps release run test test-release test-sanitize bench clean

RELEASE_DIR  := build/release
SANITIZE_DIR := build/sanitize
OFFSCREEN    := QT_QPA_PLATFORM=offscreen

deps:
	@bash scripts/install-deps.sh

release: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release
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
	bash bench/run-benchmarks.sh $(RELEASE_DIR)

clean:
	rm -rf build
