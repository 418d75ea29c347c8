#!/usr/bin/env bash
# Builds every libFuzzer target in fuzz/ with clang and runs each for a
# bounded time. A target lists the sources it needs on "fuzz-sources:"
# comment lines. Needs clang (libFuzzer) and qt6-base-dev; installs clang
# when it is missing and we may.
#   FUZZ_SECONDS   run time per target (default 60)
#   FUZZ_BUILD     build folder (default build-fuzz)
#   FUZZ_TARGETS   space-separated target names to run (default: all)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="${FUZZ_BUILD:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"

if ! command -v clang++ >/dev/null 2>&1; then
    if [ "$(id -u)" -eq 0 ]; then
        echo "fuzz: installing clang"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq && apt-get install -y -qq --no-install-recommends clang >/dev/null
    else
        echo "fuzz: clang++ is missing; install the package 'clang'" >&2
        exit 1
    fi
fi

mkdir -p "$out"
qt_flags="$(pkg-config --cflags --libs Qt6Core)"
common=(-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
        -DQT_NO_CAST_FROM_ASCII -DQT_NO_CAST_TO_ASCII -I"$root/src")

status=0
for src in "$root"/fuzz/*_fuzzer.cpp; do
    name="$(basename "$src" .cpp)"
    if [ -n "${FUZZ_TARGETS:-}" ] && [[ " $FUZZ_TARGETS " != *" $name "* ]]; then
        continue
    fi
    mapfile -t sources < <(sed -n 's|^// fuzz-sources:||p' "$src" | tr ' ' '\n' | sed '/^$/d' | sed "s|^|$root/|")
    echo "fuzz: building $name"
    # shellcheck disable=SC2086
    clang++ "${common[@]}" "$src" "${sources[@]}" $qt_flags -o "$out/$name"
    corpus="$out/corpus/$name"
    mkdir -p "$corpus" "$out/crashes"
    echo "fuzz: running $name for ${seconds}s"
    if ! "$out/$name" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
            -artifact_prefix="$out/crashes/$name-" -print_final_stats=1 "$corpus" >"$out/$name.log" 2>&1; then
        echo "fuzz: $name FAILED — see $out/$name.log and $out/crashes/" >&2
        tail -30 "$out/$name.log" >&2
        status=1
    else
        grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$out/$name.log" | sed "s|^|fuzz: $name |"
    fi
done
exit $status
