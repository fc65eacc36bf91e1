#!/usr/bin/env bash
# Installs what building, testing and running the client need: the Debian packages below (only those
# missing) and the stand-in server's npm packages. Safe to run again; does nothing when all is there.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

# clang 16 compiles the client (g++ 12 destroys temporaries of co_await expressions twice); g++ brings
# the C++ standard library it builds against; lld 16 links the test binaries several times faster than
# the system linker.
packages=(
  clang-16 libclang-rt-16-dev lld-16 g++ cmake ninja-build ccache pkg-config git ca-certificates openssl tzdata
  nlohmann-json3-dev libmsgpack-cxx-dev libcurl4-openssl-dev libboost-dev libssl-dev
  libsqlite3-dev libhowardhinnant-date-dev
  # pictures: decoding and encoding PNG and JPEG (the gallery, the screen capture, picture uploads)
  libpng-dev libjpeg62-turbo-dev
  # drawing: glyphs of texts through FreeType in the DejaVu faces (WenQuanYi Zen Hei for the Chinese
  # texts they lack), and the window a person plays in (SDL2)
  libfreetype-dev fonts-dejavu-core fonts-wqy-zenhei libsdl2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # clang 16's libraries and headers: scripts/check-outside-numbers builds its AST tool against them
  libclang-16-dev llvm-16-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# Node.js and npm may come from elsewhere than Debian's packages; only install them when absent.
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)

if [ ${#missing[@]} -gt 0 ]; then
  echo "deps: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The stand-in server's packages, from its committed lock file.
if [ -f "$here/devserver/package-lock.json" ]; then
  stamp="$here/devserver/node_modules/.glix-lock"
  if [ ! -f "$stamp" ] || ! cmp -s "$here/devserver/package-lock.json" "$stamp"; then
    (cd "$here/devserver" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$here/devserver/package-lock.json" "$stamp"
  fi
fi
