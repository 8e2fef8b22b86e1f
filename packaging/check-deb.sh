#!/bin/sh
# Checks the files of the built package: the program, its libraries, the
# shared files the first start lays out, and the desktop's entries.
set -eu
deb=$(ls "$1"/zuno_*.deb | head -n 1)
list=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
missing=0
for f in /usr/bin/zuno /usr/lib/zuno/libzuno_core.so /usr/lib/zuno/libzuno_shell.so /usr/lib/zuno/libzuno_reports.so \
         /usr/share/zuno/upgrade/oddil.fdb /usr/share/zuno/upgrade/proc.sql /usr/share/zuno/report/cl_karta.zrs \
         /usr/share/zuno/fotky/unknown.jpg /usr/share/applications/zuno.desktop \
         /usr/share/icons/hicolor/scalable/apps/zuno.svg /usr/share/mime/packages/zuno.xml /usr/share/metainfo/zuno.metainfo.xml; do
  if ! printf '%s\n' "$list" | grep -qx "$f"; then
    echo "missing in $deb: $f" >&2
    missing=1
  fi
done
dpkg-deb -I "$deb" | grep -q 'firebird3.0-server-core' || { echo "the engine package is not a dependency" >&2; missing=1; }
# The payment QR code's library, opened at the first picture, is named in the package's dependencies.
dpkg-deb -I "$deb" | grep -q 'libqrencode' || { echo "the QR code library is not a dependency" >&2; missing=1; }
# Backups with a password are sealed by libsodium.
dpkg-deb -I "$deb" | grep -q 'libsodium' || { echo "the encryption library is not a dependency" >&2; missing=1; }
[ $missing -eq 0 ] && echo "$deb: contents checked"
exit $missing
