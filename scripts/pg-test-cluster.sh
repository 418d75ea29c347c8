#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the tests that run on the server store.
#   scripts/pg-test-cluster.sh start STATE_DIR   initdb + pg_ctl on a free port
#   scripts/pg-test-cluster.sh stop STATE_DIR    stops it and removes its files
# On start, STATE_DIR/url holds the address the tests connect to
# (postgresql://postgres@127.0.0.1:PORT/postgres). The cluster itself lives
# in a temporary folder of its own; it listens on the loopback address only
# and trusts local connections, since it holds nothing but test tables.
# initdb refuses to run as root: as root the cluster runs as Debian's
# `postgres` user, which owns the temporary folder.
# Any failure exits non-zero with the reason, so a test run that needs the
# server fails instead of skipping.
set -euo pipefail

action=${1:-}
state=${2:-}
if [ -z "$action" ] || [ -z "$state" ]; then
    echo "usage: $0 start|stop STATE_DIR" >&2
    exit 2
fi

find_bin() {
    local name=$1
    for dir in /usr/lib/postgresql/*/bin; do
        if [ -x "$dir/$name" ]; then
            echo "$dir/$name"
            return 0
        fi
    done
    command -v "$name" || {
        echo "pg-test-cluster: $name not found; install the postgresql package (scripts/install-deps.sh)" >&2
        exit 1
    }
}

as_owner() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

stop_cluster() {
    [ -f "$state/cluster" ] || return 0
    local dir
    dir=$(cat "$state/cluster")
    if [ -d "$dir/data" ]; then
        as_owner "$(find_bin pg_ctl)" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    case "$dir" in
    /tmp/vesk-pg.*) rm -rf "$dir" ;;
    esac
    rm -f "$state/cluster" "$state/url"
}

port_free() {
    ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

case "$action" in
start)
    mkdir -p "$state"
    stop_cluster
    initdb=$(find_bin initdb)
    pg_ctl=$(find_bin pg_ctl)
    if [ "$(id -u)" -eq 0 ] && ! id postgres >/dev/null 2>&1; then
        echo "pg-test-cluster: running as root and there is no 'postgres' user to run the server as" >&2
        exit 1
    fi
    dir=$(mktemp -d /tmp/vesk-pg.XXXXXX)
    echo "$dir" >"$state/cluster"
    if [ "$(id -u)" -eq 0 ]; then
        chown postgres: "$dir"
    fi
    if ! as_owner "$initdb" -D "$dir/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1; then
        echo "pg-test-cluster: initdb failed:" >&2
        cat "$dir/initdb.log" >&2
        exit 1
    fi
    started=""
    for _ in $(seq 1 20); do
        port=$((20000 + RANDOM % 40000))
        port_free "$port" || continue
        # The test cluster keeps nothing worth a sync.
        if as_owner "$pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
            -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" \
            start >/dev/null 2>&1; then
            started=$port
            break
        fi
    done
    if [ -z "$started" ]; then
        echo "pg-test-cluster: the server did not start:" >&2
        cat "$dir/server.log" >&2 2>/dev/null || true
        exit 1
    fi
    echo "postgresql://postgres@127.0.0.1:$started/postgres" >"$state/url"
    echo "pg-test-cluster: started on port $started ($dir)"
    ;;
stop)
    stop_cluster
    echo "pg-test-cluster: stopped"
    ;;
*)
    echo "usage: $0 start|stop STATE_DIR" >&2
    exit 2
    ;;
esac
