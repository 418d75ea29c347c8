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
# The run carries the explanation's hooks with no recorder; the figures
# before them are printed to compare (quiet machine, README table).
timesheet_section() {
    echo "== Puantaj hesabı (bir ay) =="
    echo "  açıklama kancalarından önce: 1.000 kişi 229 ms, 10.000 kişi 2.977 ms"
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

# --- Explaining a day ----------------------------------------------------------
# One person-month explained step by step (read, recompute with the recorder,
# compare with the stored rows), over the first 200 persons of a demo month.
explain_section() {
    echo "== Puantaj açıklaması (kişi-ay) =="
    local home="$scratch/explain"
    "$build/vesk-cli" demo --home "$home" --persons 1000 --from 2024-03-01 --to 2024-03-31 >/dev/null
    "$build/bench_timesheet_explain" "$home" 2024-03-01 2024-03-31 200
    rm -rf "$home"
}
explain_section

# --- Terminal log download ----------------------------------------------------
# 100,000 punches in a simulated ZK terminal, read through TCZKEM over TCP
# and UDP, each record matched to its user's card as the download does.
punch_section() {
    echo "== Terminal kayıt aktarımı (100.000 kayıt) =="
    local dir="$scratch/punch"
    "$build/bench_punch_zk_download" make-data "$dir" 100000
    mkfifo "$dir/control"
    "$build/vesk-termsim" --zk 0 --users "$dir/users.csv" --log "$dir/log.csv" <"$dir/control" >"$dir/ready" &
    local sim=$!
    exec 9>"$dir/control" # holds the simulator's input open
    for _ in $(seq 300); do
        [ -s "$dir/ready" ] && break
        sleep 0.1
    done
    local address
    address=$(head -1 "$dir/ready" | cut -d' ' -f2)
    "$build/bench_punch_zk_download" "${address%:*}" "${address##*:}"
    exec 9>&- # closing its input ends the simulator
    wait "$sim"
}
punch_section

# --- Punch collection -------------------------------------------------------
# Import of a 100,000-line ASL_ file, download of 100,000 log records from a
# simulated terminal matched and stored end to end, and the cafeteria
# decision latency with 20 terminals passing at once.
collection_section() {
    echo "== Geçiş toplama: aktarım, indirme, yemekhane kararı =="
    "$build/bench_punch_import" 100000
    "$build/bench_punch_download" "$build/vesk-termsim" 100000
    "$build/bench_punch_decisions" "$build/vesk-termsim" 50
}
collection_section

# --- Bulk operations ----------------------------------------------------------
# Punch pairs of a month for 1,000 persons, each person all or nothing,
# against the insert-only time of the same rows; the change trail's share
# (one row per person) is timed on its own.
bulk_section() {
    echo "== Toplu işlemler: bir aylık hareket =="
    echo "  değişiklik geçmişinden önce: 0,24 s (205.830 satır/s)"
    "$build/bench_definitions_bulk" 1000
}
bulk_section

# --- Cafeteria credits ----------------------------------------------------------
# A credit load for 1,000 selected persons, one transaction per load.
credits_section() {
    echo "== Yemekhane: kredi yükleme =="
    "$build/bench_cafeteria_credits" 1000
}
credits_section

# --- Reports ------------------------------------------------------------------
# The detailed layout of 1,000 persons × 31 days to PDF (pages per second,
# the first page, peak memory) and the total report with its payroll file
# for 10,000 persons. Each part runs in its own process for its own peak.
report_section() {
    echo "== Raporlar =="
    "$build/bench_report_engine" detailed
    "$build/bench_report_engine" total
}
report_section

# --- Detailed report ----------------------------------------------------------
# Kind 0 from result tables of 1,000 persons × 31 days: generation (pages per
# second, first page), PDF (goal: within 5 s) and the XLSX spreadsheet copy.
detailed_report_section() {
    echo "== Ayrıntılı rapor (1.000 kişi × bir ay) =="
    "$build/bench_report_detailed" 1000
}
detailed_report_section

# --- Punch, leave and balance reports ----------------------------------------
# 1,000 persons, three computed and saved months: the entry-exit list of a
# month, the annual-leave and balancing balances over the saved months and
# the daily leave list, each through `vesk-cli report` (its own timing line).
balance_report_section() {
    echo "== Giriş-çıkış, izin ve denkleştirme raporları (1.000 kişi, 3 kayıtlı ay) =="
    local home="$scratch/balance-reports"
    "$build/vesk-cli" demo --home "$home" --persons 1000 --from 2025-01-01 --to 2025-03-31 >/dev/null
    for range in "2025-01-01 2025-01-31 1" "2025-02-01 2025-02-28 2" "2025-03-01 2025-03-31 3"; do
        set -- $range
        "$build/vesk-cli" compute --home "$home" --from "$1" --to "$2" >/dev/null
        "$build/vesk-cli" save-period --home "$home" --year 2025 --month "$3" --overwrite >/dev/null 2>&1
    done
    echo -n "  Giriş - Çıkış (bir ay): "
    "$build/vesk-cli" report --home "$home" --kind 14 --format pdf --out "$scratch/k14.pdf" --from 2025-03-01 --to 2025-03-31
    echo -n "  Yıllık İzinler: "
    "$build/vesk-cli" report --home "$home" --kind 17 --format pdf --out "$scratch/k17.pdf" --from 2025-03-31
    echo -n "  Denkleştirme (üç ay): "
    "$build/vesk-cli" report --home "$home" --kind 21 --format pdf --out "$scratch/k21.pdf" --from 2025-01-01 --to 2025-03-31
    echo -n "  Günlük İzin: "
    "$build/vesk-cli" report --home "$home" --kind 20 --format pdf --out "$scratch/k20.pdf" --from 2025-02-14
    rm -rf "$home"
}
balance_report_section
