#!/usr/bin/env bash
# Starts the stand-in server for the integration tests, on free loopback ports, in the background.
#   start_devserver.sh SOURCE_DIR STATE_DIR
# It makes a test certificate authority and a server certificate for 127.0.0.1 (STATE_DIR/tls/), starts
# `node devserver` with an HTTP and an HTTPS listener, waits for both, and writes STATE_DIR/devserver.env:
#   port=N  tls_port=N  ca_file=PATH  pid=N
# A server left running by an earlier start in the same STATE_DIR is stopped first.
set -euo pipefail
src=$(cd "$1" && pwd)
state=$2
mkdir -p "$state/tls"
state=$(cd "$state" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

"$here/stop_devserver.sh" "$state"
rm -f "$state/devserver.env" "$state/devserver.out" "$state/devserver.log"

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

# Detached from the test's output pipes, so that CTest does not wait for the server to end.
setsid node "$src/devserver" --port 0 --tls-port 0 --tls-cert "$tls/server.pem" --tls-key "$tls/server.key" \
  --assets "$src/assets" --assets "$here/http_assets" \
  </dev/null >"$state/devserver.out" 2>"$state/devserver.log" &
pid=$!
echo "$pid" >"$state/devserver.pid"

port=""
tls_port=""
for _ in $(seq 1 300); do
  port=$(sed -n 's|^devserver listening on http://127\.0\.0\.1:\([0-9]*\)$|\1|p' "$state/devserver.out")
  tls_port=$(sed -n 's|^devserver listening on https://127\.0\.0\.1:\([0-9]*\)$|\1|p' "$state/devserver.out")
  [ -n "$port" ] && [ -n "$tls_port" ] && break
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "start_devserver: the stand-in server ended:" >&2
    cat "$state/devserver.log" >&2
    exit 1
  fi
  sleep 0.05
done
if [ -z "$port" ] || [ -z "$tls_port" ]; then
  echo "start_devserver: the stand-in server did not report its ports" >&2
  cat "$state/devserver.log" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
fi

printf '%s\n' "port=$port" "tls_port=$tls_port" "ca_file=$tls/ca.pem" "pid=$pid" >"$state/devserver.env"
echo "stand-in server: http://127.0.0.1:$port https://127.0.0.1:$tls_port (pid $pid)"
