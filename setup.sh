#!/usr/bin/env bash
# Set-up for a Debian 12 machine, run as root.
#   bash setup.sh run    install what is missing, build, start the program
#   bash setup.sh test   install what is missing, build, run every test
#                        (a plain build and an ASan + UBSan build)
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake make libgtest-dev libbenchmark-dev qt6-base-dev qt6-svg-dev libqt6svg6 libx11-dev libxtst-dev
          fonts-liberation xvfb xauth poppler-utils)
jobs=$(nproc)

install_missing() {
  local missing=()
  for package in "${packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

build() {  # build <dir> [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

run_tests() {  # run_tests <dir>
  ctest --test-dir "$1" -j "$jobs" --output-on-failure --timeout 300
}

program=build/shell/quentivar-vantorique

case "${1:-}" in
  run)
    install_missing
    build build
    if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
      exec xvfb-run -a "$program"
    fi
    exec "$program"
    ;;
  test)
    install_missing
    export QT_QPA_PLATFORM=offscreen
    build build
    run_tests build
    build build-sanitize -DQV_SANITIZE=ON -DQV_BENCHMARKS=OFF
    ASAN_OPTIONS=detect_leaks=1 run_tests build-sanitize
    ;;
  *)
    echo "usage: bash setup.sh run|test" >&2
    exit 2
    ;;
esac
