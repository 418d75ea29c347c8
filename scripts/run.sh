#!/usr/bin/env bash
# Starts vesk on a home folder. A home that does not exist yet is seeded with a
# small demo site first, so a newcomer sees working data at once.
set -euo pipefail
build=${1:-build}
home=${2:-$PWD/vesk-home}
if [ ! -d "$home" ]; then
    mkdir -p "$home"
    "$build/vesk-cli" init --home "$home" >/dev/null
    if "$build/vesk-cli" help 2>/dev/null | grep -q '^  demo'; then
        from=$(date -d "$(date +%Y-%m-01) -1 month" +%Y-%m-%d)
        to=$(date -d "$(date +%Y-%m-01) -1 day" +%Y-%m-%d)
        "$build/vesk-cli" demo --home "$home" --persons 30 --from "$from" --to "$to" >/dev/null
        "$build/vesk-cli" compute --home "$home" --from "$from" --to "$to" >/dev/null
    fi
fi
exec "$build/vesk" --home "$home"
