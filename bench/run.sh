#!/usr/bin/env bash
# Benchmarks, one section per subsystem. Called by `make bench` as
#   bash bench/run.sh BUILD_DIR
# Each section builds its own synthetic site under a scratch folder.
set -euo pipefail
build=${1:-build}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# --- Timesheet computation --------------------------------------------------
# A month of 1,000 and of 10,000 persons from `vesk-cli demo`; the run's
# speed and peak memory against the time SQLite alone needs for the rows.
timesheet_section() {
    echo "== Puantaj hesabı (bir ay) =="
    for persons in 1000 10000; do
        local home="$scratch/timesheet-$persons"
        local started=$SECONDS
        "$build/vesk-cli" demo --home "$home" --persons "$persons" --from 2024-03-01 --to 2024-03-31 >/dev/null
        echo "  örnek işyeri: $persons kişi, $((SECONDS - started)) s"
        "$build/bench_timesheet_compute" "$home" 2024-03-01 2024-03-31
        rm -rf "$home"
    done
}
timesheet_section
