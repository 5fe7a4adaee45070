#!/usr/bin/env bash
# Sets up a fresh machine and passes every test: installs the Debian packages,
# checks the include layers, builds with AddressSanitizer +
# UndefinedBehaviorSanitizer, runs the whole CTest suite in parallel, then the
# bounded fuzz runs.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh
bash scripts/check-layers.sh

# intercept_tls_get_addr=0: the leak checker's own walk of the threads'
# dynamic TLS misreads this glibc's layout and crashes at exit ("Tracer caught
# signal 11", "DTLS ... at 0x...") in processes whose GL driver starts threads;
# without it, dynamic TLS is not scanned, which can only add leak reports.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1:intercept_tls_get_addr=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
jobs=$(nproc)

cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ctest --test-dir build/asan -j"$jobs" --output-on-failure --timeout 300

bash scripts/run-fuzz.sh
