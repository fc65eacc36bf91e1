#!/usr/bin/env bash
# Stops the stand-ins that start_devserver.sh started in STATE_DIR (only those processes).
#   stop_devserver.sh STATE_DIR
set -uo pipefail
state=$1
pidfile=$state/devserver.pid
[ -f "$pidfile" ] || exit 0
pids=$(cat "$pidfile")
rm -f "$pidfile" "$state/devserver.env"
# Only a process that is still a stand-in (a node process running devserver) is stopped.
alive() { grep -qa devserver "/proc/$1/cmdline" 2>/dev/null; }
for pid in $pids; do
  alive "$pid" && kill "$pid" 2>/dev/null
done
for pid in $pids; do
  for _ in $(seq 1 100); do
    # A process that has ended (even one not yet reaped) has no command line any more.
    alive "$pid" || break
    sleep 0.05
  done
  alive "$pid" && kill -9 "$pid" 2>/dev/null
done
exit 0
