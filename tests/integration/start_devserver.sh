#!/usr/bin/env bash
# Starts the stand-ins for the integration tests, on free loopback ports, in the background.
#   start_devserver.sh SOURCE_DIR STATE_DIR [PRIVATE]
# It makes a test certificate authority and a server certificate for 127.0.0.1 (STATE_DIR/tls/), starts
# `node devserver` with an HTTP and an HTTPS listener: the shared stand-in, and PRIVATE more (default:
# one per core, at most 16) for the tests that change or rely on a stand-in's server-wide state, each of
# which takes one of them alone (OwnServer in IntegrationSupport.h). It waits for all of them and writes
# STATE_DIR/devserver.env:
#   port=N  tls_port=N  ca_file=PATH  pid=N      the shared stand-in
#   private=K  port.I=N  tls_port.I=N            the private ones, I from 1 to K
# Stand-ins left running by an earlier start in the same STATE_DIR are stopped first.
set -euo pipefail
src=$(cd "$1" && pwd)
state=$2
private=${3:-$(nproc 2>/dev/null || echo 4)}
[ "$private" -le 16 ] || private=16
mkdir -p "$state/tls"
state=$(cd "$state" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

"$here/stop_devserver.sh" "$state"
rm -f "$state"/devserver.env "$state"/devserver*.out "$state"/devserver*.log

tls=$state/tls
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
  -subj "/CN=glix integration test CA" -keyout "$tls/ca.key" -out "$tls/ca.pem" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
  -subj "/CN=127.0.0.1" -keyout "$tls/server.key" -out "$tls/server.csr" 2>/dev/null
printf '%s\n' "basicConstraints=CA:FALSE" "keyUsage=digitalSignature,keyEncipherment" \
  "extendedKeyUsage=serverAuth" "subjectAltName=IP:127.0.0.1" > "$tls/server.ext"
openssl x509 -req -days 2 -in "$tls/server.csr" -CA "$tls/ca.pem" -CAkey "$tls/ca.key" -CAcreateserial \
  -extfile "$tls/server.ext" -out "$tls/server.pem" 2>/dev/null

# The stand-in I's files: devserver.out and devserver.log for the shared one (0), devserver.I.* else.
name() { [ "$1" -eq 0 ] && echo devserver || echo "devserver.$1"; }

pids=()
: >"$state/devserver.pid"
for i in $(seq 0 "$private"); do
  n=$(name "$i")
  # made here, so that the wait below can read them before the server's shell has opened them
  : >"$state/$n.out"
  : >"$state/$n.log"
  # Detached from the test's output pipes, so that CTest does not wait for the server to end.
  setsid node "$src/devserver" --port 0 --tls-port 0 --tls-cert "$tls/server.pem" --tls-key "$tls/server.key" \
    --assets "$src/assets" --assets "$here/http_assets" \
    </dev/null >"$state/$n.out" 2>"$state/$n.log" &
  pids+=($!)
  echo "$!" >>"$state/devserver.pid"
done

fail() {
  echo "start_devserver: $1" >&2
  cat "$state/$2.log" >&2
  "$here/stop_devserver.sh" "$state"
  exit 1
}

lines=()
for i in $(seq 0 "$private"); do
  n=$(name "$i")
  port=""
  tls_port=""
  for _ in $(seq 1 600); do
    port=$(sed -n 's|^devserver listening on http://127\.0\.0\.1:\([0-9]*\)$|\1|p' "$state/$n.out")
    tls_port=$(sed -n 's|^devserver listening on https://127\.0\.0\.1:\([0-9]*\)$|\1|p' "$state/$n.out")
    [ -n "$port" ] && [ -n "$tls_port" ] && break
    kill -0 "${pids[$i]}" 2>/dev/null || fail "the stand-in server $i ended:" "$n"
    sleep 0.05
  done
  [ -n "$port" ] && [ -n "$tls_port" ] || fail "the stand-in server $i did not report its ports" "$n"
  if [ "$i" -eq 0 ]; then
    lines+=("port=$port" "tls_port=$tls_port" "ca_file=$tls/ca.pem" "pid=${pids[0]}" "private=$private")
  else
    lines+=("port.$i=$port" "tls_port.$i=$tls_port")
  fi
done

printf '%s\n' "${lines[@]}" >"$state/devserver.env.part"
mv "$state/devserver.env.part" "$state/devserver.env"
echo "stand-in servers: ${lines[0]} ${lines[1]} and $private private ones (pids ${pids[*]})"
