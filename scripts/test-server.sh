#!/usr/bin/env bash
# Runs the database and module tests in server mode against a private
# Firebird 3 server: its own root, configuration, security database and lock
# folder in a temporary folder, bound to 127.0.0.1 on a free port, stopped at
# the end. A Firebird server of the system (the package's service) is never
# started, configured or used: when the server package is not installed, it
# is fetched and unpacked into the build folder instead of being installed.
# Tests that check the embedded engine itself (the data folder's file,
# backups, upgrades, the "already open" lock) carry the label "embedded" and
# are left out.
set -euo pipefail

BUILD="${1:-build}"
BUILD="$(cd "$BUILD" && pwd)"
LIBROOT=/usr/lib/x86_64-linux-gnu/firebird/3.0
[ -d "$LIBROOT" ] || LIBROOT="$(dirname "$(dpkg -L firebird3.0-server-core | grep '/plugins/libEngine12.so$')")/.."

# The server program: the installed one, else the package unpacked privately.
SERVER=/usr/sbin/firebird
if [ ! -x "$SERVER" ]; then
  cache="$BUILD/fbserver"
  SERVER="$cache/pkg/usr/sbin/firebird"
  if [ ! -x "$SERVER" ]; then
    mkdir -p "$cache"
    (cd "$cache" && apt-get download firebird3.0-server >/dev/null 2>&1) || {
      echo "The Firebird server package (firebird3.0-server) could not be fetched." >&2
      exit 1
    }
    dpkg-deb -x "$cache"/firebird3.0-server_*.deb "$cache/pkg"
  fi
fi

ROOT="$(mktemp -d /tmp/zuno-fbserver.XXXXXX)"
PID=""
cleanup() {
  if [ -n "$PID" ]; then
    kill "$PID" 2>/dev/null || true
    for _ in $(seq 1 25); do kill -0 "$PID" 2>/dev/null || break; sleep 0.2; done
    kill -9 "$PID" 2>/dev/null || true
    wait "$PID" 2>/dev/null || true
  fi
  rm -rf "$ROOT"
}
trap cleanup EXIT

PORT="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')"
PASSWORD="zuno$RANDOM$RANDOM"

# The server's root: its own configuration and security database; the engine,
# its plugins and character sets are the system's (copied: the engine
# refuses character-set modules reached through a link out of its root).
mkdir -p "$ROOT/intl" "$ROOT/lock" "$ROOT/db"
ln -s "$LIBROOT/plugins" "$ROOT/plugins"
cp "$LIBROOT/plugins.conf" "$LIBROOT/firebird.msg" "$ROOT/"
cp "$LIBROOT/intl/libfbintl.so" "$ROOT/intl/"
cp -L "$LIBROOT/intl/fbintl.conf" "$ROOT/intl/"
cat > "$ROOT/firebird.conf" <<CONF
RemoteServicePort = $PORT
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $ROOT/security3.fdb
ServerMode = Super
IpcName = ZUNO_TEST_$PORT
GuardianOption = 0
AuthServer = Srp
UserManager = Srp
CONF
cat > "$ROOT/databases.conf" <<CONF
security.db = $ROOT/security3.fdb
{
  SecurityDatabase = $ROOT/security3.fdb
}
CONF
FIREBIRD="$ROOT" FIREBIRD_LOCK="$ROOT/lock" isql-fb -q >/dev/null <<SQL
create database '$ROOT/security3.fdb' user SYSDBA;
create user SYSDBA password '$PASSWORD' using plugin Srp;
commit;
SQL

FIREBIRD="$ROOT" FIREBIRD_LOCK="$ROOT/lock" setsid "$SERVER" </dev/null >"$ROOT/server.log" 2>&1 &
PID=$!
for _ in $(seq 1 50); do
  if (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null; then break; fi
  sleep 0.2
done
kill -0 "$PID" 2>/dev/null || { echo "The Firebird server did not start:" >&2; cat "$ROOT/server.log" >&2; exit 1; }
echo "Firebird server on 127.0.0.1:$PORT (root $ROOT)"

cd "$BUILD"
ZUNO_TEST_SERVER="127.0.0.1/$PORT" ZUNO_TEST_SERVER_USER=SYSDBA ZUNO_TEST_SERVER_PASSWORD="$PASSWORD" \
  ctest --output-on-failure -j2 -LE embedded
