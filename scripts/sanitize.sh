#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/
# and runs the given tests there (default: the shell and link tests), leaks
# included; Qt's own offscreen-platform allocations are suppressed.
set -euo pipefail
cd "$(dirname "$0")/.."
flags="-fsanitize=address,undefined -fno-omit-frame-pointer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DVELMORA_TEST_TIMEOUT=1800 > /dev/null
cmake --build build-asan -j"${JOBS:-4}"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd build-asan
ctest --output-on-failure -j"${JOBS:-4}" -R "${1:-tst_(connection|changepass|dabout|deviceview|language|locks|mainwindow|settingview|toolbar|userpassword|transport|sender|writequeue|parser|shutdown|qprogressindicator)}"
