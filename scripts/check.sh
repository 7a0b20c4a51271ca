#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in an ordinary
# build, once built with AddressSanitizer and UndefinedBehaviorSanitizer
# (leak checking on), where any report fails the run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
jobs=$(nproc)

echo "== build"
"$here/scripts/build.sh" "$here/build"
echo "== tests"
(cd "$here/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

echo "== sanitizer build"
"$here/scripts/build.sh" "$here/build-sanitize" -DKELD_SANITIZE=ON -DKELD_BENCHMARKS=OFF
echo "== tests under sanitizers"
(cd "$here/build-sanitize" &&
    QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS=suppressions="$here/tests/lsan.supp":print_suppressions=0 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --output-on-failure -j"$jobs")
