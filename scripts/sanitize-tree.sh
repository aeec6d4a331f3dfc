# Sourced by scripts/test and fuzz/run: the sanitizer tree (build-sanitize/),
# configured the same way by both. clang with ASan and UBSan; the fuzz targets
# are built here too, beside the tests.
configure_sanitize_tree() {
  cmake -S "$1" -B "$1/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
    -DFELT_SANITIZE=ON -DFELT_UI=ON -DFELT_BENCH=OFF -DFELT_FUZZ=ON -DFELT_WERROR=ON >/dev/null
}
