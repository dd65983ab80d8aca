#!/usr/bin/env bash
# Brennix developer entry point.
#   ./dev.sh test    install what is missing, build (warnings as errors), run the
#                    tests, then build and test again under ASan and UBSan
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make qtbase5-dev fonts-dejavu-core)
jobs=$(nproc)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() { # build <dir> <cmake options...>
    local dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENNIX_WERROR=ON "$@"
    cmake --build "$dir" --parallel "$jobs"
}

run_tests() { # run_tests <dir>
    ctest --test-dir "$1" --output-on-failure --parallel "$jobs" --timeout 600
}

case "${1:-}" in
test)
    install_missing
    build build
    run_tests build
    build build-sanitize -DBRENNIX_SANITIZE=ON -DBRENNIX_BUILD_BENCHMARKS=OFF
    # Qt keeps some allocations until exit on purpose; leak reports would be noise.
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        run_tests build-sanitize
    ;;
*)
    echo "usage: $0 test" >&2
    exit 2
    ;;
esac
