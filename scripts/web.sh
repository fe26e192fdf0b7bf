#!/usr/bin/env bash
# The web build of the game: a folder of static files, build/web-release/site/,
# that plays from any static web server, also from a subfolder of a site.
#
#   bash scripts/web.sh          builds the site
#   bash scripts/web.sh serve    builds it and serves it on 127.0.0.1 for a
#                                player on this machine (port 8000, or the
#                                one given as the next argument; 0 picks one)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

command=${1:-build}
case "$command" in
  build | serve) ;;
  *) echo "usage: $0 [build | serve [port]]" >&2; exit 2 ;;
esac
port=${2:-8000}
if [[ ! "$port" =~ ^[0-9]+$ ]] || ((port > 65535)); then
  echo "error: '$port' is not a port number" >&2
  exit 2
fi

bash scripts/install-deps.sh web
# emcc's JavaScript optimiser needs Debian's node modules.
export NODE_PATH=/usr/share/nodejs
build=build/web-release
cmake -S . -B "$build" --toolchain cmake/toolchain-emscripten.cmake \
  -DCMAKE_BUILD_TYPE=Release -DORLENA_BUILD_TESTS=OFF
cmake --build "$build" --parallel "$(nproc)" --target site
site=$root/$build/site
echo "The site is in $site: copy the folder to any static web host."
[[ "$command" == serve ]] || exit 0

# A static server on the loopback address only; it prints the address once
# the port is its own.
exec python3 - "$site" "$port" <<'PY'
import functools
import http.server
import sys

site, port = sys.argv[1], int(sys.argv[2])


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".webp": "image/webp",
    }


handler = functools.partial(SiteHandler, directory=site)
try:
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
except OSError as error:
    sys.exit(f"error: cannot serve on 127.0.0.1 port {port}: {error.strerror}")
with server:
    address = f"http://127.0.0.1:{server.server_address[1]}/"
    print(f"Serving the game at {address}  (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
PY
