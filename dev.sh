#!/usr/bin/env bash
# Brennix developer entry point.
#   ./dev.sh test    install what is missing, build (warnings as errors), run the
#                    tests, then build and test again under ASan and UBSan
#   ./dev.sh run [FILE]
#                    install what is missing, build the editor and start it, opening
#                    FILE (a .eng, .vxe or .tqm motor file) when one is given
set -euo pipefail
start_dir=$(pwd)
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

# The editor's per-user data root, as Qt finds it for organisation "TavrelComponents" and
# application "Vexalon_11".
data_root() {
    local base=${XDG_DATA_HOME:-}
    case "$base" in
    /*) ;;
    *) base="$HOME/.local/share" ;;
    esac
    echo "$base/TavrelComponents/Vexalon_11"
}

# The editor only reads the manufacturer list; give a first start the shipped one.
install_manufacturer_list() {
    local target
    target="$(data_root)/DATA/EngineVendors.dat"
    if [ ! -e "$target" ]; then
        mkdir -p "$(dirname "$target")"
        cp editor/data/EngineVendors.dat "$target"
    fi
}

case "${1:-}" in
run)
    file=${2:-}
    if [ -n "$file" ] && [ "${file#/}" = "$file" ]; then
        file="$start_dir/$file"
    fi
    dir=${BRENNIX_BUILD_DIR:-build}
    install_missing
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENNIX_WERROR=ON
    cmake --build "$dir" --parallel "$jobs" --target brennix
    install_manufacturer_list
    if [ -n "$file" ]; then
        exec "$dir/editor/brennix" "$file"
    fi
    exec "$dir/editor/brennix"
    ;;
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
    echo "usage: $0 test | run [FILE]" >&2
    exit 2
    ;;
esac
