#!/usr/bin/env bash
# Stops the stand-in server that start_devserver.sh started in STATE_DIR (only that process).
#   stop_devserver.sh STATE_DIR
set -uo pipefail
state=$1
pidfile=$state/devserver.pid
[ -f "$pidfile" ] || exit 0
pid=$(cat "$pidfile")
rm -f "$pidfile" "$state/devserver.env"
# Only a process that is still the stand-in (a node process running devserver) is stopped.
if [ -n "$pid" ] && grep -qa devserver "/proc/$pid/cmdline" 2>/dev/null; then
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 1 100); do
    # A process that has ended (even one not yet reaped) has no command line any more.
    grep -qa devserver "/proc/$pid/cmdline" 2>/dev/null || exit 0
    sleep 0.05
  done
  kill -9 "$pid" 2>/dev/null || true
fi
exit 0
